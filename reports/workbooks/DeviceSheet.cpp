#include "reports/workbooks/DeviceSheet.h"
#include "reports/workbooks/MatrixElementTexts.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/elementAddInfo.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/workbooks/MatrixSheetTable.h"

namespace LayoutMatrixSpace {

DeviceSheet::DeviceSheet(const ReqMatrix& writer, XlsWorksheet& sheet, const ColorMap& colorMap, int col0, int row0)
    : ReqMatrix(writer), m_sheet(sheet), m_colorMap(colorMap), m_col0(col0), m_row0(row0)
{
}

QString DeviceSheet::Text(const char* key, const QString& english, const char* section)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), english);
}


DeviceSheet::DeviceRows DeviceSheet::PLCRows(const CLayoutPLC& plc)
{
    const auto milliseconds = [](quint32 value) { return QStringLiteral("%1 ms").arg(value); };
    return {{Text("XLS_PLC", QStringLiteral("PLC:")), plc.GetDescription()},
            {Text("LABEL_MSCT", QStringLiteral("Max Scan Cycle Time:")), milliseconds(plc.GetMSCT())},
            {Text("LABEL_CALLTIME", QStringLiteral("Call Time:")), milliseconds(plc.GetCallTime())}};
}

DeviceSheet::DeviceRows DeviceSheet::RelayRows(const CLayoutSafetyRelay& relay)
{
    return {{Text("XLS_RELAY", QStringLiteral("Safety Relay:")), MatrixElementTexts::Description(relay)}};
}

void DeviceSheet::WriteDeviceBlock(const DeviceRows& rows)
{
    int row = m_row0;
    for (const auto& [label, value] : rows) {
        m_sheet.Label(row, m_col0, label, m_xfBoldLeftNoBorder);
        m_sheet.Label(row, m_col0 + 1, value, m_xfBoldLeftNoBorder);
        ++row;
    }
    if (rows.empty())
        return;
    const XlsRange block = m_sheet.RangeGroup(m_row0, m_col0, row - 1, m_col0 + 1);
    AddRangeBorders(&block, Xls::BorderMedium);
    const XlsRange labels = m_sheet.RangeGroup(m_row0, m_col0, row - 1, m_col0);
    labels.SetFillStyle(Xls::FillSolid);
    labels.SetFillColor(Xls::ColorGrey25);
}

void DeviceSheet::WriteTitle(int first, int last, const QString& text)
{
    m_sheet.Label(TitleRow(), first, text, m_xfHeaderCenter);
    m_sheet.Merge(TitleRow(), first, TitleRow(), last);
    const XlsRange area = m_sheet.RangeGroup(TitleRow(), first, TitleRow(), last);
    AddRangeBorders(&area, Xls::BorderMedium);
}

void DeviceSheet::HeaderOver(int column, const QString& text, bool rotated, int width, bool separator)
{
    writeHeader(Header1(), column, text, rotated);
    m_sheet.Merge(Header1(), column, Header2(), column);
    const XlsRange area = m_sheet.RangeGroup(Header1(), column, Header2(), column);
    AddRangeBorders(&area, Xls::BorderThin);
    finishColumn(column, width, separator);
}

void DeviceSheet::GroupHeader(int first, int last, const QString& text)
{
    writeHeader(Header1(), first, text, false);
    m_sheet.Merge(Header1(), first, Header1(), last);
    const XlsRange area = m_sheet.RangeGroup(Header1(), first, Header1(), last);
    AddRangeBorders(&area, Xls::BorderThin);
}

void DeviceSheet::SubHeader(int column, const QString& text, bool rotated, int width, bool separator)
{
    writeHeader(Header2(), column, text, rotated);
    finishColumn(column, width, separator);
}

int DeviceSheet::ParameterHeaders(int column, const CParamData* device, CParamData::enumParamMap map)
{
    const int count = device ? device->GetNumOfParams(map) : 0;
    if (count == 0)
        return 0;
    GroupHeader(column, column + count - 1, Text("XLS_HARDCFG", QStringLiteral("HARDWARE CONFIGURATION")));
    CParamData::ParamMap names;
    device->GetParamMap(map, names);
    int next = column;
    for (const auto& entry : names) {
        SubHeader(next, entry.second, true, 0, next == column + count - 1);
        ++next;
    }
    return count;
}

void DeviceSheet::ElementHeaders(const char* descriptionKey, const QString& descriptionEnglish)
{
    HeaderOver(m_col0, Text("XLS_CODE", QStringLiteral("Code")), true, 0, false);
    HeaderOver(m_col0 + 1, Text("XLS_USERCODE", QStringLiteral("USER CODE")), true, 0, false);
    HeaderOver(m_col0 + 2, Text("XLS_ZONE", QStringLiteral("ZONE")), true, 0, false);
    HeaderOver(m_col0 + 3, Text(descriptionKey, descriptionEnglish), true, 0, true);
}

void DeviceSheet::DrawingPagesHeaders(int first)
{
    GroupHeader(first, first + 1, Text("XLS_DRAWPAGES", QStringLiteral("DRAWING PAGES")));
    SubHeader(first, Text("XLS_AUTOMATISM", QStringLiteral("AUTOMATISM")), true, 2048, false);
    SubHeader(first + 1, Text("XLS_ELECTRICAL", QStringLiteral("ELECTRICAL")), true, 2048, true);
}

void DeviceSheet::ValidationHeaders(int first, const char* thirdKey, const QString& thirdEnglish,
                                    int otherCommentsWidth)
{
    WriteTitle(first, first + 5, Text("XLS_VALIDATION", QStringLiteral("VALIDATION")));
    HeaderOver(first, Text("XLS_DRAWVAL", QStringLiteral("DRAWING VALIDATION")), true, 1024, true);
    HeaderOver(first + 1, Text("XLS_SOFTVAL", QStringLiteral("SOFTWARE VALIDATION")), true, 1024, true);
    HeaderOver(first + 2, Text(thirdKey, thirdEnglish), true, 1024, true);
    GroupHeader(first + 3, first + 4, Text("XLS_TESTSVAL", QStringLiteral("TESTS VALIDATION")));
    SubHeader(first + 3, Text("XLS_TESTS", QStringLiteral("TESTS")), true, 2048, false);
    SubHeader(first + 4, Text("XLS_COMMENTS", QStringLiteral("COMMENTS")), false, 6144, true);
    HeaderOver(first + 5, Text("XLS_OCOMMENTS", QStringLiteral("OTHER COMMENTS")), false, otherCommentsWidth, true);
}

void DeviceSheet::SetHeaderHeights()
{
    m_sheet.SetRowHeight(Header1(), 1280);
    m_sheet.SetRowHeight(Header2(), 1280);
}

void DeviceSheet::writeHeader(int row, int column, const QString& text, bool rotated)
{
    const XlsCell cell = m_sheet.Label(row, column, text, m_xfHeaderCenter);
    if (rotated)
        cell.SetRotation(90);
}

// The medium line under the header runs under every column.
void DeviceSheet::finishColumn(int column, int width, bool separator)
{
    m_sheet.Cell(Header2(), column).SetBorder(Xls::BorderBottom, Xls::BorderMedium);
    if (width > 0)
        m_sheet.SetColumnWidth(column, width);
    if (separator)
        m_separators.push_back(column);
}

void DeviceSheet::WriteElementCells(int row, const CLayoutTypedElement& element)
{
    WriteCodeCell(row, m_col0, element);
    m_sheet.Label(row, m_col0 + 1, element.GetUserCode(), m_xfCenter);
    m_sheet.Label(row, m_col0 + 2, MatrixElementTexts::AccessPoint(m_pDoc, element.GetAccessPointId()), m_xfCenter);
    m_sheet.Label(row, m_col0 + 3, MatrixElementTexts::Description(element), m_xfCenter);
    m_sheet.Label(row, m_col0 + 4, element.GetProductRef(), m_xfCenter);
}

void DeviceSheet::WriteValidationCells(int row, int first, const CLayoutTypedElement& element, int thirdValidated)
{
    m_sheet.Label(row, first, ValidationMark(element.GetDrawingValidation()), m_xfCenter);
    m_sheet.Label(row, first + 1, ValidationMark(element.GetSoftValidation()), m_xfCenter);
    m_sheet.Label(row, first + 2, ValidationMark(thirdValidated), m_xfCenter);
    m_sheet.Label(row, first + 3, TestNumbers(element), m_xfCenter);
    m_sheet.Label(row, first + 4, element.GetTestValComment(), m_xfSmallCenter);
    m_sheet.Label(row, first + 5, element.GetTestOtherComment(), m_xfSmallCenter);
}

void DeviceSheet::WriteCodeCell(int row, int column, const CLayoutTypedElement& element)
{
    QString code;
    if (const CLayoutContainer* container = element.GetContainer())
        container->GetSubTagId(element.GetId(), code);
    else
        element.GetTagId(code, 0);
    m_sheet.Label(row, column, code, m_xfHeaderCenter)
        .SetFillColor(MatrixSheetTable::PaletteIndexOf(m_colorMap, element.GetType()));
}


QString DeviceSheet::ValidationMark(int validated)
{
    return validated ? QStringLiteral("OK") : QStringLiteral("-");
}


QString DeviceSheet::TestNumbers(const CLayoutTypedElement& element)
{
    QStringList numbers;
    for (const auto& test : element.GetValidationParams())
        numbers << QString::number(test->GetTestNum());
    return numbers.join(QLatin1Char(','));
}

void DeviceSheet::WriteParameterCells(int row, int column, const CParamData& device, const PLCCfgParams& values,
                                      CParamData::enumParamMap map)
{
    const int count = device.GetNumOfParams(map);
    if (values.GetCount() == count) {
        EmitPLCAddressCells(row, column, &m_sheet, &device, &values, map, m_xfCenter);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const XlsCell cell = m_sheet.Cell(row, column + i);
        AddCellBorders(&cell, Xls::BorderThin);
    }
}

void DeviceSheet::WriteFrame(int lastRow, int lastColumn)
{
    const int top = TitleRow();
    m_sheet.RangeGroup(top, m_col0, lastRow, m_col0).SetBorder(Xls::BorderLeft, Xls::BorderMedium);
    m_sheet.RangeGroup(lastRow, m_col0, lastRow, lastColumn).SetBorder(Xls::BorderBottom, Xls::BorderMedium);
    m_sheet.RangeGroup(top, lastColumn, lastRow, lastColumn).SetBorder(Xls::BorderRight, Xls::BorderMedium);
    m_sheet.RangeGroup(top, m_col0, top, lastColumn).SetBorder(Xls::BorderTop, Xls::BorderMedium);
    for (int column : m_separators)
        m_sheet.RangeGroup(top, column, lastRow, column).SetBorder(Xls::BorderRight, Xls::BorderMedium);
}

void DeviceSheet::SetProgress(int done, int count) const
{
    if (IDocumentFrame* frame = m_pDoc ? m_pDoc->GetFrame() : nullptr)
        frame->SetProgressBar(count > 0 ? int(float(done) * 100.0f / float(count)) : 0);
}

} // namespace LayoutMatrixSpace
