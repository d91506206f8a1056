#include "layout/drawing/CElementImage.h"

#include "../media/LoopbackHttpServer.h"
#include "ElementImageSamples.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>

using namespace LayoutMatrixSpace;

namespace {

// A PNG decoder stops at the picture's end record, so trailing bytes make a picture of any
// size at all.
QByteArray pngOfSize(qsizetype size)
{
    return TinyPng + QByteArray(size - TinyPng.size(), '\0');
}

class ElementImageUrl : public testing::Test
{
protected:
    LoopbackHttpServer server;
};

TEST_F(ElementImageUrl, PictureNamedByAUrlIsDownloaded)
{
    server.Serve("/tiny.png", {200, TinyPng, {}});
    CElementImage image;
    ASSERT_EQ(image.LoadPicture(server.Url("/tiny.png")), 1);
    EXPECT_EQ(image.IsBitmapGeneric(), 0);
    expectTinyPngPixels(image.GetImage());
    EXPECT_NE(image.GetGrayScaleImage(), nullptr);
    EXPECT_NE(image.GetIcon(), nullptr);
    EXPECT_EQ(server.Hits("/tiny.png"), 1);
}

TEST_F(ElementImageUrl, RefusedDownloadsLeaveNoPicture)
{
    QTemporaryDir folder;
    const QString localPath = folder.filePath("local.png");
    QFile local(localPath);
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(TinyPng);
    local.close();

    server.Serve("/text", {200, "<html>no picture</html>", {}});
    server.Serve("/gone", {404, TinyPng, {}});
    server.Redirect("/to-file", 302, QUrl::fromLocalFile(localPath).toEncoded());
    server.Serve("/over-limit", {200, pngOfSize(CElementImage::UrlPictureLimit + 1), {}});
    for (const char* path : {"/text", "/gone", "/to-file", "/over-limit"}) {
        SCOPED_TRACE(path);
        CElementImage image;
        image.SetImage(QImage(4, 4, QImage::Format_RGB32));
        EXPECT_EQ(image.LoadPicture(server.Url(path)), 0);
        EXPECT_EQ(image.GetImage(), nullptr);
        EXPECT_EQ(image.GetIcon(), nullptr);
        EXPECT_EQ(image.IsBitmapGeneric(), 1);
        EXPECT_EQ(server.Hits(path), 1);
    }
}

TEST_F(ElementImageUrl, RedirectionsToTheWebAreFollowed)
{
    server.Serve("/tiny.png", {200, TinyPng, {}});
    server.Redirect("/moved", 301, server.Url("/tiny.png").toUtf8());
    CElementImage image;
    ASSERT_EQ(image.LoadPicture(server.Url("/moved")), 1);
    expectTinyPngPixels(image.GetImage());
    EXPECT_EQ(server.Hits("/tiny.png"), 1);
}

TEST_F(ElementImageUrl, PictureOfExactlyTheLimitComesIn)
{
    server.Serve("/at-limit", {200, pngOfSize(CElementImage::UrlPictureLimit), {}});
    QImage picture(1, 1, QImage::Format_RGB32);
    ASSERT_EQ(CElementImage::LoadImageFromURL(server.Url("/at-limit"), &picture), 1);
    expectTinyPngPixels(&picture);
    EXPECT_EQ(CElementImage::LoadImageFromURL(QString(), &picture), 0);
    EXPECT_EQ(CElementImage::LoadImageFromURL(server.Url("/missing"), &picture), 0);
    EXPECT_TRUE(picture.isNull()) << "the image is emptied first";
}

} // namespace
