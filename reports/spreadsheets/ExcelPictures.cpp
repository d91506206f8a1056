#include "reports/spreadsheets/ExcelPictures.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "serialization/CPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// The picture's PNG bytes; empty without a picture or an image.
QByteArray picturePng(const CPicture* picture)
{
    return picture && picture->GetHandle() ? picture->ToPng() : QByteArray();
}

} // namespace

QSize PngPixelSize(const QByteArray& png)
{
    if (!png.startsWith("\x89PNG\r\n\x1A\n"))
        return {};
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    return reader.canRead() ? reader.size() : QSize();
}

PicturePlacement FitPictureInRange(int rows, double rowHeight, double rangeWidth)
{
    constexpr double inset = 1.5;
    return {rangeWidth - 4.0, rows * rowHeight - 1.2, inset, inset};
}

int ExcelAddPicture(const QByteArray& png, CExcelWs& sheet, const CExcelRange& range,
                    const PicturePlacement& placement)
{
    // A picture of no size could not be seen nor picked in the sheet.
    if (PngPixelSize(png).isEmpty() || placement.width <= 0.0 || placement.height <= 0.0)
        return 0;
    const QRect& area = range.Area();
    sheet.PlacePicture({area.top(), area.left(), png, placement.left, placement.top,
                        QSizeF(placement.width, placement.height)});
    return 1;
}

int ExcelInsertPictureInRange(CExcelWs& sheet, const CExcelRange& range, const CPicture* picture,
                              const QString& /*name*/)
{
    const QByteArray png = picturePng(picture);
    if (png.isEmpty())
        return 0;
    const QRect& area = range.Area();
    double height = 0.0;
    for (int row = area.top(); row <= area.bottom(); ++row)
        height += sheet.RowHeight(row);
    double width = 0.0;
    for (int column = area.left(); column <= area.right(); ++column)
        width += sheet.ColumnWidthPoints(column);
    // Rows of different heights are taken at their mean, so the picture fills them all.
    return ExcelAddPicture(png, sheet, range, FitPictureInRange(area.height(), height / area.height(), width));
}

int ExcelInsertPictureInCell(CExcelWs& sheet, const CExcelRange& cell, const CPicture* picture,
                             const QString& /*name*/, float width, float height, float columnWidth, float top,
                             float left)
{
    if (!picture || !picture->GetHandle())
        return 0;
    ExcelSetColumnWidth(cell, int(columnWidth));
    const QRect& area = cell.Area();
    for (int row = area.top(); row <= area.bottom(); ++row)
        sheet.SetRowHeight(row, double(height) + double(top));
    const QByteArray png = picture->ToPng();
    if (png.isEmpty())
        return 0;
    return ExcelAddPicture(png, sheet, cell, {double(width), double(height), double(top), double(left)});
}

void ExcelSetColumnWidth(const CExcelRange& range, int width)
{
    range.SetColumnWidth(double(width));
}
