#include "GridTestSupport.h"
#include "controls/CScrollSupport.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/fixed_cell_data_vert.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QStyle>

using namespace CustomUICtrls;

namespace {

std::vector<long> widths(const CTableCtrl& table)
{
    std::vector<long> values;
    for (int col = 0; col < table.GetColCount(); ++col)
        values.push_back(table.GetColWidth(unsigned(col)));
    return values;
}

QString textAt(const CTableCtrl& table, int row, int col)
{
    const base_cell_table* cell = table.GetCell(unsigned(row), unsigned(col));
    return cell ? cell->GetText() : QStringLiteral("<none>");
}

TEST(TableModel, SizesShareTheClientAreaAndHeadersAreNamed)
{
    const auto table = ShownTable(400, 100);
    ASSERT_EQ(table->viewport()->size(), QSize(400, 100));
    ASSERT_TRUE(table->SetTableSizes(80, 20, 3, 2, true, true, 0));
    EXPECT_EQ(widths(*table), (std::vector<long>{133, 133, 133}));
    EXPECT_EQ(RowHeights(*table), (std::vector<long>{25, 25, 25, 25}));
    EXPECT_EQ(table->GetNonFixedRowCount(), 3);
    EXPECT_EQ(table->GetNonFixedColCount(), 2);
    EXPECT_EQ(table->GetFixedRowCount(), 1);
    EXPECT_EQ(textAt(*table, 0, 0), QString());
    EXPECT_EQ(textAt(*table, 0, 1), QStringLiteral("Col Header 1"));
    EXPECT_EQ(textAt(*table, 0, 2), QStringLiteral("Col Header 2"));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(textAt(*table, row, 0), QStringLiteral("Row Header %1").arg(row));
    EXPECT_EQ(table->GetCell(1, 1), nullptr);
    EXPECT_EQ(table->GetCell(0, 1)->getClassName(), QStringLiteral("CustomUICtrls::fixed_cell_data"));
    EXPECT_EQ(table->GetCell(0, 1)->GetTextFormat(), 0x2311u);
    EXPECT_EQ(table->GetDisplaySize(), QSize(399, 100));
}

TEST(TableModel, TooSmallAClientAreaGrowsTheDisplayByTheScrollBars)
{
    const auto table = ShownTable(100, 50);
    ASSERT_TRUE(table->SetTableSizes(80, 20, 3, 2, true, true, 0));
    EXPECT_EQ(widths(*table), (std::vector<long>{80, 80, 80}));
    EXPECT_EQ(RowHeights(*table), (std::vector<long>{20, 20, 20, 20}));
    const int bar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table.get());
    EXPECT_EQ(table->GetDisplaySize(), QSize(240 + bar, 80 + bar));
}

TEST(TableModel, HeaderFlagsGiveIconsImagesAndVerticalHeaders)
{
    CImageList images;
    images.Create(QSize(16, 16));
    images.Add(BlankImage(16, 16, Qt::red));
    images.Add(BlankImage(16, 16, Qt::green));
    const auto table = ShownTable(400, 100);
    table->SetImageList(&images);
    table->SetTableSizes(80, 20, 2, 2, true, true,
                         CTableCtrl::headerRowIcon | CTableCtrl::headerRowImage | CTableCtrl::headerColImage |
                             CTableCtrl::headerColVertical);
    EXPECT_FALSE(table->GetCell(1, 0)->GetIcon().isNull());
    EXPECT_EQ(table->GetCell(1, 0)->GetImgIndx(), 1);
    EXPECT_EQ(table->GetCell(0, 1)->GetImgIndx(), 1);
    EXPECT_TRUE(table->GetCell(0, 1)->GetIcon().isNull());
    EXPECT_EQ(table->GetCell(0, 1)->getClassName(), QStringLiteral("CustomUICtrls::fixed_cell_data_vert"));
    EXPECT_EQ(table->GetCell(0, 0)->getClassName(), QStringLiteral("CustomUICtrls::fixed_cell_data"));
    EXPECT_EQ(table->GetCell(0, 0)->GetImgIndx(), 1);
    // Headers are stored without growing their rows.
    EXPECT_EQ(RowHeights(*table), (std::vector<long>{33, 33, 33}));
}

TEST(TableModel, CellsThatCannotBeStoredAreRefusedAndDeleted)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    const int before = CountedCell::alive;
    EXPECT_EQ(table->SetCell(1, 1, nullptr, 20, false), nullptr);
    EXPECT_EQ(table->SetCell(9, 1, new CountedCell, 20, false), nullptr);
    EXPECT_EQ(CountedCell::alive, before);

    auto* stored = new CountedCell;
    stored->SetText(QStringLiteral("kept"));
    EXPECT_EQ(table->SetCell(1, 1, stored, 20, false), stored);
    EXPECT_EQ(table->SetCell(1, 7, new CountedCell, 20, false), nullptr);
    EXPECT_EQ(CountedCell::alive, before + 1);
    EXPECT_EQ(textAt(*table, 1, 1), QStringLiteral("kept"));
    EXPECT_EQ(textAt(*table, 1, 0), QStringLiteral("Row Header 1"));
    // Replacing a cell deletes the old one.
    table->SetCell(1, 1, new CountedCell, 20, false);
    EXPECT_EQ(CountedCell::alive, before + 1);
    table->DeleteAllRows(false);
    EXPECT_EQ(CountedCell::alive, before);
}

TEST(TableModel, MeasuredHeightsGrowRowsButNeverShrinkThem)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    auto* tall = new cell_data;
    tall->SetText(QStringLiteral("one\ntwo\nthree\nfour"));
    table->SetCell(2, 1, tall, -1, false);
    const long grown = table->GetRowHeight(2);
    EXPECT_GT(grown, 25);
    table->SetCell(2, 2, new cell_data, -1, false);
    EXPECT_EQ(table->GetRowHeight(2), grown);
    table->SetCell(2, 1, new cell_data, 10, false);
    EXPECT_EQ(table->GetRowHeight(2), grown);
    // Display height follows the growth.
    EXPECT_EQ(table->GetDisplaySize().height(), 75 + grown);
}

TEST(TableModel, InsertedRowsStartWithTheirFirstCell)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 0, 2, false, false, 0);
    ASSERT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(table->InsertItemRow(QStringLiteral("first"), false, 20), 0u);
    EXPECT_EQ(table->GetCell(0, 0)->getClassName(), QStringLiteral("CustomUICtrls::base_cell_table"));
    EXPECT_EQ(textAt(*table, 0, 0), QStringLiteral("first"));
    EXPECT_EQ(table->GetCell(0, 1), nullptr);

    const auto headed = ShownTable(400, 100);
    headed->SetTableSizes(80, 20, 1, 2, true, true, CTableCtrl::headerRowIcon);
    EXPECT_EQ(headed->InsertItemRow(QStringLiteral("Hazard 2"), true, 20), 2u);
    EXPECT_EQ(headed->GetCell(2, 0)->getClassName(), QStringLiteral("CustomUICtrls::fixed_cell_data"));
    EXPECT_FALSE(headed->GetCell(2, 0)->GetIcon().isNull());
    EXPECT_EQ(textAt(*headed, 2, 0), QStringLiteral("Hazard 2"));
}

TEST(TableModel, RowsInsertedAtAnIndexMoveTheOthersDown)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 0, 2, false, false, 0);
    for (const char* text : {"A", "C"})
        table->InsertItemRow(QString::fromLatin1(text), false, 20);
    auto* b = new cell_data;
    b->SetText(QStringLiteral("B"));
    const int displayHeight = table->GetDisplaySize().height();
    EXPECT_EQ(table->InsertItemRowAt(1, b, 30), 2);
    EXPECT_EQ(textAt(*table, 0, 0) + textAt(*table, 1, 0) + textAt(*table, 2, 0), QStringLiteral("ABC"));
    EXPECT_EQ(table->GetRowHeight(1), 30);
    EXPECT_EQ(table->GetDisplaySize().height(), displayHeight + 30);
    EXPECT_EQ(table->InsertItemRowAt(3, new cell_data, 20), -1);
    EXPECT_EQ(table->GetRowCount(), 3);
}

TEST(TableModel, DeletingRowsKeepsTheSelectionOnTheSameRows)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 8, 2, false, false, 0);
    table->SetSelectionMode(CTableCtrl::selMultiRows);
    for (int row = 0; row < 8; ++row)
        table->SetCell(unsigned(row), 0, new cell_data, 20, false);
    for (const quint32 row : {1u, 3u, 5u, 7u})
        table->AddRowToMultipleSelectionSet(row);
    EXPECT_TRUE(table->DeleteRow(3, false));
    EXPECT_EQ(table->GetSelectedRows(false), (std::vector<quint32>{1, 4, 6}));
    EXPECT_EQ(table->DeleteRowsRange(3, 4), 2u);
    EXPECT_EQ(table->GetSelectedRows(false), (std::vector<quint32>{1, 4}));
    EXPECT_EQ(table->GetRowCount(), 5);
    EXPECT_EQ(table->DeleteRowsRange(4, 3), 0u);
    EXPECT_EQ(table->DeleteRowsRange(2, 5), 0u);
    EXPECT_FALSE(table->DeleteRow(5, false));
}

TEST(TableModel, DeletingNonFixedRowsKeepsTheHeaderRow)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    EXPECT_EQ(table->DeleteNonFixedRows(), 3u);
    EXPECT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(textAt(*table, 0, 1), QStringLiteral("Col Header 1"));
    EXPECT_EQ(table->DeleteNonFixedRows(), 0u);

    const auto plain = ShownTable(400, 100);
    plain->SetTableSizes(80, 20, 3, 2, false, false, 0);
    EXPECT_EQ(plain->DeleteNonFixedRows(), 3u);
    EXPECT_EQ(plain->GetRowCount(), 0);
    EXPECT_EQ(plain->GetColCount(), 0);
}

TEST(TableModel, PointsMapToCells)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    EXPECT_EQ(table->GetCellInPt({10, 10}), (CellPos{0, 0}));
    EXPECT_EQ(table->GetCellInPt({140, 60}), (CellPos{2, 1}));
    EXPECT_EQ(table->GetCellInPt({398, 99}), (CellPos{3, 2}));
    // Below the last row and right of the last column: the last ones.
    EXPECT_EQ(table->GetCellInPt({1000, 1000}), (CellPos{3, 2}));
    EXPECT_EQ(table->GetCellInPt({-1, 10}), (CellPos{-1, -1}));
    EXPECT_EQ(table->GetCellInPt({10, -1}), (CellPos{-1, -1}));
    EXPECT_EQ(table->GetCellRect(2, 1), QRect(133, 50, 133, 25));
    EXPECT_TRUE(table->GetCellRect(4, 1).isEmpty());
    EXPECT_EQ(table->GetColXPos(2), 266);
    EXPECT_EQ(table->GetRowYPos(3), 75);
    int y = -5;
    EXPECT_EQ(table->GetFirstVisibleRowAndYPos(y), 0);
    EXPECT_EQ(y, 0);
    table->DeleteAllRows(false);
    EXPECT_EQ(table->GetCellInPt({10, 10}), (CellPos{-1, -1}));
    y = -5;
    EXPECT_EQ(table->GetFirstVisibleRowAndYPos(y), -1);
    EXPECT_EQ(y, -5);
}

TEST(TableModel, ScrolledTablesMapPointsThroughTheScrollPosition)
{
    const auto table = ShownTable(200, 100);
    table->SetTableSizes(50, 40, 20, 1, true, true, 0);
    table->ScrollSupport().ScrollToVerticalPosition(100);
    ASSERT_EQ(table->GetScrollPosition().height(), 100);
    EXPECT_EQ(table->GetCellInPt({10, 5}), (CellPos{2, 0}));
    EXPECT_EQ(table->GetCellRect(3, 1), QRect(100, 20, 100, 40));
    EXPECT_EQ(table->GetYScrollPos(), 140);
}

TEST(TableModel, CopiesAreClonesOfTheSource)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    auto* source = new CountedCell;
    source->SetText(QStringLiteral("copied"));
    table->SetCell(1, 1, source, 20, false);
    const int alive = CountedCell::alive;
    EXPECT_TRUE(table->CopyCell({1, 1}, {3, 2}, true));
    EXPECT_EQ(CountedCell::alive, alive + 1);
    EXPECT_NE(table->GetCell(3, 2), source);
    EXPECT_EQ(textAt(*table, 3, 2), QStringLiteral("copied"));
    EXPECT_FALSE(table->CopyCell({2, 2}, {3, 2}, false));
    EXPECT_FALSE(table->CopyCell({1, 1}, {3, 5}, false));
    EXPECT_EQ(CountedCell::alive, alive + 1);
}

TEST(TableModel, PushedSizesSurviveARebuild)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    table->SetColWidth(1, 50, false);
    table->SetRowHeight(2, 44, false);
    table->PushWidthsAndHeights();
    table->DeleteAllRows(false);
    table->PushWidthsAndHeights();
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    table->PopWidthsAndHeights();
    EXPECT_EQ(widths(*table), (std::vector<long>{133, 50, 133}));
    EXPECT_EQ(RowHeights(*table), (std::vector<long>{25, 25, 44, 25}));
    EXPECT_EQ(table->GetDisplaySize().width(), 316);
    EXPECT_FALSE(table->SetColWidth(3, 10, false));
    EXPECT_FALSE(table->SetRowHeight(4, 10, false));
}

TEST(TableModel, RowAndColumnAttributesSkipTheHeaders)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 3, 2, true, true, 0);
    for (unsigned row = 1; row <= 3; ++row)
        for (unsigned col = 1; col <= 2; ++col)
            table->SetCell(row, col, new cell_data, 20, false);
    const quint32 header = table->GetCell(1, 0)->GetBkColor();
    ASSERT_TRUE(table->SetRowBkColor(1, RGBValue(1, 2, 3)));
    EXPECT_EQ(table->GetCell(1, 1)->GetBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(table->GetCell(1, 2)->GetBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(table->GetCell(1, 0)->GetBkColor(), header);
    ASSERT_TRUE(table->SetColTextColor(2, RGBValue(4, 5, 6)));
    EXPECT_EQ(table->GetCell(3, 2)->GetTextColor(), RGBValue(4, 5, 6));
    EXPECT_NE(table->GetCell(0, 2)->GetTextColor(), RGBValue(4, 5, 6));
    QFont bold;
    bold.setBold(true);
    ASSERT_TRUE(table->SetRowFont(2, bold));
    EXPECT_EQ(table->GetCell(2, 0)->GetFont(), std::optional<QFont>(bold));
    EXPECT_FALSE(table->SetRowBkColor(9, 0));
    EXPECT_FALSE(table->ReplaceItemImg(1, 1, 0, false));
    CImageList images;
    images.Create(QSize(16, 16));
    images.Add(BlankImage(16, 16, Qt::red));
    table->SetImageList(&images);
    EXPECT_FALSE(table->ReplaceItemImg(1, 1, 1, false));
    EXPECT_TRUE(table->ReplaceItemImg(1, 1, 0, false));
    EXPECT_EQ(table->GetCell(1, 1)->GetImgIndx(), 0);
    EXPECT_FALSE(table->SetCellBkColor(2, 0 + 9, 0));
}

TEST(TableModel, LookupsByItemData)
{
    const auto table = ShownTable(400, 100);
    table->SetTableSizes(80, 20, 2, 3, false, false, 0);
    auto* cell = new cell_data;
    cell->SetItemData(77);
    table->SetCell(1, 2, cell, 20, false);
    quint32 data = 0;
    EXPECT_TRUE(table->GetCellItemData(1, 2, data));
    EXPECT_EQ(data, 77u);
    EXPECT_FALSE(table->GetCellItemData(1, 1, data));
    EXPECT_EQ(table->GetColWithItemData(77, 1), cell);
    EXPECT_EQ(table->GetColWithItemData(78, 1), nullptr);
    EXPECT_TRUE(table->DeleteCell(1, 2));
    EXPECT_EQ(table->GetCell(1, 2), nullptr);
}

} // namespace
