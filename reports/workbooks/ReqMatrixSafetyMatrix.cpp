#include "reports/workbooks/ReqMatrix.h"

#include "reports/workbooks/MatrixElementTexts.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "platform/MessageBoxStyles.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "riskdata/CRiskZone.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace LayoutMatrixSpace {

namespace {

const QString safetyMatrixSection = QStringLiteral("RODEDEZAV_UI");

QString safetyText(const QString& key, const QString& englishDefault, const QString& section = safetyMatrixSection)
{
    return IAppInterface::TextOf(section, key, englishDefault);
}

const elementAddInfo* safetyAddressesOf(const CLayoutObject& element)
{
    if (const auto* input = dynamic_cast<const CLayoutInputElement*>(&element))
        return input->GetAddInfo();
    if (const auto* output = dynamic_cast<const CLayoutOutputElement*>(&element))
        return output->GetAddInfo();
    if (const auto* reset = dynamic_cast<const CLayoutResetElement*>(&element))
        return reset->GetAddInfo();
    return nullptr;
}

QString safetyTagOf(const CLayoutElement& element)
{
    QString tag;
    element.GetTagId(tag);
    return tag;
}

} // namespace

class ReqMatrix::SafetyMatrixSheet
{
public:
    SafetyMatrixSheet(ReqMatrix& writer, XlsWorksheet& sheet, const ColorMap& colorMap, std::set<long> accessPoints,
                      GroupIOBy groupBy, int showModuleIO, int sortByAP, int omitNonLinkedInputs, int splitZones);

    int Write(const QString& sheetName);

private:
    int gatherOutputGroups();
    void writeOutputColumns();
    void writeOutputColumn(const CLayoutElement& output, int column);
    QString groupText(const ElementsInGroup& group) const;
    QString accessPointText(int accessPointId) const;
    void writeOutputHeaders(const QString& sheetName);
    void writeInputHeaders();
    void gatherInputGroups();
    void writeInputRows();
    void closeAccessPointBlock(int blockStart, int lastRow);
    void writeInputIdentity(const CLayoutInputElement& input, int row);
    void writeResetCells(const CLayoutInputElement& input, int row);
    QString testCellText(const CLayoutInputElement& input) const;
    void writeCrossingCells(CLayoutInputElement& input, int row);
    void writeLogicCell(CLayoutInputElement& input, CLayoutLogicBlock& block, const CLayoutTypedElement& output,
                        int row, int column);
    void writeDirectCell(CLayoutInputElement& input, const CLayoutTypedElement& output, int row, int column);
    void writeInputBand();
    void drawFrame();
    QString expressionText(CLayoutLogicBlock& block) const;
    void writeLogicBlockList();
    void writeResetLogicBlockList();

    // A box: every cell of the range gets the style on its four sides.
    void box(int row1, int column1, int row2, int column2, Xls::BorderStyle style = Xls::BorderMedium);
    void border(int row1, int column1, int row2, int column2, Xls::BorderSide side, Xls::BorderStyle style);
    void greyFill(int row1, int column1, int row2, int column2);
    // A header cell on grey, boxed.
    void greyHeader(int row, int column, const QString& text);
    void fillByType(int row, int column, const CLayoutElement& element);
    int lastColumn() const { return m_d + m_n + 2 + m_j + m_v; }
    int labelOption() const { return CMovrekDoc::LayoutGetLabelDisplayOpt(); }
    QString primaryHeader() const { return labelOption() ? m_userCodeText : m_codeText; }
    QString secondaryHeader() const { return labelOption() ? m_codeText : m_userCodeText; }

    ReqMatrix& m_writer;
    CMovrekDoc& m_doc;
    XlsWorksheet& m_sheet;
    const ColorMap& m_colorMap;
    std::set<long> m_accessPoints;
    GroupIOBy m_groupBy;
    int m_sortByAP;
    bool m_omitNonLinked;
    // Sheet geometry: grouping column, address columns, description column, output columns,
    // last header row, test column and last input row.
    int m_g, m_j, m_d, m_n = 0, m_h, m_v, m_e;
    int m_validationMethod;

    QString m_userCodeText, m_codeText, m_offText, m_zoneText, m_noZoneText, m_funcDescText, m_resetText,
        m_notAssignedText, m_passText, m_failText, m_otherText;

    ElementsInGroupList m_outputGroups;
    ElementsInGroupList m_inputGroups;
    std::map<const CLayoutObject*, int> m_outputColumns;
    CellTexts m_cellTexts;
    std::map<long, CLayoutLogicBlock*> m_logicBlocks;
    std::map<long, CLayoutLogicBlock*> m_resetLogicBlocks;
    std::set<CLayoutInputElement*> m_detectionInputs;
    std::vector<int> m_groupEnds;
    std::vector<int> m_blockEnds;
    int m_rows = 0;
};

ReqMatrix::SafetyMatrixSheet::SafetyMatrixSheet(ReqMatrix& writer, XlsWorksheet& sheet, const ColorMap& colorMap,
                                                std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO,
                                                int sortByAP, int omitNonLinkedInputs, int splitZones)
    : m_writer(writer), m_doc(*writer.m_pDoc), m_sheet(sheet), m_colorMap(colorMap),
      m_accessPoints(std::move(accessPoints)), m_groupBy(groupBy), m_sortByAP(sortByAP),
      m_omitNonLinked(omitNonLinkedInputs && splitZones && m_accessPoints.size() == 1),
      m_g(sortByAP || groupBy == GROUP_IO_BY_MODULE ? 1 : 0), m_j(showModuleIO ? 1 : 0), m_d(4 + m_g + 2 * m_j),
      m_h(11 + 2 * m_j), m_v(writer.m_nPrinting ? 1 : 0), m_e(m_h), m_validationMethod(m_doc.GetValidationMethod())
{
    m_userCodeText = safetyText(QStringLiteral("XLS_USERCODE"), QStringLiteral("USER CODE"));
    m_codeText = safetyText(QStringLiteral("XLS_CODE"), QStringLiteral("CODE"));
    m_offText = safetyText(QStringLiteral("XLS_OFF"), QStringLiteral("OFF"));
    m_zoneText = safetyText(QStringLiteral("XLS_ZONE"), QStringLiteral("ZONE"));
    m_noZoneText = safetyText(QStringLiteral("XLS_NOZONE"), QStringLiteral("<NOT ASSIGNED>"));
    m_funcDescText =
        MatrixElementTexts::UpperCase(safetyText(QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("OUTPUT COMPONENT DESCRIPTION")));
    m_resetText = safetyText(QStringLiteral("XLS_RESET"), QStringLiteral("RESET"));
    m_notAssignedText = safetyText(QStringLiteral("XLS_NOTASSIGNED"), QStringLiteral("NOT ASSIGNED"));
    m_passText = MatrixElementTexts::UpperCase(safetyText(QStringLiteral("LABEL_PASS"), QStringLiteral("PASS")));
    m_failText = MatrixElementTexts::UpperCase(safetyText(QStringLiteral("LABEL_FAIL"), QStringLiteral("FAIL")));
    m_otherText = safetyText(QStringLiteral("LABEL_OTHER"), QStringLiteral("Other"), QStringLiteral("MOVREK_UI"));
}

int ReqMatrix::SafetyMatrixSheet::Write(const QString& sheetName)
{
    m_writer.EmitProjectInformation(&m_sheet, m_v ? XLS_PRINT_VALIDATION : XLS_PRINT_MATRIX, 1, 2);
    if (!gatherOutputGroups()) {
        m_sheet.Label(9, m_d + 1, safetyText(QStringLiteral("LABEL_NOOUTELONAP"), QString()), nullptr);
        return 0;
    }
    if (IDocumentFrame* frame = m_doc.GetFrame())
        frame->SetProgressBar(0);
    writeOutputColumns();
    writeOutputHeaders(sheetName);
    writeInputHeaders();
    gatherInputGroups();
    writeInputRows();
    writeInputBand();
    if (m_rows == 0) {
        if (IAppInterface* app = IAppInterface::instance())
            app->ShowErrorMsgBox(QStringLiteral("MSG_SRSNOPINPUTSONAP"), safetyMatrixSection,
                                 MsgBox::MB_ICONEXCLAMATION,
                                 QStringLiteral("No inputs were generated for the safety matrix, please ensure all "
                                                "inputs have an access point assigned."));
    } else {
        drawFrame();
    }
    writeLogicBlockList();
    writeResetLogicBlockList();
    if (!m_detectionInputs.empty()) {
        const int row = m_e + 5 + 3 * int(m_logicBlocks.size()) + 2 * int(m_resetLogicBlocks.size());
        m_writer.EmitDetectionFieldDevices(&m_sheet, m_detectionInputs, row, 1);
    }
    return 1;
}

int ReqMatrix::SafetyMatrixSheet::gatherOutputGroups()
{
    int found = 1;
    if (m_groupBy == GROUP_IO_BY_ACCESS_POINT)
        found = m_writer.GetOutsForZone(&m_outputGroups, m_accessPoints);
    else if (m_groupBy == GROUP_IO_BY_MODULE)
        found = m_writer.GetOutsForModuleIO(&m_outputGroups);
    if (!found)
        return 0;
    // Groups without elements and missing elements take no column.
    for (ElementsInGroup& group : m_outputGroups) {
        if (group.elements.empty())
            qDebug().noquote() << QStringLiteral("Safety matrix: an output group without elements is left out.");
        const auto missing = std::remove(group.elements.begin(), group.elements.end(), nullptr);
        if (missing != group.elements.end())
            qDebug().noquote() << QStringLiteral("Safety matrix: a missing output of a group is left out.");
        group.elements.erase(missing, group.elements.end());
        m_n += int(group.elements.size());
    }
    return 1;
}

void ReqMatrix::SafetyMatrixSheet::writeOutputColumns()
{
    int placed = 0;
    for (const ElementsInGroup& group : m_outputGroups) {
        if (group.elements.empty())
            continue;
        const int first = placed;
        for (CLayoutObject* object : group.elements) {
            const int column = m_d + 1 + placed++;
            writeOutputColumn(*static_cast<const CLayoutElement*>(object), column);
            m_outputColumns.emplace(object, column);
        }
        m_sheet.Merge(7, m_d + first + 1, 7, m_d + placed);
        m_sheet.Label(7, m_d + first + 1, groupText(group), m_writer.m_xfHeaderCenter);
        box(7, m_d + first, 7, m_d + placed);
        m_groupEnds.push_back(m_d + placed);
    }
}

void ReqMatrix::SafetyMatrixSheet::writeOutputColumn(const CLayoutElement& output, int column)
{
    const XlsFormat* header = m_writer.m_xfHeaderCenter;
    const int descriptionRow = 10 + 2 * m_j;
    m_sheet.Label(descriptionRow, column, MatrixElementTexts::Description(output), header).SetRotation(90);
    m_sheet.Merge(descriptionRow, column, descriptionRow + 1, column);
    box(descriptionRow, column, descriptionRow + 1, column, Xls::BorderThin);
    border(descriptionRow, column, descriptionRow + 1, column, Xls::BorderTop, Xls::BorderMedium);
    border(descriptionRow, column, descriptionRow + 1, column, Xls::BorderBottom, Xls::BorderMedium);

    std::vector<std::pair<int, QString>> cells{{8, MatrixElementTexts::OutputCode(output)}, {9, output.GetUserCode()}};
    if (m_j) {
        const elementAddInfo* addresses = output.IsOutput() ? safetyAddressesOf(output) : nullptr;
        cells.emplace_back(10, addresses ? addresses->GetIOModule() : QString());
        cells.emplace_back(11, addresses ? addresses->GetIOModule2() : QString());
    }
    for (const auto& [row, text] : cells) {
        const XlsCell cell = m_sheet.Label(row, column, text, header);
        cell.SetBorder(Xls::BorderTop, Xls::BorderMedium);
        cell.SetBorder(Xls::BorderBottom, Xls::BorderMedium);
        const auto colour = m_colorMap.find(output.GetType());
        if (colour != m_colorMap.end())
            cell.SetFillColor(colour->second & 0xFF);
    }
}

QString ReqMatrix::SafetyMatrixSheet::accessPointText(int accessPointId) const
{
    if (const RisksAssessmentSpace::CRiskZone* point = m_doc.GetAccesPointById(accessPointId))
        return point->GetDescription();
    return QStringLiteral("%1 %2").arg(m_zoneText, m_noZoneText);
}

QString ReqMatrix::SafetyMatrixSheet::groupText(const ElementsInGroup& group) const
{
    if (group.groupingKind == GROUP_IO_BY_MODULE) {
        const auto* module = dynamic_cast<const CLayoutIOModule*>(group.groupingObject);
        if (!module)
            return safetyText(QStringLiteral("LABEL_NOTASSIGNTOIOMODULE"),
                              QStringLiteral("Not assigned to any IO module"));
        return labelOption() ? module->GetUserCode() : safetyTagOf(*module);
    }
    const auto* point = dynamic_cast<const RisksAssessmentSpace::CRiskZone*>(group.groupingObject);
    return point ? point->GetDescription() : QStringLiteral("%1 %2").arg(m_zoneText, m_noZoneText);
}

void ReqMatrix::SafetyMatrixSheet::writeOutputHeaders(const QString& sheetName)
{
    const XlsFormat* header = m_writer.m_xfHeaderCenter;
    const int descriptionRow = 10 + 2 * m_j;
    m_sheet.SetRowHeight(descriptionRow, 2835);

    const auto boxed = [&](int row, int column, const QString& text) {
        m_sheet.Label(row, column, text, header);
        box(row, column, row, column);
    };
    boxed(m_h, 3 + m_g, secondaryHeader());
    if (m_j) {
        const QString input = safetyText(QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input"));
        const QString output = safetyText(QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output"));
        boxed(m_h, m_d - 2, MatrixElementTexts::UpperCase(input + QStringLiteral(" 1")));
        boxed(m_h, m_d - 1, MatrixElementTexts::UpperCase(input + QStringLiteral(" 2")));
        boxed(10, m_d, MatrixElementTexts::UpperCase(output + QStringLiteral(" 1")));
        boxed(11, m_d, MatrixElementTexts::UpperCase(output + QStringLiteral(" 2")));
    }
    boxed(9, m_d, m_userCodeText);
    boxed(8, m_d, m_codeText);
    m_sheet.Label(descriptionRow, m_d, m_funcDescText, header);
    m_sheet.Merge(descriptionRow, m_d, m_h, m_d);
    box(descriptionRow, m_d, m_h, m_d);
    greyHeader(7, m_d,
               m_groupBy == GROUP_IO_BY_MODULE
                   ? MatrixElementTexts::UpperCase(safetyText(QStringLiteral("LABEL_IOMODULES"), QStringLiteral("MODULE IO"),
                                            QStringLiteral("MOVREK_UI")))
                   : MatrixElementTexts::UpperCase(safetyText(QStringLiteral("ZONE_LABEL"), QStringLiteral("ACCESS POINT"),
                                            QStringLiteral("REPORT_MSG"))));

    const int outputsEnd = m_d + m_n + 2 + m_j;
    m_sheet.Label(6, m_d, MatrixElementTexts::UpperCase(safetyText(QStringLiteral("PANE_OUTPUTE"), QStringLiteral("OUTPUTS"))), header);
    m_sheet.Merge(6, m_d, 6, outputsEnd);
    greyFill(6, m_d, 6, outputsEnd);
    box(6, m_d, 6, outputsEnd);
    m_sheet.SetRowHeight(6, 375);

    m_sheet.Label(6, 1, sheetName, header);
    m_sheet.Model().Cell(7, 2).style.fontSize = 320 / 20.0;
    m_sheet.Merge(6, 1, m_h - 1, m_d - 1);
    box(6, 1, m_h - 1, m_d - 1);

    const int reset = m_d + m_n + 1;
    m_sheet.Merge(7, reset, 9, outputsEnd);
    m_sheet.Label(7, reset, m_resetText, header);
    box(7, reset, 9, outputsEnd);
    const auto mergedColumn = [&](int firstRow, int column, const QString& text) {
        m_sheet.Label(firstRow, column, text, header);
        m_sheet.Merge(firstRow, column, m_h, column);
        box(firstRow, column, m_h, column);
    };
    mergedColumn(10, reset, primaryHeader());
    mergedColumn(10, reset + 1, secondaryHeader());
    if (m_j)
        mergedColumn(10, reset + 2, MatrixElementTexts::UpperCase(safetyText(QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input"))));
    if (m_v)
        mergedColumn(7, lastColumn(),
                     m_validationMethod == 1 ? safetyText(QStringLiteral("XLS_TESTS"), QStringLiteral("TEST"))
                                             : safetyText(QStringLiteral("XLS_COMMENTS"), QStringLiteral("COMMENTS")));
}

void ReqMatrix::SafetyMatrixSheet::writeInputHeaders()
{
    greyHeader(m_h, 2 + m_g, primaryHeader());
    if (m_sortByAP)
        greyHeader(m_h, 2,
                   MatrixElementTexts::UpperCase(safetyText(QStringLiteral("ZONE_LABEL"), QStringLiteral("ACCESS POINT"),
                                          QStringLiteral("REPORT_MSG"))));
    if (m_groupBy == GROUP_IO_BY_MODULE)
        greyHeader(m_h, 2,
                   MatrixElementTexts::UpperCase(safetyText(QStringLiteral("LABEL_IOMODULES"), QStringLiteral("MODULE IO"),
                                          QStringLiteral("MOVREK_UI"))));
}

void ReqMatrix::SafetyMatrixSheet::gatherInputGroups()
{
    if (m_groupBy == GROUP_IO_BY_MODULE) {
        m_writer.GetInpsForModuleIO(&m_inputGroups);
    } else if (m_groupBy == GROUP_IO_BY_ACCESS_POINT) {
        ElementsInGroup all;
        all.elements = m_writer.inputsOfSheet(m_sortByAP, m_omitNonLinked ? *m_accessPoints.begin() : -1);
        if (!all.elements.empty())
            m_inputGroups.push_back(all);
    }
}

void ReqMatrix::SafetyMatrixSheet::writeInputRows()
{
    const bool accessPointBlocks = m_groupBy == GROUP_IO_BY_ACCESS_POINT && m_sortByAP;
    const long onlyAccessPoint = m_accessPoints.empty() ? -1 : *m_accessPoints.begin();
    int blockStart = -1;
    int blockAccessPoint = 0;
    for (const ElementsInGroup& group : m_inputGroups) {
        const int groupStart = m_h + 1 + m_rows;
        for (CLayoutObject* object : group.elements) {
            auto& input = *static_cast<CLayoutInputElement*>(object);
            if (m_omitNonLinked
                && !m_writer.triggersInAccessPoint(input, onlyAccessPoint))
                continue;
            const int row = m_h + 1 + m_rows;
            if (accessPointBlocks && (blockStart < 0 || input.GetAccessPointId() != blockAccessPoint)) {
                if (blockStart >= 0)
                    closeAccessPointBlock(blockStart, row - 1);
                blockStart = row;
                blockAccessPoint = input.GetAccessPointId();
                m_sheet.Label(row, 2, accessPointText(blockAccessPoint), m_writer.m_xfHeaderCenter);
                box(row, 2, row, 2, Xls::BorderThin);
            }
            writeInputIdentity(input, row);
            writeResetCells(input, row);
            writeCrossingCells(input, row);
            ++m_rows;
        }
        const int lastRow = m_h + m_rows;
        // A module whose inputs were all left out has no rows to span.
        if (m_groupBy == GROUP_IO_BY_MODULE && lastRow >= groupStart) {
            m_sheet.Label(groupStart, 2, groupText(group), m_writer.m_xfHeaderCenter);
            box(groupStart, 2, groupStart, 2, Xls::BorderThin);
            m_sheet.Merge(groupStart, 2, lastRow, 2);
            box(groupStart, 2, lastRow, 2);
            m_blockEnds.push_back(lastRow);
        }
    }
    m_e = m_h + m_rows;
    if (accessPointBlocks && blockStart >= 0)
        closeAccessPointBlock(blockStart, m_e);
}

void ReqMatrix::SafetyMatrixSheet::closeAccessPointBlock(int blockStart, int lastRow)
{
    m_sheet.Merge(blockStart, 2, lastRow, 2);
    box(blockStart, 2, lastRow, 2);
    m_blockEnds.push_back(lastRow);
}

void ReqMatrix::SafetyMatrixSheet::writeInputIdentity(const CLayoutInputElement& input, int row)
{
    const QString code = MatrixElementTexts::Code(input);
    const QString userCode = input.GetUserCode();
    const elementAddInfo* addresses = input.GetAddInfo();
    std::vector<std::pair<int, QString>> cells{{2 + m_g, labelOption() ? userCode : code},
                                               {m_d, MatrixElementTexts::Description(input)},
                                               {3 + m_g, labelOption() ? code : userCode}};
    if (m_j) {
        cells.emplace_back(m_d - 2, addresses->GetIOModule());
        cells.emplace_back(m_d - 1, addresses->GetIOModule2());
    }
    for (const auto& [column, text] : cells)
        m_sheet.Label(row, column, text, m_writer.m_xfCenter).SetBorder(Xls::BorderRight, Xls::BorderMedium);
    fillByType(row, 2 + m_g, input);
}

void ReqMatrix::SafetyMatrixSheet::writeResetCells(const CLayoutInputElement& input, int row)
{
    const int reset = m_d + m_n + 1;
    const XlsFormat* center = m_writer.m_xfCenter;
    if (input.IsAutoReset()) {
        m_sheet.Merge(row, reset, row, reset + 1 + m_j);
        m_sheet.Label(row, reset, QStringLiteral("AUTO"), center);
        box(row, reset, row, reset + 1 + m_j, Xls::BorderThin);
        if (m_v) {
            m_sheet.Label(row, lastColumn(), QString(), center);
            box(row, lastColumn(), row, lastColumn(), Xls::BorderThin);
        }
        return;
    }
    QString codes, userCodes, addresses;
    CLayoutObjectList resets;
    if (!m_doc.LayoutGetResetsAndLogicForInput(&input, resets)) {
        codes = m_notAssignedText;
    } else {
        for (CLayoutObject* object : resets) {
            const auto& element = *static_cast<const CLayoutElement*>(object);
            if (object->IsResetLogicBlock())
                m_resetLogicBlocks.emplace(element.GetId(), static_cast<CLayoutLogicBlock*>(object));
            codes += u',' + element.ComposeTag(0, element.GetContainer());
            userCodes += u',' + element.ComposeTag(1, element.GetContainer());
            const elementAddInfo* info = object->IsReset() ? safetyAddressesOf(*object) : nullptr;
            addresses += u',' + (info ? info->GetIOModule() : QString());
        }
        codes.remove(0, 1);
        userCodes.remove(0, 1);
        addresses.remove(0, 1);
    }
    std::vector<std::pair<int, QString>> cells{{reset, labelOption() ? userCodes : codes},
                                               {reset + 1, labelOption() ? codes : userCodes}};
    if (m_j)
        cells.emplace_back(reset + 2, addresses);
    for (const auto& [column, text] : cells)
        m_sheet.Label(row, column, text, center).SetBorder(Xls::BorderRight, Xls::BorderMedium);
    if (m_v) {
        m_sheet.Label(row, lastColumn(), testCellText(input), center);
        box(row, lastColumn(), row, lastColumn(), Xls::BorderThin);
    }
}

QString ReqMatrix::SafetyMatrixSheet::testCellText(const CLayoutInputElement& input) const
{
    if (m_validationMethod != 1)
        return input.GetFuncValComment();
    QStringList failed;
    for (const auto& test : input.GetValidationParams()) {
        if (!test->GetPassed())
            failed << QString::number(test->GetTestNum());
    }
    return failed.join(u',');
}

void ReqMatrix::SafetyMatrixSheet::writeCrossingCells(CLayoutInputElement& input, int row)
{
    const CLayoutObjectList* links = &m_doc.GetLayoutLinkLst();
    CLayoutObjectList reached;
    for (const CRuntimeClass* kind :
         {CLayoutOutputElement::staticClass(), CLayoutAuxRelay::staticClass(), CLayoutLogicBlock::staticClass()})
        input.GetTerminalElementsOfClass(links, kind, 1, reached, 1, 1);
    if (reached.empty())
        return;
    CMovrekDoc::SortElementListByOutputFirst(reached);
    for (CLayoutObject* object : reached) {
        if (object->IsLogicBlock()) {
            auto& block = *static_cast<CLayoutLogicBlock*>(object);
            CLayoutObjectList driven;
            if (!m_doc.LayoutGetOutputsAndAuxRelaysForLogicBlock(&block, driven))
                continue;
            for (CLayoutObject* output : driven) {
                const auto column = m_outputColumns.find(output);
                if (column != m_outputColumns.end())
                    writeLogicCell(input, block, *static_cast<const CLayoutTypedElement*>(output), row,
                                   column->second);
            }
            m_logicBlocks.emplace(block.GetId(), &block);
        } else if (object->IsOutput() || object->IsAuxRelay()) {
            const auto column = m_outputColumns.find(object);
            if (column != m_outputColumns.end())
                writeDirectCell(input, *static_cast<const CLayoutTypedElement*>(object), row, column->second);
        }
    }
}

void ReqMatrix::SafetyMatrixSheet::writeLogicCell(CLayoutInputElement& input, CLayoutLogicBlock& block,
                                                   const CLayoutTypedElement& output, int row, int column)
{
    QString ossds;
    if (m_doc.GetOSSDNamesFromOutToInput(&output, &input, ossds, &block))
        m_detectionInputs.insert(&input);
    const QString name = labelOption() ? block.GetDescription() : safetyTagOf(block);
    QString text = m_v ? (block.GetFuncvalidation() ? m_passText : m_failText) + QStringLiteral("\r\n") + name : name;
    if (!ossds.isEmpty())
        text = ossds;
    QString reference;
    if (m_writer.GetTriggeredSafetyReferenceAsString(&block, &output, reference, m_otherText, QString()))
        text = reference + u' ' + text;
    // Looked up in place: the shared lookup takes the sheet's whole record by value.
    const auto earlier = m_cellTexts.find({row, column});
    if (earlier != m_cellTexts.end())
        text = earlier->second + QStringLiteral(",\n") + text;
    m_sheet.Label(row, column, text,
                  m_v && !block.GetFuncvalidation() ? m_writer.m_xfRedCenter : m_writer.m_xfCenter);
    m_cellTexts[{row, column}] = text;
}

void ReqMatrix::SafetyMatrixSheet::writeDirectCell(CLayoutInputElement& input, const CLayoutTypedElement& output,
                                                    int row, int column)
{
    const CLayoutObjectList* links = &m_doc.GetLayoutLinkLst();
    QString text;
    const XlsFormat* format = m_writer.m_xfCenter;
    const CLayoutElement* via = &input;
    if (!m_v) {
        if (input.IsLinkedTroughtLogic(links, &output))
            return;
        QString reference;
        text = m_writer.GetTriggeredSafetyReferenceAsString(&input, &output, reference, m_offText, m_offText)
            ? reference
            : m_offText;
    } else {
        const CLayoutLink* link = input.GetValidationLinkToOutId(links, output.GetId(), m_validationMethod == 1);
        if (!link)
            return;
        text = link->GetValidation() ? m_passText : m_failText;
        format = link->GetValidation() ? m_writer.m_xfCenter : m_writer.m_xfRedCenter;
        via = link->GetInputElement();
    }
    QString ossds;
    if (output.IsOutput() && m_doc.GetOSSDNamesFromOutToInput(&output, &input, ossds, via)) {
        m_detectionInputs.insert(&input);
        text += u'\n' + ossds;
    }
    m_sheet.Label(row, column, text, format);
    m_cellTexts[{row, column}] = text;
}

void ReqMatrix::SafetyMatrixSheet::writeInputBand()
{
    m_sheet.Label(m_h, 1, MatrixElementTexts::UpperCase(safetyText(QStringLiteral("PANE_INPUTE"), QStringLiteral("INPUTS"))),
                  m_writer.m_xfHeaderCenter);
    m_sheet.Merge(m_h, 1, m_e, 1);
    greyFill(m_h, 1, m_e, 1);
    m_sheet.RangeGroup(m_h, 1, m_e, 1).SetRotation(90);
    box(m_h, 1, m_e, 1);
    m_sheet.SetColumnWidth(1, 900);
}

void ReqMatrix::SafetyMatrixSheet::drawFrame()
{
    const int last = lastColumn();
    if (m_n > 0)
        box(m_h + 1, m_d + 1, m_e, m_d + m_n, Xls::BorderDashed);
    for (int column : m_groupEnds)
        border(8, column, m_e, column, Xls::BorderRight, Xls::BorderMedium);
    for (int row : m_blockEnds)
        border(row, 2 + m_g, row, last, Xls::BorderBottom, Xls::BorderMedium);
    border(9, 2, m_e, 2, Xls::BorderLeft, Xls::BorderMedium);
    border(m_e, 2, m_e, last, Xls::BorderBottom, Xls::BorderMedium);
    border(9, m_d + m_n + 2 + m_j, m_e, m_d + m_n + 2 + m_j, Xls::BorderRight, Xls::BorderMedium);
    if (m_validationMethod == 1)
        border(9, last, m_e, last, Xls::BorderRight, Xls::BorderMedium);
    border(9, 2, 9, last, Xls::BorderTop, Xls::BorderMedium);
}

QString ReqMatrix::SafetyMatrixSheet::expressionText(CLayoutLogicBlock& block) const
{
    QString text;
    if (labelOption()) {
        int missing = 0;
        block.GetLogicExp().ComputeExp(text, missing, m_doc.GetLayoutElementLst(), m_writer.m_strNoUserCode);
    } else {
        block.GetLogicExp().ComputeExp(text);
    }
    return text;
}

void ReqMatrix::SafetyMatrixSheet::writeLogicBlockList()
{
    if (m_logicBlocks.empty())
        return;
    const int first = 2 + m_g;
    const int end = m_d + m_n;
    m_sheet.Label(m_e + 2, first, safetyText(QStringLiteral("XLS_LOGICB"), QStringLiteral("LOGIC BLOCKS")),
                  m_writer.m_xfHeaderCenter);
    m_sheet.Merge(m_e + 2, first, m_e + 2, end);
    box(m_e + 2, first, m_e + 2, end);
    greyFill(m_e + 2, first, m_e + 2, end);
    int row = m_e + 3;
    for (const auto& [id, block] : m_logicBlocks) {
        QString on, off;
        m_writer.GetOnOffsOuts(&m_doc, block, on, off);
        m_sheet.Label(row, first, QStringLiteral("%1 - %2").arg(safetyTagOf(*block), block->GetDescription()),
                      block->IsValid() ? m_writer.m_xfHeaderCenter : m_writer.m_xfRedBoldCenter);
        m_sheet.Merge(row, first, row + 1, first);
        box(row, first, row + 1, first);

        QString expression = expressionText(*block);
        if (!on.isEmpty())
            expression += QStringLiteral(" > ON(") + on + u')';
        if (!off.isEmpty())
            expression += QStringLiteral(", OFF(") + off + u')';
        m_sheet.Label(row, first + 1, expression, block->IsValid() ? m_writer.m_xfLeft : m_writer.m_xfRedLeft);
        m_sheet.Merge(row, first + 1, row, end);
        box(row, first + 1, row, end, Xls::BorderThin);
        border(row, first + 1, row, end, Xls::BorderTop, Xls::BorderMedium);
        border(row, first + 1, row, end, Xls::BorderRight, Xls::BorderMedium);

        m_sheet.Label(row + 1, first + 1, block->GetCondition(), m_writer.m_xfLeft);
        m_sheet.Merge(row + 1, first + 1, row + 1, end);
        box(row + 1, first + 1, row + 1, end, Xls::BorderThin);
        border(row + 1, first + 1, row + 1, end, Xls::BorderBottom, Xls::BorderMedium);
        border(row + 1, first + 1, row + 1, end, Xls::BorderRight, Xls::BorderMedium);
        row += 3;
    }
}

void ReqMatrix::SafetyMatrixSheet::writeResetLogicBlockList()
{
    if (m_resetLogicBlocks.empty())
        return;
    const int first = 2 + m_g;
    const int end = m_d + m_n;
    const int title = m_e + 4 + 3 * int(m_logicBlocks.size());
    m_sheet.Label(title, first, safetyText(QStringLiteral("XLS_RLOGICB"), QStringLiteral("RESET LOGIC BLOCKS")),
                  m_writer.m_xfHeaderCenter);
    m_sheet.Merge(title, first, title, end);
    int row = title + 1;
    for (const auto& [id, block] : m_resetLogicBlocks) {
        const QString name = labelOption() && !block->GetDescription().isEmpty() ? block->GetDescription()
                                                                                : safetyTagOf(*block);
        m_sheet.Label(row, first, name, block->IsValid() ? m_writer.m_xfHeaderCenter : m_writer.m_xfRedBoldCenter);
        m_sheet.Merge(row, first, row + 1, first);
        m_sheet.Label(row, first + 1, expressionText(*block),
                      block->IsValid() ? m_writer.m_xfLeft : m_writer.m_xfRedLeft);
        m_sheet.Merge(row, first + 1, row, end);
        const XlsCell condition = m_sheet.Label(row + 1, first + 1, block->GetCondition(), m_writer.m_xfLeft);
        condition.SetHorizontal(Xls::HAlignLeft);
        condition.SetVertical(Xls::VAlignCenter);
        condition.SetWrap(true);
        m_sheet.Merge(row + 1, first + 1, row + 1, end);
        row += 2;
    }
    box(title, first, title + 2 * int(m_resetLogicBlocks.size()), end, Xls::BorderThin);
}

void ReqMatrix::SafetyMatrixSheet::box(int row1, int column1, int row2, int column2, Xls::BorderStyle style)
{
    const XlsRange range = m_sheet.RangeGroup(row1, column1, row2, column2);
    AddRangeBorders(&range, style);
}

void ReqMatrix::SafetyMatrixSheet::border(int row1, int column1, int row2, int column2, Xls::BorderSide side,
                                          Xls::BorderStyle style)
{
    m_sheet.RangeGroup(row1, column1, row2, column2).SetBorder(side, style);
}

void ReqMatrix::SafetyMatrixSheet::greyFill(int row1, int column1, int row2, int column2)
{
    const XlsRange range = m_sheet.RangeGroup(row1, column1, row2, column2);
    range.SetFillColor(Xls::ColorGrey25);
    range.SetFillStyle(Xls::FillSolid);
}

void ReqMatrix::SafetyMatrixSheet::greyHeader(int row, int column, const QString& text)
{
    m_sheet.Label(row, column, text, m_writer.m_xfHeaderCenter);
    greyFill(row, column, row, column);
    box(row, column, row, column);
}

void ReqMatrix::SafetyMatrixSheet::fillByType(int row, int column, const CLayoutElement& element)
{
    const auto colour = m_colorMap.find(element.GetType());
    if (colour == m_colorMap.end())
        return;
    const XlsCell cell = m_sheet.Cell(row, column);
    cell.SetFillColor(colour->second & 0xFF);
    cell.SetFillStyle(Xls::FillSolid);
}

int ReqMatrix::EmitSafetyMatrixForZones(XlsWorksheet* sheet, const QString& sheetName, const ColorMap& colorMap,
                                        std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO,
                                        int sortByAP, int omitNonLinkedInputs, int splitZones)
{
    if (!sheet || !m_pDoc)
        return 0;
    SafetyMatrixSheet matrix(*this, *sheet, colorMap, std::move(accessPoints), groupBy, showModuleIO, sortByAP,
                             omitNonLinkedInputs, splitZones);
    return matrix.Write(sheetName);
}

int ReqMatrix::EmitDetectionFieldDevices(XlsWorksheet* sheet, std::set<CLayoutInputElement*> inputs, int row,
                                         int column)
{
    if (!sheet)
        return 0;
    const XlsFormat* header = m_xfHeaderCenter;
    sheet->Label(row, column, MatrixElementTexts::UpperCase(safetyText(QStringLiteral("LABEL_DFIELD"),
                                                     QStringLiteral("DETECTION FIELD DEVICES"))),
                 header);
    sheet->Merge(row, column, row, column + 7);
    const XlsRange title = sheet->RangeGroup(row, column, row, column + 7);
    title.SetFillColor(Xls::ColorGrey25);
    title.SetFillStyle(Xls::FillSolid);
    AddRangeBorders(&title, Xls::BorderMedium);

    // By id, so that the table does not depend on where the elements lie in memory.
    std::vector<CLayoutInputElement*> ordered(inputs.begin(), inputs.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const CLayoutInputElement* a, const CLayoutInputElement* b) { return a->GetId() < b->GetId(); });
    const QString fieldFormat = CLayoutLink::GetOSSDsFormat();
    int line = row;
    const auto writeLine = [&](const CLayoutInputElement& input, const QString& field, const QString& name) {
        ++line;
        sheet->Label(line, column, field, m_xfCenter);
        sheet->Label(line, column + 1, MatrixElementTexts::Code(input), m_xfCenter);
        sheet->Label(line, column + 2, MatrixElementTexts::Description(input), m_xfLeft);
        sheet->Merge(line, column + 2, line, column + 4);
        sheet->Label(line, column + 5, name, m_xfLeft);
        sheet->Merge(line, column + 5, line, column + 7);
        const XlsRange cells = sheet->RangeGroup(line, column, line, column + 7);
        AddRangeBorders(&cells, Xls::BorderThin);
    };
    for (const CLayoutInputElement* input : ordered) {
        if (input->GetOSSDs().GetCount() == 0)
            writeLine(*input, QString(), QString());
        for (const auto& [id, ossd] : input->GetOSSDs())
            writeLine(*input, QString::asprintf(qPrintable(fieldFormat), int(id)), ossd ? ossd->GetName() : QString());
    }
    return line - row;
}

} // namespace LayoutMatrixSpace
