#include "NextModalDialog.h"
#include "RecordingApp.h"
#include "app/CDocumentDialogs.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CMultiLineListBox.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CSelectSafetyDlg.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void SafetyChoiceClick(QWidget& dialog, int id)
{
    dialog.findChild<QPushButton*>(QString::number(id))->click();
}

struct SafetyChoiceDialogs : ::testing::Test
{
    SafetyChoiceDialogs()
    {
        LayoutMatrixUI::CSelectSafetyDlg::m_lSFId = 0;
        LayoutMatrixUI::CSelectSafetyDlg::m_zoneFilterId = LayoutMatrixUI::CSelectSafetyDlg::ViewAllEntry;
    }
    ~SafetyChoiceDialogs() override
    {
        LayoutMatrixUI::CSelectSafetyDlg::m_lSFId = 0;
        LayoutMatrixUI::CSelectSafetyDlg::m_zoneFilterId = LayoutMatrixUI::CSelectSafetyDlg::ViewAllEntry;
    }

    RecordingApp app;
    QWidget mainWindow;
    CDocumentDialogs dialogs{[this] { return &mainWindow; }};
    CMovrekDoc document;
};

} // namespace

TEST_F(SafetyChoiceDialogs, TheSafetyFunctionChooserGivesTheFunctionChosenOnOk)
{
    document.GetPLGfxData().GetSafetyFunctionMap()[4].SetName(QStringLiteral("Stop"));
    using LayoutMatrixUI::CSelectSafetyDlg;
    const auto chooseRow = [](int row, int button) {
        return NextModalDialog<CSelectSafetyDlg>([row, button](CSelectSafetyDlg& dialog) {
            dialog.findChild<CustomUICtrls::CMultiLineListBox*>(QString::number(CSelectSafetyDlg::IDC_SF_LIST))
                ->setCurrentRow(row);
            SafetyChoiceClick(dialog, button);
        });
    };

    long chosen = 0;
    {
        const auto user = chooseRow(2, CSelectSafetyDlg::IDC_OK);
        EXPECT_TRUE(dialogs.ChooseLayoutSafetyFunction(document, 1, chosen));
    }
    EXPECT_EQ(chosen, 4);

    {
        const auto user = chooseRow(0, CSelectSafetyDlg::IDC_OK);
        EXPECT_TRUE(dialogs.ChooseLayoutSafetyFunction(document, 1, chosen));
    }
    EXPECT_EQ(chosen, -1) << "the none entry";

    chosen = 0;
    {
        const auto user = chooseRow(2, CSelectSafetyDlg::IDC_CANCEL);
        EXPECT_FALSE(dialogs.ChooseLayoutSafetyFunction(document, 1, chosen));
    }
    EXPECT_EQ(chosen, 0);
}

TEST_F(SafetyChoiceDialogs, TheElementPickerOffersTheListUnderItsCaptionWithOneCheck)
{
    using LayoutMatrixUI::CDlgElementSelect;
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("CAPTION_PICKTINPUT")}] = QStringLiteral("Pick the input");
    LayoutMatrixSpace::CLayoutObjectList offered;
    for (long id : {1, 2, 3}) {
        auto* input = new LayoutMatrixSpace::CLayoutInputElement;
        input->SetId(id);
        document.GetLayoutElementLst().push_back(input);
        if (id != 1)
            offered.push_back(input);
    }

    QString title;
    int rows = 0;
    bool onlyOneChecked = false;
    const NextModalDialog<CDlgElementSelect> user([&](CDlgElementSelect& dialog) {
        title = dialog.windowTitle();
        auto* list = dialog.findChild<CustomUICtrls::CMultiLineCheckListBox*>(
            QString::number(CDlgElementSelect::IDC_ELEMENT_LIST));
        rows = list->count();
        list->item(0)->setCheckState(Qt::Checked);
        list->item(1)->setCheckState(Qt::Checked);
        onlyOneChecked = list->item(0)->checkState() == Qt::Unchecked;
        SafetyChoiceClick(dialog, CDlgElementSelect::IDC_OK);
    });
    std::vector<LayoutMatrixSpace::CLayoutElement*> selected;
    ASSERT_TRUE(dialogs.PickLayoutElementsFromList(document, offered, QStringLiteral("MOVREK_UI"),
                                                   QStringLiteral("CAPTION_PICKTINPUT"), 1, selected));
    EXPECT_EQ(title, QStringLiteral("Pick the input"));
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(onlyOneChecked);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->GetId(), 3);
}
