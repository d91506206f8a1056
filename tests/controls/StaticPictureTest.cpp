#include "MetafileBytes.h"
#include "PictureSamples.h"
#include "RectEdges.h"
#include "controls/CStaticPicture.h"
#include "controls/SystemColors.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

using CustomUICtrls::CStaticPicture;
using CustomUICtrls::SystemColor;

namespace {

// Opens the placing rule to the tests.
struct PlacingProbe : CStaticPicture
{
    using CStaticPicture::FitKeepingAspectRatio;
};

struct StaticPictureTest : ::testing::Test
{
    CStaticPicture control;

    void SetUp() override { control.resize(100, 100); }

    QColor shown(QPoint at) { return control.grab().toImage().pixelColor(at); }
};

} // namespace

TEST(StaticPicturePlacing, EachAlignment)
{
    const struct
    {
        const char* what;
        int alignment;
        QRect client;
        QSize size;
        QRect expected;
    } cases[] = {
        {"11, wide picture: full width, centred vertically", 11, edges(0, 0, 100, 100), {200, 100}, edges(0, 25, 100, 75)},
        {"11, tall picture: full height, centred", 11, edges(0, 0, 100, 100), {100, 200}, edges(25, 0, 75, 100)},
        {"11, in a moved client", 11, edges(10, 10, 110, 60), {50, 50}, edges(35, 10, 85, 60)},
        {"11, divisions toward zero", 11, edges(0, 0, 10, 10), {3, 2}, edges(0, 2, 10, 8)},
        {"-1: natural size at the corner", -1, edges(0, 0, 100, 100), {50, 30}, edges(0, 0, 50, 30)},
        {"-1: clipped to the client", -1, edges(0, 0, 100, 100), {300, 40}, edges(0, 0, 100, 40)},
        {"1: top left", 1, edges(0, 0, 100, 100), {40, 20}, edges(0, 0, 40, 20)},
        {"3: top right", 3, edges(0, 0, 100, 100), {40, 20}, edges(60, 0, 100, 20)},
        {"5: centre", 5, edges(0, 0, 100, 100), {40, 20}, edges(30, 40, 70, 60)},
        {"5: larger than the client, centred and clipped", 5, edges(0, 0, 100, 100), {300, 50}, edges(0, 25, 100, 75)},
        {"7: bottom left", 7, edges(0, 0, 100, 100), {40, 20}, edges(0, 80, 40, 100)},
        {"8: bottom centre", 8, edges(0, 0, 100, 100), {40, 20}, edges(30, 80, 70, 100)},
        {"9: bottom right", 9, edges(0, 0, 100, 100), {40, 20}, edges(60, 80, 100, 100)},
        {"10: stretched", 10, edges(0, 0, 100, 100), {40, 20}, edges(0, 0, 100, 100)},
        {"0: stretched", 0, edges(0, 0, 100, 100), {40, 20}, edges(0, 0, 100, 100)},
        {"42: anything else stretches", 42, edges(0, 0, 100, 100), {40, 20}, edges(0, 0, 100, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QRect placed = c.client;
        PlacingProbe::FitKeepingAspectRatio(placed, c.size, c.alignment);
        EXPECT_EQ(placed, c.expected);
    }
}

TEST_F(StaticPictureTest, ShowsABitmapFittedOnTheBackground)
{
    const CPicture wide(filledBitmap(200, 100, Qt::red));
    ASSERT_EQ(control.SetPicture(&wide), 1);
    EXPECT_FALSE(control.IsEmpty());
    EXPECT_EQ(control.GetPictureStyle(), CStaticPicture::SS_BITMAP | CStaticPicture::SS_CENTERIMAGE);
    ASSERT_TRUE(control.GetPicture()->IsBitmap());
    EXPECT_NE(control.GetPicture(), &wide) << "the control keeps a copy";
    EXPECT_EQ(control.GetPicture()->GetBitmap().size(), QSize(200, 100));

    EXPECT_EQ(shown({50, 50}), QColor(Qt::red));
    EXPECT_EQ(shown({50, 10}), SystemColor(CustomUICtrls::ColorMenu, control.palette()));
    control.SetPictureBkColor(CustomUICtrls::ColorWindow);
    EXPECT_EQ(shown({50, 90}), SystemColor(CustomUICtrls::ColorWindow, control.palette()));
    control.SetAlignment(CStaticPicture::StretchAll);
    EXPECT_EQ(shown({50, 10}), QColor(Qt::red));
}

TEST_F(StaticPictureTest, ShowsAnImageTheCallerKeeps)
{
    const QImage tall = filledBitmap(50, 100, Qt::green);
    ASSERT_EQ(control.SetImage(&tall), 1);
    EXPECT_EQ(control.GetImage(), &tall);
    EXPECT_FALSE(control.IsEmpty());
    EXPECT_EQ(shown({50, 50}), QColor(Qt::green));
    EXPECT_EQ(shown({10, 50}), SystemColor(CustomUICtrls::ColorMenu, control.palette()));

    const QImage none;
    EXPECT_EQ(control.SetImage(&none), 0);
    EXPECT_EQ(control.GetImage(), nullptr);
    EXPECT_TRUE(control.IsEmpty());
}

TEST_F(StaticPictureTest, RefusedPictures)
{
    const CPicture shownFirst(filledBitmap(10, 10, Qt::blue));
    ASSERT_EQ(control.SetPicture(&shownFirst), 1);

    // An icon is refused and what was shown stays.
    QTemporaryDir folder;
    const QString iconFile = folder.filePath(QStringLiteral("icon.ico"));
    ASSERT_TRUE(testBitmap(16, 16).save(iconFile, "ICO"));
    CPicture icon;
    ASSERT_EQ(icon.Load(iconFile), 1);
    ASSERT_EQ(icon.GetType(), CPicture::Icon);
    EXPECT_EQ(control.SetPicture(&icon), 0);
    EXPECT_TRUE(control.GetPicture()->IsBitmap());
    EXPECT_EQ(shown({50, 50}), QColor(Qt::blue));

    // Null or an empty picture removes everything.
    const CPicture empty;
    EXPECT_EQ(control.SetPicture(&empty), 0);
    EXPECT_TRUE(control.IsEmpty());
    EXPECT_EQ(control.GetPictureStyle(), 0u);
    ASSERT_EQ(control.SetPicture(&shownFirst), 1);
    EXPECT_EQ(control.SetPicture(nullptr), 0);
    EXPECT_TRUE(control.IsEmpty());
}

TEST_F(StaticPictureTest, MetafilesAreDrawnOnWhiteAndSizelessOnesLeaveTheBackground)
{
    CPicture metafile;
    ASSERT_EQ(metafile.CreateFromEnhMetafile(enhancedMetafile(corners(0, 0, 96, 48), corners(0, 0, 5000, 2500))), 1);
    ASSERT_EQ(control.SetPicture(&metafile), 1);
    EXPECT_EQ(control.GetPictureStyle(), CStaticPicture::SS_ENHMETAFILE);
    EXPECT_TRUE(control.GetPicture()->IsEnhMetafile());
    // The whole control is whitened before the (empty) drawing goes on.
    EXPECT_EQ(shown({50, 5}), QColor(Qt::white));
    EXPECT_EQ(shown({50, 50}), QColor(Qt::white));

    // A picture of no size leaves just the background colour.
    CPicture sizeless;
    ASSERT_EQ(sizeless.CreateFromEnhMetafile(enhancedMetafile(corners(0, 0, 0, 0), corners(0, 0, 0, 0))), 1);
    ASSERT_EQ(sizeless.GetImageSize(), QSize(0, 0));
    ASSERT_EQ(control.SetPicture(&sizeless), 1);
    EXPECT_EQ(shown({50, 50}), SystemColor(CustomUICtrls::ColorMenu, control.palette()));
    EXPECT_EQ(shown({2, 2}), SystemColor(CustomUICtrls::ColorMenu, control.palette()));
}

TEST_F(StaticPictureTest, TheEmptyStateIsAGradientWithTheText)
{
    const CPicture picture(filledBitmap(10, 10, Qt::blue));
    ASSERT_EQ(control.SetPicture(&picture), 1);
    control.RemovePicture();
    EXPECT_TRUE(control.IsEmpty());
    EXPECT_EQ(control.GetPictureStyle(), 0u);

    const QImage plain = control.grab().toImage();
    const QColor bottom = SystemColor(CustomUICtrls::ColorAppWorkspace, control.palette());
    const QColor top = SystemColor(CustomUICtrls::ColorWindowFrame, control.palette());
    ASSERT_NE(bottom, top);
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
    };
    EXPECT_TRUE(near(plain.pixelColor(50, 0), top)) << plain.pixelColor(50, 0).name().toStdString();
    EXPECT_TRUE(near(plain.pixelColor(50, 99), bottom)) << plain.pixelColor(50, 99).name().toStdString();
    EXPECT_EQ(plain.pixelColor(10, 50), plain.pixelColor(90, 50)) << "bands run across";

    control.SetEmptyImageStr(QStringLiteral("No picture"));
    const QImage withText = control.grab().toImage();
    int changed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (withText.pixel(x, y) != plain.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(std::abs(y - 50) < 15) << "text drawn outside the middle line at " << x << ", " << y;
            }
    EXPECT_GT(changed, 20);
}

TEST(StaticPictureDecoding, VectorToImage)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(testBitmap(6, 5).save(&buffer, "PNG"));
    const auto* bytes = reinterpret_cast<const unsigned char*>(png.constData());

    QImage image;
    ASSERT_TRUE(CStaticPicture::VectorToImage(bytes, std::size_t(png.size()), image));
    EXPECT_TRUE(samePixels(image, testBitmap(6, 5)));

    const QByteArray garbage("not a picture at all");
    const struct
    {
        const char* what;
        const unsigned char* bytes;
        std::size_t size;
    } refused[] = {{"no bytes", nullptr, 10},
                   {"size 0", bytes, 0},
                   {"not a picture", reinterpret_cast<const unsigned char*>(garbage.constData()), std::size_t(garbage.size())}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        QImage untouched = testBitmap(2, 2);
        EXPECT_FALSE(CStaticPicture::VectorToImage(c.bytes, c.size, untouched));
        EXPECT_TRUE(samePixels(untouched, testBitmap(2, 2)));
    }
}
