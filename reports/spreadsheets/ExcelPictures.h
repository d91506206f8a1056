#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class CExcelRange;
class CExcelWs;
class CPicture;

// Where a picture goes in points: its size and its offsets from the top left corner of the
// cell or range it is placed on.
struct PicturePlacement
{
    double width = 0.0;
    double height = 0.0;
    double top = 0.0;
    double left = 0.0;
};

// The size in pixels of a PNG picture; empty for bytes that are not one.
QSize PngPixelSize(const QByteArray& png);

// A picture fitted into a range of rows of one height and of a width (points): 1.5 points in
// from the top and the left, 4 points narrower than the range and 1.2 points lower than its rows.
PicturePlacement FitPictureInRange(int rows, double rowHeight, double rangeWidth);

// Places the PNG picture on the range's top left cell, at the placement's size and offsets,
// moving and sizing with the cells. 1 when placed, 0 for a picture that is not a PNG.
int ExcelAddPicture(const QByteArray& png, CExcelWs& sheet, const CExcelRange& range,
                    const PicturePlacement& placement);
// The picture fitted into the range (FitPictureInRange over the range's rows and width).
// 0, placing nothing, without a picture or an image.
int ExcelInsertPictureInRange(CExcelWs& sheet, const CExcelRange& range, const CPicture* picture,
                              const QString& name);
// The picture at a fixed size on the cell, whose column becomes columnWidth characters wide
// (cut to a whole number) and whose row height + top points high. 0 without a picture or an
// image; the column and the row are set before the picture is placed.
int ExcelInsertPictureInCell(CExcelWs& sheet, const CExcelRange& cell, const CPicture* picture, const QString& name,
                             float width, float height, float columnWidth, float top, float left);
// Every column the range touches becomes that many characters wide.
void ExcelSetColumnWidth(const CExcelRange& range, int width);
