#include "LinkDialogScene.h"
#include "NextModalDialog.h"
#include "SafetyFunctionChoice.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CLayoutEditTriggeredSFsDlg.h"

using namespace LinkDialogTesting;
using LayoutMatrixUI::CLayoutEditTriggeredSFsDlg;
using LayoutMatrixUI::CSelectSafetyDlg;

namespace {

// Into output 200: from input 100 triggering "Stop" (3), from input 101 with a safety function
// the model does not know (77), from logic block 400 with none.
class TriggeredSFsDlg : public LinkDialogScene
{
protected:
    TriggeredSFsDlg()
    {
        app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_OTHER")}] = QStringLiteral("Other");
        app.texts[{QStringLiteral("REPORT_MSG"), QStringLiteral("NOASSIGN_LABEL")}] = QStringLiteral("Unassigned");
        app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("DLG_TRIGEREDSFFROM")}] =
            QStringLiteral("Functions triggered from %s");
        CSelectSafetyDlg::m_lSFId = 0;
        CSelectSafetyDlg::m_zoneFilterId = CSelectSafetyDlg::ViewAllEntry;
        EXPECT_EQ(document.AddLink(&input, &output, CLayoutLink::SwitchedOnLink, 0, 0, 3), 1);
        EXPECT_EQ(document.AddLink(&input2, &output, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        EXPECT_EQ(document.AddLink(&logic, &output, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        for (LayoutMatrixSpace::CLayoutObject* object : document.GetLayoutLinkLst())
            byId[static_cast<CLayoutLink*>(object)->GetInputId()] = static_cast<CLayoutLink*>(object);
        byId[101]->SetSFRef(77);
    }

    std::unique_ptr<CLayoutEditTriggeredSFsDlg> open(CLayoutLink* preselected = nullptr)
    {
        auto dialog = std::make_unique<CLayoutEditTriggeredSFsDlg>(&document, &output, preselected);
        dialog->SetLayoutView(&view);
        dialog->OnInitDialog();
        return dialog;
    }
    // Source, Type and SF Name of every row.
    static std::vector<std::tuple<QString, QString, QString>> rows(const CLayoutEditTriggeredSFsDlg& dialog)
    {
        std::vector<std::tuple<QString, QString, QString>> shown;
        const CustomUICtrls::CListCtrlEx* list = dialog.GetList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            shown.emplace_back(list->GetItemText(row, 0), list->GetItemText(row, 1), list->GetItemText(row, 2));
        return shown;
    }
    int rowOf(const CLayoutEditTriggeredSFsDlg& dialog, const CLayoutLink* link)
    {
        const CustomUICtrls::CListCtrlEx* list = dialog.GetList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemData(row) == reinterpret_cast<quintptr>(link))
                return row;
        return -1;
    }
    std::map<long, CLayoutLink*> byId;
};

TEST_F(TriggeredSFsDlg, ListsTheIncomingLinksWithTheSafetyFunctionEachTriggers)
{
    const auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Functions triggered from ") + output.ComposeTag(0, nullptr));
    auto shown = rows(*dialog);
    std::sort(shown.begin(), shown.end());
    const QString tag100 = input.ComposeTag(0, nullptr);
    const QString tag101 = input2.ComposeTag(0, nullptr);
    const QString tag400 = logic.ComposeTag(0, nullptr);
    std::vector<std::tuple<QString, QString, QString>> expected{
        {tag100, QStringLiteral("Other"), QStringLiteral("03 - Stop")},
        {tag101, QStringLiteral("-"), QStringLiteral("Unassigned")},
        {tag400, QStringLiteral("-"), QStringLiteral("Unassigned")}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(byId[101]->GetSFRef(), 77) << "a stale reference stays on the link";
}

TEST_F(TriggeredSFsDlg, ASafetyRelaysLinkListsEveryFunctionItsTableRecordsForTheOutput)
{
    auto& relay = layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(500, FixtureTypes::SafetyRelay);
    PerformanceLevelCalculation::FuncDataPLGfx& scanner = document.GetPLGfxData().GetSafetyFunctionMap()[4];
    scanner.SetName(QStringLiteral("Scanner"));
    ASSERT_EQ(document.AddLink(&input, &relay, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&input2, &relay, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&relay, &output, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
    // Two functions through the relay on this output, one on another output.
    relay.GetSFTable().Add(3, 100, 200);
    relay.GetSFTable().Add(4, 101, 200);
    relay.GetSFTable().Add(4, 101, 201);
    const auto dialog = open();
    const QString tag = relay.ComposeTag(0, nullptr);
    std::vector<std::tuple<QString, QString, QString>> fromRelay;
    for (const auto& row : rows(*dialog))
        if (std::get<0>(row) == tag)
            fromRelay.push_back(row);
    EXPECT_EQ(fromRelay, (std::vector<std::tuple<QString, QString, QString>>{
                             {tag, QStringLiteral("Other"), QStringLiteral("03 - Stop")},
                             {tag, QStringLiteral("Other"), QStringLiteral("04 - Scanner")}}));
    std::set<long> functions;
    output.GetLinkedSafetyFunctionRefs(functions, &document.GetLayoutLinkLst());
    // The input links' references (3, and 77, which the model does not know) and the relay's 4.
    EXPECT_EQ(functions, (std::set<long>{3, 4, 77}));
}

TEST_F(TriggeredSFsDlg, PreselectsTheLinkItWasOpenedFor)
{
    const auto dialog = open(byId[400]);
    EXPECT_EQ(dialog->GetList()->GetSelectedRows(), QList<int>{rowOf(*dialog, byId[400])});
    CLayoutLink foreign;
    const auto none = open(&foreign);
    EXPECT_TRUE(none->GetList()->GetSelectedRows().isEmpty()) << "a link not listed selects nothing";
}

TEST_F(TriggeredSFsDlg, ClearsTheSelectedReferencesOnlyOnYes)
{
    const struct
    {
        const char* name;
        bool select;
        std::deque<int> answers;
        size_t questions;
        long left;
    } cases[] = {
        {"Yes", true, {MsgBox::IDYES}, 1, 0},
        {"No", true, {MsgBox::IDNO}, 1, 3},
        {"Cancel", true, {MsgBox::IDCANCEL}, 1, 3},
        {"nothing selected", false, {}, 0, 3},
    };
    for (const auto& c : cases) {
        byId[100]->SetSFRef(3);
        document.SetModifiedFlag(false);
        app.boxes.clear();
        app.boxAnswers = c.answers;
        const auto dialog = open();
        if (c.select)
            dialog->GetList()->SelectItem(rowOf(*dialog, byId[100]), true);
        dialog->GetClearButton()->click();
        EXPECT_EQ(app.boxes.size(), c.questions) << c.name;
        EXPECT_EQ(byId[100]->GetSFRef(), c.left) << c.name;
        EXPECT_EQ(byId[400]->GetSFRef(), 0) << c.name;
        EXPECT_EQ(document.IsModified(), c.left == 0) << c.name;
        const int row = rowOf(*dialog, byId[100]);
        EXPECT_EQ(dialog->GetList()->GetItemText(row, 2),
                  c.left == 0 ? QStringLiteral("Unassigned") : QStringLiteral("03 - Stop"))
            << c.name;
    }
}

TEST_F(TriggeredSFsDlg, ADoubleClickWritesTheChosenSafetyFunctionAtOnce)
{
    const auto dialog = open();
    const int row = rowOf(*dialog, byId[400]);
    {
        NextModalDialog<CSelectSafetyDlg> choice([](CSelectSafetyDlg& shown) { chooseSafetyFunction(shown, 3); });
        dialog->EditRow(row);
    }
    EXPECT_EQ(byId[400]->GetSFRef(), 3);
    EXPECT_EQ(dialog->GetList()->GetItemText(row, 2), QStringLiteral("03 - Stop"));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetSelectedItem(), byId[400]) << "the link is selected in the layout";
    {
        NextModalDialog<CSelectSafetyDlg> cancel([](CSelectSafetyDlg& shown) { shown.reject(); });
        dialog->EditRow(row);
    }
    EXPECT_EQ(byId[400]->GetSFRef(), 3) << "Cancel keeps the reference";
    {
        NextModalDialog<CSelectSafetyDlg> none(
            [](CSelectSafetyDlg& shown) { chooseSafetyFunction(shown, CSelectSafetyDlg::NoneEntry); });
        dialog->EditRow(row);
    }
    EXPECT_EQ(byId[400]->GetSFRef(), 0);
    EXPECT_EQ(dialog->GetList()->GetItemText(row, 1), QStringLiteral("-"));
}

TEST_F(TriggeredSFsDlg, AUserWhoMayNotEditChangesNothing)
{
    app.canEdit = false;
    app.boxAnswers = {MsgBox::IDYES};
    const auto dialog = open();
    EXPECT_FALSE(dialog->GetClearButton()->isEnabled());
    dialog->GetList()->SelectItem(rowOf(*dialog, byId[100]), true);
    {
        const NoModalDialog none;
        dialog->OnClearReferences();
        dialog->EditRow(rowOf(*dialog, byId[400]));
    }
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(byId[100]->GetSFRef(), 3);
    EXPECT_EQ(byId[400]->GetSFRef(), 0);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(TriggeredSFsDlg, TheViewOpensItForADoubleClickedLinkIntoAnOutput)
{
    view.SelectElement(byId[100], 1);
    {
        NextModalDialog<CLayoutEditTriggeredSFsDlg> shown([this](CLayoutEditTriggeredSFsDlg& dialog) {
            EXPECT_EQ(dialog.GetList()->GetItemCount(), 3);
            EXPECT_EQ(dialog.GetList()->GetSelectedRows(), QList<int>{rowOf(dialog, byId[100])});
            dialog.accept();
        });
        view.OnEditSelection(QPoint());
    }
}

} // namespace
