#include "serialization/imaging/CImageFlipper.h"
#include "serialization/imaging/CImageRotate90.h"
#include "serialization/imaging/CImageRotateMinus90.h"

#include "PixelPlaces.h"

#include <QPoint>

#include <gtest/gtest.h>

using namespace ImageProcessors;

namespace {

// A picture of width x height pixels, each taken whole from the source pixel named by the list,
// row by row from the top.
PixelArray picked(const PixelArray& source, int width, int height, std::initializer_list<QPoint> from)
{
    PixelArray array(width, height);
    auto next = from.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++next)
            array.at(x, y) = source.at(next->x(), next->y());
    return array;
}

TEST(ImageQuarterTurnTest, TurnsMovePixelsWhole)
{
    // The 3 x 2 source, its clockwise turn and its counter-clockwise turn:
    //  a b c     d a     c f
    //  d e f     e b     b e
    //            f c     a d
    const PixelArray source = patterned(3, 2);
    const QPoint a(0, 0), b(1, 0), c(2, 0), d(0, 1), e(1, 1), f(2, 1);
    CImageRotate90 clockwise;
    EXPECT_EQ(runFilter(clockwise, source, Background), picked(source, 2, 3, {d, a, e, b, f, c}));
    CImageRotateMinus90 counterClockwise;
    EXPECT_EQ(runFilter(counterClockwise, source, Background), picked(source, 2, 3, {c, f, b, e, a, d}));
}

TEST(ImageQuarterTurnTest, OppositeTurnsUndoEachOther)
{
    const PixelArray source = patterned(5, 3);
    CImageRotate90 clockwise;
    CImageRotateMinus90 counterClockwise;
    EXPECT_EQ(runFilter(counterClockwise, runFilter(clockwise, source)), source);
    EXPECT_EQ(runFilter(clockwise, runFilter(counterClockwise, source)), source);
    PixelArray turned = source;
    for (int i = 0; i < 4; ++i)
        turned = runFilter(clockwise, turned);
    EXPECT_EQ(turned, source);
}

TEST(ImageQuarterTurnTest, SidesChangePlaces)
{
    CImageRotate90 clockwise;
    CImageRotateMinus90 counterClockwise;
    for (C32BitImageProcessor* turn : {static_cast<C32BitImageProcessor*>(&clockwise),
                                       static_cast<C32BitImageProcessor*>(&counterClockwise)}) {
        EXPECT_EQ(turn->CalcDestSize({100, 50}), QSize(50, 100));
        // A picture with no pixels keeps its size.
        EXPECT_EQ(turn->CalcDestSize({0, 5}), QSize(0, 5));
        EXPECT_EQ(turn->CalcDestSize({5, 0}), QSize(5, 0));
        // A single column becomes a single row, in the turn's order.
        const PixelArray column = patterned(1, 6);
        const PixelArray row = runFilter(*turn, column, Background);
        ASSERT_EQ(row.size, QSize(6, 1));
        const bool clockwiseTurn = turn == &clockwise;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(row.at(i, 0), column.at(0, clockwiseTurn ? 5 - i : i)) << i;
    }
}

TEST(ImageFlipperTest, MirrorsOnTheFlaggedAxes)
{
    const PixelArray source = patterned(3, 2);
    const QPoint a(0, 0), b(1, 0), c(2, 0), d(0, 1), e(1, 1), f(2, 1);
    const struct
    {
        int horizontal;
        int vertical;
        PixelArray expected;
    } cases[] = {
        {0, 0, source},
        {1, 0, picked(source, 3, 2, {c, b, a, f, e, d})},
        {0, 1, picked(source, 3, 2, {d, e, f, a, b, c})},
        {1, 1, picked(source, 3, 2, {f, e, d, c, b, a})},
    };
    for (const auto& c : cases) {
        CImageFlipper flipper(c.horizontal, c.vertical);
        EXPECT_EQ(flipper.CalcDestSize(source.size), source.size);
        EXPECT_EQ(runFilter(flipper, source, Background), c.expected) << c.horizontal << c.vertical;
    }
}

TEST(ImageFlipperTest, BothAxesMakeAHalfTurn)
{
    const PixelArray source = patterned(7, 4);
    CImageFlipper flipper(1, 1);
    CImageRotate90 quarterTurn;
    EXPECT_EQ(runFilter(flipper, source), runFilter(quarterTurn, runFilter(quarterTurn, source)));
}

} // namespace
