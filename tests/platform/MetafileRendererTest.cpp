#include "platform/MetafileRenderer.h"

#include "MetafileBytes.h"
#include "TraceRecorder.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <bit>
#include <cmath>
#include <functional>

namespace {

constexpr qint32 RedRef = 0x0000FF;
const QColor Red(Qt::red), White(Qt::white);

qint32 floatWord(float value)
{
    return std::bit_cast<qint32>(value);
}

// 96 x 48 device pixels on a 96 dpi reference device: one per pixel of a 96 x 48 image.
EmfBuilder emfCanvas()
{
    return EmfBuilder(corners(0, 0, 95, 47), corners(0, 0, 2540, 1270));
}

// A 2 x 2 picture: red, green over blue, white.
QImage quadrants()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Red);
    picture.setPixelColor(1, 0, Qt::green);
    picture.setPixelColor(0, 1, Qt::blue);
    picture.setPixelColor(1, 1, White);
    return picture;
}

QImage rendered(const QByteArray& bytes, bool* complete, QSize size = {96, 48})
{
    return MetafileRenderer(bytes).toImage(size, complete);
}

struct Probe
{
    QPoint at;
    QColor colour;
};

void expectPixels(const QImage& image, std::initializer_list<Probe> probes)
{
    for (const Probe& probe : probes)
        EXPECT_EQ(image.pixelColor(probe.at), probe.colour) << probe.at.x() << "," << probe.at.y();
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

struct DrawingCase
{
    const char* label;
    QByteArray bytes;
    std::vector<Probe> probes;
};

void expectDrawings(const std::vector<DrawingCase>& cases)
{
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.label);
        bool complete = false;
        const QImage image = rendered(c.bytes, &complete);
        EXPECT_TRUE(complete);
        for (const Probe& probe : c.probes)
            expectPixels(image, {probe});
    }
}

} // namespace

TEST(MetafileRenderer, FrameFillsTheTargetRectangle)
{
    const QByteArray emf = redBrushEmf().add(EmfRectangle, {10, 10, 50, 30}).bytes();
    bool complete = false;
    expectPixels(rendered(emf, &complete), {{{30, 20}, Red}, {{5, 5}, White}, {{60, 20}, White}, {{30, 35}, White}});
    EXPECT_TRUE(complete);
    expectPixels(rendered(emf, &complete, {192, 96}), {{{70, 50}, Red}, {{110, 50}, White}, {{70, 70}, White}});

    QImage canvas(192, 48, QImage::Format_RGB32);
    canvas.fill(White);
    {
        QPainter painter(&canvas);
        EXPECT_TRUE(MetafileRenderer(emf).render(painter, QRectF(96, 0, 96, 48)));
    }
    expectPixels(canvas, {{{126, 20}, Red}, {{30, 20}, White}});
}

TEST(MetafileRenderer, MappingModesAndTransformsPlaceTheDrawing)
{
    const auto mapped = [](const std::vector<std::pair<qint32, QByteArray>>& records, const QRect& box) {
        EmfBuilder emf = redBrushEmf();
        for (const auto& [type, parameters] : records)
            emf.add(type, parameters);
        return emf.add(EmfRectangle, {box.left(), box.top(), box.right(), box.bottom()}).bytes();
    };
    const auto w = [](std::initializer_list<qint32> words) { return metafileWords(words); };
    const std::vector<DrawingCase> cases = {
        {"anisotropic",
         mapped({{EmfSetMapMode, w({8})}, {EmfSetWindowExt, w({1000, 1000})}, {EmfSetViewportExt, w({96, 48})}},
                corners(0, 0, 500, 500)),
         {{{40, 20}, Red}, {{56, 20}, White}, {{40, 28}, White}}},
        {"isotropic keeps the aspect",
         mapped({{EmfSetMapMode, w({7})}, {EmfSetWindowExt, w({1000, 1000})}, {EmfSetViewportExt, w({96, 48})}},
                corners(0, 0, 500, 500)),
         {{{20, 20}, Red}, {{30, 10}, White}}},
        {"origins",
         mapped({{EmfSetMapMode, w({8})}, {EmfSetWindowOrg, w({100, 100})}, {EmfSetWindowExt, w({100, 100})},
                 {EmfSetViewportOrg, w({48, 0})}, {EmfSetViewportExt, w({48, 48})}},
                corners(100, 100, 150, 150)),
         {{{60, 10}, Red}, {{40, 10}, White}, {{60, 30}, White}}},
        {"0.1 mm, y up", mapped({{EmfSetMapMode, w({2})}}, corners(0, 0, 127, -127)),
         {{{40, 40}, Red}, {{56, 10}, White}}},
        {"world transform",
         mapped({{EmfSetWorldTransform, w({floatWord(1), 0, 0, floatWord(1), floatWord(48), 0})}},
                corners(0, 0, 20, 20)),
         {{{58, 10}, Red}, {{10, 10}, White}}},
    };
    expectDrawings(cases);
}

TEST(MetafileRenderer, ShapesAndPathsFillTheirOutlines)
{
    const QByteArray triangle16 = metafileWords({0, 0, 96, 48, 3}) + metafileShorts({0, 0, 96, 0, 0, 48});
    const QByteArray squares = metafileWords({0, 0, 48, 48, 2, 8, 4, 4})
        + metafileShorts({0, 0, 48, 0, 48, 48, 0, 48, 12, 12, 36, 12, 36, 36, 12, 36});
    const std::vector<DrawingCase> cases = {
        {"polygon", redBrushEmf().add(EmfPolygon, {0, 0, 96, 48, 3, 0, 0, 96, 0, 0, 48}).bytes(),
         {{{10, 10}, Red}, {{90, 40}, White}}},
        {"polygon, 16 bits", redBrushEmf().add(EmfPolygon16, triangle16).bytes(), {{{10, 10}, Red}, {{90, 40}, White}}},
        {"alternate fill leaves the hole", redBrushEmf().add(EmfPolyPolygon16, squares).bytes(),
         {{{4, 4}, Red}, {{24, 24}, White}}},
        {"winding fill fills it", redBrushEmf().add(EmfSetPolyFillMode, {2}).add(EmfPolyPolygon16, squares).bytes(),
         {{{4, 4}, Red}, {{24, 24}, Red}}},
        {"ellipse", redBrushEmf().add(EmfEllipse, {10, 4, 86, 44}).bytes(), {{{48, 24}, Red}, {{12, 6}, White}}},
        {"rounded rectangle", redBrushEmf().add(EmfRoundRect, {10, 4, 86, 44, 40, 20}).bytes(),
         {{{48, 24}, Red}, {{11, 5}, White}, {{30, 24}, Red}}},
        {"pie, counter-clockwise", redBrushEmf().add(EmfPie, {0, 0, 96, 48, 96, 24, 48, 0}).bytes(),
         {{{60, 15}, Red}, {{80, 12}, Red}, {{30, 30}, White}, {{30, 10}, White}}},
        {"chord", redBrushEmf().add(EmfChord, {0, 0, 96, 48, 96, 24, 48, 0}).bytes(),
         {{{80, 12}, Red}, {{60, 15}, White}}},
        {"path", withFilledTrianglePath(redBrushEmf()).bytes(), {{{10, 10}, Red}, {{90, 40}, White}}},
        {"pen six units wide",
         emfCanvas()
             .add(EmfCreatePen, {2, 0, 6, 0, RedRef})
             .add(EmfSelectObject, {2})
             .add(EmfMoveTo, {0, 24})
             .add(EmfLineTo, {96, 24})
             .bytes(),
         {{{48, 23}, Red}, {{48, 25}, Red}, {{48, 10}, White}}},
        {"geometric extended pen",
         emfCanvas()
             .add(EmfExtCreatePen, {3, 0, 0, 0, 0, 0x10000, 8, 0, RedRef, 0, 0})
             .add(EmfSelectObject, {3})
             .add(EmfPolyline, {0, 0, 96, 48, 2, 48, 0, 48, 48})
             .bytes(),
         {{{46, 20}, Red}, {{50, 20}, Red}, {{40, 20}, White}}},
    };
    expectDrawings(cases);
}

TEST(MetafileRenderer, ClipsAndSavedStates)
{
    const QByteArray region = metafileWords({48, 5, 32, 1, 1, 16, 48, 0, 96, 48, 48, 0, 96, 48});
    const std::vector<DrawingCase> cases = {
        {"clip rectangle",
         redBrushEmf().add(EmfIntersectClipRect, {0, 0, 48, 48}).add(EmfRectangle, {0, 0, 96, 48}).bytes(),
         {{{20, 20}, Red}, {{70, 20}, White}}},
        {"restored state drops the clip",
         redBrushEmf()
             .add(EmfSaveDc, {})
             .add(EmfIntersectClipRect, {0, 0, 48, 48})
             .add(EmfRestoreDc, {-1})
             .add(EmfRectangle, {0, 0, 96, 48})
             .bytes(),
         {{{20, 20}, Red}, {{70, 20}, Red}}},
        {"clip region", redBrushEmf().add(EmfExtSelectClipRgn, region).add(EmfRectangle, {0, 0, 96, 48}).bytes(),
         {{{70, 20}, Red}, {{20, 20}, White}}},
        {"restored brush",
         redBrushEmf()
             .add(EmfSaveDc, {})
             .add(EmfSelectObject, {EmfBuilder::StockObject | 5})
             .add(EmfRestoreDc, {1})
             .add(EmfRectangle, {0, 0, 96, 48})
             .bytes(),
         {{{20, 20}, Red}}},
    };
    expectDrawings(cases);
}

TEST(MetafileRenderer, BitmapsOfEachDepthAreBlitted)
{
    struct Case
    {
        int bitCount;
        bool topDown;
    };
    const Case cases[] = {{1, false}, {4, false}, {8, false}, {24, false}, {32, false}, {24, true}};
    const QImage picture = quadrants();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitCount << (c.topDown ? " top-down" : ""));
        // One bit per pixel takes two colours: the bottom row stays red and white.
        QImage source = picture;
        if (c.bitCount == 1) {
            source.setPixelColor(1, 0, White);
            source.setPixelColor(0, 1, Red);
        }
        const QByteArray emf =
            emfCanvas().add(EmfStretchDiBits, stretchDiBits(dibOf(source, c.bitCount, c.topDown), QRect(0, 0, 96, 48))).bytes();
        bool complete = false;
        const QImage image = rendered(emf, &complete);
        EXPECT_TRUE(complete);
        expectPixels(image, {{{24, 12}, source.pixelColor(0, 0)},
                             {{72, 12}, source.pixelColor(1, 0)},
                             {{24, 36}, source.pixelColor(0, 1)},
                             {{72, 36}, source.pixelColor(1, 1)}});
    }
}

TEST(MetafileRenderer, BlitsWithoutBitmapAndCompressedBitmaps)
{
    constexpr qint32 PatternCopy = 0xF00021;
    bool complete = false;
    const QByteArray pattern = metafileWords({0, 0, 0, 0, 0, 0, 48, 48, PatternCopy, 0, 0, 1, 0, 0, 1, 0, 0, 0,
                                              0xFFFFFF, 0, 0, 0, 0, 0});
    expectPixels(rendered(redBrushEmf().add(EmfBitBlt, pattern).bytes(), &complete), {{{20, 20}, Red}, {{70, 20}, White}});
    EXPECT_TRUE(complete);

    // Run-length compression is not read: the bitmap is left out with a trace line, the rest drawn.
    TraceRecorder traces;
    const DibParts compressed = dibOf(quadrants(), 8, false, 1);
    const QImage image = rendered(
        redBrushEmf().add(EmfStretchDiBits, stretchDiBits(compressed, QRect(0, 0, 96, 48))).add(EmfRectangle, {0, 0, 10, 10}).bytes(),
        &complete);
    EXPECT_TRUE(complete);
    expectPixels(image, {{{5, 5}, Red}, {{50, 30}, White}});
    EXPECT_EQ(traces.lines().filter(QStringLiteral("not drawn")).size(), 1) << traces.lines().join('|').toStdString();
}

TEST(MetafileRenderer, TextDrawsGlyphsAtItsReference)
{
    QByteArray font = metafileWords({4, -24, 0, 0, 0, 700, 0, 0});
    font.append(64, '\0');
    bool complete = false;
    const QImage image = rendered(emfCanvas()
                                      .add(EmfExtCreateFont, font)
                                      .add(EmfSelectObject, {4})
                                      .add(EmfSetBkMode, {1})
                                      .add(EmfSetTextColor, {0})
                                      .add(EmfExtTextOutW, extTextOutW({8, 8}, QStringLiteral("HHHH")))
                                      .add(EmfSetBkColor, {RedRef})
                                      .add(EmfExtTextOutW, extTextOutW({0, 0}, QString(), 2, QRect(0, 40, 96, 8)))
                                      .bytes(),
                                  &complete);
    EXPECT_TRUE(complete);
    EXPECT_GT(darkPixels(image, QRect(8, 8, 88, 28)), 40);
    EXPECT_EQ(darkPixels(image, QRect(0, 0, 96, 6)), 0);
    EXPECT_EQ(darkPixels(image, QRect(0, 0, 6, 40)), 0);
    expectPixels(image, {{{50, 44}, Red}});
}

TEST(MetafileRenderer, WindowsMetafilesMapTheirWindowOntoTheBox)
{
    const QByteArray packedDib = dibOf(quadrants(), 24).packed();
    const QByteArray blit = metafileWords({0xCC0020}) + metafileShorts({2, 2, 0, 0, 48, 96, 0, 0}) + packedDib;
    const auto plain = [](WmfBuilder wmf) { return wmf.bytes(); };
    const std::vector<DrawingCase> cases = {
        {"placeable, no window set", plain(redBrushWmf().add(WmfRectangle, {360, 720, 0, 0})),
         {{{20, 10}, Red}, {{70, 10}, White}, {{20, 35}, White}}},
        {"placeable, window set",
         plain(redBrushWmf().add(WmfSetWindowOrg, {0, 0}).add(WmfSetWindowExt, {10, 20}).add(WmfRectangle, {5, 10, 0, 0})),
         {{{20, 10}, Red}, {{70, 10}, White}}},
        {"plain, the first window is the box",
         WmfBuilder()
             .add(WmfSetWindowOrg, {0, 0})
             .add(WmfSetWindowExt, {100, 200})
             .add(WmfCreateBrush, metafileShorts({0}) + metafileWords({RedRef}) + metafileShorts({0}))
             .add(WmfSelectObject, {0})
             .add(WmfRectangle, {50, 100, 0, 0})
             .bytes(),
         {{{20, 10}, Red}, {{70, 10}, White}}},
        {"polygon", plain(redBrushWmf().add(WmfPolygon, {3, 0, 0, 1440, 0, 0, 720})), {{{10, 10}, Red}, {{90, 40}, White}}},
        {"polygon with a hole",
         plain(redBrushWmf().add(WmfPolyPolygon, {2, 4, 4, 0, 0, 720, 0, 720, 720, 0, 720, 180, 180, 540, 180, 540, 540, 180, 540})),
         {{{4, 4}, Red}, {{24, 24}, White}}},
        {"ellipse", plain(redBrushWmf().add(WmfEllipse, {648, 1296, 72, 144})), {{{48, 24}, Red}, {{12, 6}, White}}},
        {"pen", plain(WmfBuilder(corners(0, 0, 96, 48)).add(WmfCreatePen, metafileShorts({0, 6, 0}) + metafileWords({RedRef})).add(WmfSelectObject, {0}).add(WmfPolyline, {2, 0, 24, 96, 24})),
         {{{48, 24}, Red}, {{48, 10}, White}}},
        {"bitmap", plain(WmfBuilder(corners(0, 0, 96, 48)).add(WmfDibStretchBlt, blit)),
         {{{24, 12}, Red}, {{72, 12}, QColor(Qt::green)}, {{24, 36}, QColor(Qt::blue)}, {{72, 36}, White}}},
    };
    expectDrawings(cases);

    QByteArray font = metafileShorts({-24, 0, 0, 0, 700}) + QByteArray(8, '\0');
    const QByteArray text = metafileShorts({4}) + "HHHH" + metafileShorts({8, 8});
    bool complete = false;
    const QImage image = rendered(WmfBuilder(corners(0, 0, 96, 48))
                                      .add(WmfCreateFont, font)
                                      .add(WmfSelectObject, {0})
                                      .add(WmfSetBkMode, {1})
                                      .add(WmfTextOut, text)
                                      .bytes(),
                                  &complete);
    EXPECT_TRUE(complete);
    EXPECT_GT(darkPixels(image, QRect(8, 8, 88, 28)), 40);
    EXPECT_EQ(darkPixels(image, QRect(0, 0, 96, 6)), 0);
}

// Whatever a damaged file says, playing stops at the damage, reports it, and keeps what
// was drawn before: here the red left half.
TEST(MetafileRenderer, DamagedEnhancedMetafilesFailCleanly)
{
    const EmfBuilder good = redBrushEmf().add(EmfRectangle, {0, 0, 48, 48});
    const QByteArray whole = good.bytes();
    const auto with = [&](const QByteArray& record) { return EmfBuilder(good).addRaw(record).bytes(); };
    EmfBuilder deepSaves = good;
    for (int i = 0; i < 300; ++i)
        deepSaves.add(EmfSaveDc, {});
    const struct
    {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"no end record", whole.chopped(20)},
        {"cut inside a record", EmfBuilder(good).add(EmfPolygon16, metafileWords({0, 0, 9, 9, 3}) + metafileShorts({0, 0, 9, 0, 0, 9})).bytes().chopped(26)},
        {"record size 0", with(metafileWords({EmfRectangle, 0, 0, 0, 9, 9}))},
        {"record larger than the file", with(metafileWords({EmfRectangle, 4000, 0, 0, 9, 9}))},
        {"record too short for its fields", with(metafileWords({EmfRectangle, 12, 0}))},
        {"huge point count", with(metafileWords({EmfPolyline, 36, 0, 0, 0, 0, 0x7FFFFFFF, 1, 1}))},
        {"polygon counts beyond the points",
         with(metafileWords({EmfPolyPolygon16, 52, 0, 0, 0, 0, 2, 3, 3, qint32(0xFFFFFFF0), 0, 0, 0}))},
        {"huge region count", with(metafileWords({EmfExtSelectClipRgn, 64, 48, 5, 32, 1, 0x10000000, 16, 0, 0, 1, 1, 0, 0, 1, 1}))},
        {"bitmap outside the record",
         with(metafileWords({EmfStretchDiBits, 80, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0x7FFFFFF0, 40, 80, 16, 0, 0xCC0020, 9, 9}))},
        {"object number beyond any table", with(metafileWords({EmfCreateBrush, 24, 0x7FFFFFFF, 0, 0, 0}))},
        {"transform not a number",
         with(metafileWords({EmfSetWorldTransform, 32, floatWord(NAN), 0, 0, floatWord(1), 0, 0}))},
        {"saved states nested past the bound", deepSaves.bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bool complete = true;
        const QImage image = rendered(c.bytes, &complete);
        EXPECT_FALSE(complete);
        expectPixels(image, {{{20, 20}, Red}, {{70, 20}, White}});
    }
}

TEST(MetafileRenderer, DamagedWindowsMetafilesAndOtherBytesFailCleanly)
{
    const WmfBuilder good = redBrushWmf().add(WmfRectangle, {720, 720, 0, 0});
    const auto with = [&](const QByteArray& record) { return WmfBuilder(good).addRaw(record).bytes(); };
    const struct
    {
        const char* label;
        QByteArray bytes;
        bool drawsFirst;
    } cases[] = {
        {"no end record", good.bytes().chopped(6), true},
        {"record size 0", with(metafileWords({0}) + metafileShorts({qint16(WmfRectangle), 0, 0, 9, 9})), true},
        {"record larger than the file", with(metafileWords({4000}) + metafileShorts({qint16(WmfRectangle), 0, 0, 9, 9})), true},
        {"negative point count", with(metafileWords({5}) + metafileShorts({qint16(WmfPolyline), -1, 0})), true},
        {"font record shorter than its fixed fields",
         with(metafileWords({7}) + metafileShorts({qint16(WmfCreateFont), -240, 0, 0, 0})), true},
        {"polygon counts beyond the points", with(metafileWords({6}) + metafileShorts({qint16(WmfPolyPolygon), 2, 1000, 1000})), true},
        {"more objects than counted",
         WmfBuilder(corners(0, 0, 1440, 720), 1440, 1).add(WmfCreateBrush, metafileShorts({0, 0, 0, 0})).add(WmfCreateBrush, metafileShorts({0, 0, 0, 0})).bytes(),
         false},
        {"header cut short", good.bytes().left(30), false},
        {"no metafile", QByteArray(200, 'x'), false},
        {"nothing", QByteArray(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bool complete = true;
        const QImage image = rendered(c.bytes, &complete);
        EXPECT_FALSE(complete);
        expectPixels(image, {{{20, 20}, c.drawsFirst ? Red : White}, {{70, 20}, White}});
    }
    EXPECT_TRUE(MetafileRenderer(good.bytes()).toImage({MetafileRenderer::MaxImageSide + 1, 10}).isNull());
}
