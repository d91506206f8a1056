#include "LinkDialogScene.h"
#include "NextModalDialog.h"
#include "QtPrinters.h"
#include "SafetyFunctionChoice.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CLayoutEditTriggeredSFsDlg.h"

#include <QTemporaryDir>
#include <QTest>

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
    // The first row of the link, and of the function when one is named.
    static int rowOf(const CLayoutEditTriggeredSFsDlg& dialog, const CLayoutLink* link, long function = -1)
    {
        for (int row = 0; row < dialog.GetList()->GetItemCount(); ++row)
            if (const auto* trigger = dialog.TriggerOfRow(row);
                trigger && trigger->link == link && (function < 0 || trigger->functionId == function))
                return row;
        return -1;
    }
    // A double click on the row's SF Name, the chooser answered with the function.
    static void chooseOnRow(CLayoutEditTriggeredSFsDlg& dialog, int row, long function)
    {
        ASSERT_GE(row, 0);
        dialog.show();
        NextModalDialog<CSelectSafetyDlg> choice([function](CSelectSafetyDlg& shown) {
            if (function == QDialog::Rejected)
                shown.reject();
            else
                chooseSafetyFunction(shown, function);
        });
        CustomUICtrls::CListCtrlEx* list = dialog.GetList();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->GetSubItemRect(row, CLayoutEditTriggeredSFsDlg::ColumnSFName).center());
    }
    // The one row selected, cleared with Yes.
    void clearRow(CLayoutEditTriggeredSFsDlg& dialog, int row)
    {
        ASSERT_GE(row, 0);
        app.boxAnswers = {MsgBox::IDYES};
        dialog.GetList()->SelectItem(-1, false);
        dialog.GetList()->SelectItem(row, true);
        dialog.GetClearButton()->click();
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

// The list keeps its order by function, so the edited row is found again, selected.
TEST_F(TriggeredSFsDlg, ADoubleClickWritesTheChosenSafetyFunctionAtOnce)
{
    const auto dialog = open();
    chooseOnRow(*dialog, rowOf(*dialog, byId[400]), 3);
    EXPECT_EQ(byId[400]->GetSFRef(), 3);
    const int row = rowOf(*dialog, byId[400]);
    EXPECT_EQ(dialog->GetList()->GetItemText(row, 2), QStringLiteral("03 - Stop"));
    EXPECT_EQ(dialog->GetList()->GetSelectedRows(), QList<int>{row});
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetSelectedItem(), byId[400]) << "the link is selected in the layout";
    document.SetModifiedFlag(false);
    chooseOnRow(*dialog, row, QDialog::Rejected);
    EXPECT_EQ(byId[400]->GetSFRef(), 3) << "Cancel keeps the reference";
    chooseOnRow(*dialog, row, 3);
    EXPECT_FALSE(document.IsModified()) << "the same function again changes nothing";
    chooseOnRow(*dialog, row, CSelectSafetyDlg::NoneEntry);
    EXPECT_EQ(byId[400]->GetSFRef(), 0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(dialog->GetList()->GetItemText(rowOf(*dialog, byId[400]), 1), QStringLiteral("-"));
}

// Relay 500, fed by input 100 alone, drives output 200 and realises functions 1 "Door" and 2
// "Scanner" for it in its table, 2 also for output 201.
class RelayTriggeredSFsDlg : public TriggeredSFsDlg
{
protected:
    RelayTriggeredSFsDlg()
    {
        for (const auto& [id, name] : {std::pair{1L, "Door"}, std::pair{2L, "Scanner"}}) {
            PerformanceLevelCalculation::FuncDataPLGfx& function = document.GetPLGfxData().GetSafetyFunctionMap()[id];
            function.SetAccessPointId(1);
            function.SetName(QString::fromLatin1(name));
        }
        EXPECT_EQ(document.AddLink(&input, &relay, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        EXPECT_EQ(document.AddLink(&relay, &output, CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        for (LayoutMatrixSpace::CLayoutObject* object : document.GetLayoutLinkLst())
            if (static_cast<CLayoutLink*>(object)->GetInputElement() == &relay)
                relayLink = static_cast<CLayoutLink*>(object);
        relay.GetSFTable().Add(1, 100, 200);
        relay.GetSFTable().Add(2, 100, 200);
        relay.GetSFTable().Add(2, 100, 201);
        document.SetModifiedFlag(false);
    }

    // The SF Names of the relay's rows in the dialog on output 200 of the document.
    QStringList relayRows(CMovrekDoc& shown)
    {
        CLayoutEditTriggeredSFsDlg dialog(&shown, shown.LayoutFindElementById(200), nullptr);
        dialog.OnInitDialog();
        return relayRows(dialog);
    }
    QStringList relayRows(const CLayoutEditTriggeredSFsDlg& dialog) const
    {
        QStringList names;
        for (int row = 0; row < dialog.GetList()->GetItemCount(); ++row)
            if (dialog.TriggerOfRow(row)->link->GetInputId() == relay.GetId())
                names << dialog.GetList()->GetItemText(row, CLayoutEditTriggeredSFsDlg::ColumnSFName);
        return names;
    }
    // The project saved and opened again.
    std::unique_ptr<CMovrekDoc> reopened()
    {
        const QString path = folder.filePath(QStringLiteral("relay-%1.zub").arg(++saved));
        EXPECT_TRUE(document.OnSaveDocument(path));
        auto read = std::make_unique<CMovrekDoc>();
        EXPECT_TRUE(read->OnOpenDocument(path));
        return read;
    }
    // What the reopened project keeps: the function of input 100's link to output 200, the relay
    // link's own, and the functions of the relay's table for outputs 200 and 201.
    using Kept = std::tuple<long, long, std::set<long>, std::set<long>>;
    static Kept kept(CMovrekDoc& read)
    {
        Kept found{-1, -1, {}, {}};
        for (const LayoutMatrixSpace::CLayoutObject* object : read.GetLayoutLinkLst()) {
            const auto* link = static_cast<const CLayoutLink*>(object);
            if (link->GetOutputId() == 200 && link->GetInputId() == 100)
                std::get<0>(found) = link->GetSFRef();
            if (link->GetOutputId() == 200 && link->GetInputId() == 500)
                std::get<1>(found) = link->GetSFRef();
        }
        using LayoutMatrixSpace::CLayoutSafetyRelay;
        if (const auto* readRelay = dynamic_cast<const CLayoutSafetyRelay*>(read.LayoutFindElementById(500))) {
            std::get<2>(found) = readRelay->GetSFTable().GetSFsForOutput(200);
            std::get<3>(found) = readRelay->GetSFTable().GetSFsForOutput(201);
        }
        return found;
    }

    LayoutMatrixSpace::CLayoutSafetyRelay& relay =
        layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(500, FixtureTypes::SafetyRelay);
    CLayoutLink* relayLink = nullptr;
    QTemporaryDir folder;
    int saved = 0;
};

TEST_F(RelayTriggeredSFsDlg, EditingARelayRowReplacesThatFunctionInTheRelaysTableForGood)
{
    const struct
    {
        const char* name;
        long choice;
        QStringList shown;
        bool modified;
        std::set<long> table;
    } cases[] = {
        {"another function", 3, {"01 - Door", "03 - Stop"}, true, {1, 3}},
        {"the other row's function", 1, {"01 - Door"}, true, {1}},
        {"none", CSelectSafetyDlg::NoneEntry, {"01 - Door"}, true, {1}},
        {"the same function", 2, {"01 - Door", "02 - Scanner"}, false, {1, 2}},
        {"Cancel", QDialog::Rejected, {"01 - Door", "02 - Scanner"}, false, {1, 2}},
    };
    const LayoutMatrixSpace::CSafeFunctionTable before = relay.GetSFTable();
    for (const auto& c : cases) {
        relay.GetSFTable() = before;
        document.SetModifiedFlag(false);
        const auto dialog = open();
        ASSERT_EQ(relayRows(*dialog), (QStringList{"01 - Door", "02 - Scanner"})) << c.name;
        chooseOnRow(*dialog, rowOf(*dialog, relayLink, 2), c.choice);
        EXPECT_EQ(relayRows(*dialog), c.shown) << c.name;
        EXPECT_EQ(document.IsModified(), c.modified) << c.name;
        EXPECT_EQ(relayLink->GetSFRef(), 0) << c.name << ": the link itself carries nothing";
        const std::unique_ptr<CMovrekDoc> read = reopened();
        EXPECT_EQ(kept(*read), (Kept{3, 0, c.table, {2}})) << c.name << ": the other output keeps 2";
        EXPECT_EQ(relayRows(*read), c.shown) << c.name;
    }
}

TEST_F(RelayTriggeredSFsDlg, ClearingARelayRowTakesOnlyThatFunctionOutOfTheRelaysTableForGood)
{
    auto dialog = open();
    clearRow(*dialog, rowOf(*dialog, relayLink, 1));
    EXPECT_EQ(relayRows(*dialog), QStringList{"02 - Scanner"});
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(kept(*reopened()), (Kept{3, 0, {2}, {2}}));

    document.SetModifiedFlag(false);
    clearRow(*dialog, rowOf(*dialog, relayLink, 2));
    EXPECT_EQ(relayRows(*dialog), QStringList{"Unassigned"}) << "the link stays listed";
    EXPECT_TRUE(document.IsModified());
    document.SetModifiedFlag(false);
    clearRow(*dialog, rowOf(*dialog, relayLink));
    EXPECT_FALSE(document.IsModified()) << "nothing was left to clear";
    const std::unique_ptr<CMovrekDoc> read = reopened();
    EXPECT_EQ(kept(*read), (Kept{3, 0, {}, {2}}));
    EXPECT_EQ(relayRows(*read), QStringList{"Unassigned"});
}

TEST_F(RelayTriggeredSFsDlg, ALinksOwnFunctionBesideARelayIsEditedAndClearedOnTheLink)
{
    auto dialog = open();
    chooseOnRow(*dialog, rowOf(*dialog, byId[100]), 1);
    EXPECT_EQ(dialog->GetList()->GetItemText(rowOf(*dialog, byId[100]), 2), QStringLiteral("01 - Door"));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(kept(*reopened()), (Kept{1, 0, {1, 2}, {2}}));

    clearRow(*dialog, rowOf(*dialog, byId[100]));
    EXPECT_EQ(dialog->GetList()->GetItemText(rowOf(*dialog, byId[100]), 2), QStringLiteral("Unassigned"));
    EXPECT_EQ(relayRows(*dialog), (QStringList{"01 - Door", "02 - Scanner"}));
    const std::unique_ptr<CMovrekDoc> read = reopened();
    EXPECT_EQ(kept(*read), (Kept{0, 0, {1, 2}, {2}}));
    EXPECT_EQ(relayRows(*read), (QStringList{"01 - Door", "02 - Scanner"}));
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
