#include "TestData.h"

#include "serialization/BufferPicture.h"
#include "serialization/BufferPicture.h"
#include "serialization/CEnBitmap.h"
#include "serialization/imaging/CImageResizer.h"
#include "serialization/imaging/CImageShearer.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr quint32 White = 0x00FFFFFF;

// A uniform picture of grey v.
QImage uniform(int v)
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(qRgb(v, v, v));
    return image;
}

// A picture whose every pixel differs, so moved pixels can be told apart.
QImage numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return image;
}

// A step of a chain that writes nothing and keeps what it was handed, so the buffers the chain
// prepares can be looked at; its output size and its answer are set by the test.
class RecordingStep : public C32BitImageProcessor
{
public:
    explicit RecordingStep(std::function<QSize(QSize)> sizeOf = [](QSize s) { return s; }, bool succeed = true)
        : m_sizeOf(std::move(sizeOf)), m_succeed(succeed)
    {
    }
    QSize CalcDestSize(const QSize& sourceSize) const override { return m_sizeOf(sourceSize); }
    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override
    {
        this->source.assign(source, source + qsizetype(sourceSize.width()) * sourceSize.height());
        this->dest.assign(dest, dest + qsizetype(destSize.width()) * destSize.height());
        this->sourceSize = sourceSize;
        return m_succeed;
    }

    std::vector<RGBX> source;
    std::vector<RGBX> dest;
    QSize sourceSize;

private:
    std::function<QSize(QSize)> m_sizeOf;
    bool m_succeed;
};

bool allBytes(const std::vector<RGBX>& pixels, RGBX expected)
{
    return std::all_of(pixels.begin(), pixels.end(), [&](const RGBX& p) {
        return p.Equals(expected) && p.x == expected.x;
    });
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
        CEnBitmap bitmap(White);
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
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CopyImage(step), 1);
    ASSERT_EQ(bitmap.EdgeDetectionSobel(), 1);
    // Column 1 row 1: horizontal response 4 x 100, vertical 0.
    EXPECT_EQ(bitmap.GetBitmap().pixel(1, 1), qRgb(255, 0, 0));
}

TEST(CEnBitmapTest, FlipImageMirrorsTheAxesAsked)
{
    // A 3 x 2 picture with a red top-left pixel and a green bottom-left one.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(0, 1, qRgb(0, 255, 0));
    const struct
    {
        int horizontal;
        int vertical;
        QPoint red;
        QPoint green;
    } cases[] = {{1, 0, {2, 0}, {2, 1}}, {0, 1, {0, 1}, {0, 0}}, {1, 1, {2, 1}, {2, 0}}, {0, 0, {0, 0}, {0, 1}}};
    for (const auto& c : cases) {
        CEnBitmap bitmap(White);
        ASSERT_EQ(bitmap.CopyImage(picture), 1);
        ASSERT_EQ(bitmap.FlipImage(c.horizontal, c.vertical), 1);
        const QImage& flipped = bitmap.GetBitmap();
        ASSERT_EQ(flipped.size(), QSize(3, 2));
        EXPECT_EQ(flipped.pixel(c.red), qRgb(255, 0, 0)) << c.horizontal << c.vertical;
        EXPECT_EQ(flipped.pixel(c.green), qRgb(0, 255, 0)) << c.horizontal << c.vertical;
    }
}

TEST(CEnBitmapTest, GrayImageWeighsTheChannelsInTenths)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(2, 0, qRgb(10, 20, 200));
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CopyImage(picture), 1);
    ASSERT_EQ(bitmap.GrayImage(), 1);
    // (3 R + 6 G + B) / 10, truncated: 76.5, 153, 35.
    EXPECT_EQ(bitmap.GetBitmap().pixel(0, 0), qRgb(76, 76, 76));
    EXPECT_EQ(bitmap.GetBitmap().pixel(1, 0), qRgb(153, 153, 153));
    EXPECT_EQ(bitmap.GetBitmap().pixel(2, 0), qRgb(35, 35, 35));
}

TEST(CEnBitmapTest, WithoutABitmapEveryOperationFails)
{
    const RGBX::ColorMatrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    const C32BitImageProcessor::Kernel box(3, std::vector<float>(3, 1.0f));
    const std::function<int(CEnBitmap&)> operations[] = {
        [](CEnBitmap& b) { return b.GrayImage(); },
        [](CEnBitmap& b) { return b.NegateImage(); },
        [](CEnBitmap& b) { return b.SepiaTone(); },
        [](CEnBitmap& b) { return b.ScaleColors(0.5f); },
        [&](CEnBitmap& b) { return b.ApplyColorMatrix(identity); },
        [](CEnBitmap& b) { return b.SwapToBGR(); },
        [](CEnBitmap& b) { return b.ReplaceColor(0, White); },
        [](CEnBitmap& b) { return b.CreateAlphaUsingColor(White, 15); },
        [](CEnBitmap& b) { return b.Posterize(3); },
        [](CEnBitmap& b) { return b.BlurImage(5); },
        [](CEnBitmap& b) { return b.SharpenImage(5); },
        [](CEnBitmap& b) { return b.GaussianBlurImage(1.0f, 3); },
        [&](CEnBitmap& b) { return b.Convolve(box, QSize(3, 3)); },
        [](CEnBitmap& b) { return b.EdgeDetectionSobel(); },
        [](CEnBitmap& b) { return b.EdgeDetectionPrewitt(); },
        [](CEnBitmap& b) { return b.Hysteresis(0.2f, 0.8f); },
        [](CEnBitmap& b) { return b.RotateImage(30, 1); },
        [](CEnBitmap& b) { return b.RotateCW90(); },
        [](CEnBitmap& b) { return b.RotateCCW90(); },
        [](CEnBitmap& b) { return b.ShearImage(10, 0, 0); },
        [](CEnBitmap& b) { return b.ResizeImage(2.0); },
        [](CEnBitmap& b) { return b.FlipImage(1, 0); },
        [](CEnBitmap& b) { return b.ProcessImage(std::vector<C32BitImageProcessor*>{}); },
        [](CEnBitmap& b) { return b.SaveChannelBitmap(C32BitImageProcessor::channel::red, QStringLiteral("unused.bmp")); },
    };
    int index = 0;
    for (const auto& operation : operations) {
        CEnBitmap bitmap(White);
        EXPECT_EQ(operation(bitmap), 0) << "operation " << index;
        EXPECT_TRUE(bitmap.GetBitmap().isNull()) << "operation " << index;
        ++index;
    }
    CEnBitmap empty(White);
    EXPECT_TRUE(empty.GetDIBBits32().empty());
    EXPECT_EQ(empty.IsDIB(), 0);
    QByteArray info;
    EXPECT_EQ(empty.PrepareBitmapInfo32(info), 0);
    EXPECT_TRUE(info.isEmpty());
}

TEST(CEnBitmapTest, AnEmptyChainSucceedsAndChangesNothing)
{
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CopyImage(numbered(4, 3)), 1);
    const QImage before = bitmap.GetBitmap();
    EXPECT_EQ(bitmap.ProcessImage(std::vector<C32BitImageProcessor*>{}), 1);
    EXPECT_EQ(bitmap.GetBitmap(), before);
}

TEST(CEnBitmapTest, TheDestinationStartsFilledWithTheBackground)
{
    // White (and no colour) set every byte, the fourth included; another colour leaves the
    // fourth byte 0; black leaves the buffer as it starts, all 0.
    const struct
    {
        quint32 background;
        RGBX fill;
    } cases[] = {
        {White, RGBX(255, 255, 255, 255)},
        {CEnBitmap::NoColor, RGBX(255, 255, 255, 255)},
        {0x001E140A, RGBX(10, 20, 30, 0)},
        {0, RGBX(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        CEnBitmap bitmap(c.background);
        ASSERT_EQ(bitmap.CopyImage(numbered(5, 3)), 1);
        RecordingStep step;
        ASSERT_EQ(bitmap.ProcessImage(step), 1);
        ASSERT_EQ(step.dest.size(), 15u);
        EXPECT_TRUE(allBytes(step.dest, c.fill)) << std::hex << c.background;
    }
}

TEST(CEnBitmapTest, FillCoversRowsOfAnyWidth)
{
    // Doubling copies must stop exactly at the row's end and at the last row.
    for (const QSize size : {QSize(1, 1), QSize(7, 1), QSize(1, 9), QSize(5, 3), QSize(16, 16)}) {
        std::vector<RGBX> pixels(size_t(size.width() * size.height()) + 1, RGBX(1, 2, 3, 4));
        ASSERT_EQ(CEnBitmap::Fill(pixels.data(), size, 0x00332211), 1);
        const RGBX guard = pixels.back();
        pixels.pop_back();
        EXPECT_TRUE(allBytes(pixels, RGBX(0x11, 0x22, 0x33, 0))) << size.width() << "x" << size.height();
        EXPECT_TRUE(guard.Equals(RGBX(1, 2, 3)) && guard.x == 4) << "wrote past the end";
    }
    EXPECT_EQ(CEnBitmap::Fill(nullptr, QSize(2, 2), White), 0);
}

TEST(CEnBitmapTest, ChainStepsHandTheirOutputOnInABufferOfTheLargestSize)
{
    // 4 x 3, sheared by 6 to 10 x 3, then a recording step that halves the width: it must get
    // the shear's output as its source and a destination filled afresh.
    CEnBitmap bitmap(0x001E140A);
    ASSERT_EQ(bitmap.CopyImage(numbered(4, 3)), 1);
    ImageProcessors::CImageShearer shear(6, 0, 0);
    RecordingStep halve([](QSize s) { return QSize(s.width() / 2, s.height()); });
    ASSERT_EQ(bitmap.ProcessImage(std::vector<C32BitImageProcessor*>{&shear, &halve}), 1);
    EXPECT_EQ(halve.sourceSize, QSize(10, 3));
    EXPECT_TRUE(allBytes(halve.dest, RGBX(10, 20, 30, 0)));
    // The top row moved right by 6: its first pixels kept the fill, pixel 6 is source pixel 0.
    ASSERT_EQ(halve.source.size(), 30u);
    EXPECT_TRUE(halve.source[0].Equals(RGBX(10, 20, 30)));
    EXPECT_TRUE(halve.source[6].Equals(RGBX(0, 0, 0)));
    EXPECT_TRUE(halve.source[7].Equals(RGBX(7, 0, 1)));
    // The result has the last step's size and shows what it left: the fill.
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(5, 3));
    EXPECT_EQ(bitmap.GetBitmap().pixel(4, 2), qRgb(10, 20, 30));

    // Growing again after a reduction: 10 x 10 halved then doubled is 10 x 10.
    ImageProcessors::CImageResizer half(0.5), twice(2.0);
    ASSERT_EQ(bitmap.CopyImage(numbered(10, 10)), 1);
    ASSERT_EQ(bitmap.ProcessImage(std::vector<C32BitImageProcessor*>{&half, &twice}), 1);
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(10, 10));
}

TEST(CEnBitmapTest, AFailedStepLeavesTheBitmap)
{
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CopyImage(numbered(6, 4)), 1);
    const QImage before = bitmap.GetBitmap();
    RecordingStep refuses([](QSize s) { return s; }, false);
    ImageProcessors::CImageResizer twice(2.0);
    EXPECT_EQ(bitmap.ProcessImage(std::vector<C32BitImageProcessor*>{&twice, &refuses}), 0);
    EXPECT_EQ(bitmap.ResizeImage(0.0), 0);
    // A factor that leaves no pixel fails before any step runs.
    EXPECT_EQ(bitmap.ResizeImage(0.1), 0);
    EXPECT_EQ(bitmap.GetBitmap(), before);
}

TEST(CEnBitmapTest, TurnsAndResizesThroughTheChain)
{
    CEnBitmap bitmap(White);
    QImage black(100, 50, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_EQ(bitmap.CopyImage(black), 1);
    ASSERT_EQ(bitmap.RotateImage(30, 0), 1);
    ASSERT_EQ(bitmap.GetBitmap().size(), QSize(112, 94));
    // The corners lie outside the turned picture and show the background.
    for (const QPoint corner : {QPoint(0, 0), QPoint(111, 0), QPoint(0, 93), QPoint(111, 93)})
        EXPECT_EQ(bitmap.GetBitmap().pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    EXPECT_EQ(bitmap.GetBitmap().pixel(56, 47), qRgb(0, 0, 0));

    ASSERT_EQ(bitmap.CopyImage(black), 1);
    ASSERT_EQ(bitmap.RotateCW90(), 1);
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(50, 100));
    ASSERT_EQ(bitmap.ResizeImage(0.5), 1);
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(25, 50));
}

TEST(CEnBitmapTest, HysteresisRunsOnBlackAndGivesTheBackgroundBack)
{
    // One bright pixel inside a dark picture: it is marked, every byte the marks do not reach
    // stays at the run's black fill rather than the object's background.
    CEnBitmap bitmap(0x001E140A);
    QImage dark(6, 5, QImage::Format_RGB32);
    dark.fill(qRgb(0, 0, 0));
    dark.setPixel(2, 2, qRgb(255, 255, 255));
    ASSERT_EQ(bitmap.CopyImage(dark), 1);
    ASSERT_EQ(bitmap.Hysteresis(0.2f, 0.8f), 1);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(bitmap.GetBitmap().pixel(x, y), x == 2 && y == 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                << x << "," << y;
    // The next operation fills with the object's own background again.
    RecordingStep step;
    ASSERT_EQ(bitmap.ProcessImage(step), 1);
    EXPECT_TRUE(allBytes(step.dest, RGBX(10, 20, 30, 0)));
}

TEST(CEnBitmapTest, CopiesOfAllFormsAndOfItsOwnBitmap)
{
    CEnBitmap bitmap(White);
    EXPECT_EQ(bitmap.CopyImage(static_cast<const QImage*>(nullptr)), 0);
    EXPECT_EQ(bitmap.CopyImage(QImage()), 0);
    const QImage picture = numbered(10, 7);
    ASSERT_EQ(bitmap.CopyImage(&picture), 1);
    EXPECT_EQ(bitmap.GetBitmap(), picture);

    // Its own bitmap is read before it is replaced.
    ASSERT_EQ(bitmap.CopyImage(bitmap.GetBitmap()), 1);
    EXPECT_EQ(bitmap.GetBitmap(), picture);

    ASSERT_EQ(bitmap.CopyImage(picture, 0.55f), 1);
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(5, 3)); // 5.5 and 3.85 truncated
    ASSERT_EQ(bitmap.CopyImage(picture, QSize(3, 9)), 1);
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(3, 9));
    // Nothing to stretch to: the bitmap stays.
    EXPECT_EQ(bitmap.CopyImage(picture, 0.05f), 0);
    EXPECT_EQ(bitmap.GetBitmap().size(), QSize(3, 9));
}

TEST(CEnBitmapTest, PixelsAndChannelsAreReadTopDown)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(1, 2, 3, 4));
    picture.setPixel(1, 0, qRgba(5, 6, 7, 8));
    picture.setPixel(0, 1, qRgba(9, 10, 11, 12));
    picture.setPixel(1, 1, qRgba(13, 14, 15, 16));
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CreateAlphaUsingColor(White, 15), 0); // nothing held yet
    // Loaded pictures keep their alpha; a PNG is taken as it is.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("four.png"));
    ASSERT_TRUE(picture.save(path));
    ASSERT_EQ(bitmap.LoadImage(path), 1);

    const std::vector<RGBX> bits = bitmap.GetDIBBits32();
    ASSERT_EQ(bits.size(), 4u);
    EXPECT_TRUE(bits[1].Equals(RGBX(5, 6, 7)) && bits[1].x == 8);
    EXPECT_TRUE(bits[2].Equals(RGBX(9, 10, 11)) && bits[2].x == 12);

    const struct
    {
        C32BitImageProcessor::channel which;
        quint8 first;
        quint8 last;
    } channels[] = {{C32BitImageProcessor::channel::red, 1, 13},
                    {C32BitImageProcessor::channel::green, 2, 14},
                    {C32BitImageProcessor::channel::blue, 3, 15},
                    {C32BitImageProcessor::channel::x, 4, 16}};
    for (const auto& c : channels) {
        const std::vector<RGBX> grey = bitmap.GetChannelAsRAWBits(c.which);
        ASSERT_EQ(grey.size(), 4u);
        EXPECT_TRUE(grey[0].Equals(RGBX(c.first, c.first, c.first)) && grey[0].x == 0) << int(c.which);
        EXPECT_TRUE(grey[3].Equals(RGBX(c.last, c.last, c.last)) && grey[3].x == 0) << int(c.which);
    }
    EXPECT_TRUE(bitmap.GetChannelAsRAWBits(static_cast<C32BitImageProcessor::channel>(4)).empty());
}

TEST(CEnBitmapTest, TheMaskBecomesTheAlphaOfTheResult)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(0, 0, 0));
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CopyImage(picture), 1);
    ASSERT_EQ(bitmap.CreateAlphaUsingColor(White, 15), 1);
    EXPECT_EQ(bitmap.GetBitmap().pixel(0, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(bitmap.GetBitmap().pixel(1, 0), qRgba(0, 0, 0, 255));
}

TEST(CEnBitmapTest, BitmapHeaders)
{
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CopyImage(numbered(3, 2)), 1);
    EXPECT_EQ(bitmap.IsDIB(), 1);
    QByteArray info;
    ASSERT_EQ(bitmap.PrepareBitmapInfo32(info), 2);
    ASSERT_EQ(info.size(), 40);
    const auto field32 = [](const QByteArray& bytes, int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };
    const auto field16 = [](const QByteArray& bytes, int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
    EXPECT_EQ(field32(info, 0), 40);
    EXPECT_EQ(field32(info, 4), 3);
    EXPECT_EQ(field32(info, 8), -2);
    EXPECT_EQ(field16(info, 12), 1);
    EXPECT_EQ(field16(info, 14), 32);
    EXPECT_EQ(field32(info, 20), 24);

    const QImage other = numbered(7, 5);
    EXPECT_EQ(bitmap.PrepareBitmapInfo32(info, &other), 5);
    EXPECT_EQ(field32(info, 4), 7);

    // An 8-bit bitmap carries a table of 256 colours and rows padded to 4 bytes.
    const QImage indexed = numbered(5, 3).convertToFormat(QImage::Format_Indexed8);
    const QByteArray indexedInfo = CEnBitmap::CreateBitmapInfoStruct(indexed);
    ASSERT_EQ(indexedInfo.size(), 40 + 256 * 4);
    EXPECT_EQ(field16(indexedInfo, 14), 8);
    EXPECT_EQ(field32(indexedInfo, 20), 3 * 8);
    EXPECT_EQ(field32(indexedInfo, 32), 256);
    EXPECT_TRUE(CEnBitmap::CreateBitmapInfoStruct(QImage()).isEmpty());
}

TEST(CEnBitmapTest, SaveChannelBitmapWritesTheGreyChannelFile)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    const QRgb rows[2][3] = {{qRgb(10, 20, 30), qRgb(200, 0, 0), qRgb(0, 255, 0)},
                             {qRgb(255, 255, 255), qRgb(1, 2, 3), qRgb(128, 64, 32)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, rows[y][x]);
    CEnBitmap bitmap(White);
    ASSERT_EQ(bitmap.CopyImage(picture), 1);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("red.bmp"));
    // An existing file is replaced.
    ASSERT_FALSE(writeFileBytes(dir.path(), QStringLiteral("red.bmp"), QByteArray(500, 'x')).isEmpty());
    ASSERT_EQ(bitmap.SaveChannelBitmap(C32BitImageProcessor::channel::red, path), 1);

    // The fixture: "BM", file size 78, bits at 54; header 40, 3 x -2, 1 plane, 32 bits,
    // uncompressed, image size 24; then (r, r, r, 0) per pixel, top row first.
    EXPECT_EQ(fileBytes(path), fileBytes(testDataPath(QStringLiteral("media/channel-red-3x2.bmp"))));
    EXPECT_EQ(bitmap.SaveChannelBitmap(C32BitImageProcessor::channel::red, QDir(dir.path()).filePath(QStringLiteral("no/such/folder.bmp"))), 0);
}

TEST(CEnBitmapTest, GetFileTypeLooksAtTheLastSuffixOfTheName)
{
    const struct
    {
        const char* path;
        int type;
    } cases[] = {
        {"photo.jpeg", CEnBitmap::Jpg},   {"PHOTO.JPG", CEnBitmap::Jpg},   {"a.png.bmp", CEnBitmap::Bmp},
        {".png", CEnBitmap::OtherType},   {"x.jpg/a.png", CEnBitmap::Png}, {"x.jpg\\a", CEnBitmap::OtherType},
        {"noextension", CEnBitmap::OtherType}, {"icon.Ico", CEnBitmap::Ico}, {"anim.gif", CEnBitmap::Gif},
        {"dir/.gif", CEnBitmap::OtherType}, {"a.pngx", CEnBitmap::OtherType}, {"", CEnBitmap::OtherType},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CEnBitmap::GetFileType(QString::fromUtf8(c.path)), c.type) << c.path;
}

// The fixtures hold red, green, a transparent pixel and blue on the top row, and a dark
// pixel, a transparent one, an orange one and a transparent one below.
TEST(CEnBitmapTest, IconsTakeTheBackgroundAndPngsKeepTheirAlpha)
{
    const QString png = testDataPath(QStringLiteral("media/alpha.png"));
    const QString ico = testDataPath(QStringLiteral("media/alpha.ico"));
    const struct
    {
        QString path;
        quint32 background;
        QRgb transparent; // what a transparent pixel becomes
    } cases[] = {
        {ico, White, qRgba(255, 255, 255, 255)},
        {ico, 0x001E140A, qRgba(10, 20, 30, 255)},
        {ico, CEnBitmap::NoColor, qRgba(0, 0, 0, 0)},
        {png, White, qRgba(0, 0, 0, 0)},
        {png, CEnBitmap::NoColor, qRgba(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        const QImage loaded = CEnBitmap::LoadImageFile(c.path, c.background);
        ASSERT_EQ(loaded.size(), QSize(4, 2)) << c.path.toStdString();
        EXPECT_EQ(loaded.pixel(0, 0), qRgba(255, 0, 0, 255)) << c.path.toStdString();
        EXPECT_EQ(loaded.pixel(3, 0), qRgba(0, 0, 255, 255)) << c.path.toStdString();
        EXPECT_EQ(loaded.pixel(2, 1), qRgba(200, 100, 50, 255)) << c.path.toStdString();
        EXPECT_EQ(loaded.pixel(2, 0), c.transparent) << c.path.toStdString() << std::hex << c.background;
        EXPECT_EQ(loaded.pixel(1, 1), c.transparent) << c.path.toStdString() << std::hex << c.background;
    }
    EXPECT_TRUE(CEnBitmap::LoadImageFile(testDataPath(QStringLiteral("media/channel-red-3x2.bmp")), White).size()
                == QSize(3, 2));
    EXPECT_TRUE(CEnBitmap::LoadImageFile(testDataPath(QStringLiteral("media/missing.png")), White).isNull());
    EXPECT_TRUE(CEnBitmap::LoadImageFile(testDataPath(QStringLiteral("media/make-test-pictures.py")), White).isNull());
}

TEST(CEnBitmapTest, LoadImageFillsOnlyAnEmptyObject)
{
    CEnBitmap bitmap(0x001E140A);
    ASSERT_EQ(bitmap.LoadImage(testDataPath(QStringLiteral("media/alpha.ico"))), 1);
    // No colour given: the object's background shows through.
    EXPECT_EQ(bitmap.GetBitmap().pixel(2, 0), qRgb(10, 20, 30));
    const QImage held = bitmap.GetBitmap();
    EXPECT_EQ(bitmap.LoadImage(testDataPath(QStringLiteral("media/alpha.png")), White), 0);
    EXPECT_EQ(bitmap.LoadImage(7, QStringLiteral("ICON"), QString()), 0);
    EXPECT_EQ(bitmap.GetBitmap(), held);

    CEnBitmap missing(White);
    EXPECT_EQ(missing.LoadImage(testDataPath(QStringLiteral("media/missing.ico"))), 0);
    EXPECT_TRUE(missing.GetBitmap().isNull());
}

TEST(CEnBitmapTest, PicturesFromResourcesAndMemory)
{
    // The test program carries alpha.ico as the resource ":/ICON/5" and, for a module,
    // ":/3f6d2a1c-8b7e-4c55-9a0e-2d4b6c8e1f07/ICON/5".
    const QString module = QStringLiteral("3f6d2a1c-8b7e-4c55-9a0e-2d4b6c8e1f07");
    for (const QString& from : {QString(), module}) {
        int size = 0;
        ASSERT_EQ(CEnBitmap::GetResource(QStringLiteral("5"), QStringLiteral("ICON"), from, nullptr, size), 1);
        const QByteArray expected = fileBytes(testDataPath(QStringLiteral("media/alpha.ico")));
        EXPECT_EQ(size, expected.size());
        QByteArray small(size - 1, '\0');
        int smallSize = size - 1;
        EXPECT_EQ(CEnBitmap::GetResource(QStringLiteral("5"), QStringLiteral("ICON"), from, small.data(), smallSize), 0);
        QByteArray whole(size, '\0');
        ASSERT_EQ(CEnBitmap::GetResource(QStringLiteral("5"), QStringLiteral("ICON"), from, whole.data(), size), 1);
        EXPECT_EQ(whole, expected);

        CEnBitmap bitmap(White);
        ASSERT_EQ(bitmap.LoadImage(5, QStringLiteral("ICON"), from), 1);
        EXPECT_EQ(bitmap.GetBitmap().pixel(2, 0), qRgb(255, 255, 255));
        EXPECT_EQ(bitmap.GetBitmap().pixel(0, 0), qRgb(255, 0, 0));
    }
    int size = 0;
    EXPECT_EQ(CEnBitmap::GetResource(QStringLiteral("6"), QStringLiteral("ICON"), QString(), nullptr, size), 0);
    EXPECT_TRUE(CEnBitmap::LoadImageResource(6, QStringLiteral("ICON"), QString(), White).isNull());

    // A picture read from memory outlives the caller's buffer.
    std::unique_ptr<BufferPicture> picture;
    {
        const QByteArray bytes = fileBytes(testDataPath(QStringLiteral("media/alpha.png")));
        picture = CEnBitmap::LoadFromBuffer(bytes.constData(), int(bytes.size()));
    }
    ASSERT_NE(picture, nullptr);
    const QImage drawn = CEnBitmap::ExtractBitmap(picture->Reader(), 0x001E140A);
    ASSERT_EQ(drawn.size(), QSize(4, 2));
    EXPECT_EQ(drawn.pixel(2, 0), qRgb(10, 20, 30));
    EXPECT_EQ(CEnBitmap::LoadFromBuffer("not a picture", 13), nullptr);
    EXPECT_EQ(CEnBitmap::LoadFromBuffer(nullptr, 4), nullptr);
    EXPECT_TRUE(CEnBitmap::ExtractBitmap(nullptr, White).isNull());
}

} // namespace
