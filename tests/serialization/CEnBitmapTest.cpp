#include "serialization/CEnBitmap.h"

#include <gtest/gtest.h>

namespace {

// A uniform picture of grey v.
QImage uniform(int v)
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(qRgb(v, v, v));
    return image;
}

TEST(CEnBitmapTest, SobelEdgesOfAUniformPicture)
{
    // Inside the picture the gradients vanish; at the left and top edges the one-sided
    // response is divided by the in-picture weights 4, at the right and bottom edges (weights
    // -4) it is not.
    const struct
    {
        int v;
        int leftTop;
        int rightBottom;
    } cases[] = {{40, 40, 160}, {100, 100, 255}, {0, 0, 0}};
    for (const auto& c : cases) {
        CEnBitmap bitmap(0x00FFFFFF);
        ASSERT_EQ(bitmap.CopyImage(uniform(c.v)), 1);
        ASSERT_EQ(bitmap.EdgeDetectionSobel(), 1);
        const QImage& edges = bitmap.GetBitmap();
        ASSERT_EQ(edges.size(), QSize(5, 4));
        EXPECT_EQ(edges.pixel(2, 1), qRgb(0, 0, 0)) << c.v;
        EXPECT_EQ(edges.pixel(2, 2), qRgb(0, 0, 0)) << c.v;
        EXPECT_EQ(edges.pixel(0, 1), qRgb(c.leftTop, c.leftTop, c.leftTop)) << c.v;
        EXPECT_EQ(edges.pixel(2, 0), qRgb(c.leftTop, c.leftTop, c.leftTop)) << c.v;
        EXPECT_EQ(edges.pixel(4, 2), qRgb(c.rightBottom, c.rightBottom, c.rightBottom)) << c.v;
        EXPECT_EQ(edges.pixel(1, 3), qRgb(c.rightBottom, c.rightBottom, c.rightBottom)) << c.v;
    }
}

TEST(CEnBitmapTest, SobelMeasuresEachChannel)
{
    // A red step between columns 1 and 2: the red channel sees the edge, green and blue do not.
    QImage step(4, 3, QImage::Format_RGB32);
    step.fill(qRgb(0, 50, 50));
    for (int y = 0; y < 3; ++y)
        for (int x = 2; x < 4; ++x)
            step.setPixel(x, y, qRgb(100, 50, 50));
    CEnBitmap bitmap(0x00FFFFFF);
    ASSERT_EQ(bitmap.CopyImage(step), 1);
    ASSERT_EQ(bitmap.EdgeDetectionSobel(), 1);
    // Column 1 row 1: horizontal response 4 x 100, vertical 0.
    EXPECT_EQ(bitmap.GetBitmap().pixel(1, 1), qRgb(255, 0, 0));
}

TEST(CEnBitmapTest, SobelOfNothing)
{
    CEnBitmap bitmap(0x00FFFFFF);
    EXPECT_EQ(bitmap.EdgeDetectionSobel(), 0);
    EXPECT_TRUE(bitmap.GetBitmap().isNull());
}

TEST(CEnBitmapTest, FlipMirrorsOneAxis)
{
    // A 3 x 2 picture with a red top-left pixel and a green bottom-left one.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(0, 1, qRgb(0, 255, 0));
    const struct
    {
        bool horizontal;
        QPoint red;
        QPoint green;
    } cases[] = {{true, {2, 0}, {2, 1}}, {false, {0, 1}, {0, 0}}};
    for (const auto& c : cases) {
        CEnBitmap bitmap(0x00FFFFFF);
        ASSERT_EQ(bitmap.CopyImage(picture), 1);
        ASSERT_EQ(bitmap.Flip(c.horizontal), 1);
        const QImage& flipped = bitmap.GetBitmap();
        ASSERT_EQ(flipped.size(), QSize(3, 2));
        EXPECT_EQ(flipped.pixel(c.red), qRgb(255, 0, 0)) << c.horizontal;
        EXPECT_EQ(flipped.pixel(c.green), qRgb(0, 255, 0)) << c.horizontal;
    }
}

TEST(CEnBitmapTest, GrayScaleWeighsTheChannels)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(2, 0, qRgb(10, 20, 200));
    CEnBitmap bitmap(0x00FFFFFF);
    ASSERT_EQ(bitmap.CopyImage(picture), 1);
    ASSERT_EQ(bitmap.GrayScale(), 1);
    EXPECT_EQ(bitmap.GetBitmap().pixel(0, 0), qRgb(76, 76, 76));
    EXPECT_EQ(bitmap.GetBitmap().pixel(1, 0), qRgb(150, 150, 150));
    // 2.99 + 11.74 + 22.8
    EXPECT_EQ(bitmap.GetBitmap().pixel(2, 0), qRgb(38, 38, 38));
}

TEST(CEnBitmapTest, FlipAndGreyOfNothing)
{
    CEnBitmap bitmap(0x00FFFFFF);
    EXPECT_EQ(bitmap.Flip(true), 0);
    EXPECT_EQ(bitmap.GrayScale(), 0);
    EXPECT_TRUE(bitmap.GetBitmap().isNull());
}

} // namespace
