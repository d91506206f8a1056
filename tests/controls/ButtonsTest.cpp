#include "controls/CMFCButtonEx.h"
#include "controls/CMFCButtonStrech.h"

#include <gtest/gtest.h>

#include <QApplication>

using CustomUICtrls::CMFCButtonEx;
using CustomUICtrls::CMFCButtonStrech;

namespace {

QColor pixel(QWidget& widget, int x, int y)
{
    return QColor(widget.grab().toImage().pixel(x, y));
}

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(ButtonStrech, PictureRectKeepsTheBitmapProportions)
{
    EXPECT_EQ(CMFCButtonStrech::PictureRect({104, 104}, {200, 100}), QRect(2, 27, 100, 50));
    EXPECT_EQ(CMFCButtonStrech::PictureRect({104, 104}, {100, 200}), QRect(27, 2, 50, 100));
    EXPECT_EQ(CMFCButtonStrech::PictureRect({104, 54}, {200, 100}), QRect(2, 2, 100, 50));
    EXPECT_EQ(CMFCButtonStrech::PictureRect({104, 104}, {0, 0}), QRect());
}

class StrechButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::green);
        button.SetBitmap(picture);
        button.resize(104, 104);
    }
    CMFCButtonStrech button;
};

TEST_F(StrechButton, WideBitmapIsCentredBetweenDarkBands)
{
    const QColor grey = QColor::fromRgb(CMFCButtonStrech::FrameGrey);
    EXPECT_EQ(pixel(button, 52, 10), grey);  // band above
    EXPECT_EQ(pixel(button, 52, 95), grey);  // band below
    EXPECT_EQ(pixel(button, 52, 52), QColor(Qt::green));
    EXPECT_EQ(pixel(button, 0, 52), grey);   // frame
}

TEST_F(StrechButton, PressedHidesThePictureInsideARedFrame)
{
    button.setDown(true);
    EXPECT_EQ(pixel(button, 52, 52), QColor::fromRgb(CMFCButtonStrech::FrameGrey));
    EXPECT_EQ(pixel(button, 1, 52), QColor(Qt::red));
    EXPECT_EQ(pixel(button, 4, 52), QColor(Qt::red));
    EXPECT_EQ(pixel(button, 6, 52), QColor::fromRgb(CMFCButtonStrech::FrameGrey));
    button.setDown(false);
    EXPECT_EQ(pixel(button, 52, 52), QColor(Qt::green));
}

TEST_F(StrechButton, DisabledAndFocusedOverlays)
{
    button.setEnabled(false);
    // Black at 200 of 255 over green: 255 x 55 / 255.
    EXPECT_TRUE(near(pixel(button, 52, 52), QColor(0, 55, 0))) << pixel(button, 52, 52).name().toStdString();

    button.setEnabled(true);
    QWidget window;
    button.setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    button.setFocus();
    ASSERT_TRUE(button.hasFocus());
    // Red at 50 of 255 over green.
    EXPECT_TRUE(near(pixel(button, 52, 52), QColor(50, 205, 0))) << pixel(button, 52, 52).name().toStdString();
    button.setParent(nullptr);
}

TEST(ButtonEx, TooltipOnlyForAText)
{
    CMFCButtonEx button;
    button.setToolTip(QStringLiteral("kept"));
    button.SetTooltipIfAny(QString());
    EXPECT_EQ(button.toolTip(), QStringLiteral("kept"));
    button.SetTooltipIfAny(QStringLiteral(""));
    EXPECT_TRUE(button.toolTip().isEmpty());
    button.SetTooltipIfAny(QStringLiteral("Opens the list"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Opens the list"));
    EXPECT_FALSE(button.SetImage(999999));
    EXPECT_TRUE(button.icon().isNull());
}
} // namespace
