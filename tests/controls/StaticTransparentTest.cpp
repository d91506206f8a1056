#include "controls/CStaticTransparent.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace StaticTransparentTest {

using CustomUICtrls::CStaticTransparent;

// A page in a colour of its own with the static on it, the text at the static's left so that
// its right part shows only the background.
class StaticTransparentFixture : public ::testing::Test
{
protected:
    StaticTransparentFixture()
    {
        QPalette colours = page.palette();
        colours.setColor(QPalette::Window, pageColour);
        colours.setColor(QPalette::Button, faceColour);
        page.setPalette(colours);
        page.setAutoFillBackground(true);
        page.resize(240, 60);
        label->setGeometry(10, 10, 200, 30);
    }

    QImage picture() { return page.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A point of the static far right of its text.
    QRgb besideText() { return picture().pixel(label->geometry().right() - 5, label->geometry().center().y()); }
    // Whether anything in the text's area differs from the background.
    bool textDrawn(QRgb background)
    {
        const QImage image = picture();
        for (int x = label->x(); x < label->x() + 40; ++x)
            for (int y = label->y(); y <= label->geometry().bottom(); ++y)
                if (image.pixel(x, y) != background)
                    return true;
        return false;
    }

    const QColor pageColour{20, 160, 60};
    const QColor faceColour{200, 190, 180};
    QWidget page;
    CStaticTransparent* label = new CStaticTransparent(QStringLiteral("Category"), &page);
};

TEST_F(StaticTransparentFixture, ThePageShowsThroughUntilTheStaticIsOpaque)
{
    EXPECT_FALSE(label->IsOpaque());
    EXPECT_EQ(besideText(), pageColour.rgb());
    EXPECT_TRUE(textDrawn(pageColour.rgb()));

    label->SetOpaque(true);
    EXPECT_TRUE(label->IsOpaque());
    EXPECT_EQ(besideText(), faceColour.rgb());
    EXPECT_TRUE(textDrawn(faceColour.rgb()));
    // Outside the static the page keeps its own colour.
    EXPECT_EQ(picture().pixel(3, 3), pageColour.rgb());

    label->SetOpaque(false);
    EXPECT_EQ(besideText(), pageColour.rgb());
}

} // namespace StaticTransparentTest
