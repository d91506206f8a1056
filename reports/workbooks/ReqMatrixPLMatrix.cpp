#include "reports/workbooks/ReqMatrix.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/workbooks/MatrixElementTexts.h"
#include "riskdata/CRiskZone.h"

#include <algorithm>
#include <vector>

namespace LayoutMatrixSpace {

namespace {

QString plMatrixText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(english));
}

const elementAddInfo* plMatrixOutputAddInfo(const CLayoutObject& element)
{
    return element.IsOutput() ? static_cast<const CLayoutOutputElement&>(element).GetAddInfo() : nullptr;
}

// The texts the sheet shows, fetched once per sheet.
struct PLMatrixTexts
{
    QString inputDescription = plMatrixText("RODEDEZAV_UI", "XLS_INPUTDESC", "INPUT COMPONENT DESCRIPTION");
    QString code = plMatrixText("RODEDEZAV_UI", "XLS_CODE", "CODE");
    QString userCode = plMatrixText("RODEDEZAV_UI", "XLS_USERCODE", "USER CODE");
    QString zone = plMatrixText("RODEDEZAV_UI", "XLS_ZONE", "ZONE");
    QString noZone = plMatrixText("RODEDEZAV_UI", "XLS_NOZONE", "<NOT ASSIGNED>");
    QString outputDescription = plMatrixText("RODEDEZAV_UI", "XLS_OUTPUTDESC", "OUTPUT COMPONENT DESCRIPTION");
    QString noModule = plMatrixText("RODEDEZAV_UI", "LABEL_NOTASSIGNTOIOMODULE", "Not assigned to any IO module");

    QString unassignedZone() const { return QStringLiteral("%1 %2").arg(zone, noZone); }
};

struct PLMatrixOptions
{
    std::set<long> accessPoints;
    GroupIOBy groupBy;
    bool showModuleIO;
    bool sortByAP;
    bool omitNonLinkedInputs;
    bool splitZones;
};

// One PL matrix sheet being written: the workbook writer's document and formats, and what the
// sheet keeps while it is written. Rows and columns from 0.
class PLMatrixSheet : public ReqMatrix
{
public:
    PLMatrixSheet(const ReqMatrix& writer, XlsWorksheet& sheet, const ColorMap& colorMap, PLMatrixOptions options)
        : ReqMatrix(writer), m_sheet(sheet), m_colors(colorMap), m_options(std::move(options)),
          m_groupColumn(m_options.sortByAP || m_options.groupBy == GROUP_IO_BY_MODULE ? 1 : 0),
          m_addressColumns(m_options.showModuleIO ? 2 : 0), m_firstOutputColumn(m_groupColumn + m_addressColumns + 5),
          m_lastHeaderRow(m_options.showModuleIO ? 12 : 10),
          m_userCodesFirst(CMovrekDoc::LayoutGetLabelDisplayOpt() != 0)
    {
    }

    int Write(const QString& sheetName);

private:
    // The rows of the output headers.
    enum : int { TitleRow = 5, HeaderRow = 6, GroupRow = 7, DescriptionRow = 8, CodeRow = 9, UserCodeRow = 10 };
    static constexpr int BlockColumn = 1;
    static constexpr char NoLetter = '-';

    int codeColumn() const { return m_groupColumn + 1; }
    int firstInputRow() const { return m_lastHeaderRow + 1; }
    int minimumColumn() const { return m_firstOutputColumn + m_outputCount; }
    int minimumRow() const { return firstInputRow() + m_rowsWritten; }
    bool accessPointBlocks() const { return m_options.groupBy == GROUP_IO_BY_ACCESS_POINT && m_options.sortByAP; }
    const CLayoutObjectList* links() const { return &m_pDoc->GetLayoutLinkLst(); }

    void box(int row1, int column1, int row2, int column2, Xls::BorderStyle style = Xls::BorderMedium);
    void side(int row1, int column1, int row2, int column2, Xls::BorderSide side);
    void fillByType(const XlsCell& cell, const CLayoutElement& element);

    bool gatherOutputGroups();
    void writeOutputHeaders();
    void writeOutputColumn(const CLayoutTypedElement& output, int column);
    QString groupText(const ElementsInGroup& group) const;
    void writeTitle(const QString& sheetName);
    void writeColumnHeaders();
    void writeColumnHeader(int column, const QString& text, bool grey);
    bool gatherInputGroups();
    void writeInputRows();
    // The one access point whose triggering inputs alone are listed; -1 when all are.
    long shownAccessPoint() const;
    bool isShown(const CLayoutInputElement& input) const;
    void enterAccessPointBlock(const CLayoutInputElement& input, int row);
    void closeBlock(int lastRow);
    void writeInputCells(const CLayoutInputElement& input, int row);
    char writeLetters(const CLayoutInputElement& input, int row);
    void writeLetter(const CLayoutElement& output, long functionId, int row, char& inputLetter);
    void writeOutputMinimums();
    void drawFrame();

    XlsWorksheet& m_sheet;
    const ColorMap& m_colors;
    const PLMatrixOptions m_options;
    const PLMatrixTexts m_texts;
    const int m_groupColumn;
    const int m_addressColumns;
    const int m_firstOutputColumn;
    const int m_lastHeaderRow;
    const bool m_userCodesFirst;

    ElementsInGroupList m_outputGroups;
    ElementsInGroupList m_inputGroups;
    int m_outputCount = 0;
    // An element shown in two groups takes the column of the first.
    std::map<const CLayoutObject*, int> m_outputColumns;
    // The highest PLr written in each output column.
    std::map<int, char> m_columnLetters;
    CellTexts m_cellTexts;
    std::vector<int> m_groupEnds;
    std::vector<int> m_blockEnds;
    int m_rowsWritten = 0;
    int m_blockStart = -1;
    int m_blockAccessPoint = 0;
};

void PLMatrixSheet::box(int row1, int column1, int row2, int column2, Xls::BorderStyle style)
{
    const XlsRange range = m_sheet.RangeGroup(row1, column1, row2, column2);
    AddRangeBorders(&range, style);
}

void PLMatrixSheet::side(int row1, int column1, int row2, int column2, Xls::BorderSide side)
{
    m_sheet.RangeGroup(row1, column1, row2, column2).SetBorder(side, Xls::BorderMedium);
}

void PLMatrixSheet::fillByType(const XlsCell& cell, const CLayoutElement& element)
{
    const auto colour = m_colors.find(element.GetType());
    if (colour != m_colors.end())
        cell.SetFillColor(colour->second & 0xFF);
}

int PLMatrixSheet::Write(const QString& sheetName)
{
    EmitProjectInformation(&m_sheet, XLS_PRINT_PLMATRIX, 1, m_firstOutputColumn - 1);
    if (!gatherOutputGroups()) {
        const XlsCell message = m_sheet.Label(DescriptionRow, m_firstOutputColumn,
                                              plMatrixText("RODEDEZAV_UI", "LABEL_NOOUTELONAP", ""), nullptr);
        message.SetFontHeight(640);
        return 0;
    }
    if (IDocumentFrame* frame = m_pDoc->GetFrame())
        frame->SetProgressBar(0);
    writeOutputHeaders();
    writeTitle(sheetName);
    writeColumnHeaders();
    if (!gatherInputGroups())
        return 1;
    writeInputRows();
    writeOutputMinimums();
    if (m_rowsWritten > 0)
        drawFrame();
    return 1;
}

bool PLMatrixSheet::gatherOutputGroups()
{
    if (m_options.groupBy == GROUP_IO_BY_ACCESS_POINT)
        GetOutsForZone(&m_outputGroups, m_options.accessPoints);
    else if (m_options.groupBy == GROUP_IO_BY_MODULE)
        GetOutsForModuleIO(&m_outputGroups);
    for (const ElementsInGroup& group : m_outputGroups)
        m_outputCount += int(group.elements.size());
    return m_outputCount > 0;
}

void PLMatrixSheet::writeOutputHeaders()
{
    int column = m_firstOutputColumn;
    for (const ElementsInGroup& group : m_outputGroups) {
        const int first = column;
        for (CLayoutObject* object : group.elements) {
            const auto& output = static_cast<const CLayoutTypedElement&>(*object);
            writeOutputColumn(output, column);
            m_outputColumns.emplace(object, column);
            ++column;
        }
        const int last = column - 1;
        m_sheet.Merge(GroupRow, first, GroupRow, last);
        m_sheet.Label(GroupRow, first, groupText(group), m_xfHeaderCenter);
        box(GroupRow, first, GroupRow, last);
        m_groupEnds.push_back(last);
    }
}

void PLMatrixSheet::writeOutputColumn(const CLayoutTypedElement& output, int column)
{
    m_sheet.Label(DescriptionRow, column, MatrixElementTexts::Description(output), m_xfHeaderCenter).SetRotation(90);
    fillByType(m_sheet.Label(CodeRow, column, MatrixElementTexts::OutputCode(output), m_xfHeaderCenter), output);
    const XlsCell userCode = m_sheet.Label(UserCodeRow, column, output.GetUserCode(), m_xfHeaderCenter);
    fillByType(userCode, output);
    if (!m_options.showModuleIO) {
        userCode.SetBorder(Xls::BorderBottom, Xls::BorderMedium);
        return;
    }
    // An auxiliary relay has no addresses of its own on the sheet.
    const elementAddInfo* info = plMatrixOutputAddInfo(output);
    fillByType(m_sheet.Label(UserCodeRow + 1, column, info ? info->GetIOModule() : QString(), m_xfHeaderCenter),
               output);
    const XlsCell second =
        m_sheet.Label(UserCodeRow + 2, column, info ? info->GetIOModule2() : QString(), m_xfHeaderCenter);
    fillByType(second, output);
    second.SetBorder(Xls::BorderBottom, Xls::BorderMedium);
}

QString PLMatrixSheet::groupText(const ElementsInGroup& group) const
{
    if (group.groupingKind == GROUP_IO_BY_MODULE) {
        const auto* module = static_cast<const CLayoutIOModule*>(group.groupingObject);
        if (!module)
            return m_texts.noModule;
        if (m_userCodesFirst)
            return module->GetUserCode();
        QString tag;
        module->GetTagId(tag);
        return tag;
    }
    const auto* point = static_cast<const RisksAssessmentSpace::CRiskZone*>(group.groupingObject);
    return point ? point->GetDescription() : m_texts.unassignedZone();
}

void PLMatrixSheet::writeTitle(const QString& sheetName)
{
    m_sheet.SetRowHeight(DescriptionRow, 2835);
    m_sheet.Merge(TitleRow, BlockColumn, TitleRow, minimumColumn());
    box(TitleRow, BlockColumn, TitleRow, minimumColumn());
    m_sheet.Label(TitleRow, BlockColumn, sheetName, m_xfHeaderCenter).SetFontHeight(320);
    m_sheet.SetRowHeight(TitleRow, 320);
}

void PLMatrixSheet::writeColumnHeaders()
{
    const int lastOutput = minimumColumn() - 1;
    m_sheet.Label(HeaderRow, m_firstOutputColumn, m_texts.outputDescription, m_xfHeaderCenter);
    m_sheet.Merge(HeaderRow, m_firstOutputColumn, HeaderRow, lastOutput);
    box(HeaderRow, m_firstOutputColumn, HeaderRow, lastOutput);

    const int code = codeColumn();
    writeColumnHeader(code + 3, plMatrixText("RODEDEZAV_UI", "XLS_LOCATION", "LOCATION"), false);
    writeColumnHeader(code + 1, m_userCodesFirst ? m_texts.code : m_texts.userCode, false);
    writeColumnHeader(code + 2, m_texts.inputDescription, false);
    writeColumnHeader(minimumColumn(), plMatrixText("RODEDEZAV_UI", "XLS_MINPLRINPUT", "MINIMUM PLr OF INPUT DEVICE"),
                      false);
    writeColumnHeader(code, m_userCodesFirst ? m_texts.userCode : m_texts.code, true);
    if (accessPointBlocks())
        writeColumnHeader(
            BlockColumn, MatrixElementTexts::UpperCase(plMatrixText("REPORT_MSG", "ZONE_LABEL", "ACCESS POINT")), true);
    else if (m_options.groupBy == GROUP_IO_BY_MODULE)
        writeColumnHeader(BlockColumn,
                          MatrixElementTexts::UpperCase(plMatrixText("MOVREK_UI", "LABEL_IOMODULES", "MODULE IO")),
                          true);
    if (m_options.showModuleIO) {
        const QString input = plMatrixText("RODEDEZAV_UI", "ELEMENT_INPUT", "Input");
        writeColumnHeader(code + 4, input + QStringLiteral(" 1"), false);
        writeColumnHeader(code + 5, input + QStringLiteral(" 2"), false);
    }
}

void PLMatrixSheet::writeColumnHeader(int column, const QString& text, bool grey)
{
    m_sheet.Label(HeaderRow, column, text, m_xfHeaderCenter);
    m_sheet.Merge(HeaderRow, column, m_lastHeaderRow, column);
    const XlsRange range = m_sheet.RangeGroup(HeaderRow, column, m_lastHeaderRow, column);
    AddRangeBorders(&range, Xls::BorderMedium);
    if (grey) {
        range.SetFillColor(Xls::ColorGrey25);
        range.SetFillStyle(Xls::FillSolid);
    }
}

bool PLMatrixSheet::gatherInputGroups()
{
    if (m_options.groupBy == GROUP_IO_BY_ACCESS_POINT) {
        // A sheet of an access point none of the inputs triggers still gets its minimums.
        if (!layoutHasInputs())
            return false;
        ElementsInGroup all;
        all.groupingKind = GROUP_IO_BY_ACCESS_POINT;
        all.elements = inputsOfSheet(m_options.sortByAP ? 1 : 0, shownAccessPoint());
        m_inputGroups.push_back(all);
        return true;
    }
    if (m_options.groupBy == GROUP_IO_BY_MODULE)
        GetInpsForModuleIO(&m_inputGroups);
    return std::ranges::any_of(m_inputGroups, [](const ElementsInGroup& group) { return !group.elements.empty(); });
}

void PLMatrixSheet::writeInputRows()
{
    for (int column = m_firstOutputColumn; column < minimumColumn(); ++column)
        m_columnLetters[column] = NoLetter;
    for (const ElementsInGroup& group : m_inputGroups) {
        const int groupStart = minimumRow();
        for (CLayoutObject* object : group.elements) {
            const auto& input = static_cast<const CLayoutInputElement&>(*object);
            if (!isShown(input))
                continue;
            const int row = minimumRow();
            if (accessPointBlocks())
                enterAccessPointBlock(input, row);
            writeInputCells(input, row);
            m_sheet.Label(row, minimumColumn(), m_pDoc->GetRequiredLevelText(writeLetters(input, row)), m_xfCenter)
                .SetBorder(Xls::BorderBottom, Xls::BorderMedium);
            ++m_rowsWritten;
        }
        // A module whose inputs the filter left out gets no label: it would fall on the next
        // module's rows.
        if (group.groupingKind == GROUP_IO_BY_MODULE && minimumRow() > groupStart) {
            const XlsCell label = m_sheet.Label(groupStart, BlockColumn, groupText(group), m_xfHeaderCenter);
            AddCellBorders(&label, Xls::BorderThin);
            m_blockStart = groupStart;
            closeBlock(minimumRow() - 1);
        }
    }
    if (accessPointBlocks() && m_blockStart >= 0)
        closeBlock(minimumRow() - 1);
}

long PLMatrixSheet::shownAccessPoint() const
{
    if (!m_options.omitNonLinkedInputs || !m_options.splitZones || m_options.accessPoints.size() != 1)
        return -1;
    return *m_options.accessPoints.begin();
}

bool PLMatrixSheet::isShown(const CLayoutInputElement& input) const
{
    const long accessPoint = shownAccessPoint();
    return accessPoint == -1 || triggersInAccessPoint(input, accessPoint);
}

void PLMatrixSheet::enterAccessPointBlock(const CLayoutInputElement& input, int row)
{
    const int accessPoint = input.GetAccessPointId();
    if (m_blockStart >= 0 && accessPoint == m_blockAccessPoint)
        return;
    if (m_blockStart >= 0)
        closeBlock(row - 1);
    const RisksAssessmentSpace::CRiskZone* point = m_pDoc->GetAccesPointById(accessPoint);
    const XlsCell label =
        m_sheet.Label(row, BlockColumn, point ? point->GetDescription() : m_texts.unassignedZone(), m_xfHeaderCenter);
    AddCellBorders(&label, Xls::BorderThin);
    m_blockStart = row;
    m_blockAccessPoint = accessPoint;
}

void PLMatrixSheet::closeBlock(int lastRow)
{
    m_sheet.Merge(m_blockStart, BlockColumn, lastRow, BlockColumn);
    box(m_blockStart, BlockColumn, lastRow, BlockColumn);
    m_blockEnds.push_back(lastRow);
    m_blockStart = -1;
}

void PLMatrixSheet::writeInputCells(const CLayoutInputElement& input, int row)
{
    const QString code = MatrixElementTexts::Code(input);
    const QString userCode = input.GetUserCode();
    int column = codeColumn();
    const auto cell = [&](const QString& text) {
        const XlsCell written = m_sheet.Label(row, column++, text, m_xfCenter);
        written.SetBorder(Xls::BorderRight, Xls::BorderMedium);
        return written;
    };
    const XlsCell first = cell(m_userCodesFirst ? userCode : code);
    if (m_colors.count(input.GetType())) {
        fillByType(first, input);
        first.SetFillStyle(Xls::FillSolid);
    }
    cell(m_userCodesFirst ? code : userCode);
    cell(MatrixElementTexts::Description(input));
    cell(input.GetLocationName());
    if (m_options.showModuleIO) {
        cell(input.GetAddInfo()->GetIOModule());
        cell(input.GetAddInfo()->GetIOModule2());
    }
}

char PLMatrixSheet::writeLetters(const CLayoutInputElement& input, int row)
{
    char inputLetter = NoLetter;
    for (const auto& [output, sourceId] : m_pDoc->LayoutGetSafetyFunctionEntries(input))
        writeLetter(*output, output->GetLinkedSafetyFunctionByInput(sourceId, links()), row, inputLetter);
    // Without the relays' tables the outputs behind a safety relay would show no PLr at all.
    for (const auto& [functionId, outputId] : relayFunctionsOf(input.GetId()))
        if (const CLayoutElement* output = m_pDoc->LayoutFindElementById(outputId))
            writeLetter(*output, functionId, row, inputLetter);
    return inputLetter;
}

void PLMatrixSheet::writeLetter(const CLayoutElement& output, long functionId, int row, char& inputLetter)
{
    const auto column = m_outputColumns.find(&output);
    if (column == m_outputColumns.end() || functionId <= 0)
        return;
    const PerformanceLevelCalculation::FuncDataPLGfx* function =
        m_pDoc->GetPLGfxData().GetSafetyFunctionById(functionId);
    if (!function)
        return;
    // "-" sorts below "a", so the highest letter is the device's minimum.
    const char letter = function->GetPLr();
    char& columnLetter = m_columnLetters[column->second];
    columnLetter = std::max(columnLetter, letter);
    inputLetter = std::max(inputLetter, letter);
    const std::pair<int, int> cell{row, column->second};
    QString text = m_pDoc->GetRequiredLevelText(letter);
    QString earlier;
    if (GetLastValueOnCell(m_cellTexts, cell, earlier))
        text = earlier + QStringLiteral(",\n") + text;
    m_sheet.Label(row, column->second, text, m_xfCenter);
    m_cellTexts[cell] = text;
}

void PLMatrixSheet::writeOutputMinimums()
{
    const int row = minimumRow();
    m_sheet.Merge(row, BlockColumn, row, m_firstOutputColumn - 1);
    m_sheet.Label(row, BlockColumn, plMatrixText("RODEDEZAV_UI", "XLS_MINPLROUTPUT", "MINIMUM PLr OF OUTPUT DEVICE"),
                  m_xfHeaderCenter);
    box(row, BlockColumn, row, m_firstOutputColumn - 1);
    for (const auto& [column, letter] : m_columnLetters)
        m_sheet.Label(row, column, m_pDoc->GetRequiredLevelText(letter), m_xfCenter);
}

void PLMatrixSheet::drawFrame()
{
    const int last = minimumRow();
    const int right = minimumColumn();
    box(firstInputRow(), m_firstOutputColumn, last, right, Xls::BorderDashed);
    for (int column : m_groupEnds)
        side(DescriptionRow, column, last, column, Xls::BorderRight);
    for (int row : m_blockEnds)
        side(row, codeColumn(), row, right, Xls::BorderBottom);
    side(DescriptionRow, 2, last, 2, Xls::BorderLeft);
    side(last, 2, last, right, Xls::BorderBottom);
    side(DescriptionRow, right, last, right, Xls::BorderRight);
    side(DescriptionRow, 2, DescriptionRow, right, Xls::BorderTop);
}

} // namespace

int ReqMatrix::EmitSpansOfControlPLForZones(XlsWorksheet* sheet, const QString& sheetName, const ColorMap& colorMap,
                                            std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO,
                                            int sortByAP, int omitNonLinkedInputs, int splitZones)
{
    if (!sheet || !m_pDoc)
        return 0;
    PLMatrixSheet matrix(*this, *sheet, colorMap,
                         {std::move(accessPoints), groupBy, showModuleIO != 0, sortByAP != 0, omitNonLinkedInputs != 0,
                          splitZones != 0});
    return matrix.Write(sheetName);
}

} // namespace LayoutMatrixSpace
