#include "DialogControl.h"
#include "NextModalDialog.h"
#include "VdmaToolsFixture.h"

#include "controls/CMultiLineCheckListBox.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/CUDMVDMAPickerDlg.h"
#include "productdb/manager/IUDMManagerDialogs.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

using DialogControl::control;
using UniversalDbUI::CUDMVDMAPickerDlg;
using PickerDlg = CUDMVDMAPickerDlg;
using CustomUICtrls::CMultiLineCheckListBox;

namespace {

class VDMAPickerDlg : public VdmaToolsFixture
{
protected:
    void SetUp() override
    {
        VdmaToolsFixture::SetUp();
        using VdmaLibraryXml::Library;
        // "Alpha" lists its door group twice under one key; "Beta" has no groups.
        addLibrary(QStringLiteral("alpha.xml"),
                   Library(QStringLiteral("Alpha"), QStringLiteral("0x00000001"), QStringLiteral("1.0.0"),
                           {{QStringLiteral("D1"), QStringLiteral("G_DOOR"), QStringLiteral("A-1")}},
                           {{QStringLiteral("G_DOOR"), QStringLiteral("Doors")},
                            {QStringLiteral("G_RELAY"), QStringLiteral("Relays")},
                            {QStringLiteral("G_DOOR"), QStringLiteral("Door switches")}}));
        addLibrary(QStringLiteral("beta.xml"), Library(QStringLiteral("Beta"), QStringLiteral("0x00000002"),
                                                       QStringLiteral("1.0.0"), {{QStringLiteral("D1"), {}, {}}}));
        loadLibraries();
    }
    static CMultiLineCheckListBox& groups(PickerDlg& dialog) { return *control<CMultiLineCheckListBox>(dialog, PickerDlg::IDC_GROUPS); }
    static CMultiLineCheckListBox& options(PickerDlg& dialog)
    {
        return *control<CMultiLineCheckListBox>(dialog, PickerDlg::IDC_COPYOPTIONS);
    }
    static bool okEnabled(PickerDlg& dialog) { return control<QPushButton>(dialog, PickerDlg::IDC_OK)->isEnabled(); }
    // The user ticks or clears the item.
    static void tick(CMultiLineCheckListBox& list, int row, bool checked)
    {
        list.item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    static std::vector<QString> texts(const CMultiLineCheckListBox& list, bool checkedOnly)
    {
        std::vector<QString> shown;
        for (int row = 0; row < list.count(); ++row)
            if (!checkedOnly || list.GetCheck(row))
                shown.push_back(list.item(row)->text());
        return shown;
    }
    static void chooseLibrary(PickerDlg& dialog, int index)
    {
        control<QComboBox>(dialog, PickerDlg::IDC_LIBRARIES)->setCurrentIndex(index);
        dialog.OnSelChangeLibrary();
    }
};

const std::vector<QString> EveryOption{"Reference", "Manufacturer", "Description", "Technical Data", "Image",
                                       "PL Data"};

TEST_F(VDMAPickerDlg, TheFirstOpeningTicksEveryOptionTheFirstLibraryAndAllItsGroups)
{
    PickerDlg dialog(PickerDlg::AllOptions);
    EXPECT_EQ(control<QComboBox>(dialog, PickerDlg::IDC_LIBRARIES)->currentText(), "Alpha | alpha.xml | v1.0");
    EXPECT_EQ(texts(options(dialog), true), EveryOption);
    EXPECT_EQ(texts(groups(dialog), true), (std::vector<QString>{"Doors", "Relays", "Door switches"}));
    EXPECT_TRUE(groups(dialog).isEnabled());
    EXPECT_TRUE(options(dialog).isEnabled());
    EXPECT_TRUE(okEnabled(dialog));
    EXPECT_EQ(dialog.GetSelectedLibrary(), library(QStringLiteral("alpha.xml")));

    // Only the options offered are listed.
    PickerDlg fewer(UniversalDb::CopyReference | UniversalDb::CopyPLData);
    EXPECT_EQ(texts(options(fewer), false), (std::vector<QString>{"Reference", "PL Data"}));
}

TEST_F(VDMAPickerDlg, OKNeedsATickedGroupAndATickedOption)
{
    PickerDlg dialog(PickerDlg::AllOptions);
    for (int row = 0; row < groups(dialog).count(); ++row)
        tick(groups(dialog), row, false);
    EXPECT_FALSE(okEnabled(dialog));
    tick(groups(dialog), 1, true);
    EXPECT_TRUE(okEnabled(dialog));
    for (int row = 0; row < options(dialog).count(); ++row)
        tick(options(dialog), row, false);
    EXPECT_FALSE(okEnabled(dialog));
    // Groups ticked without an option: OK asks nothing and waits.
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(host->boxes.empty());
    tick(options(dialog), 0, true);
    EXPECT_TRUE(okEnabled(dialog));
}

TEST_F(VDMAPickerDlg, TheChoiceComesBackWithEachGroupKeyOnce)
{
    UniversalDbUI::IUDMManagerDialogs::Install(nullptr);
    UniversalDbUI::IUDMManagerDialogs::VDMAImportChoice chosen;
    {
        NextModalDialog<PickerDlg> answer([](PickerDlg& dialog) {
            tick(options(dialog), 4, false); // no image
            control<QPushButton>(dialog, PickerDlg::IDC_OK)->click();
        });
        EXPECT_EQ(UniversalDbUI::IUDMManagerDialogs::Current().PickVDMAImport(nullptr, PickerDlg::AllOptions, chosen),
                  MsgBox::IDOK);
    }
    EXPECT_EQ(chosen.library, library(QStringLiteral("alpha.xml")));
    EXPECT_EQ(chosen.groups, (std::set<QString>{"G_DOOR", "G_RELAY"}));
    EXPECT_EQ(chosen.copyOptions, PickerDlg::AllOptions & ~unsigned(UniversalDb::CopyImage));
    EXPECT_EQ(PickerDlg::GetCopyOptions(), chosen.copyOptions);
}

TEST_F(VDMAPickerDlg, AnotherOpeningOffersEveryOptionWithTheAcceptedOnesTicked)
{
    {
        PickerDlg dialog(PickerDlg::AllOptions);
        tick(options(dialog), 0, false);
        tick(options(dialog), 5, false);
        dialog.OnBnClickedOk();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    PickerDlg again(PickerDlg::AllOptions);
    EXPECT_EQ(texts(options(again), false), EveryOption);
    EXPECT_EQ(texts(options(again), true),
              (std::vector<QString>{"Manufacturer", "Description", "Technical Data", "Image"}));

    // A library without groups asks whether to go on: No stays, Yes gives every group and
    // keeps the options.
    chooseLibrary(again, 1);
    EXPECT_EQ(groups(again).count(), 0);
    EXPECT_FALSE(groups(again).isEnabled());
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    again.OnBnClickedOk();
    EXPECT_NE(again.result(), QDialog::Accepted);
    again.OnBnClickedOk();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(host->prompts(), (std::vector<QString>(2, "Library has no groups information. Continue?")));
    EXPECT_EQ(again.GetSelectedLibrary(), library(QStringLiteral("beta.xml")));
    EXPECT_TRUE(again.GetSelectedGroups().empty());
    EXPECT_EQ(PickerDlg::GetCopyOptions(), unsigned(UniversalDb::CopyManufacturer | UniversalDb::CopyDescription
                                              | UniversalDb::CopyDocumentation | UniversalDb::CopyImage));

    PickerDlg third(PickerDlg::AllOptions);
    EXPECT_EQ(control<QComboBox>(third, PickerDlg::IDC_LIBRARIES)->currentIndex(), 1);
}

TEST_F(VDMAPickerDlg, WithoutLibrariesNothingCanBeChosen)
{
    host->UnLoadVDMALibraries();
    PickerDlg dialog(PickerDlg::AllOptions);
    EXPECT_EQ(control<QComboBox>(dialog, PickerDlg::IDC_LIBRARIES)->count(), 0);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_FALSE(options(dialog).isEnabled());
}

} // namespace
