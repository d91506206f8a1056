#include "LayoutTabsFixture.h"
#include "app/MenuTranslator.h"
#include "controls/grid/cell_multi_cell.h"
#include "layout/CLayoutOutputElement.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskui/measures/CSFTableGrid.h"

#include <QMenu>

using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutOutputElement;
using LayoutMatrixSpace::CSafeFunctionTable;
using RiskAssessmentUI::CSFTableGrid;

namespace {

using namespace FixtureTypes;

// A relay's table over two inputs and two outputs of the layout: function 2 through two
// pairs, function 4 (which the diagram does not hold) through one.
class SFTableGridTest : public LayoutTabsFixture
{
protected:
    void SetUp() override
    {
        LayoutTabsFixture::SetUp();
        insert("MOVREK_UI", {{"LABEL_OTHER", "Other"}});
        insert("PL_UI", {{"LABEL_NOCOMPONENTS", "No components"}});
        insert("IEC-61800-5-2", {{1, "STO", "Safe torque off", "", 0}});
        host->LoadReferenceCaches();
        auto& curtain = layout.place<CLayoutInputElement>(1001, Input);
        curtain.SetDescription(QStringLiteral("Light curtain front"));
        curtain.SetLocation(QStringLiteral("Door"));
        layout.place<CLayoutInputElement>(1002, Input);
        layout.place<CLayoutOutputElement>(2001, Output);
        layout.place<CLayoutOutputElement>(2002, Output);
        PerformanceLevelCalculation::FuncDataPLGfx& stop = document.GetPLGfxData().GetSafetyFunctionMap()[2];
        stop.SetName(QStringLiteral("Stop"));
        stop.SetIEC61800Type(1);
        table.Add(2, 1001, 2001);
        table.Add(2, 1002, 2001);
        table.Add(4, 1001, 2002);
        grid = std::make_unique<CSFTableGrid>();
        grid->resize(600, 400);
    }

    CSafeFunctionTable table;
    std::unique_ptr<CSFTableGrid> grid;
};

QAction* commandOf(QMenu& menu, int command)
{
    for (QAction* action : menu.actions())
        if (MenuTranslator::CommandId(action) == command)
            return action;
    return nullptr;
}

} // namespace

TEST_F(SFTableGridTest, ShowsAFunctionPerRowWithItsPairsBeside)
{
    ASSERT_EQ(grid->Populate(table, &document.GetPLGfxData(), true, 0), 2);
    EXPECT_EQ(grid->GetCell(0, 0)->GetText(), QStringLiteral("Safety Function"));
    EXPECT_EQ(grid->GetCell(0, 1)->GetText(), QStringLiteral("Inputs And Outputs"));
    EXPECT_EQ(grid->GetCell(1, 0)->GetText(), QStringLiteral("2 (STO) - Stop"));
    EXPECT_EQ(grid->GetCell(2, 0)->GetText(), QStringLiteral("4 (Other) - "));
    EXPECT_EQ(grid->GetSafetyFunctionIdByRow(0), -1);
    EXPECT_EQ(grid->GetSafetyFunctionIdByRow(1), 2);
    EXPECT_EQ(grid->GetSafetyFunctionIdByRow(2), 4);
    EXPECT_EQ(grid->GetSafetyFunctionIdByRow(3), -1);
    EXPECT_TRUE(grid->IsEditable());

    auto* pairs = dynamic_cast<CustomUICtrls::cell_multi_cell*>(grid->GetCell(1, 1));
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->GetSubRowsCount(), 2u);
    EXPECT_EQ(pairs->GetSubColsCount(), 2u);
    EXPECT_EQ(pairs->GetItemData(), 2u);
    ASSERT_NE(pairs->GetSubCell(0, 0), nullptr);
    EXPECT_EQ(pairs->GetSubCell(0, 0)->GetText(), QStringLiteral("1001\r\nLight curtain front\r\nDoor"));
    EXPECT_TRUE(pairs->GetSubCell(1, 1)->GetText().startsWith(QStringLiteral("2001\r\n")));
    EXPECT_EQ(pairs->GetSubCell(1, 0)->GetItemData(), 1u);
}

TEST_F(SFTableGridTest, AFunctionWithoutPairsSaysSoInRed)
{
    grid->Populate(table, &document.GetPLGfxData(), false, 0);
    EXPECT_FALSE(grid->IsEditable());
    ASSERT_TRUE(grid->FillIOColumn(2, 4, {}));
    EXPECT_EQ(grid->GetCell(2, 1)->GetText(), QStringLiteral("No components"));
    EXPECT_EQ(grid->GetCell(2, 1)->GetTextColor(), 0x0000FFu);
    EXPECT_EQ(grid->GetColumnIndexById(CSFTableGrid::colIOs), 1u);
    EXPECT_EQ(grid->GetColumnIndexById(7), unsigned(-1));
}

TEST_F(SFTableGridTest, MissingDataOrElementsLeaveTheirCellsEmpty)
{
    EXPECT_EQ(grid->Populate(table, nullptr, true, 0), 2);
    EXPECT_EQ(grid->GetCell(1, 0)->GetText(), QStringLiteral("2 (Other) - "));
    EXPECT_EQ(grid->GetCell(1, 1), nullptr);
    EXPECT_FALSE(grid->FillIOColumn(1, 2, table.GetIOs(2)));

    CSafeFunctionTable dangling;
    dangling.Add(2, 1001, 9999);
    grid->Populate(dangling, &document.GetPLGfxData(), true, 0);
    auto* pairs = dynamic_cast<CustomUICtrls::cell_multi_cell*>(grid->GetCell(1, 1));
    ASSERT_NE(pairs, nullptr);
    for (unsigned side = 0; side < 2; ++side) {
        const CustomUICtrls::base_cell_table* end = pairs->GetSubCell(0, side);
        EXPECT_TRUE(!end || end->GetText().isEmpty()) << side;
    }
}

TEST_F(SFTableGridTest, TheContextMenuOnlyFitsColumnsAndRows)
{
    QMenu* menu = grid->GetGridContextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("|") : QString::number(MenuTranslator::CommandId(action)));
    EXPECT_EQ(items.join(QLatin1Char(' ')), QStringLiteral("57634 57637 | 57632 32947 33017 | 32948"));

    QPoint at;
    grid->OnBeforeShowContextMnu(*menu, at);
    for (int command : {57634, 57637, 57632, 32948})
        EXPECT_FALSE(commandOf(*menu, command)->isEnabled()) << command;
    EXPECT_FALSE(commandOf(*menu, 32947)->isEnabled()) << "no columns yet";
    grid->Populate(table, &document.GetPLGfxData(), true, 0);
    grid->OnBeforeShowContextMnu(*menu, at);
    EXPECT_TRUE(commandOf(*menu, 32947)->isEnabled());
    EXPECT_TRUE(commandOf(*menu, 33017)->isEnabled());

    for (unsigned column = 0; column < 2; ++column)
        grid->SetColWidth(column, 20, false);
    EXPECT_TRUE(grid->OnContextMenuHandler(menu, 32947));
    EXPECT_GT(grid->GetColWidth(1), 2 * grid->GetColWidth(0)) << "three quarters of the width to the pairs";
    EXPECT_TRUE(grid->OnContextMenuHandler(menu, 33017));
    EXPECT_FALSE(grid->OnContextMenuHandler(menu, 57634));
    QMenu other;
    EXPECT_FALSE(grid->OnContextMenuHandler(&other, 32947));
}
