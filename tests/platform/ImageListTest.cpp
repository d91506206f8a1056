#include "platform/CImageList.h"

#include <gtest/gtest.h>

// Half of a picture is transparent, so a tint must leave that half alone.
TEST(ImageListTest, BlendTintsOnlyWhatIsDrawn)
{
    CImageList images;
    images.Create({4, 2});
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            picture.setPixelColor(x, y, Qt::red);
    ASSERT_EQ(images.Add(picture), 0);

    EXPECT_EQ(images.BlendedImage(0, Qt::blue, 0), images.Image(0));
    const QImage half = images.BlendedImage(0, Qt::blue, 50);
    const QColor tinted = half.pixelColor(0, 0);
    EXPECT_NEAR(tinted.red(), 128, 2);
    EXPECT_NEAR(tinted.blue(), 128, 2);
    EXPECT_EQ(tinted.alpha(), 255);
    EXPECT_EQ(half.pixelColor(3, 1).alpha(), 0);
    EXPECT_EQ(images.BlendedImage(0, Qt::blue, 100).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_TRUE(images.BlendedImage(5, Qt::blue, 50).isNull());
}
