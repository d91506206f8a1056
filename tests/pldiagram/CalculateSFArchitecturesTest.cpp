#include "ArchitectureScene.h"

#include "controls/CComboBoxImg.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/grid/base_cell_table.h"
#include "controls/grid/cell_multi_cell.h"
#include "modules/pldiagram/dialogs/CCalculateSFArchitecturesDlg.h"
#include "modules/pldiagram/dialogs/SFArchitectureWalker.h"
#include "platform/MessageBoxStyles.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace CalculateSFArchitecturesTest {

using LayoutMatrixSpace::CLayoutObject;
using PerformanceLevelCalculation::CCalculateSFArchitecturesDlg;
using PLDiagram::SFArchitectureWalker;
using LinkMap = std::map<long, const CLayoutObject*>;

class SFArchitectures : public ArchitectureScene
{
protected:
    SFArchitectureWalker::ArchitectureMap compute(const std::set<long>& filter = {}, bool relayTables = true)
    {
        return SFArchitectureWalker(document, filter, relayTables).Compute();
    }

    // A safety relay whose table names the pair for the safety function.
    LayoutMatrixSpace::CLayoutSafetyRelay& relayWith(long id, long sfId, long inputId, long outputId)
    {
        auto& relay = put<LayoutMatrixSpace::CLayoutSafetyRelay>(id, FixtureTypes::SafetyRelay);
        relay.GetSFTable().Add(sfId, inputId, outputId);
        return relay;
    }
};

TEST_F(SFArchitectures, TheLinksOfAFunctionGiveItsInputsLogicAndOutputsEachElementWalkedOnce)
{
    buildPress();
    const auto result = compute();
    ASSERT_EQ(result.size(), 1u) << "safety function 3 has subsystems";
    const Record& record = result.at(SF1);
    EXPECT_EQ(record.pSafetyFunction, document.GetPLGfxData().GetSafetyFunctionById(SF1));
    // The cycle back from O1 to I1 walks nothing again: I1 keeps the link it was first met by.
    EXPECT_EQ(linksOf(record.inputs), (LinkMap{{I1, linkA}, {I1b, nullptr}})) << "I1b shares I1's subsystem";
    EXPECT_EQ(linksOf(record.logic), (LinkMap{{M, linkA}, {P, linkA}})) << "I1's PLC, though no link leads to it";
    EXPECT_EQ(linksOf(record.outputs), (LinkMap{{A, linkB}, {O1, linkB}}))
        << "O1 has a link without safety function, so its relay is followed";
}

TEST_F(SFArchitectures, AnOutputWhoseLinksAllServeFunctionsLeavesItsRelaysOut)
{
    buildPress();
    relayLink->SetSFRef(7);
    EXPECT_EQ(idsIn(compute().at(SF1).outputs), (std::vector<long>{O1}));
}

TEST_F(SFArchitectures, TheFilterNarrowsTheLinksButNeverTheRelayTables)
{
    buildPress();
    auto& i4 = put<LayoutMatrixSpace::CLayoutInputElement>(I4, FixtureTypes::Input);
    auto& o4 = put<LayoutMatrixSpace::CLayoutOutputElement>(O4, FixtureTypes::Output);
    link(i4, o4, SF4);
    function(SF4, QStringLiteral("Light curtain"));
    put<LayoutMatrixSpace::CLayoutInputElement>(I3, FixtureTypes::Input);
    put<LayoutMatrixSpace::CLayoutOutputElement>(O3, FixtureTypes::Output);
    function(SF2, QStringLiteral("Relay only"));
    relayWith(R, SF2, I3, O3);

    const struct
    {
        std::set<long> filter;
        bool relayTables;
        std::vector<long> functions;
    } cases[] = {
        {{}, true, {SF1, SF2, SF4}},
        {{SF4}, true, {SF2, SF4}},
        {{SF3}, true, {SF2}},
        {{}, false, {SF1, SF4}},
    };
    for (const auto& c : cases) {
        std::vector<long> ids;
        for (const auto& entry : compute(c.filter, c.relayTables))
            ids.push_back(entry.first);
        EXPECT_EQ(ids, c.functions) << c.filter.size() << " filtered, relay tables " << c.relayTables;
    }
}

TEST_F(SFArchitectures, ARelayPairWithoutRouteGivesTheTwoElementsAndTheRelay)
{
    put<LayoutMatrixSpace::CLayoutInputElement>(I3, FixtureTypes::Input);
    put<LayoutMatrixSpace::CLayoutOutputElement>(O3, FixtureTypes::Output);
    function(SF2, QStringLiteral("Relay only"));
    relayWith(R, SF2, I3, O3);
    relayWith(R + 1, SF2, I3, 9999);
    const auto result = compute({SF1});
    const Record& record = result.at(SF2);
    EXPECT_EQ(linksOf(record.inputs), (LinkMap{{I3, nullptr}}));
    EXPECT_EQ(linksOf(record.outputs), (LinkMap{{O3, nullptr}}));
    EXPECT_EQ(linksOf(record.logic), (LinkMap{{R, nullptr}, {R + 1, nullptr}}))
        << "a pair with a missing element is passed over, its relay stays";
}

TEST_F(SFArchitectures, ARelayTableOfALinkedFunctionAddsItsRouteButKeepsWhatTheLinksFound)
{
    buildPress();
    relayWith(R, SF1, I1, O1);
    const auto result = compute();
    const Record& record = result.at(SF1);
    EXPECT_EQ(linksOf(record.logic), (LinkMap{{M, linkA}, {R, nullptr}, {P, linkA}}));
    EXPECT_EQ(linksOf(record.inputs), (LinkMap{{I1, linkA}, {I1b, nullptr}}));
    EXPECT_EQ(linksOf(record.outputs), (LinkMap{{A, linkB}, {O1, linkB}}));
}

TEST_F(SFArchitectures, ALinkedLogicBlockGivesItsInputsWithTheirOwnLinks)
{
    auto& input = put<LayoutMatrixSpace::CLayoutInputElement>(I1, FixtureTypes::Input);
    auto& block = put<LayoutMatrixSpace::CLayoutLogicBlock>(5001, FixtureTypes::Logic);
    auto& output = put<LayoutMatrixSpace::CLayoutOutputElement>(O1, FixtureTypes::Output);
    auto& own = link(input, block, 0);
    auto& served = link(block, output, SF1);
    function(SF1, QStringLiteral("Block"));
    const auto result = compute();
    const Record& record = result.at(SF1);
    EXPECT_EQ(linksOf(record.inputs), (LinkMap{{I1, &own}}));
    EXPECT_EQ(linksOf(record.outputs), (LinkMap{{O1, &served}}));
    EXPECT_TRUE(record.logic.empty());
}

TEST_F(SFArchitectures, AFunctionWithoutLinksOrWithSubsystemsGetsNoRecord)
{
    buildPress();
    function(SF4, QStringLiteral("Unlinked"));
    relayWith(R, SF3, I1, O1);
    const auto result = compute();
    EXPECT_FALSE(result.contains(SF4));
    EXPECT_FALSE(result.contains(SF3)) << "its relay table does not matter either";
}

// ---- the dialog

class ArchitecturesDialog : public SFArchitectures
{
protected:
    void SetUp() override
    {
        SFArchitectures::SetUp();
        buildPress();
        put<LayoutMatrixSpace::CLayoutInputElement>(I3, FixtureTypes::Input);
        put<LayoutMatrixSpace::CLayoutOutputElement>(O3, FixtureTypes::Output);
        function(SF2, QStringLiteral("Relay only"));
        relayWith(R, SF2, I3, O3);
    }

    std::unique_ptr<CCalculateSFArchitecturesDlg> open(const std::set<long>& filter)
    {
        auto dialog = std::make_unique<CCalculateSFArchitecturesDlg>(&document, filter);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }

    std::vector<long> listData(const CustomUICtrls::CComboBoxImg* list) const
    {
        std::vector<long> data;
        for (int i = 0; i < list->GetCount(); ++i)
            data.push_back(long(list->GetItemData(i)));
        return data;
    }
};

TEST_F(ArchitecturesDialog, OpeningListsAccessPointsAndTheFilteredFunctionsWithAView)
{
    const auto dialog = open({SF1});
    EXPECT_EQ(listData(dialog->GetAccessPointList()).front(), -1);
    EXPECT_EQ(dialog->GetAccessPointList()->itemText(0), QStringLiteral("<View All>"));
    EXPECT_EQ(listData(dialog->GetSafetyFunctionList()), (std::vector<long>{-1, SF1}))
        << "the relay-table function is not in the filter";
    EXPECT_EQ(dialog->GetSafetyFunctionList()->itemText(1), QStringLiteral("01 - Guard"));
    EXPECT_EQ(dialog->GetGrid()->GetRowCount(), 3) << "header and both records under <View All>";

    const auto unfiltered = open({});
    EXPECT_EQ(listData(unfiltered->GetSafetyFunctionList()), (std::vector<long>{-1})) << "an empty filter lists none";
}

TEST_F(ArchitecturesDialog, WithoutADocumentNothingIsProposedOrListed)
{
    CCalculateSFArchitecturesDlg dialog(nullptr, {SF1});
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.GetResult().empty());
    EXPECT_EQ(dialog.GetAccessPointList()->GetCount(), 0);
    EXPECT_FALSE(dialog.GetAccessPointList()->isEnabled());
}

TEST_F(ArchitecturesDialog, OkTakesCompleteRecordsAndAsksAboutElementsWithoutPLData)
{
    auto dialog = open({SF1});
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Rejected) << "I3, O3 and the relay have no PL data: the answer was OK";
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("There are elements without PL data")));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION));

    host->boxAnswers = {MsgBox::IDYES};
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetResult().size(), 2u);
}

TEST_F(ArchitecturesDialog, ARecordWithoutLogicAsksAndYesDropsOnlyRecordsWithoutInputsOrOutputs)
{
    auto& i4 = put<LayoutMatrixSpace::CLayoutInputElement>(I4, FixtureTypes::Input);
    auto& o4 = put<LayoutMatrixSpace::CLayoutOutputElement>(O4, FixtureTypes::Output);
    layout.subsystem(77, true, {&i4});
    layout.subsystem(78, true, {&o4});
    link(i4, o4, SF4);
    function(SF4, QStringLiteral("No logic"));
    auto dialog = open({});
    ASSERT_TRUE(dialog->GetResult().contains(SF4));
    ASSERT_TRUE(dialog->GetResult().at(SF4).logic.empty());
    QString message;
    bool found = false;
    EXPECT_EQ(dialog->ValidateArchitectures(message, found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(message, QStringLiteral("Logic architecture not defined for Safety Function:\n04 - No logic"));

    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDNO};
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Rejected) << "No to the second question keeps it open";
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    std::vector<long> kept;
    for (const auto& entry : dialog->GetResult())
        kept.push_back(entry.first);
    EXPECT_EQ(kept, (std::vector<long>{SF1, SF2, SF4}));
}

TEST_F(ArchitecturesDialog, NothingToProcessIsAnErrorAndTheDialogStays)
{
    document.GetPLGfxData().GetSafetyFunctionMap()[SF1].GetPLGfxSubsystems()->IdRefAdd(SBInputs);
    document.GetPLGfxData().GetSafetyFunctionMap()[SF2].GetPLGfxSubsystems()->IdRefAdd(SBInputs);
    auto dialog = open({});
    ASSERT_TRUE(dialog->GetResult().empty());
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    ASSERT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral("There are no architectures to process.")}));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
}

TEST_F(ArchitecturesDialog, RemovingTheLastElementOfAColumnTurnsTheEntryRedAndRecalculateRestores)
{
    auto dialog = open({SF1, SF2});
    CustomUICtrls::CComboBoxImg* list = dialog->GetSafetyFunctionList();
    ASSERT_EQ(listData(list), (std::vector<long>{-1, SF1, SF2}));
    const quint32 normal = list->GetForegroundColor(2);
    ASSERT_NE(normal, CCalculateSFArchitecturesDlg::IncompleteRed);
    PerformanceLevelCalculation::CPLGfxGrid* grid = dialog->GetGrid();
    unsigned row = 0;
    for (unsigned r = 1; r < unsigned(grid->GetRowCount()); ++r)
        if (grid->GetSafetyFunctionIdByRow(r) == SF2)
            row = r;
    ASSERT_NE(row, 0u);
    const unsigned inputs = grid->GetColumnIndexById(PerformanceLevelCalculation::CPLGfxGrid::colInputs);
    auto* cell = dynamic_cast<CustomUICtrls::cell_multi_cell*>(grid->GetCell(row, inputs));
    ASSERT_NE(cell, nullptr);
    CustomUICtrls::base_cell_table* element = cell->GetSubCell(0, 0);
    ASSERT_NE(element, nullptr);

    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(dialog->OnIconClick(1, row, inputs, element), 0);
    EXPECT_EQ(dialog->GetResult().at(SF2).inputs.size(), 1u);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(dialog->OnIconClick(1, row, inputs, element), 1);
    EXPECT_TRUE(dialog->GetResult().at(SF2).inputs.empty());
    EXPECT_EQ(list->GetForegroundColor(2), CCalculateSFArchitecturesDlg::IncompleteRed);
    EXPECT_EQ(list->GetForegroundColor(1), normal) << "SF 1 is complete";
    EXPECT_EQ(host->boxes.back().prompt,
              QStringLiteral("Remove matrix element 1003 and all its subsystems from Safety Function : 02 - Relay only?"));
    EXPECT_EQ(dialog->OnIconClick(0, row, inputs, grid->GetCell(row, inputs)), 0) << "not the icon";

    host->boxAnswers = {MsgBox::IDNO};
    dialog->OnRecalculate();
    EXPECT_TRUE(dialog->GetResult().at(SF2).inputs.empty());
    host->boxAnswers = {MsgBox::IDYES};
    dialog->OnRecalculate();
    EXPECT_EQ(idsIn(dialog->GetResult().at(SF2).inputs), (std::vector<long>{I3}));
    EXPECT_EQ(list->GetForegroundColor(2), CCalculateSFArchitecturesDlg::IncompleteRed) << "the list keeps its colours";
}

TEST_F(ArchitecturesDialog, AddingElementsTakesTheChosenOnesOnceWithoutLink)
{
    auto dialog = open({SF1});
    RelationMap map = dialog->GetResult().at(SF1).inputs;
    auto& extra = put<LayoutMatrixSpace::CLayoutInputElement>(I4, FixtureTypes::Input);
    layout.subsystem(77, true, {&extra});
    std::vector<long> offered;
    host->modal = [&](QDialog& chooser) {
        auto* list = chooser.findChild<CustomUICtrls::CMultiLineCheckListBox*>(QStringLiteral("1227"));
        if (!list)
            return int(QDialog::Rejected);
        for (int i = 0; i < list->count(); ++i) {
            offered.push_back(i);
            list->SetCheck(i, true);
        }
        chooser.findChild<QPushButton*>(QStringLiteral("1"))->click();
        return chooser.result();
    };
    EXPECT_EQ(dialog->AddElements(CCalculateSFArchitecturesDlg::InputsColumn, map), 1);
    EXPECT_EQ(offered.size(), 1u) << "I1 and I1b are in the map, I3 carries no subsystem";
    EXPECT_EQ(linksOf(map), (LinkMap{{I1, linkA}, {I1b, nullptr}, {I4, nullptr}}));

    host->modal = nullptr;
    EXPECT_EQ(dialog->AddElements(CCalculateSFArchitecturesDlg::InputsColumn, map), 0) << "cancelled";
}

} // namespace CalculateSFArchitecturesTest
