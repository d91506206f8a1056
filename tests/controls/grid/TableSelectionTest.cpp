#include "GridTestSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/cell_data.h"

#include <gtest/gtest.h>

#include <QApplication>

using namespace CustomUICtrls;

namespace {

// A table whose sizing steps can be driven without the mouse.
class SelectionTestTable : public CTableCtrl
{
public:
    using CTableCtrl::DoColumnSizing;
    using CTableCtrl::DoRowSizing;
    using CTableCtrl::DrawColSizer;
    using CTableCtrl::DrawRowSizer;
    using CTableCtrl::MouseOverColResize;
    using CTableCtrl::MouseOverRowResize;
    void PressAt(const QPoint& point) { m_buttonDownPos = point; }
};

// rows x cols of data cells under a header row and beside a header column, 100 x 20 px each.
std::unique_ptr<SelectionTestTable> SelectionTable(int rows, int cols, CTableCtrl::selModes mode)
{
    auto table = std::make_unique<SelectionTestTable>();
    table->resize(400, 300);
    table->show();
    QApplication::processEvents();
    FillUniformTable<cell_data>(*table, rows, cols, 100, 20);
    table->SetSelectionMode(mode);
    return table;
}

TEST(TableSelection, SelectCellKeepsTheActiveCellForAnInvalidAddress)
{
    const auto table = SelectionTable(3, 2, CTableCtrl::selSingleCell);
    // Nothing active yet: even an invalid address becomes the active cell.
    EXPECT_TRUE(table->SelectCell({9, 9}).isEmpty());
    EXPECT_EQ(table->GetActiveCell(), (CellPos{9, 9}));
    EXPECT_EQ(table->SelectCell({2, 1}), QRect(100, 40, 100, 20));
    EXPECT_EQ(table->GetActiveCell(), (CellPos{2, 1}));
    EXPECT_TRUE(table->SelectCell({-1, 1}).isEmpty());
    EXPECT_EQ(table->GetActiveCell(), (CellPos{2, 1}));
    EXPECT_EQ(table->GetSelectedRow(), 2);
    EXPECT_EQ(table->GetSelectedCell(), table->GetCell(2, 1));
    table->UnSelectAll(false);
    EXPECT_EQ(table->GetSelectedRow(), -1);
    EXPECT_EQ(table->GetSelectedCell(), nullptr);
}

TEST(TableSelection, SelectRowMovesOnlyTheRow)
{
    const auto table = SelectionTable(3, 2, CTableCtrl::selSingleRow);
    // Without an active column the row takes the last one.
    EXPECT_TRUE(table->SelectRow(2, true));
    EXPECT_EQ(table->GetActiveCell(), (CellPos{2, 2}));
    EXPECT_FALSE(table->SelectRow(2, true));
    table->SelectCell({1, 1});
    EXPECT_TRUE(table->SelectRow(3, false));
    EXPECT_EQ(table->GetActiveCell(), (CellPos{3, 1}));
    EXPECT_FALSE(table->SelectRow(4, true));
    EXPECT_EQ(table->GetActiveCell(), (CellPos{3, 1}));
}

TEST(TableSelection, SelectedRowsBySelectionMode)
{
    const auto table = SelectionTable(5, 1, CTableCtrl::selMultiRows);
    EXPECT_EQ(table->GetSelectedRowsCount(), 0u);
    EXPECT_TRUE(table->GetSelectedRows(false).empty());
    table->SelectCell({4, 1});
    EXPECT_EQ(table->GetSelectedRowsCount(), 1u);
    EXPECT_EQ(table->GetSelectedRows(true), (std::vector<quint32>{4}));
    EXPECT_EQ(table->GetFirstSelectedRow(), 4);
    for (const quint32 row : {5u, 2u, 3u})
        table->AddRowToMultipleSelectionSet(row);
    EXPECT_EQ(table->GetSelectedRowsCount(), 3u);
    EXPECT_EQ(table->GetSelectedRows(false), (std::vector<quint32>{2, 3, 5}));
    EXPECT_EQ(table->GetSelectedRows(true), (std::vector<quint32>{5, 3, 2}));
    EXPECT_EQ(table->GetFirstSelectedRow(), 2);

    // Outside the multiple-row mode the set is not the selection.
    table->SetSelectionMode(CTableCtrl::selSingleRow);
    EXPECT_EQ(table->GetSelectedRows(true), (std::vector<quint32>{4}));
    EXPECT_EQ(table->GetFirstSelectedRow(), 4);
    EXPECT_EQ(table->GetSelectedRowsCount(), 1u);
}

TEST(TableSelection, InvertAndSelectAllCoverTheDataRowsInMultipleRowModeOnly)
{
    const auto table = SelectionTable(4, 1, CTableCtrl::selSingleRow);
    table->SelectAllRows(true);
    EXPECT_EQ(table->GetSelectedRowsCount(), 0u);
    table->SetSelectionMode(CTableCtrl::selMultiRows);
    table->AddRowToMultipleSelectionSet(2);
    table->InvertSelection(true);
    EXPECT_EQ(table->GetSelectedRows(false), (std::vector<quint32>{1, 3, 4}));
    table->SelectAllRows(false);
    EXPECT_EQ(table->GetSelectedRows(false), (std::vector<quint32>{1, 2, 3, 4}));
    table->InvertSelection(false);
    EXPECT_EQ(table->GetSelectedRowsCount(), 0u);
}

TEST(TableSelection, BorderGripsLieWithinTheTolerance)
{
    const auto table = SelectionTable(3, 2, CTableCtrl::selSingleCell);
    const QRect cell(100, 20, 100, 20);
    ASSERT_EQ(table->GetGripTolerance(), 4);
    struct Case
    {
        QPoint point;
        bool col;
        bool row1;
        bool row0;
    };
    const Case cases[] = {
        {{104, 30}, true, false, false},  // right of the left edge
        {{196, 30}, true, false, false},  // left of the right edge
        {{150, 30}, false, false, false}, // the middle
        {{150, 24}, false, true, false},  // under the top edge: only rows below the first
        {{150, 36}, false, true, true},   // over the bottom edge
        {{150, 45}, false, false, false}, // below the cell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table->MouseOverColResize(c.point, cell), c.col) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(table->MouseOverRowResize(c.point, cell, 1), c.row1) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(table->MouseOverRowResize(c.point, cell, 0), c.row0) << c.point.x() << "," << c.point.y();
    }
}

TEST(TableSelection, ColumnSizingMovesTheBorderLeftOfThePress)
{
    const auto table = SelectionTable(3, 3, CTableCtrl::selSingleCell);
    // Pressed on the border between columns 1 and 2, released 30 px to the right.
    table->PressAt({201, 30});
    table->DoColumnSizing({231, 30});
    EXPECT_EQ(table->GetColWidth(1), 130);
    EXPECT_EQ(table->GetColWidth(2), 100);
    // Far to the left: no negative width.
    table->PressAt({331, 30});
    table->DoColumnSizing({0, 30});
    EXPECT_EQ(table->GetColWidth(2), 0);
    // The hidden column right of the border is the one sized.
    table->PressAt({231, 30});
    table->DoColumnSizing({271, 30});
    EXPECT_EQ(table->GetColWidth(1), 130);
    EXPECT_EQ(table->GetColWidth(2), 40);
}

TEST(TableSelection, RowSizingStoresTheHeight)
{
    const auto table = SelectionTable(3, 1, CTableCtrl::selSingleCell);
    const long displayHeight = table->GetDisplaySize().height();
    table->PressAt({50, 41});
    table->DoRowSizing({50, 56});
    EXPECT_EQ(table->GetRowHeight(1), 35);
    EXPECT_EQ(table->GetDisplaySize().height(), displayHeight + 15);
    table->PressAt({50, 56});
    table->DoRowSizing({50, -100});
    EXPECT_EQ(table->GetRowHeight(1), 0);
}

TEST(TableSelection, SizerLineInvertsWhatLiesUnderIt)
{
    const auto table = SelectionTable(3, 2, CTableCtrl::selSingleCell);
    const QImage before = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    table->DrawColSizer({150, 10}, true);
    EXPECT_EQ(table->GetSizerLine(), QRect(150, 0, 2, table->viewport()->height()));
    const QImage shown = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint& point : {QPoint(150, 30), QPoint(151, 250)}) {
        const QRgb under = before.pixel(point);
        EXPECT_EQ(shown.pixel(point) & 0xFFFFFF, ~under & 0xFFFFFF);
    }
    EXPECT_EQ(shown.pixel(152, 30), before.pixel(152, 30));
    table->DrawRowSizer({10, 70}, true);
    EXPECT_EQ(table->GetSizerLine(), QRect(0, 70, table->viewport()->width(), 2));
    table->DrawRowSizer({10, 70}, false);
    EXPECT_TRUE(table->GetSizerLine().isEmpty());
    const QImage hidden = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(hidden.pixel(150, 30), before.pixel(150, 30));
    EXPECT_EQ(hidden.pixel(10, 70), before.pixel(10, 70));
}

TEST(TableSelection, HeaderRowPointsOnlyWhileItIsInView)
{
    const auto table = SelectionTable(30, 1, CTableCtrl::selSingleCell);
    EXPECT_TRUE(table->IsPointOnFixedColHeaders({10, 5}));
    EXPECT_FALSE(table->IsPointOnFixedColHeaders({10, 25}));
    EXPECT_FALSE(table->IsPointOnFixedColHeaders({-1, 5}));
    ASSERT_TRUE(table->ScrollVPosition(30));
    EXPECT_FALSE(table->IsPointOnFixedColHeaders({10, 5}));
}

} // namespace
