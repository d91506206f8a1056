#include "controls/CColorListCtrl.h"
#include "controls/CListCtrlExModel.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>

using CustomUICtrls::CColorListCtrl;

namespace {

void fillColourList(CColorListCtrl& list, int rows)
{
    list.resize(300, 300);
    list.InsertColumn(0, QStringLiteral("Name"), CColorListCtrl::FormatLeft, 100);
    list.InsertColumn(1, QStringLiteral("Value"), CColorListCtrl::FormatLeft, 100);
    for (int row = 0; row < rows; ++row)
        list.InsertItem(row, QStringLiteral("row %1").arg(row));
}

QColor backgroundOf(CColorListCtrl& list, int row, int column)
{
    QColor background;
    QColor text;
    return list.SubItemColours(row, column, background, text) ? background : QColor();
}

const quint32 ColourListRed = RGBValue(255, 0, 0);
const quint32 ColourListBlue = RGBValue(0, 0, 255);
const quint32 ColourListOlive = RGBValue(128, 128, 0);

} // namespace

TEST(ColorListCtrl, ColoursFollowInsertedAndDeletedRows)
{
    CColorListCtrl list;
    fillColourList(list, 5);
    list.SetCellColor(ColourListRed, 3, 1);
    list.SetRowColor(ColourListBlue, 4);
    list.SetColumnColor(ColourListOlive, 0);
    list.InsertItem(3, QStringLiteral("new"));
    EXPECT_EQ(list.FindColorEntry(3, CColorListCtrl::CellEntry, 1), -1);
    EXPECT_EQ(list.FindColorEntry(4, CColorListCtrl::CellEntry, 1), 0);
    EXPECT_EQ(list.FindColorEntry(5, CColorListCtrl::RowEntry, 0), 0);
    EXPECT_EQ(list.FindColorEntry(0, CColorListCtrl::ColumnEntry, 0), 0);
    EXPECT_EQ(list.FindColorEntry(4, CColorListCtrl::CellEntry, -1), -1);
    EXPECT_EQ(list.FindColorEntry(4, 3, 1), -1);

    list.DeleteItem(4);
    EXPECT_EQ(list.FindColorEntry(4, CColorListCtrl::CellEntry, 1), -1);
    EXPECT_EQ(list.FindColorEntry(4, CColorListCtrl::RowEntry, 0), 0);
    EXPECT_EQ(backgroundOf(list, 4, 1), QColor(0, 0, 255));

    list.DeleteAllItems();
    EXPECT_EQ(list.FindColorEntry(0, CColorListCtrl::ColumnEntry, 0), -1);
    EXPECT_EQ(list.FindColorEntry(4, CColorListCtrl::RowEntry, 0), -1);
}

TEST(ColorListCtrl, CellOverRowOverColumnAndTheFlags)
{
    CColorListCtrl list;
    fillColourList(list, 4);
    EXPECT_FALSE(backgroundOf(list, 0, 0).isValid()); // the list's own colours
    list.SetColumnColor(ColourListOlive, 1);
    list.SetCellColor(ColourListRed, 2, 1);
    EXPECT_EQ(backgroundOf(list, 2, 1), QColor(255, 0, 0));
    EXPECT_EQ(backgroundOf(list, 1, 1), QColor(128, 128, 0));

    list.SetCheckerboard(true, RGBValue(1, 1, 1), RGBValue(2, 2, 2));
    EXPECT_EQ(backgroundOf(list, 0, 0), QColor(2, 2, 2));
    EXPECT_EQ(backgroundOf(list, 1, 0), QColor(1, 1, 1));
    EXPECT_EQ(backgroundOf(list, 0, 1), QColor(128, 128, 0)); // an entry wins over the pattern
    list.SetAlternateRows(true, RGBValue(3, 3, 3), RGBValue(4, 4, 4));
    EXPECT_EQ(backgroundOf(list, 1, 0), QColor(3, 3, 3));
    EXPECT_EQ(backgroundOf(list, 2, 0), QColor(4, 4, 4));

    list.SetContrastText(true);
    list.SetCellColor(RGBValue(200, 10, 120), 3, 0);
    QColor background;
    QColor text;
    ASSERT_TRUE(list.SubItemColours(3, 0, background, text));
    EXPECT_EQ(text, QColor(20, 210, 100));
}

TEST(ColorListCtrl, CellColourIsDrawn)
{
    CColorListCtrl list;
    fillColourList(list, 3);
    list.SetColumnColor(ColourListOlive, 1);
    list.SetCellColor(ColourListRed, 1, 1);
    list.show();
    QCoreApplication::processEvents();
    const QImage picture = list.viewport()->grab().toImage();
    const QRect cell = list.visualRect(list.Model()->index(1, 1));
    const QRect other = list.visualRect(list.Model()->index(2, 1));
    EXPECT_EQ(picture.pixelColor(cell.right() - 3, cell.center().y()), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(other.right() - 3, other.center().y()), QColor(128, 128, 0));
}
