#include "DialogControl.h"
#include "VdmaToolsFixture.h"

#include "productdb/manager/CUDMCrossVDMARefsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using DialogControl::control;
using UniversalDbUI::CUDMCrossVDMARefsDlg;
using CrossDlg = CUDMCrossVDMARefsDlg;

namespace {

class CrossVDMARefsDlg : public VdmaToolsFixture
{
protected:
    // Two manufacturers, the second with two libraries, all of distinct part numbers.
    void addThreeLibraries()
    {
        using VdmaLibraryXml::Library;
        addLibrary(QStringLiteral("alpha.xml"),
                   Library(QStringLiteral("Alpha"), QStringLiteral("0x00000001"), QStringLiteral("1.0.0"),
                           {{QStringLiteral("A1"), {}, QStringLiteral("A-1")}}));
        addLibrary(QStringLiteral("beta.xml"),
                   Library(QStringLiteral("Beta"), QStringLiteral("0x00000002"), QStringLiteral("1.0.0"),
                           {{QStringLiteral("B1"), {}, QStringLiteral("B-1,B-2")},
                            {QStringLiteral("B2"), {}, QStringLiteral("B-3")}}));
        addLibrary(QStringLiteral("beta2.xml"),
                   Library(QStringLiteral("Beta"), QStringLiteral("0x00000003"), QStringLiteral("2.0.0"),
                           {{QStringLiteral("C1"), {}, QStringLiteral("C-1")}}));
        loadLibraries();
    }
    static void choose(CrossDlg& dialog, int box, int index)
    {
        control<QComboBox>(dialog, box)->setCurrentIndex(index);
        if (box == CrossDlg::IDC_LIBRARIES)
            dialog.CountLibraryPartNumbers();
        else
            dialog.CountManufacturerPartNumbers();
    }
    // Two libraries of one manufacturer share a name: their order is not the test's to know.
    static void chooseLibrary(CrossDlg& dialog, const char* fileName)
    {
        choose(dialog, CrossDlg::IDC_LIBRARIES,
               control<QComboBox>(dialog, CrossDlg::IDC_LIBRARIES)->findText(QLatin1String(fileName), Qt::MatchContains));
    }
    static QString count(CrossDlg& dialog) { return control<QLabel>(dialog, CrossDlg::IDC_COUNT)->text(); }
    static bool okEnabled(CrossDlg& dialog) { return control<QPushButton>(dialog, CrossDlg::IDC_OK)->isEnabled(); }
};

TEST_F(CrossVDMARefsDlg, FirstOpeningOfARunShowsTheDefaults)
{
    addThreeLibraries();
    CrossDlg dialog;
    EXPECT_TRUE(control<QRadioButton>(dialog, CrossDlg::IDC_FROMLIBRARY)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(dialog, CrossDlg::IDC_FROMMANUFACTURER)->isChecked());
    EXPECT_EQ(control<QLineEdit>(dialog, CrossDlg::IDC_SINGLE)->text(), "x");
    EXPECT_EQ(control<QLineEdit>(dialog, CrossDlg::IDC_MULTIPLE)->text(), "*");
    EXPECT_EQ(control<QLineEdit>(dialog, CrossDlg::IDC_SEPARATORS)->text(), ",/");
    EXPECT_TRUE(control<QCheckBox>(dialog, CrossDlg::IDC_PREFIX)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(dialog, CrossDlg::IDC_OVERWRITE)->isChecked());
    // The library source is the one enabled; no library is chosen yet, so OK waits.
    EXPECT_FALSE(control<QComboBox>(dialog, CrossDlg::IDC_MANUFACTURERS)->isEnabled());
    EXPECT_TRUE(control<QComboBox>(dialog, CrossDlg::IDC_LIBRARIES)->isEnabled());
    EXPECT_EQ(control<QComboBox>(dialog, CrossDlg::IDC_LIBRARIES)->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(dialog, CrossDlg::IDC_LIBRARIES)->itemText(0), "Alpha | alpha.xml | v1.0");
    EXPECT_EQ(control<QComboBox>(dialog, CrossDlg::IDC_MANUFACTURERS)->count(), 2);
    EXPECT_FALSE(okEnabled(dialog));
}

TEST_F(CrossVDMARefsDlg, TheCountFollowsTheSourceAndOKNeedsAPartNumber)
{
    {
        // Without any library nothing is found.
        CrossDlg dialog;
        EXPECT_EQ(count(dialog), "0 unique reference part numbers were found.");
        EXPECT_FALSE(okEnabled(dialog));
    }
    addThreeLibraries();
    CrossDlg dialog;
    chooseLibrary(dialog, "| beta.xml"); // B-1 and B-2 split at the comma, B-3
    EXPECT_EQ(count(dialog), "3 unique reference part numbers were found.");
    EXPECT_TRUE(okEnabled(dialog));
    control<QRadioButton>(dialog, CrossDlg::IDC_FROMMANUFACTURER)->click();
    EXPECT_TRUE(control<QComboBox>(dialog, CrossDlg::IDC_MANUFACTURERS)->isEnabled());
    EXPECT_FALSE(control<QComboBox>(dialog, CrossDlg::IDC_LIBRARIES)->isEnabled());
    choose(dialog, CrossDlg::IDC_MANUFACTURERS, 1); // Beta: both of its libraries
    EXPECT_EQ(count(dialog), "4 unique reference part numbers were found.");
    EXPECT_EQ(dialog.GetSourceManufacturer(), "Beta");
    EXPECT_EQ(dialog.GetSourceLibrary(), nullptr);
}

TEST_F(CrossVDMARefsDlg, OKRefusesEqualWildcardsWithTheMessageAndEmptyOnesSilently)
{
    addThreeLibraries();
    CrossDlg dialog;
    chooseLibrary(dialog, "alpha.xml");
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    control<QLineEdit>(dialog, CrossDlg::IDC_MULTIPLE)->setText(QStringLiteral("x"));
    control<QPushButton>(dialog, CrossDlg::IDC_OK)->click();
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Wildcard characters could not be equal!"});
    EXPECT_EQ(host->boxes.at(0).style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    control<QLineEdit>(dialog, CrossDlg::IDC_MULTIPLE)->clear();
    control<QPushButton>(dialog, CrossDlg::IDC_OK)->click();
    EXPECT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(accepted.count(), 0);

    control<QLineEdit>(dialog, CrossDlg::IDC_MULTIPLE)->setText(QStringLiteral("%"));
    control<QLineEdit>(dialog, CrossDlg::IDC_SEPARATORS)->setText(QStringLiteral(";"));
    control<QCheckBox>(dialog, CrossDlg::IDC_OVERWRITE)->setChecked(true);
    control<QPushButton>(dialog, CrossDlg::IDC_OK)->click();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.GetSourceLibrary(), library(QStringLiteral("alpha.xml")));
    EXPECT_EQ(dialog.GetSourceManufacturer(), QString());
    EXPECT_EQ(dialog.GetSingleWildcard(), QLatin1Char('x'));
    EXPECT_EQ(dialog.GetMultipleWildcard(), QLatin1Char('%'));
    EXPECT_EQ(dialog.GetSeparators(), ";");
    EXPECT_TRUE(dialog.IsOverwritePL());
    EXPECT_TRUE(dialog.IsPrefixMatching());
}

TEST_F(CrossVDMARefsDlg, ASecondOpeningShowsTheLibraryAndManufacturerChosenBefore)
{
    addThreeLibraries();
    {
        CrossDlg dialog;
        choose(dialog, CrossDlg::IDC_LIBRARIES, 2);
        control<QRadioButton>(dialog, CrossDlg::IDC_FROMMANUFACTURER)->click();
        choose(dialog, CrossDlg::IDC_MANUFACTURERS, 1);
        control<QCheckBox>(dialog, CrossDlg::IDC_PREFIX)->setChecked(false);
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    CrossDlg again;
    EXPECT_TRUE(control<QRadioButton>(again, CrossDlg::IDC_FROMMANUFACTURER)->isChecked());
    EXPECT_EQ(control<QComboBox>(again, CrossDlg::IDC_MANUFACTURERS)->currentText(), "Beta");
    EXPECT_EQ(control<QComboBox>(again, CrossDlg::IDC_LIBRARIES)->currentIndex(), 2);
    EXPECT_FALSE(control<QCheckBox>(again, CrossDlg::IDC_PREFIX)->isChecked());
    EXPECT_EQ(count(again), "4 unique reference part numbers were found.");
    EXPECT_TRUE(okEnabled(again));
}

} // namespace
