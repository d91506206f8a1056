#include "GridTestSupport.h"
#include "controls/grid/cell_progress_bar.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <climits>
#include <memory>

using namespace CustomUICtrls;

namespace {

tableDisplayConfig progressColours()
{
    tableDisplayConfig colors;
    colors.cellBkColor = RGBValue(100, 100, 100);
    colors.progressTxtColor = RGBValue(255, 255, 255);
    colors.progressBarColor = RGBValue(0, 0, 200);
    colors.progressBkColor = RGBValue(0, 200, 0);
    return colors;
}

QImage drawProgress(cell_progress_bar& cell, const QSize& size) { return DrawCellOnCanvas(cell, size); }

TEST(ProgressCell, BoundsAreOrderedAndThePositionStaysWithinThem)
{
    cell_progress_bar cell(100, 0, 10, cell_progress_bar::barFull);
    EXPECT_EQ(cell.GetLower(), 0);
    EXPECT_EQ(cell.GetUpper(), 100);
    EXPECT_EQ(cell.GetPos(), 0);
    EXPECT_EQ(cell.SetPos(101), 0);
    EXPECT_EQ(cell.GetPos(), 0);
    EXPECT_EQ(cell.SetPos(-1), 0);
    EXPECT_EQ(cell.SetPos(99), 1);
    // One step at a time whatever the stored step.
    EXPECT_EQ(cell.StepIt(), 1);
    EXPECT_EQ(cell.GetPos(), 100);
    EXPECT_EQ(cell.StepIt(), 0);
    EXPECT_EQ(cell.GetPos(), 100);
    EXPECT_EQ(cell.GetStep(), 10);
}

struct PercentCase
{
    const char* name;
    int lower;
    int upper;
    int pos;
    long percent;
};

class ProgressPercentage : public ::testing::TestWithParam<PercentCase>
{
};

TEST_P(ProgressPercentage, CountsFromTheLowerBound)
{
    const PercentCase& c = GetParam();
    cell_progress_bar cell(c.lower, c.upper, 1, cell_progress_bar::barFull);
    ASSERT_EQ(cell.SetPos(c.pos), 1);
    EXPECT_EQ(cell.GetPercentageCompleted(), c.percent);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressPercentage,
                         ::testing::Values(PercentCase{"FromZero", 0, 100, 30, 30},
                                           PercentCase{"FromFifty", 50, 150, 100, 50},
                                           PercentCase{"AcrossZero", -50, 50, 0, 50},
                                           PercentCase{"Truncated", 0, 3, 2, 66},
                                           PercentCase{"EmptySpan", 7, 7, 7, 0},
                                           PercentCase{"LargeSpan", 0, INT_MAX, INT_MAX / 2, 49},
                                           PercentCase{"WholeIntRange", INT_MIN, INT_MAX, INT_MAX, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressCell, DefaultCellHasAnEmptySpanAndShowsNothingDone)
{
    const ScopedTableColors colours(progressColours());
    const cell_progress_bar cell;
    EXPECT_EQ(cell.GetPercentageCompleted(), 0);
    EXPECT_EQ(cell.GetTextColor(), RGBValue(255, 255, 255));
    EXPECT_EQ(cell.GetStyle(), cell_progress_bar::barFull);
}

TEST(ProgressCell, HeightIsAScrollBarWithAMargin)
{
    cell_progress_bar cell;
    const QFont font = QApplication::font();
    EXPECT_EQ(cell.MeasureContentsHeight(&font, QRect(0, 0, 50, 0)),
              QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    EXPECT_EQ(cell.MeasureContentsHeight(nullptr, QRect(0, 0, 50, 0)), 0);
}

TEST(ProgressCellDrawing, BarFillsItsShareAndTheTrackTheRest)
{
    const ScopedTableColors colours(progressColours());
    cell_progress_bar cell(0, 100, 1, cell_progress_bar::barFull);
    cell.SetPos(50);
    // Frame inset 2, bar inset 2 more: a bar of 100 pixels from x = 4.
    const QImage drawn = drawProgress(cell, QSize(108, 30));
    EXPECT_EQ(cell.GetText(), QStringLiteral("50 %"));
    // The gradient starts at the bar colour and lightens to the right.
    const QColor start = drawn.pixelColor(4, 6);
    EXPECT_LE(start.red(), 2);
    EXPECT_NEAR(start.blue(), 200, 1);
    EXPECT_GT(drawn.pixelColor(52, 6).red(), 40);
    EXPECT_EQ(drawn.pixelColor(100, 6), QColor(0, 200, 0));
    EXPECT_EQ(drawn.pixelColor(56, 6), QColor(0, 200, 0));
    EXPECT_NE(drawn.pixelColor(52, 6), QColor(0, 200, 0));
    EXPECT_EQ(drawn.pixelColor(1, 1), QColor(100, 100, 100));
}

TEST(ProgressCellDrawing, TextIsInvertedUpToSixtyPercent)
{
    const ScopedTableColors colours(progressColours());
    cell_progress_bar cell(0, 100, 1, cell_progress_bar::barFull);
    cell.SetPos(30);
    QImage drawn = drawProgress(cell, QSize(108, 30));
    EXPECT_EQ(cell.GetText(), QStringLiteral("30 %"));
    EXPECT_GT(CountPixels(drawn, QColor(0, 0, 0)), 0);
    EXPECT_EQ(CountPixels(drawn, QColor(255, 255, 255)), 0);

    cell.SetPos(80);
    drawn = drawProgress(cell, QSize(108, 30));
    EXPECT_EQ(cell.GetText(), QStringLiteral("80 %"));
    EXPECT_GT(CountPixels(drawn, QColor(255, 255, 255)), 0);
}

TEST(ProgressCellDrawing, ThinStyleIsABandInTheMiddle)
{
    const ScopedTableColors colours(progressColours());
    cell_progress_bar cell(0, 100, 1, cell_progress_bar::barThin);
    cell.SetPos(100);
    const int band = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const int height = band + 40;
    const QImage drawn = drawProgress(cell, QSize(108, height));
    EXPECT_EQ(drawn.pixelColor(10, 5), QColor(100, 100, 100));
    EXPECT_EQ(drawn.pixelColor(10, height - 5), QColor(100, 100, 100));
    EXPECT_NE(drawn.pixelColor(10, height / 2), QColor(100, 100, 100));
}

} // namespace
