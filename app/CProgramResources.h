#pragma once

#include <QImage>
#include <QSize>

// The pictures built into the program itself, addressed by resource number as the program's
// resource module gave them: interface bitmaps, grid and drive pictures, and icons. A picture is
// drawn from its resource once for each size and kept: the same bitmaps are asked for by many
// views, and from the start-up's worker threads too.
class CProgramResources
{
public:
    // How a picture is prepared as it loads.
    enum LoadFlags : unsigned {
        LoadDefault = 0,
        // The colour of the top-left pixel becomes transparent.
        LoadTransparent = 0x20,
        // The three greys of the 3-D look become the palette's face, shadow and light colours.
        LoadMap3DColors = 0x1000,
    };

    // A null picture when the program has no such resource.
    static QImage LoadBitmap(int id, const QSize& size, unsigned flags = LoadDefault);
    static QImage LoadIcon(int id, const QSize& size, unsigned flags = LoadDefault);
    // Read afresh and not kept, in the format the resource holds (an opaque picture stays
    // opaque): for a picture that is shown once.
    static QImage ReadBitmap(int id, const QSize& size);

    // The colour of the top-left pixel made transparent, as pictures drawn on a background
    // colour expect.
    static QImage CornerTransparent(const QImage& picture);
    static QImage Map3DColors(const QImage& picture);

private:
    static QImage load(const QString& type, int id, const QSize& size, unsigned flags);
    // The resource at the size as its reader gives it; null when there is none or it cannot be read.
    static QImage read(const QString& type, int id, const QSize& size);
    // The resource as drawn at the size, before any flag; null when there is none.
    static QImage decoded(const QString& type, int id, const QSize& size);
};
