#include "controls/CPaneSplitter.h"
#include "controls/SplitRectIntoGrid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>

namespace {

struct SplitCase
{
    QRect rect;
    unsigned count;
    std::vector<QRect> cells;
};

} // namespace

TEST(SplitRectIntoGrid, SharesTheRectangleRowByRow)
{
    const QRect area(10, 20, 300, 120);
    const std::vector<SplitCase> cases = {
        {area, 0, {area}},
        {area, 1, {area}},
        {area, 2, {{10, 20, 300, 60}, {10, 80, 300, 60}}},
        {area, 3, {{10, 20, 300, 40}, {10, 60, 300, 40}, {10, 100, 300, 40}}},
        {area, 4, {{10, 20, 150, 60}, {160, 20, 150, 60}, {10, 80, 150, 60}, {160, 80, 150, 60}}},
        {area, 5, {{10, 20, 300, 30}, {10, 50, 300, 30}, {10, 80, 300, 30}, {10, 110, 150, 30}, {160, 110, 150, 30}}},
        {area, 6, {{10, 20, 150, 40}, {160, 20, 150, 40}, {10, 60, 150, 40}, {160, 60, 150, 40},
                   {10, 100, 150, 40}, {160, 100, 150, 40}}},
        {area, 7, {{10, 20, 150, 30}, {160, 20, 150, 30}, {10, 50, 150, 30}, {160, 50, 150, 30},
                   {10, 80, 150, 30}, {160, 80, 150, 30}, {10, 110, 300, 30}}},
        // Sizes that do not divide evenly are truncated; the remainder stays unused.
        {QRect(0, 0, 101, 103), 5, {{0, 0, 101, 25}, {0, 25, 101, 25}, {0, 50, 101, 25}, {0, 75, 50, 25}, {50, 75, 50, 25}}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitRectIntoGrid(c.rect, c.count), c.cells) << "count " << c.count;
}

TEST(PaneSplitter, PlacesPanesByRowWithTheirIdsAndSizes)
{
    CPaneSplitter splitter(Qt::Vertical);
    splitter.setHandleWidth(4);
    auto* top = new QListWidget;
    auto* bottom = new QListWidget;
    ASSERT_TRUE(splitter.AddWindow(0, 0, top, 200, 80));
    ASSERT_TRUE(splitter.AddWindow(1, 0, bottom, 200, 120));
    EXPECT_EQ(splitter.count(), 2);
    EXPECT_EQ(splitter.widget(0), top);
    EXPECT_EQ(splitter.widget(1), bottom);
    EXPECT_EQ(top->objectName(), QString::number(0xE900));
    EXPECT_EQ(bottom->objectName(), QString::number(0xE900 + 16));

    splitter.resize(200, 204);
    splitter.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(splitter.sizes(), (QList<int>{80, 120}));
}

TEST(PaneSplitter, RefusesPanesItDoesNotHave)
{
    CPaneSplitter splitter(Qt::Horizontal);
    QListWidget stray;
    ASSERT_TRUE(splitter.AddWindow(0, 0, new QListWidget, 100, 50));
    struct Refused { int row, column; QWidget* window; };
    for (const Refused& r : {Refused{0, 1, nullptr}, Refused{1, 0, &stray}, Refused{0, 2, &stray}, Refused{0, -1, &stray}}) {
        EXPECT_FALSE(splitter.AddWindow(r.row, r.column, r.window, 100, 50)) << r.row << "," << r.column;
        EXPECT_EQ(splitter.count(), 1);
    }
    EXPECT_EQ(stray.parent(), nullptr);
    EXPECT_TRUE(stray.objectName().isEmpty());
}
