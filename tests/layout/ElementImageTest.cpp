#include "PipeWithoutWriter.h"
#include "layout/CLayoutInputElement.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace LayoutMatrixSpace;

namespace {

QImage picture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(ElementImage, GenericPictureIsShared)
{
    const QImage color = picture(40, 20, Qt::red);
    const QImage gray = picture(40, 20, Qt::gray);
    CElementImage image;
    EXPECT_EQ(image.SetGenericBitmap(QImage(), gray), 0);
    EXPECT_EQ(image.GetImage(), nullptr);
    ASSERT_EQ(image.SetGenericBitmap(color, gray), 1);
    EXPECT_EQ(image.IsBitmapGeneric(), 1);
    EXPECT_EQ(image.GetImage()->cacheKey(), color.cacheKey()) << "not copied";
    EXPECT_EQ(image.GetGrayScaleImage()->cacheKey(), gray.cacheKey());
    ASSERT_NE(image.GetIcon(), nullptr);
    EXPECT_EQ(image.GetIcon()->size(), QSize(32, 32));

    {
        const CElementImage copy(image);
        EXPECT_EQ(copy.IsBitmapGeneric(), 1);
        EXPECT_EQ(copy.GetImage()->cacheKey(), color.cacheKey());
    }
    EXPECT_EQ(image.GetImage()->cacheKey(), color.cacheKey()) << "the copy's end leaves the picture";

    CElementImage noGray;
    noGray.SetGenericBitmap(color, QImage());
    EXPECT_EQ(noGray.GetGrayScaleImage(), nullptr);
    EXPECT_EQ(noGray.ResizePicture(QSize(8, 8)), 0) << "a generic picture is not resized";
    EXPECT_EQ(noGray.GetImage()->size(), QSize(40, 20));
}

TEST(ElementImage, OwnPictureWithGreyVersion)
{
    CElementImage image;
    EXPECT_EQ(image.SetImage(QImage()), 0);
    ASSERT_EQ(image.SetImage(picture(32, 32, QColor(100, 150, 200))), 1);
    EXPECT_EQ(image.IsBitmapGeneric(), 0);
    const QRgb gray = image.GetGrayScaleImage()->pixel(5, 5);
    const int level = (3 * 100 + 6 * 150 + 200) / 10;
    EXPECT_EQ(qRed(gray), level);
    EXPECT_EQ(qGreen(gray), level);
    EXPECT_EQ(qBlue(gray), level);

    CElementImage white;
    white.SetImage(picture(32, 32, Qt::white));
    EXPECT_EQ(white.GetImage()->pixel(0, 0), qRgb(255, 255, 255)) << "the icon leaves the picture white";
    EXPECT_EQ(qAlpha(white.GetIcon()->pixel(0, 0)), 0) << "white is transparent in the icon";

    CElementImage copy(image);
    EXPECT_EQ(copy.IsBitmapGeneric(), 0);
    EXPECT_NE(copy.GetImage()->cacheKey(), image.GetImage()->cacheKey()) << "an own copy";
    EXPECT_TRUE(copy == image);
    EXPECT_FALSE(copy == white);
}

TEST(ElementImage, SetImageFromPictureNeedsABitmap)
{
    CElementImage image;
    EXPECT_EQ(image.SetImage(static_cast<const CPicture*>(nullptr)), 0);
    const CPicture empty;
    EXPECT_EQ(image.SetImage(&empty), 0);
    const CPicture bitmap(picture(10, 10, Qt::blue));
    EXPECT_EQ(image.SetImage(&bitmap), 1);
    EXPECT_EQ(image.GetImage()->pixel(1, 1), qRgb(0, 0, 255));
}

TEST(ElementImage, LoadPicture)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("element.bmp");
    ASSERT_TRUE(picture(12, 6, Qt::yellow).save(path));
    CElementImage image;
    ASSERT_EQ(image.LoadPicture(path), 1);
    EXPECT_EQ(image.IsBitmapGeneric(), 0);
    EXPECT_EQ(image.GetImage()->size(), QSize(12, 6));
    EXPECT_NE(image.GetGrayScaleImage(), nullptr);
    EXPECT_EQ(image.LoadPicture(folder.filePath("missing.png")), 0);
    EXPECT_EQ(image.GetImage(), nullptr);
    EXPECT_EQ(image.IsBitmapGeneric(), 1);
}

// A pipe chosen as the element's picture would block the program until some writer came.
TEST(ElementImage, APipeChosenAsThePictureIsRefusedWithoutWaiting)
{
    CElementImage image;
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.png"), [&](const QString& pipe) {
        EXPECT_EQ(image.LoadPicture(pipe), 0);
    }));
    EXPECT_EQ(image.GetImage(), nullptr);
}

struct ResizeCase
{
    QSize picture;
    QSize maximum;
    int result;
    QSize after;
};

class ResizePicture : public testing::TestWithParam<ResizeCase>
{
};

TEST_P(ResizePicture, ScalesIntoTheLimits)
{
    const ResizeCase& c = GetParam();
    CElementImage image;
    image.SetImage(picture(c.picture.width(), c.picture.height(), Qt::red));
    EXPECT_EQ(image.ResizePicture(c.maximum), c.result);
    EXPECT_EQ(image.GetImage()->size(), c.after);
    EXPECT_EQ(image.GetGrayScaleImage()->size(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizePicture,
                         testing::Values(ResizeCase{{200, 100}, {64, 64}, 1, {64, 32}},
                                         ResizeCase{{100, 200}, {64, 64}, 1, {32, 64}},
                                         ResizeCase{{50, 60}, {64, 64}, 0, {50, 60}},
                                         ResizeCase{{64, 64}, {64, 64}, 0, {64, 64}}));

TEST(ElementImage, CompareBitmaps)
{
    const QImage red = picture(4, 4, Qt::red);
    EXPECT_EQ(CElementImage::CompareBitmaps(red, red), 0);
    EXPECT_EQ(CElementImage::CompareBitmaps(red, picture(4, 4, Qt::red)), 0);
    EXPECT_EQ(CElementImage::CompareBitmaps(QImage(), red), -1);
    EXPECT_EQ(CElementImage::CompareBitmaps(red, QImage()), 1);
    EXPECT_EQ(CElementImage::CompareBitmaps(red, picture(5, 4, Qt::red)), -1);
    EXPECT_NE(CElementImage::CompareBitmaps(red, picture(4, 4, Qt::blue)), 0);
    EXPECT_EQ(CElementImage::CreateIconFromBitmap(red, 15, 32, 0x00FFFFFF), QImage()) << "too small";
}

TEST(ElementImage, LabelledElementsCarryThePicture)
{
    CLayoutInputElement element;
    element.SetImage(picture(8, 8, Qt::red));
    CLayoutInputElement target;
    EXPECT_EQ(target.SetImage(static_cast<const CElementImage*>(&element)), 1);
    EXPECT_TRUE(target == element);
}

} // namespace
