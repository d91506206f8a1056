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

// A deferred picture is made once, when first asked for, and comes out as an added one would:
// masked and scaled to the cell.
TEST(ImageListTest, DeferredPictureIsMadeOnceWhenFirstAskedFor)
{
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    picture.setPixelColor(0, 0, Qt::red);
    CImageList added;
    added.Create({4, 2});
    ASSERT_EQ(added.Add(picture, qRgb(0, 255, 0)), 0);

    CImageList deferred;
    deferred.Create({4, 2});
    int made = 0;
    ASSERT_EQ(deferred.AddDeferred([&] { ++made; return picture; }, qRgb(0, 255, 0)), 0);
    EXPECT_EQ(deferred.GetImageCount(), 1);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(deferred.Image(0), added.Image(0));
    EXPECT_EQ(deferred.Image(0).pixelColor(3, 1).alpha(), 0);
    EXPECT_EQ(deferred.Image(0), added.Image(0));
    EXPECT_EQ(made, 1);

    CImageList none;
    EXPECT_EQ(none.AddDeferred([] { return QImage(); }, 0), -1);
}
