// Pictures: enhanced metafiles and placeable Windows metafiles, read as picture files and as
// the metafiles of layout objects, and drawn; the archive form of pictures, read and drawn; and
// the PNG records of layout elements' pictures.
#include "ArchiveReading.h"
#include "FuzzReader.h"

#include "MetafileBytes.h"
#include "PictureSamples.h"

#include "ArchiveBytes.h"

#include "layout/drawing/CElementImage.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include <QPainter>

namespace {

// Large enough to draw every record of the seeds, small enough to draw thousands of inputs.
constexpr QSize MetafileCanvasSize(192, 96);
constexpr qint32 MetafileRed = 0x0000FF;
// Fits the picture into the frame keeping its aspect ratio.
constexpr int FitAlignment = 11;

// Shapes, a clip and a path, a wide pen, a bitmap and text.
QByteArray enhancedMetafileSeed()
{
    QByteArray font = metafileWords({4, -24, 0, 0, 0, 700, 0, 0});
    font.append(64, '\0');
    const EmfBuilder shapes = redBrushEmf()
                                  .add(EmfPolygon16, metafileWords({0, 0, 96, 48, 3}) + metafileShorts({0, 0, 96, 0, 0, 48}))
                                  .add(EmfEllipse, {10, 4, 86, 44})
                                  .add(EmfRoundRect, {10, 4, 86, 44, 40, 20})
                                  .add(EmfPie, {0, 0, 96, 48, 96, 24, 48, 0})
                                  .add(EmfSaveDc, {})
                                  .add(EmfIntersectClipRect, {0, 0, 48, 48});
    return withFilledTrianglePath(shapes)
        .add(EmfRestoreDc, {-1})
        .add(EmfExtCreatePen, {3, 0, 0, 0, 0, 0x10000, 8, 0, MetafileRed, 0, 0})
        .add(EmfSelectObject, {3})
        .add(EmfPolyline, {0, 0, 96, 48, 2, 48, 0, 48, 48})
        .add(EmfStretchDiBits, stretchDiBits(dibOf(testBitmap(), 8), QRect(0, 0, 96, 48)))
        .add(EmfExtCreateFont, font)
        .add(EmfSelectObject, {4})
        .add(EmfSetBkMode, {1})
        .add(EmfExtTextOutW, extTextOutW({8, 8}, QStringLiteral("HHHH")))
        .bytes();
}

// A window, shapes, a pen, a bitmap and text on the placeable box of one inch by half an inch.
QByteArray windowsMetafileSeed()
{
    const QByteArray font = metafileShorts({-240, 0, 0, 0, 700}) + QByteArray(8, '\0');
    const QByteArray blit =
        metafileWords({0xCC0020}) + metafileShorts({3, 4, 0, 0, 720, 1440, 0, 0}) + dibOf(testBitmap(), 24).packed();
    return redBrushWmf()
        .add(WmfSetWindowOrg, {0, 0})
        .add(WmfSetWindowExt, {720, 1440})
        .add(WmfPolygon, {3, 0, 0, 1440, 0, 0, 720})
        .add(WmfPolyPolygon, {2, 4, 4, 0, 0, 720, 0, 720, 720, 0, 720, 180, 180, 540, 180, 540, 540, 180, 540})
        .add(WmfEllipse, {648, 1296, 72, 144})
        .add(WmfDibStretchBlt, blit)
        .add(WmfCreateFont, font)
        .add(WmfSelectObject, {2})
        .add(WmfSetBkMode, {1})
        .add(WmfTextOut, metafileShorts({4}) + "HHHH" + metafileShorts({80, 80}))
        .add(WmfCreatePen, metafileShorts({0, 60, 0}) + metafileWords({MetafileRed}))
        .add(WmfSelectObject, {3})
        .add(WmfPolyline, {2, 0, 360, 1440, 360})
        .bytes();
}

bool readMetafile(const QString& path)
{
    QImage canvas(MetafileCanvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    CPicture picture;
    const bool pictureDrawn = picture.Load(path) == 1 && !picture.GetImageSize(&painter).isNull()
        && picture.Render(&painter, canvas.rect()) == 1;
    CMetaFile metafile;
    const bool metafileDrawn = metafile.Load(path) == 1 && metafile.DrawAligned(&painter, canvas.rect(), FitAlignment) == 1;
    return pictureDrawn && metafileDrawn;
}

// The archive form of a bitmap, of both metafiles and of an icon.
std::vector<QByteArray> pictureSeeds()
{
    // Qt's icon writer leaves the padding of narrower mask rows unset: 32 pixels need none.
    QByteArray ico;
    SaveImageToBytes(testBitmap(32, 32), ico, "ICO");
    std::vector<QByteArray> seeds;
    for (const QByteArray& file : {enhancedMetafileSeed(), windowsMetafileSeed(), ico}) {
        CPicture picture(reinterpret_cast<const unsigned char*>(file.constData()), unsigned(file.size()));
        seeds.push_back(storedBytes([&](CArchive& ar) { picture.Serialize(ar); }));
    }
    CPicture bitmap(testBitmap());
    seeds.push_back(storedBytes([&](CArchive& ar) { bitmap.Serialize(ar); }));
    return seeds;
}

bool readPicture(const QString& path)
{
    return ReadArchiveFile(path, [](CArchive& ar) {
        CPicture picture;
        picture.Serialize(ar);
        QImage canvas(MetafileCanvasSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        picture.Render(&painter, canvas.rect());
    });
}

// An element's own picture behind the version word that embedded solutions ask for.
QByteArray elementPictureSeed()
{
    LayoutMatrixSpace::CElementImage image;
    image.SetImage(testBitmap(16, 8));
    return storedBytes([&](CArchive& ar) { image.Serialize(ar, 1); });
}

bool readElementPicture(const QString& path)
{
    return ReadArchiveFile(path, [](CArchive& ar) {
        LayoutMatrixSpace::CElementImage image;
        image.Serialize(ar, 1);
    });
}

} // namespace

void AddMetafileReaders(std::vector<FuzzReader>& readers)
{
    readers.push_back({QStringLiteral("metafile"), false,
                       [] { return std::vector<QByteArray>{enhancedMetafileSeed(), windowsMetafileSeed()}; },
                       readMetafile});
    readers.push_back({QStringLiteral("picture"), false, pictureSeeds, readPicture});
    readers.push_back({QStringLiteral("element-picture"), false,
                       [] { return std::vector<QByteArray>{elementPictureSeed()}; }, readElementPicture});
}
