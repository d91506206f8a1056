#include "ManualIntervalTimer.h"
#include "controls/CBodyPartSelector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using CustomUICtrls::BodyPart;
using CustomUICtrls::BodyPartCrop;
using CustomUICtrls::BodyParts;
using CustomUICtrls::CBodyPartSelector;
using CustomUICtrls::GetBodyPartImage;

namespace {

struct BodyPartSelectorTest : ::testing::Test
{
    ManualIntervalTimer* timer = new ManualIntervalTimer;
    CBodyPartSelector selector{nullptr, std::unique_ptr<IIntervalTimer>(timer)};

    // At the picture's own size a region sits at its table coordinates.
    void SetUp() override { selector.resize(CBodyPartSelector::PictureWidth, CBodyPartSelector::PictureHeight); }
};

bool colourNear(const QImage& image, const QPoint& p, const QColor& colour)
{
    for (int dx = -1; dx <= 1; ++dx)
        if (image.pixelColor(p + QPoint(dx, 0)) == colour)
            return true;
    return false;
}

} // namespace

TEST_F(BodyPartSelectorTest, HitTestFindsRegionsOfTheShownViewAndTheFlipButton)
{
    const struct
    {
        const char* what;
        QPoint at;
        int expected;
    } cases[] = {
        {"region 9", {176, 260}, 9},
        {"region 0, top left corner of its box", {168, 40}, 0},
        {"region 0, last pixel of its box", {181, 53}, 0},
        {"right of region 0's box", {182, 47}, -1},
        {"region 3 is on the back", {150, 76}, -1},
        {"flip button", {300, 40}, -2},
        {"nothing", {5, 700}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(selector.HitTest(c.at.x(), c.at.y()), c.expected);
    }
    EXPECT_EQ(selector.GetFlipButtonRect().topLeft(), QPoint(253, 5));
    EXPECT_EQ(selector.GetFlipButtonRect().right(), 337);

    selector.EnableAnimation(false);
    selector.ToggleView();
    EXPECT_EQ(selector.HitTest(150, 76), 3);
    EXPECT_EQ(selector.HitTest(176, 260), -1);

    selector.EnableFlipButton(false);
    EXPECT_EQ(selector.HitTest(300, 40), -1);
    selector.EnableFlipButton(true);

    selector.setEnabled(false);
    EXPECT_EQ(selector.HitTest(300, 40), -1);
    selector.setEnabled(true);

    selector.EnableAnimation(true);
    selector.ToggleView();
    EXPECT_EQ(selector.HitTest(300, 40), -3) << "fading";
    EXPECT_EQ(selector.HitTest(150, 76), -3);
}

TEST_F(BodyPartSelectorTest, AClickReachesTheOwnerInClientCoordinates)
{
    QSignalSpy clicks(&selector, &CBodyPartSelector::clicked);
    QTest::mouseClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(176, 260));
    ASSERT_EQ(clicks.size(), 1);
    const QPoint at = clicks.front().front().toPoint();
    EXPECT_EQ(selector.HitTest(at.x(), at.y()), 9);
}

TEST_F(BodyPartSelectorTest, AWideClientCentresThePictureAndScalesTheRegions)
{
    selector.resize(1000, 300);
    EXPECT_EQ(selector.GetPictureRect(), QRect(428, 0, 143, 300));
    EXPECT_EQ(selector.HitTest(501, 108), 9);
    EXPECT_EQ(selector.HitTest(512, 108), -1);
    selector.resize(300, 1000);
    EXPECT_EQ(selector.GetPictureRect(), QRect(0, 186, 300, 627));
}

TEST_F(BodyPartSelectorTest, RegionBoxesExcludeTheirBottomEdgeAndScaleTheHalvedDiameter)
{
    EXPECT_EQ(selector.HitTest(175, 47), 0);
    EXPECT_EQ(selector.HitTest(175, 54), -1) << "region 0's box ends before y = 54";
    EXPECT_EQ(selector.HitTest(175, 53), 0);

    // At twice the size, the diameter 55 is halved to 27 first and then doubled to 54, not 55.
    selector.resize(2 * CBodyPartSelector::PictureWidth, 2 * CBodyPartSelector::PictureHeight);
    const BodyPart& abdomen = BodyParts()[9];
    EXPECT_EQ(selector.GetHitBox(abdomen), QRect(2 * 176 - 54, 2 * 260 - 54, 108, 108));
    EXPECT_EQ(selector.HitTest(2 * 176 + 53, 2 * 260), 9);
    EXPECT_EQ(selector.HitTest(2 * 176 + 54, 2 * 260), -1);
}

TEST_F(BodyPartSelectorTest, SelectingTurnsTheBodyOnlyForARegionOfTheOtherSide)
{
    selector.EnableAnimation(false);
    selector.SelectPart(28);
    EXPECT_EQ(selector.GetView(), 1);
    EXPECT_EQ(selector.GetSelectedPart(), 28);
    // Clearing leaves the body as it stands.
    selector.SelectPart(-1);
    EXPECT_EQ(selector.GetView(), 1);
    EXPECT_EQ(selector.GetSelectedPart(), -1);
    selector.SelectPart(11);
    EXPECT_EQ(selector.GetView(), 1) << "region 11 is on the back";
    EXPECT_EQ(selector.GetSelectedPart(), 11);
}

TEST_F(BodyPartSelectorTest, TheSelectionIsDrawnInItsColour)
{
    const QColor region(32, 64, 32);
    const QColor selection(255, 0, 255);
    const QPoint edge(176 + 27, 260); // region 9, radius 27
    EXPECT_TRUE(colourNear(selector.grab().toImage(), edge, region));
    selector.SetColors(selection, region);
    selector.SelectPart(9);
    EXPECT_EQ(selector.GetSelectedPart(), 9);
    EXPECT_TRUE(colourNear(selector.grab().toImage(), edge, selection));
    for (const int clearing : {29, -1}) {
        selector.SelectPart(9);
        selector.SelectPart(clearing);
        EXPECT_EQ(selector.GetSelectedPart(), -1);
        EXPECT_FALSE(colourNear(selector.grab().toImage(), edge, selection));
    }
}

TEST_F(BodyPartSelectorTest, SelectingARegionOfTheOtherViewFadesToIt)
{
    selector.m_labelText = QStringLiteral("10-Abdomen");
    selector.SelectPart(3);
    EXPECT_TRUE(selector.m_labelText.isEmpty());
    EXPECT_TRUE(selector.IsAnimating());
    EXPECT_EQ(timer->IntervalMs(), 16);
    EXPECT_EQ(selector.GetView(), 0);
    for (int tick = 0; tick < 36; ++tick)
        ASSERT_TRUE(timer->Elapse());
    EXPECT_TRUE(selector.IsAnimating()) << "36 ticks";
    ASSERT_TRUE(timer->Elapse());
    EXPECT_FALSE(selector.IsAnimating());
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(selector.GetView(), 1);
    EXPECT_EQ(selector.GetSelectedPart(), 3);
    EXPECT_EQ(selector.HitTest(150, 76), 3);

    selector.EnableAnimation(false);
    selector.ToggleView();
    EXPECT_EQ(selector.GetView(), 0);
    EXPECT_EQ(selector.GetSelectedPart(), -1);
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(BodyPartSelectorTest, TheFadeBlendsTheOtherViewInAndEndsOnIt)
{
    CBodyPartSelector back;
    back.resize(selector.size());
    back.EnableAnimation(false);
    back.ToggleView();
    const QImage backView = back.grab().toImage();
    const QImage front = selector.grab().toImage();
    ASSERT_NE(backView, front);

    selector.ToggleView();
    for (int tick = 0; tick < 20; ++tick)
        timer->Elapse();
    const QImage halfway = selector.grab().toImage();
    EXPECT_NE(halfway, front);
    EXPECT_NE(halfway, backView);
    while (timer->Elapse())
        ;
    EXPECT_EQ(selector.grab().toImage(), backView);
}

TEST(BodyPartImage, CropsAroundTheRegionAndCirclesIt)
{
    const struct
    {
        int index;
        QRect crop;
    } cases[] = {
        {17, QRect(187, 347, 156, 128)},
        {16, QRect(0, 341, 256, 128)},
        {0, QRect(47, 0, 256, 128)},
        {28, QRect(15, 504, 256, 128)},
        {29, QRect()},
        {-1, QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(BodyPartCrop(c.index), c.crop);
        QImage image(5, 5, QImage::Format_RGB32);
        EXPECT_EQ(GetBodyPartImage(c.index, image), !c.crop.isEmpty());
        if (c.crop.isEmpty())
            continue;
        EXPECT_EQ(image.size(), c.crop.size());
        const auto& part = BodyParts()[c.index];
        const QPoint circle(part.x - c.crop.left() + part.diameter / 2, part.y - c.crop.top());
        EXPECT_TRUE(colourNear(image, circle, QColor(0, 255, 0)));
        EXPECT_EQ(image.pixelColor(part.x - c.crop.left(), part.y - c.crop.top()) == QColor(0, 255, 0), false);
    }
}

TEST(BodyPartImage, TheTableHoldsTwentyNineRegionsInOrder)
{
    int front = 0;
    for (size_t i = 0; i < BodyParts().size(); ++i) {
        EXPECT_EQ(BodyParts()[i].id, int(i));
        EXPECT_EQ(BodyParts()[i].shape, 0);
        front += BodyParts()[i].view == 0;
    }
    EXPECT_EQ(front, 17);
    EXPECT_EQ(BodyParts()[27].diameter, 30);
}
