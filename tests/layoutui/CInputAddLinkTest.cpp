#include "LinkDialogScene.h"

#include "NextModalDialog.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CRadioListBox.h"
#include "layoutui/CInputAddLink.h"
#include "layoutui/CLinkIOToInputOptDlg.h"
#include "layoutui/CSFComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using namespace LinkDialogTesting;
using LayoutMatrixUI::CInputAddLink;
using LayoutMatrixUI::CSFComboBox;

namespace {

// The input-signal question answered with the signals set, 0 as a Cancel.
class ScriptedInputAddLink : public CInputAddLink
{
public:
    int answer = 0;
    std::vector<int> asked;

protected:
    int AskInputSignals(int allowOnly1Signal) override
    {
        asked.push_back(allowOnly1Signal);
        return answer;
    }
};

class InputAddLink : public LinkDialogScene
{
protected:
    InputAddLink()
    {
        dialog.SetElement(&input);
        dialog.SetDocument(&document);
        dialog.SetLayoutView(&view);
    }

    std::vector<RequestRow> candidates() { return rowsOf(*dialog.GetLinkLst()); }
    int rowOf(long id) const
    {
        CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetElementList();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            const auto* record = reinterpret_cast<const linkData*>(list->GetItemData(row));
            if ((record->pSubElement ? record->pSubElement : record->pElement)->GetId() == id)
                return row;
        }
        return -1;
    }

    ScriptedInputAddLink dialog;
};

TEST_F(InputAddLink, ListsWhatTheElementMayStillBeLinkedToInTheZone)
{
    dialog.OnInitDialog();
    EXPECT_EQ(candidates(), (std::vector<RequestRow>{{0, 200, 0, 0, 0, -1},
                                                     {0, 400, 0, 0, 0, -1},
                                                     {0, 300, 201, 0, 0, -1},
                                                     {0, 300, 202, 0, 0, -1}}));
    EXPECT_EQ(dialog.GetElementList()->GetItemText(rowOf(200), 0),
              output.ComposeTag(0, nullptr) + QStringLiteral(" -Motor"));
    EXPECT_EQ(dialog.GetElementList()->GetItemText(rowOf(400), 1), dialog.GetSFCombo()->GetNoAssignString());
    EXPECT_EQ(dialog.GetIOModuleList()->count(), 1);

    dialog.GetZoneCombo()->setCurrentIndex(2);
    EXPECT_TRUE(candidates().empty()) << "nothing linkable on A02";
    EXPECT_EQ(dialog.GetIOModuleList()->count(), 0);

    layout.link(input, logic);
    dialog.GetZoneCombo()->setCurrentIndex(1);
    EXPECT_EQ(candidates().size(), 3u) << "the logic block is linked already";
}

TEST_F(InputAddLink, WithoutALayoutViewNothingIsListed)
{
    CInputAddLink lone;
    lone.SetElement(&input);
    lone.SetDocument(&document);
    lone.OnInitDialog();
    EXPECT_TRUE(lone.GetLinkLst()->empty());
    EXPECT_EQ(app.prompts(), std::vector<QString>{QStringLiteral("ERROR:No layout view")});
}

TEST_F(InputAddLink, TicksAndSafetyFunctionsReachTheRequests)
{
    dialog.OnInitDialog();
    CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetElementList();
    list->SetCheck(rowOf(200), true);
    QString cell = list->GetItemText(rowOf(400), 1);
    dialog.GetSFCombo()->SelectById(3);
    EXPECT_EQ(dialog.EndEditor(rowOf(400), CInputAddLink::ColumnSafetyFunction, cell), 1);
    EXPECT_EQ(cell, QStringLiteral("Stop"));
    EXPECT_TRUE(list->GetCheck(rowOf(400))) << "a safety function ticks the row";
    dialog.GetSFCombo()->SelectById(CSFComboBox::NoAssignEntry);
    EXPECT_EQ(dialog.EndEditor(rowOf(400), CInputAddLink::ColumnSafetyFunction, cell), 1);
    EXPECT_TRUE(list->GetCheck(rowOf(400))) << "no assignment leaves the tick";
    dialog.GetSFCombo()->SelectById(3);
    EXPECT_EQ(dialog.EndEditor(rowOf(400), CInputAddLink::ColumnMatrix, cell), 0);

    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(candidates(), (std::vector<RequestRow>{{1, 200, 0, 2, 0, -1},
                                                     {1, 400, 0, 2, 0, -1},
                                                     {0, 300, 201, 0, 0, -1},
                                                     {0, 300, 202, 0, 0, -1}}));
    EXPECT_EQ(dialog.GetSourceContainer(), nullptr);
}

TEST_F(InputAddLink, TheHeaderCheckBoxTicksAndClearsEveryRow)
{
    dialog.OnInitDialog();
    dialog.OnHdnItemStateIconClickLstlinkto2();
    EXPECT_TRUE(dialog.IsHeaderChecked());
    for (const RequestRow& row : candidates())
        EXPECT_EQ(std::get<0>(row), 1);
    dialog.OnHdnItemStateIconClickLstlinkto2();
    for (const RequestRow& row : candidates())
        EXPECT_EQ(std::get<0>(row), 0);
    EXPECT_EQ(dialog.GetElementList()->GetCheckedCount(), 0);

    dialog.OnHdnItemStateIconClickLstlinkto2();
    dialog.GetZoneCombo()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.IsHeaderChecked()) << "new rows start unticked";
    EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("HeaderCheck"))->isChecked());
}

TEST_F(InputAddLink, OKNeedsATickOrAModuleWithItsSignals)
{
    dialog.OnInitDialog();
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "nothing chosen";

    dialog.GetIOModuleList()->setCurrentRow(0);
    EXPECT_EQ(dialog.asked, std::vector<int>{0});
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "signals cancelled";
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    module.SetMaxInputs(1);
    dialog.answer = 1;
    dialog.OnLbnSelchangeOptionlist();
    EXPECT_EQ(dialog.asked, (std::vector<int>{0, 1})) << "one free input offers one signal";
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(candidates().back(), (RequestRow{1, 1200, 0, 3, 1, -1}));
}

TEST_F(InputAddLink, AnInputOnAModuleShowsThatInsteadOfTheModules)
{
    layout.link(input, module).SetSWType(CLayoutLink::IOLink);
    dialog.OnInitDialog();
    EXPECT_TRUE(dialog.GetIOModuleList()->isHidden());
    EXPECT_FALSE(dialog.GetIOModuleList()->isEnabled());
    EXPECT_FALSE(dialog.GetIOExistsLabel()->isHidden());
}

TEST_F(InputAddLink, ANewSafetyFunctionStaysAfterCancel)
{
    dialogs.safetyFunction = [](GraphicSafetyFunctionChoice& choice) {
        choice.CreationOption = GraphicSafetyFunctionChoice::NewFunction;
        choice.Edited.SetName(QStringLiteral("Muting"));
        choice.Edited.SetAccessPointId(1);
        return true;
    };
    dialog.OnInitDialog();
    const int row = rowOf(200);
    QString cell;
    dialog.GetSFCombo()->SelectById(CSFComboBox::AddNewEntry);
    EXPECT_EQ(dialog.EndEditor(row, CInputAddLink::ColumnSafetyFunction, cell), 1);
    EXPECT_EQ(cell, QStringLiteral("Muting"));
    const long created = dialog.GetSFCombo()->GetSelectedSFId();
    EXPECT_EQ(std::get<5>(candidates()[0]), created);
    EXPECT_TRUE(dialog.GetElementList()->GetCheck(row));
    dialog.reject();
    EXPECT_NE(document.GetPLGfxData().GetSafetyFunctionById(created), nullptr);
}

TEST_F(InputAddLink, AChoiceInTheCellEditorClosesIt)
{
    dialog.OnInitDialog();
    dialog.show();
    CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetElementList();
    const int row = rowOf(400);
    ASSERT_TRUE(list->DisplayEditor(row, CInputAddLink::ColumnSafetyFunction));
    EXPECT_EQ(list->GetEditor(), dialog.GetSFCombo());
    dialog.GetSFCombo()->setCurrentIndex(dialog.GetSFCombo()->findData(qlonglong(3)));
    emit dialog.GetSFCombo()->activated(dialog.GetSFCombo()->currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(list->GetEditor(), nullptr);
    EXPECT_EQ(list->GetItemText(row, CInputAddLink::ColumnSafetyFunction), QStringLiteral("Stop"));
    EXPECT_EQ(std::get<5>(candidates()[1]), 3);
}

TEST_F(InputAddLink, TheCellEditorOffersTheSafetyFunctionsInAlphabeticalOrder)
{
    // Ids out of the names' order, and a name in small letters.
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    model.GetSafetyFunctionMap()[5].SetName(QStringLiteral("brake"));
    model.GetSafetyFunctionMap()[7].SetName(QStringLiteral("Alarm"));
    model.GetSafetyFunctionMap()[8].SetName(QStringLiteral("Zone"));
    dialogs.safetyFunction = [](GraphicSafetyFunctionChoice& choice) {
        choice.CreationOption = GraphicSafetyFunctionChoice::NewFunction;
        choice.Edited.SetName(QStringLiteral("Muting"));
        return true;
    };
    dialog.OnInitDialog();
    dialog.show();
    CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetElementList();
    const auto offered = [&] {
        QStringList texts;
        for (int i = 0; i < dialog.GetSFCombo()->count(); ++i)
            texts << dialog.GetSFCombo()->itemText(i);
        return texts;
    };
    const QString none = dialog.GetSFCombo()->GetNoAssignString();
    ASSERT_TRUE(list->DisplayEditor(rowOf(200), CInputAddLink::ColumnSafetyFunction));
    EXPECT_EQ(list->GetEditor(), dialog.GetSFCombo());
    EXPECT_EQ(offered(), (QStringList{none, "<Add New>", "Alarm", "brake", "Stop", "Zone"}));

    // A safety function made from the box takes its place among the others.
    dialog.GetSFCombo()->setCurrentIndex(dialog.GetSFCombo()->findData(qlonglong(CSFComboBox::AddNewEntry)));
    emit dialog.GetSFCombo()->activated(dialog.GetSFCombo()->currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(list->GetItemText(rowOf(200), CInputAddLink::ColumnSafetyFunction), QStringLiteral("Muting"));
    EXPECT_EQ(offered(), (QStringList{none, "<Add New>", "Alarm", "brake", "Muting", "Stop", "Zone"}));
}

} // namespace

// The dialog's own question is the link tool's input-signal dialog: its signals on OK, none
// on Cancel.
TEST(InputAddLinkSignals, TheQuestionIsTheInputSignalDialog)
{
    class Asking : public CInputAddLink
    {
    public:
        using CInputAddLink::AskInputSignals;
    };
    for (const bool ok : {true, false}) {
        Asking dialog;
        const NextModalDialog<LayoutMatrixUI::CLinkIOToInputOptDlg> user([ok](LayoutMatrixUI::CLinkIOToInputOptDlg& question) {
            if (ok)
                question.findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1"))->click();
            else
                question.reject();
        });
        // Only one signal can be chosen, whatever was chosen last.
        EXPECT_EQ(dialog.AskInputSignals(1), ok ? 1 : 0) << ok;
    }
}
