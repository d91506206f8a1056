#pragma once

#include "reports/workbooks/ReqMatrix.h"

#include <QString>

#include <utility>
#include <vector>

namespace LayoutMatrixSpace {

class CLayoutTypedElement;
class elementAddInfo;

// What the inputs and outputs sheets of a PLC or a safety relay share: the device block, the
// title and the two header rows of the table, the cells that name an element, the frame of the
// table and the progress. From the first cell (r, c): the device block at r, the title at
// r + 4, the header rows at r + 5 and r + 6, the elements from r + 7. It works on a copy of the
// workbook writer's document, flags and formats, which stay the workbook's.
class DeviceSheet : protected ReqMatrix
{
public:
    // The label and the value of each row of the device block.
    using DeviceRows = std::vector<std::pair<QString, QString>>;

    DeviceSheet(const ReqMatrix& writer, XlsWorksheet& sheet, const ColorMap& colorMap, int col0, int row0);

    // A text of the matrix sheets in the user's language.
    static QString Text(const char* key, const QString& english, const char* section = "RODEDEZAV_UI");
    // The rows naming a PLC, or a safety relay.
    static DeviceRows PLCRows(const CLayoutPLC& plc);
    static DeviceRows RelayRows(const CLayoutSafetyRelay& relay);

protected:
    // From the first cell, labels in the first column on a grey fill, every cell framed medium.
    void WriteDeviceBlock(const DeviceRows& rows);
    int TitleRow() const { return m_row0 + 4; }
    int Header1() const { return m_row0 + 5; }
    int Header2() const { return m_row0 + 6; }
    // The title over the columns from first to last, framed medium.
    void WriteTitle(int first, int last, const QString& text);
    // A header over both header rows; a width of 0 keeps the default width. A separator
    // column gets a medium line down its right side from the frame.
    void HeaderOver(int column, const QString& text, bool rotated, int width, bool separator);
    // A heading in the first header row over the columns from first to last.
    void GroupHeader(int first, int last, const QString& text);
    // A header in the second row, under its group.
    void SubHeader(int column, const QString& text, bool rotated, int width, bool separator);
    // Under the device's parameters of the map from the column, one column each, the group
    // heading "HARDWARE CONFIGURATION" and the parameter names; the number of columns.
    int ParameterHeaders(int column, const CParamData* device, CParamData::enumParamMap map);
    // The headers over the columns that name an element, from the first: code, user code,
    // zone and the description, a separator.
    void ElementHeaders(const char* descriptionKey, const QString& descriptionEnglish);
    // "DRAWING PAGES" over the automatism and the electrical page from the first column.
    void DrawingPagesHeaders(int first);
    // The six validation columns from the first, under their "VALIDATION" title: drawing,
    // software and a third validation, tests, comments and other comments.
    void ValidationHeaders(int first, const char* thirdKey, const QString& thirdEnglish, int otherCommentsWidth);
    // Both header rows 64 points high.
    void SetHeaderHeights();

    // The cells that name the element, from the first column: code, user code, zone,
    // description, product reference.
    void WriteElementCells(int row, const CLayoutTypedElement& element);
    // The element's validation marks, the third given, its tests and its comments from the first
    // validation column.
    void WriteValidationCells(int row, int first, const CLayoutTypedElement& element, int thirdValidated);
    // The element's code on the colour of its type (white for a type without one), in the
    // header format: "container.element" inside a container, else the id of four digits.
    void WriteCodeCell(int row, int column, const CLayoutTypedElement& element);
    static QString ValidationMark(int validated);
    // The numbers of the element's tests, "1,2,5"; empty without tests.
    static QString TestNumbers(const CLayoutTypedElement& element);
    // The values of the device's parameters of the map in the element's row from the column;
    // values that do not match the parameters in number leave the cells empty and framed.
    void WriteParameterCells(int row, int column, const CParamData& device, const PLCCfgParams& values,
                             CParamData::enumParamMap map);
    // Medium lines round the table from the title row to its last row and column, then down
    // the right side of every separator column.
    void WriteFrame(int lastRow, int lastColumn);
    // The main frame's progress after done of count entries.
    void SetProgress(int done, int count) const;

    XlsWorksheet& m_sheet;
    const ColorMap& m_colorMap;
    const int m_col0;
    const int m_row0;

private:
    void writeHeader(int row, int column, const QString& text, bool rotated);
    void finishColumn(int column, int width, bool separator);

    std::vector<int> m_separators;
};

} // namespace LayoutMatrixSpace
