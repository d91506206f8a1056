#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <map>
#include <utility>
#include <vector>

// One cell of a worksheet as the workbook file holds it.
struct XlsxCell
{
    // The shared or inline string, or the number as written; empty for a blank cell.
    QString text;
    // The cell's index into the workbook's cell formats; 0 for the default format.
    int style = 0;
    // A numeric cell (a value without a text type).
    bool number = false;
};

// The cells of a sheet by (row, column), both from 0; an empty cell is absent.
using XlsxCells = std::map<std::pair<quint32, quint32>, XlsxCell>;

// Reads the cells of sheet number sheet (from 1) of an .xlsx workbook, unpacked with minizip
// and parsed with RapidXML. Fails the calling test, giving no cells, when the workbook
// cannot be read.
XlsxCells readXlsxSheet(const QString& path, int sheet = 1);
// The cells of every sheet in tab order, the shared strings read once, so that a workbook of
// thousands of sheets is read in one pass.
std::vector<XlsxCells> readXlsxSheets(const QString& path);

// A cell format of the workbook (an entry of the cell formats in xl/styles.xml), with the
// values as the file writes them.
struct XlsxStyle
{
    QString fontName;
    QString fontSize;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;
    // The font's colour as "RRGGBB"; empty for the automatic colour.
    QString fontColor;
    // The solid fill's colour as "RRGGBB"; empty without a fill.
    QString fill;
    // Edge styles ("thin", ...); empty for none.
    QString top, bottom, left, right;
    QString horizontal, vertical;
    bool wrap = false;
    int rotation = 0;
    // The number format's code ("General", "@", "0.00", ...).
    QString numberFormat;
};

// The sheet names in tab order.
std::vector<QString> readXlsxSheetNames(const QString& path);
// The merged areas of sheet number sheet (from 1) as written, "A1:C1".
std::vector<QString> readXlsxMergedRanges(const QString& path, int sheet = 1);
// The widths the sheet number sheet (from 1) sets, by column from 0.
std::map<quint32, double> readXlsxColumnWidths(const QString& path, int sheet = 1);
// The cell formats by index, as XlsxCell::style counts them.
std::vector<XlsxStyle> readXlsxStyles(const QString& path);
// The heights in points that sheet number sheet (from 1) sets, by row from 0.
std::map<quint32, double> readXlsxRowHeights(const QString& path, int sheet = 1);
// Whether the package holds the member ("xl/media/image1.png"); fails the test when the
// workbook cannot be opened.
bool xlsxHasMember(const QString& path, const char* member);
// The bytes of the package's member; empty, failing the test, when it is missing.
QByteArray readXlsxMember(const QString& path, const char* member);
// The links of sheet number sheet (from 1) by cell (row, column from 0): the place in the
// workbook a link goes to ("'Sheet'!A5").
std::map<std::pair<quint32, quint32>, QString> readXlsxHyperlinks(const QString& path, int sheet = 1);

// A picture of a sheet's drawing, anchored with its top left corner on a cell; sizes and
// offsets in points.
struct XlsxPicture
{
    // The anchor cell, both from 0.
    quint32 row = 0;
    quint32 column = 0;
    double top = 0.0;
    double left = 0.0;
    double width = 0.0;
    double height = 0.0;
    // How the picture follows its cells: empty when it moves and sizes with them, else
    // "oneCell" (moves only) or "absolute".
    QString editAs;
};
// The pictures of sheet number sheet (from 1) in the drawing's order; none without a drawing.
std::vector<XlsxPicture> readXlsxPictures(const QString& path, int sheet = 1);
// The index (from 0) of the sheet the workbook opens on.
int readXlsxActiveSheet(const QString& path);
