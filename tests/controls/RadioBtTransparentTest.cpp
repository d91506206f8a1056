#include "controls/CRadioBtTransparent.h"

#include <gtest/gtest.h>

#include <QImage>

namespace RadioBtTransparentTest {

using CustomUICtrls::CRadioBtTransparent;

// The darkest grey level in the area and the leftmost column that differs from the face.
struct Ink
{
    int darkest = 255;
    int leftmost = -1;
};

Ink inkIn(const QImage& image, const QRect& area, QRgb face)
{
    Ink ink;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == face)
                continue;
            ink.darkest = std::min(ink.darkest, qGray(pixel));
            if (ink.leftmost < 0)
                ink.leftmost = x;
        }
    return ink;
}

class RadioBtTransparentFixture : public ::testing::Test
{
protected:
    RadioBtTransparentFixture() { button.resize(160, 20); }

    QImage picture() { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage mark() { return picture().copy(CRadioBtTransparent::MarkRect()); }
    QRect labelArea() const { return QRect(18, 0, 140, 18); }

    CRadioBtTransparent button{QStringLiteral("Enter PLr directly")};
};

TEST_F(RadioBtTransparentFixture, FaceIsFramedAndShadowedOnTheRightAndBelow)
{
    const QImage image = picture();
    const QRgb face = button.FaceColor().rgb();
    EXPECT_EQ(image.pixel(150, 8), face);
    EXPECT_EQ(image.pixel(0, 8), button.BorderColor().rgb());
    // The shadow darkens what lies outside the face.
    EXPECT_NE(image.pixel(159, 10), face);
    EXPECT_NE(image.pixel(80, 19), face);
}

// What the label adds to the picture begins 20 units in.
TEST_F(RadioBtTransparentFixture, LabelStartsRightOfTheMark)
{
    const QImage labelled = picture();
    button.setText(QString());
    const QImage bare = picture();
    int leftmost = -1;
    for (int x = 0; x < labelled.width() && leftmost < 0; ++x)
        for (int y = 0; y < labelled.height(); ++y)
            if (labelled.pixel(x, y) != bare.pixel(x, y)) {
                leftmost = x;
                break;
            }
    ASSERT_GE(leftmost, 0) << "the label draws nothing";
    EXPECT_GE(leftmost, CRadioBtTransparent::LabelIndent);
    EXPECT_LT(leftmost, CRadioBtTransparent::LabelIndent + 4);
}

TEST_F(RadioBtTransparentFixture, OnStateDrawsTheMarkOn)
{
    button.setAutoExclusive(false);
    const QImage off = mark();
    button.setChecked(true);
    EXPECT_NE(mark(), off);
    button.setChecked(false);
    EXPECT_EQ(mark(), off);
}

TEST_F(RadioBtTransparentFixture, DisabledButtonGreysItsLabelMarkAndBorder)
{
    const QImage enabledMark = mark();
    const Ink enabled = inkIn(picture(), labelArea(), button.FaceColor().rgb());
    const QColor enabledBorder = button.BorderColor();

    button.setEnabled(false);
    const Ink disabled = inkIn(picture(), labelArea(), button.FaceColor().rgb());
    EXPECT_GT(disabled.darkest, enabled.darkest);
    EXPECT_NE(mark(), enabledMark);
    EXPECT_NE(button.BorderColor(), enabledBorder);
    EXPECT_EQ(picture().pixel(0, 8), button.BorderColor().rgb());
}

} // namespace RadioBtTransparentTest
