#include "RecordingApp.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "layoutui/CElCopyFilterDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixUI::CElCopyFilterDlg;

namespace {

// The flag of each row, in list order.
const std::vector<quint32> CopyFilterRowFlags{8, 256, 512, 1, 2, 4, 16, 8192, 4096, 32, 64, 128, 1024, 2048};
const QStringList CopyFilterDefaultTexts{
    "Links",         "PL Diagram Data",       "Triggered Functions", "Manufacturer and Reference",
    "Validation Configuration", "PLC Configuration", "Functional Description", "Manufacturer's Description",
    "Documentation", "Location",              "Label color",         "Access Point",
    "Accesories List", "Image"};

struct CopyFilterApp : RecordingApp
{
    std::vector<const CustomUICtrls::CMultiLineCheckListBox*> translatedLists;
    void TranslateCheckListCxtMnu(CustomUICtrls::CMultiLineCheckListBox* list) override
    {
        translatedLists.push_back(list);
    }
};

// Every test starts from the choice a run starts with and leaves it so.
class ElCopyFilterDlgTest : public testing::Test
{
protected:
    ElCopyFilterDlgTest() { CElCopyFilterDlg::SetCopyFlags(CElCopyFilterDlg::InitialCopyFlags); }
    ~ElCopyFilterDlgTest() override { CElCopyFilterDlg::SetCopyFlags(CElCopyFilterDlg::InitialCopyFlags); }

    static CustomUICtrls::CMultiLineCheckListBox* optionsOf(CElCopyFilterDlg& dialog)
    {
        return dialog.findChild<CustomUICtrls::CMultiLineCheckListBox*>(QStringLiteral("1139"));
    }
    static std::vector<int> checkedRows(CElCopyFilterDlg& dialog)
    {
        std::vector<int> rows;
        for (int row = 0; row < optionsOf(dialog)->count(); ++row)
            if (optionsOf(dialog)->GetCheck(row))
                rows.push_back(row);
        return rows;
    }
    static std::vector<int> disabledRows(CElCopyFilterDlg& dialog)
    {
        std::vector<int> rows;
        for (int row = 0; row < optionsOf(dialog)->count(); ++row)
            if (!optionsOf(dialog)->IsEnabled(row))
                rows.push_back(row);
        return rows;
    }
    // Runs the dialog modally; act works on it while it is shown.
    static int run(CElCopyFilterDlg& dialog, const std::function<void()>& act)
    {
        QTimer::singleShot(0, &dialog, act);
        return dialog.DoModal();
    }
    static void clickOk(CElCopyFilterDlg& dialog)
    {
        dialog.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->click();
    }

    CopyFilterApp app;
};

TEST_F(ElCopyFilterDlgTest, FirstOpeningTicksTheDefaultsAndGreysTheGatedKinds)
{
    CElCopyFilterDlg dialog;
    dialog.OnInitDialog();

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select information to copy:"));
    CustomUICtrls::CMultiLineCheckListBox* options = optionsOf(dialog);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->count(), 14);
    for (int row = 0; row < 14; ++row) {
        EXPECT_EQ(options->item(row)->text(), CopyFilterDefaultTexts[row]) << row;
        EXPECT_EQ(options->item(row)->data(Qt::UserRole).toULongLong(), CopyFilterRowFlags[size_t(row)]) << row;
    }
    EXPECT_EQ(checkedRows(dialog), (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(disabledRows(dialog), (std::vector<int>{1, 2, 12, 13}));
    EXPECT_EQ(dialog.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->text(), QStringLiteral("Ok"));
    EXPECT_EQ(app.translatedLists, std::vector<const CustomUICtrls::CMultiLineCheckListBox*>{options});
    EXPECT_EQ(CElCopyFilterDlg::GetCopyFlags(), 0xD0Fu);
}

TEST_F(ElCopyFilterDlgTest, EachSwitchOffersItsKindTickedAsTheChoiceHoldsIt)
{
    CElCopyFilterDlg::SetCopyFlags(CLayoutElement::CopyAll);
    struct Case
    {
        std::function<void(CElCopyFilterDlg&)> enable;
        int row;
    };
    const Case cases[] = {
        {[](CElCopyFilterDlg& d) { d.EnablePLCopy(true); }, 1},
        {[](CElCopyFilterDlg& d) { d.EnableSFRefCopy(true); }, 2},
        {[](CElCopyFilterDlg& d) { d.EnableAccesories(true); }, 12},
        {[](CElCopyFilterDlg& d) { d.EnableImageCopy(true); }, 13},
    };
    for (const Case& entry : cases) {
        CElCopyFilterDlg dialog;
        dialog.EnableLinksCopy(false);
        entry.enable(dialog);
        dialog.OnInitDialog();
        std::vector<int> greyed{0, 1, 2, 12, 13};
        std::erase(greyed, entry.row);
        EXPECT_EQ(disabledRows(dialog), greyed) << entry.row;
        // Every offered row is ticked, the greyed ones never.
        std::vector<int> ticked;
        for (int row = 0; row < 14; ++row)
            if (row == entry.row || std::find(greyed.begin(), greyed.end(), row) == greyed.end())
                ticked.push_back(row);
        EXPECT_EQ(checkedRows(dialog), ticked) << entry.row;
    }
}

TEST_F(ElCopyFilterDlgTest, OkTakesTheTickedRowsAndSelectAllNeverTicksAGreyedRow)
{
    CElCopyFilterDlg dialog;
    dialog.EnableAccesories(true);
    const int result = run(dialog, [&] {
        optionsOf(dialog)->OnMenuCommand(CustomUICtrls::CMultiLineCheckListBox::UnselectAllCommand);
        for (int row : {6, 9, 12})
            optionsOf(dialog)->SetCheck(row, true);
        clickOk(dialog);
    });
    EXPECT_EQ(result, MsgBox::IDOK);
    EXPECT_EQ(CElCopyFilterDlg::GetCopyFlags(), 16u | 32u | 1024u);

    CElCopyFilterDlg all;
    EXPECT_EQ(run(all,
                  [&] {
                      optionsOf(all)->OnMenuCommand(CustomUICtrls::CMultiLineCheckListBox::SelectAllCommand);
                      clickOk(all);
                  }),
              MsgBox::IDOK);
    // Links and the ungated kinds; PL data, triggered functions, accessories and image were greyed.
    EXPECT_EQ(CElCopyFilterDlg::GetCopyFlags(), quint32(CLayoutElement::CopyAll) & ~0xF00u);
}

TEST_F(ElCopyFilterDlgTest, OkWithNothingTickedChoosesNothing)
{
    CElCopyFilterDlg dialog;
    EXPECT_EQ(run(dialog,
                  [&] {
                      optionsOf(dialog)->OnMenuCommand(CustomUICtrls::CMultiLineCheckListBox::UnselectAllCommand);
                      clickOk(dialog);
                  }),
              MsgBox::IDOK);
    EXPECT_EQ(CElCopyFilterDlg::GetCopyFlags(), 0u);
}

TEST_F(ElCopyFilterDlgTest, EscapeKeepsTheChoice)
{
    CElCopyFilterDlg dialog;
    EXPECT_EQ(run(dialog,
                  [&] {
                      optionsOf(dialog)->OnMenuCommand(CustomUICtrls::CMultiLineCheckListBox::UnselectAllCommand);
                      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                      QCoreApplication::sendEvent(&dialog, &escape);
                  }),
              MsgBox::IDCANCEL);
    EXPECT_EQ(CElCopyFilterDlg::GetCopyFlags(), 0xD0Fu);
}

TEST_F(ElCopyFilterDlgTest, AKindDroppedWhileGreyedComesBackUnticked)
{
    CElCopyFilterDlg first;
    EXPECT_EQ(run(first, [&] { clickOk(first); }), MsgBox::IDOK);
    EXPECT_EQ(CElCopyFilterDlg::GetCopyFlags(), 0xFu);

    CElCopyFilterDlg next;
    next.EnableImageCopy(true);
    next.OnInitDialog();
    EXPECT_TRUE(optionsOf(next)->IsEnabled(13));
    EXPECT_EQ(optionsOf(next)->GetCheck(13), 0);
}

TEST_F(ElCopyFilterDlgTest, TranslationsReplaceTheTextsWithoutColons)
{
    const QString ui = QStringLiteral("RODEDEZAV_UI");
    app.texts[{ui, QStringLiteral("CAPTION_ELCOPYFILTER")}] = QStringLiteral("Zu kopierende Daten:");
    app.texts[{ui, QStringLiteral("LABEL_LINKS")}] = QStringLiteral("Verbindungen:");
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("IDC_STATICDOCUMENTATION")}] = QStringLiteral("Doku:mentation:");
    app.texts[{ui, QStringLiteral("LABEL_COLOR")}] = QStringLiteral("Farbe:");
    app.texts[{ui, QStringLiteral("COL_ZONE")}] = QStringLiteral("Zugang:");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("COL_IMG")}] = QStringLiteral("Bild");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON")}] = QStringLiteral("Übernehmen");
    CElCopyFilterDlg dialog;
    dialog.OnInitDialog();

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zu kopierende Daten:"));
    CustomUICtrls::CMultiLineCheckListBox* options = optionsOf(dialog);
    // Only the three labels shared with other windows lose their colons.
    EXPECT_EQ(options->item(0)->text(), QStringLiteral("Verbindungen:"));
    EXPECT_EQ(options->item(8)->text(), QStringLiteral("Dokumentation"));
    EXPECT_EQ(options->item(10)->text(), QStringLiteral("Farbe"));
    EXPECT_EQ(options->item(11)->text(), QStringLiteral("Zugang"));
    EXPECT_EQ(options->item(13)->text(), QStringLiteral("Bild"));
    EXPECT_EQ(dialog.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->text(),
              QStringLiteral("Übernehmen"));
}

} // namespace
