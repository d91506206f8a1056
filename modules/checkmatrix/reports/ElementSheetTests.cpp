#include "modules/checkmatrix/reports/CElementSheetWriter.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/StatusMarking.h"

#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CValidableElement.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "serialization/SafeFormat.h"

#include <algorithm>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutOutputElement;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::CValidableElement;
using LayoutMatrixSpace::ValidationParam;
using LayoutMatrixSpace::ValidationParamList;

namespace {

constexpr int TestTableCellMargin = 43;
constexpr int TestListCellMargin = 70;
constexpr int SmallerFont = 4;
constexpr int SubsystemColumnEdge = 1417;
constexpr int CompletionSignatureWidth = 2268;
constexpr int CompletionSignatureHeight = 1134;
constexpr int DescriptionIndent = 94;
constexpr int NarrowestStatusColumn = 567;
constexpr ValidationParam::testType TypesInCountOrder[] = {ValidationParam::IOCheck, ValidationParam::Normal,
                                                           ValidationParam::Abnormal};

// The counts of one type: its total and passed places among the six.
int& totalOf(int counts[CElementSheetWriter::TestKinds], ValidationParam::testType type)
{
    return counts[2 - int(type)];
}

int& passedOf(int counts[CElementSheetWriter::TestKinds], ValidationParam::testType type)
{
    return counts[5 - int(type)];
}

void countTests(const CValidableElement& data, int counts[CElementSheetWriter::TestKinds])
{
    for (const auto& test : data.GetValidationParams()) {
        if (int(test->GetType()) > ValidationParam::IOCheck)
            continue;
        ++totalOf(counts, test->GetType());
        if (test->GetPassed() != 0)
            ++passedOf(counts, test->GetType());
    }
}

// The subsystems of the graphic PL model the element refers to that exist, by ascending id.
std::vector<PerformanceLevelCalculation::SubsistemaPLGfx*> referredSubsystems(CMovrekDoc& document,
                                                                             CLayoutElement& element)
{
    std::vector<PerformanceLevelCalculation::SubsistemaPLGfx*> found;
    if (const LayoutMatrixSpace::CIdRefList* refs = element.GetSBRefs())
        for (long id : refs->IdRefGetSet())
            if (PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = document.GetPLGfxData().GetSBById(id))
                found.push_back(subsystem);
    return found;
}

long idOf(const LayoutMatrixSpace::CLayoutObject* object)
{
    return object ? static_cast<const CLayoutElement*>(object)->GetId() : -1;
}

} // namespace

int CElementSheetWriter::CountElementTests(CLayoutElement* element, int counts[TestKinds]) const
{
    std::fill(counts, counts + TestKinds, 0);
    if (!element)
        return 0;
    CMovrekDoc& document = m_report.Document();
    if (element->IsInput()) {
        auto* input = dynamic_cast<CLayoutInputElement*>(element);
        CLayoutObjectList outputs;
        element->GetTerminalElementsOfClass(&document.GetLayoutLinkLst(), CLayoutOutputElement::staticClass(), 1,
                                            outputs, 0, 1);
        const int method = document.GetValidationMethod();
        for (LayoutMatrixSpace::CLayoutObject* object : outputs) {
            if (!input || !object->IsOutput())
                continue;
            const long outputId = idOf(object);
            CLayoutLink* link = input->GetValidationLinkToOutId(&document.GetLayoutLinkLst(), outputId,
                                                                method == CValidableElement::StepByStep);
            if (!link)
                continue;
            for (ValidationParam::testType type : TypesInCountOrder) {
                if (method == CValidableElement::StepByStep) {
                    int passed = 0;
                    int total = 0;
                    link->GetTestsPassedOfType(outputId, type, &passed, &total);
                    passedOf(counts, type) += passed;
                    totalOf(counts, type) += total;
                } else if (method == CValidableElement::FastMethod) {
                    const int own = input->GetCountOfType(type);
                    if (own <= 0)
                        continue;
                    totalOf(counts, type) += own;
                    if (link->GetValidation())
                        passedOf(counts, type) += own;
                }
            }
        }
    } else {
        if (const auto* data = dynamic_cast<const CValidableElement*>(element))
            countTests(*data, counts);
        for (const auto* subsystem : referredSubsystems(document, *element))
            countTests(*subsystem, counts);
    }
    return counts[0] + counts[1] + counts[2];
}

void CElementSheetWriter::WriteTestCompletionBlock(CRTFWriter& rtf, CLayoutElement* element, int e1, int e2, int e3,
                                                   int e4, int width, bool withSignature)
{
    auto* data = dynamic_cast<CValidableElement*>(element);
    if (!data)
        return;
    int counts[TestKinds];
    const int total = CountElementTests(element, counts);
    const TableFormats scope(rtf, TestTableCellMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();

    const int edgeA = withSignature ? e1 : e2;
    const int edgeB = withSignature ? e2 : e3 - (e3 - e2) / 2;
    const QString completion = CheckMatrixModule::Text(CheckMatrixModule::RodeUi, QStringLiteral("LABEL_COMPLETION"),
                                                       QStringLiteral("Test Completion"));
    const QString ofFormat =
        CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("RPT_NOFN"), QStringLiteral("%d of %d"));
    const QString softLabel =
        element->IsSafetyRelay()
            ? CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("CHECK_DC"),
                                      QStringLiteral("Device Configuration Validation:"))
                  .remove(QLatin1Char(':'))
            : CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("CHECK_SV"),
                                      QStringLiteral("Software Validation:"));
    const QString checkLabels[] = {
        softLabel,
        CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("CHECK_DV"),
                                QStringLiteral("Drawing Validation:")),
        CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_LOGICVAL"),
                                QStringLiteral("Logic validation:")),
        CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_TESTFAILURES"),
                                QStringLiteral("Nº of Tests failures:")),
    };

    for (int row = 0; row < 4; ++row) {
        rtf.StartTableRow();
        if (row < 3) {
            const ValidationParam::testType type = TypesInCountOrder[row];
            QString name = TestTypeName(type);
            // A type name the language database lacks stands alone, in English.
            if (CheckMatrixModule::LookupText(CheckMatrixModule::RodeUi, TypeKey(type), name))
                name += QLatin1Char(' ') + completion;
            WriteCell(rtf, edgeA, 2, name, 0, false);
            const int passed = passedOf(counts, type);
            const int all = totalOf(counts, type);
            WriteStatusCellText(rtf, edgeB, passed == all, SafeFormat(ofFormat, {passed, all}));
        } else {
            WriteCell(rtf, edgeA, 2,
                      CheckMatrixModule::Text(CheckMatrixModule::RodeUi, QStringLiteral("LABEL_TNUMOFTEST"),
                                              QStringLiteral("Total numbers of tests to perform")),
                      0, false);
            WriteCell(rtf, edgeB, 3, QString::number(total), 1, false);
        }
        if (withSignature) {
            cell.cellColourIndex = 3;
            if (row == 0) {
                const int alignment = cell.verticalAlignment;
                const int indent = paragraph.leftIndent;
                cell.verticalAlignment = 0;
                paragraph.leftIndent = 0;
                paragraph.alignment = 0;
                rtf.StartTableCellMerge(e3, CRTFWriter::MergeFirst);
                rtf.StartParagraph(CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi,
                                                           QStringLiteral("LABEL_SIGNED"), QStringLiteral("Signed:")),
                                   true);
                rtf.StartParagraph(QString(), true);
                if (const QImage* signature = m_report.Document().GetValidationSignature())
                    m_report.Document().DoInsertImageLimitedHeight(&rtf, *signature, CompletionSignatureWidth, CompletionSignatureHeight);
                rtf.EndTableCell();
                cell.verticalAlignment = alignment;
                paragraph.leftIndent = indent;
            } else {
                rtf.StartTableCellMerge(e3, CRTFWriter::MergeNext);
                rtf.EndTableCell();
            }
        }
        WriteCell(rtf, e4, 2, checkLabels[row], 0, false);
        switch (row) {
        case 0:
            WriteStatusCell(rtf, width, data->GetSoftValidation() != 0);
            break;
        case 1:
            WriteStatusCell(rtf, width, data->GetDrawingValidation() != 0);
            break;
        case 2:
            WriteLogicStatusCell(rtf, *element, width);
            break;
        default: {
            const int failures = total - counts[3] - counts[4] - counts[5];
            WriteStatusCellText(rtf, width, failures == 0, QString::number(failures));
        }
        }
        rtf.EndTableRow();
    }
}

void CElementSheetWriter::WriteTestTableTitle(CRTFWriter& rtf, int width)
{
    rtf.StartTableRow();
    WriteCell(rtf, width, 2,
              CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("RPT_TVTABLE"),
                                      QStringLiteral("TESTS VALIDATION TABLE")),
              1, true);
    rtf.EndTableRow();
}

void CElementSheetWriter::WriteLogicStatusCell(CRTFWriter& rtf, CLayoutElement& element, int edge)
{
    const CValidableElement* logic = nullptr;
    if (element.IsTypedElement()) {
        const long plcId = static_cast<CLayoutTypedElement&>(element).GetPLC();
        if (plcId == -1) {
            WriteCell(rtf, edge, 3,
                      CheckMatrixModule::Text(CheckMatrixModule::ReportMsg, QStringLiteral("NOASSIGN_LABEL"),
                                              QStringLiteral("Not assigned")),
                      1, false);
            return;
        }
        logic = m_report.Document().LayoutGetPLCById(plcId);
        if (!logic) {
            WriteCell(rtf, edge, StatusMarking::FailColour(), QStringLiteral("Invalid ID"), 1, false);
            return;
        }
    } else if (element.IsPLC() || element.IsSafetyRelay()) {
        logic = dynamic_cast<const CValidableElement*>(&element);
    }
    if (logic)
        WriteStatusCell(rtf, edge, logic->GetFuncvalidation() != 0);
    else
        WriteCell(rtf, edge, 3, QStringLiteral("2"), 1, false);
}

int CElementSheetWriter::WriteTestValidationTable(CRTFWriter& rtf, CLayoutElement* element, OutLinkPairs* outputs,
                                                  ResetLinkPairs* resets, LogicBlockList* blocks, int numberEdge,
                                                  int descriptionEdge, int typeWidth, int statusWidth, int width)
{
    auto* data = dynamic_cast<CValidableElement*>(element);
    if (!data)
        return 0;
    const ValidationParamList& tests = data->GetValidationParams();
    const bool subsystemsOnly = tests.empty();
    if (subsystemsOnly) {
        if (!element->IsESSElement())
            return 0;
        const auto subsystems = referredSubsystems(m_report.Document(), *element);
        if (std::ranges::none_of(subsystems, [](const auto* s) { return !s->GetValidationParams().empty(); }))
            return 0;
    }

    int pairCount = 0;
    int columnWidth = 0;
    if (element->IsInput()) {
        if (!outputs || !resets)
            return 0;
        SeenOutLinks seen;
        LogicBlockList ownBlocks;
        pairCount = CollectOutLinkPairs(&m_report.Document(), seen, element, *outputs, *resets,
                                        blocks ? *blocks : ownBlocks);
        if (pairCount > MaxOutputsInOneTable) {
            if (WriteTestListTable(rtf, data, numberEdge, typeWidth, width) <= 0)
                return 0;
            WriteEmptyParagraph(rtf);
            return WriteOutputTestStatusTable(rtf, data, outputs, statusWidth, width);
        }
        if (pairCount > 0)
            columnWidth = (width - descriptionEdge - typeWidth - statusWidth) / pairCount;
    }

    const TableFormats scope(rtf, TestTableCellMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = 1;
    paragraph.leftIndent = 0;
    paragraph.fontSize -= SmallerFont;
    WriteTestTableTitle(rtf, width);

    const QString number = QStringLiteral("#");
    const QString description =
        CheckMatrixModule::Text(CheckMatrixModule::ReportMsg, QStringLiteral("DESC_LABEL"), QStringLiteral("Description"));
    const QString type = CheckMatrixModule::Text(CheckMatrixModule::RodeUi, QStringLiteral("COL_TYPE"), QString());
    const QString status =
        CheckMatrixModule::Text(CheckMatrixModule::RodeUi, QStringLiteral("COL_STATUS"), QStringLiteral("Status"));
    // The ESSD's subsystem rows put a column of their names first.
    const int subsystemEdges[5] = {SubsystemColumnEdge, numberEdge + SubsystemColumnEdge,
                                   descriptionEdge + numberEdge + SubsystemColumnEdge,
                                   descriptionEdge + numberEdge + SubsystemColumnEdge + typeWidth - 283, width};
    rtf.StartTableRow();
    if (subsystemsOnly) {
        WriteCell(rtf, subsystemEdges[0], 2, QStringLiteral("SF"), 1, true);
        WriteCell(rtf, subsystemEdges[1], 2, number, 1, true);
        WriteCell(rtf, subsystemEdges[2], 2, description, 0, true);
        WriteCell(rtf, subsystemEdges[3], 2, type, 1, true);
        WriteCell(rtf, subsystemEdges[4], 2, status, 1, true);
    } else {
        const int statusEdge = pairCount > 0 ? descriptionEdge + typeWidth + statusWidth : width;
        WriteCell(rtf, numberEdge, 2, number, 1, true);
        WriteCell(rtf, descriptionEdge, 2, description, 0, true);
        WriteCell(rtf, descriptionEdge + typeWidth, 2, type, 1, true);
        WriteCell(rtf, statusEdge, 2, status, 1, true);
        for (int j = 0; j < pairCount; ++j)
            WriteOutputColumnHeader(rtf, *element, (*outputs)[size_t(j)], statusEdge + (j + 1) * columnWidth,
                                    columnWidth);
    }
    rtf.EndTableRow();
    paragraph.bold = false;

    const int ownEdges[4] = {numberEdge, descriptionEdge, descriptionEdge + typeWidth,
                             pairCount > 0 ? descriptionEdge + typeWidth + statusWidth : width};
    const int statusEdge = ownEdges[3];
    for (size_t row = 0; row < tests.size(); ++row) {
        rtf.StartTableRow();
        WriteTestRow(rtf, *tests[row], ownEdges);
        for (int j = 0; j < pairCount; ++j) {
            const OutLinkPair& pair = (*outputs)[size_t(j)];
            const long outputId = idOf(pair.output);
            const int edge = statusEdge + (j + 1) * columnWidth;
            if (!pair.output || !pair.link || pair.link->GetStepByStepValParamCount(outputId) != int(tests.size())) {
                // A link whose steps do not match the input's tests fails the rest of the row.
                for (int k = j; k < pairCount; ++k)
                    WriteCell(rtf, statusEdge + (k + 1) * columnWidth, 3, StatusText(0), 1, false);
                break;
            }
            const ValidationParamList* steps = pair.link->GetStepbyStepValParams(outputId, 0);
            const ValidationParam* step = steps && row < steps->size() ? (*steps)[row].get() : nullptr;
            WriteCell(rtf, edge, 3, step ? StatusText(step->GetPassed()) : QString(), 1, false);
        }
        rtf.EndTableRow();
    }
    if (element->IsESSElement())
        WriteSubsystemRows(rtf, *element, subsystemEdges);
    return element->IsInput() ? pairCount : 0;
}

void CElementSheetWriter::WriteOutputColumnHeader(CRTFWriter& rtf, CLayoutElement& input, const OutLinkPair& pair,
                                                  int edge, int columnWidth)
{
    const long outputId = idOf(pair.output);
    const bool completed = pair.link && pair.link->HasValStepByStepCompleted(outputId);
    rtf.GetTableCellFormat().cellColourIndex = completed ? StatusMarking::PassColour() : StatusMarking::FailColour();
    rtf.StartTableCell(edge);
    auto* output = static_cast<CLayoutElement*>(pair.output);
    rtf.StartParagraph(QString(), true);
    if (m_report.InsertElementPicture(rtf, output, std::min(columnWidth, 283)))
        rtf.StartParagraph(QString(), true);
    rtf.StartParagraph(OutputLabel(pair.output), false);
    const CLayoutElement* via = nullptr;
    if (pair.link && pair.link->GetOutputId() != outputId) {
        via = pair.link->GetOutputElement();
        if (via) {
            QString tag;
            via->GetTagId(tag);
            rtf.StartParagraph(tag, true);
        }
    }
    QString names;
    if (output && m_report.Document().GetOSSDNamesFromOutToInput(output, &input, names, via))
        rtf.StartParagraph(names, true);
    rtf.EndTableCell();
}

void CElementSheetWriter::WriteTestRow(CRTFWriter& rtf, const ValidationParam& test, const int edges[4])
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    const int indent = paragraph.leftIndent;
    paragraph.leftIndent = 0;
    WriteCell(rtf, edges[0], 3, QString::number(test.GetTestNum()), 1, false);
    paragraph.leftIndent = indent;
    paragraph.alignment = 0;
    rtf.GetTableCellFormat().cellColourIndex = 3;
    rtf.StartTableCell(edges[1]);
    WriteTestDescription(rtf, test);
    rtf.EndTableCell();
    WriteCell(rtf, edges[2], 3, TestTypeName(test.GetType()), 1, false);
    WriteStatusCell(rtf, edges[3], test.GetPassed() != 0);
}

void CElementSheetWriter::WriteTestDescription(CRTFWriter& rtf, const ValidationParam& test)
{
    if (test.GetDescription().isEmpty()) {
        rtf.StartParagraph(test.GetMethod(), true);
        return;
    }
    rtf.StartParagraph(QString(), true);
    m_report.Document().SplitStringInCell(&rtf, test.GetDescription(), false);
    rtf.StartParagraph(test.GetMethod(), true);
}

void CElementSheetWriter::WriteSubsystemRows(CRTFWriter& rtf, CLayoutElement& element, const int edges[5])
{
    for (auto* subsystem : referredSubsystems(m_report.Document(), element)) {
        bool first = true;
        for (const auto& test : subsystem->GetValidationParams()) {
            rtf.StartTableRow();
            RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
            cell.cellColourIndex = 3;
            rtf.GetParagraphFormat().alignment = first ? 1 : 0;
            rtf.StartTableCellMerge(edges[0], first ? CRTFWriter::MergeFirst : CRTFWriter::MergeNext);
            rtf.StartParagraph(first ? subsystem->GetName() : QString(), true);
            rtf.EndTableCell();
            WriteTestRow(rtf, *test, edges + 1);
            rtf.EndTableRow();
            first = false;
        }
    }
}

int CElementSheetWriter::WriteTestListTable(CRTFWriter& rtf, CValidableElement* data, int numberEdge, int typeWidth,
                                            int width)
{
    if (!data)
        return 0;
    const TableFormats scope(rtf, TestListCellMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = 1;
    paragraph.fontSize -= SmallerFont;
    paragraph.leftIndent = 0;
    WriteTestTableTitle(rtf, width);

    rtf.StartTableRow();
    WriteCell(rtf, numberEdge, 2, QStringLiteral("#"), 1, true);
    WriteCell(rtf, numberEdge + typeWidth, 2, QStringLiteral("Type"), 1, true);
    paragraph.leftIndent = DescriptionIndent;
    WriteCell(rtf, width, 2,
              CheckMatrixModule::Text(CheckMatrixModule::ReportMsg, QStringLiteral("DESC_LABEL"),
                                      QStringLiteral("Description")),
              0, true);
    rtf.EndTableRow();

    for (const auto& test : data->GetValidationParams()) {
        rtf.StartTableRow();
        paragraph.leftIndent = 0;
        WriteCell(rtf, numberEdge, 3, QString::number(test->GetTestNum()), 1, false);
        WriteCell(rtf, numberEdge + typeWidth, 3, TestTypeName(test->GetType()), 1, false);
        paragraph.leftIndent = DescriptionIndent;
        paragraph.alignment = 0;
        rtf.GetTableCellFormat().cellColourIndex = 3;
        rtf.StartTableCell(width);
        WriteTestDescription(rtf, *test);
        rtf.EndTableCell();
        rtf.EndTableRow();
    }
    return int(data->GetValidationParams().size());
}

int CElementSheetWriter::WriteOutputTestStatusTable(CRTFWriter& rtf, CValidableElement* data, OutLinkPairs* outputs,
                                                    int labelWidth, int width)
{
    if (!data || !outputs || data->GetValidationParams().empty())
        return 0;
    const ValidationParamList& tests = data->GetValidationParams();
    const int testCount = int(tests.size());
    const int columnWidth = (width - labelWidth) / testCount;
    if (columnWidth < NarrowestStatusColumn)
        CheckMatrixModule::MessageBox(QStringLiteral("WARNING: Too many test types, table could be incomplete"),
                                      MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);

    const TableFormats scope(rtf, TestTableCellMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = 1;
    paragraph.leftIndent = 0;
    const int normalSize = paragraph.fontSize;
    paragraph.fontSize -= SmallerFont;

    rtf.StartTableRow();
    WriteCell(rtf, labelWidth, 2, QString(), 1, true);
    for (int k = 0; k < testCount; ++k)
        WriteCell(rtf, labelWidth + (k + 1) * columnWidth, 2,
                  QStringLiteral("Test %1").arg(tests[size_t(k)]->GetTestNum()), 1, true);
    rtf.EndTableRow();

    paragraph.fontSize = normalSize;
    const int method = m_report.Document().GetValidationMethod();
    const bool allLinksValidated = std::ranges::all_of(
        *outputs, [](const OutLinkPair& pair) { return pair.link && pair.link->GetValidation() != 0; });
    rtf.StartTableRow();
    WriteCell(rtf, labelWidth, 2,
              CheckMatrixModule::Text(CheckMatrixModule::RodeUi, QStringLiteral("COL_STATUS"), QStringLiteral("Status")),
              1, true);
    for (int k = 0; k < testCount; ++k) {
        // Validated links do not make a test the engineer recorded as failed pass.
        const bool linksAllow = method == CValidableElement::StepByStep
                                || (method == CValidableElement::FastMethod && allLinksValidated);
        WriteStatusCell(rtf, labelWidth + (k + 1) * columnWidth, linksAllow && tests[size_t(k)]->GetPassed() != 0);
    }
    rtf.EndTableRow();

    paragraph.fontSize -= SmallerFont;
    rtf.GetTableRowFormat().rowHeight = labelWidth / 5;
    for (const OutLinkPair& pair : *outputs)
        WriteOutputStatusCells(rtf, pair, testCount, labelWidth, columnWidth);
    return int(outputs->size());
}

void CElementSheetWriter::WriteOutputStatusCells(CRTFWriter& rtf, const OutLinkPair& pair, int testCount,
                                                 int labelWidth, int columnWidth)
{
    rtf.StartTableRow();
    rtf.GetTableCellFormat().cellColourIndex = 3;
    rtf.GetParagraphFormat().bold = true;
    rtf.StartTableCell(labelWidth / 2);
    rtf.StartParagraph(QString(), true);
    m_report.InsertElementPicture(rtf, static_cast<CLayoutElement*>(pair.output), labelWidth / 5);
    rtf.EndTableCell();
    WriteCell(rtf, labelWidth, 3, OutputLabel(pair.output), 1, true);

    const long outputId = idOf(pair.output);
    const int method = m_report.Document().GetValidationMethod();
    auto statusAt = [&](int k, bool passed) {
        const int edge = labelWidth + (k + 1) * columnWidth;
        if (passed)
            WriteCell(rtf, edge, 3, StatusText(1), 1, false);
        else
            WriteCell(rtf, edge, StatusMarking::FailColour(), StatusText(0), 1, true);
    };
    if (method == CValidableElement::StepByStep) {
        // A test without its step on this output was never run there: it fails, as a step that
        // failed does, so that the signed sheet shows no blank where a test is still due.
        const ValidationParamList* steps = pair.link ? pair.link->GetStepbyStepValParams(outputId, 0) : nullptr;
        for (int k = 0; k < testCount; ++k) {
            const ValidationParam* step = steps && size_t(k) < steps->size() ? (*steps)[size_t(k)].get() : nullptr;
            statusAt(k, step && step->GetPassed() != 0);
        }
    } else if (method == CValidableElement::FastMethod) {
        for (int k = 0; k < testCount; ++k)
            statusAt(k, pair.link && pair.link->GetValidation() != 0);
    }
    rtf.EndTableRow();
}
