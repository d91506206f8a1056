#include "reports/workbooks/ReqMatrix.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/spreadsheets/XlsWorksheet.h"
#include "reports/workbooks/DeviceSheet.h"
#include "reports/workbooks/MatrixSheetTable.h"

namespace LayoutMatrixSpace {

namespace {

// Outputs show their user code beside the number; any other element its own tag.
QString testValidationsTag(const CLayoutElement& element)
{
    QString tag;
    if (element.IsOutput())
        static_cast<const CLayoutTypedElement&>(element).GetTagId(tag, 1);
    else
        element.GetTagId(tag);
    return tag;
}

// The test columns are wide enough for a test's description and method.
constexpr int TestValidationsTestWidth = 80 * 256;
constexpr int TestValidationsTagWidth = 16 * 256;

// What the input acts on through each of its links, each with the link that records its tests.
struct TestValidationsTarget
{
    CLayoutLink* link;
    CLayoutElement* element;
};

std::vector<TestValidationsTarget> testValidationsTargets(CMovrekDoc& doc, const CLayoutInputElement& input,
                                                          const CLayoutObjectList& linked)
{
    const CLayoutObjectList* links = &doc.GetLayoutLinkLst();
    std::vector<TestValidationsTarget> targets;
    for (CLayoutObject* object : linked) {
        auto* element = static_cast<CLayoutElement*>(object);
        CLayoutLink* link = input.GetValidationLinkToOutId(links, element->GetId(), 0);
        CLayoutObjectList reached;
        if (element->IsOutput()) {
            // An output reached past a bridge has no link of its own: the link that records it.
            targets.push_back({link ? link : input.GetValidationLinkToOutId(links, element->GetId(), 1), element});
            continue;
        }
        if (element->IsLogicBlock()) {
            doc.LayoutGetOutputsAndAuxRelaysForLogicBlock(static_cast<CLayoutLogicBlock*>(element), reached);
        } else if (element->IsSafetyRelay()) {
            const auto* relay = static_cast<const CLayoutSafetyRelay*>(element);
            relay->GetConnectedOutputList(links, reached);
            relay->GetConnectedAuxRelayList(links, reached);
        }
        for (CLayoutObject* output : reached)
            targets.push_back({link, static_cast<CLayoutElement*>(output)});
    }
    return targets;
}

} // namespace

int ReqMatrix::EmitTestValidationParams(XlsWorksheet* sheet, CLayoutLink* link, int column, int row,
                                        CLayoutElement* element, QString failText, QString passText, int testCount)
{
    if (!link || !sheet || !element)
        return 0;
    const long id = element->GetId();
    const ValidationParamList* results = link->GetValidation() && link->GetStepByStepValParamCount(id) > 0
                                             ? link->GetStepbyStepValParams(id, 0)
                                             : nullptr;
    sheet->Label(row, column++, testValidationsTag(*element), m_xfCenter);
    if (!results) {
        for (int test = 0; test < testCount; ++test)
            sheet->Label(row, column++, failText, m_xfRedCenter);
        return 1;
    }
    for (const auto& result : *results) {
        if (!result)
            continue;
        const QString& note = result->GetNote();
        if (!result->GetPassed())
            sheet->Label(row, column++, note.isEmpty() ? failText : failText + QStringLiteral(": ") + note,
                         m_xfRedCenter);
        else
            sheet->Label(row, column++, note.isEmpty() ? passText : note, m_xfCenter);
    }
    return 1;
}

int ReqMatrix::InputHasEmptyValidationLinks(CLayoutInputElement* input, const CLayoutObjectList* elements)
{
    if (!input || !elements || !m_pDoc)
        return 0;
    const CLayoutObjectList* links = &m_pDoc->GetLayoutLinkLst();
    const long inputId = input->GetId();
    int emptyLinks = 0;
    for (CLayoutObject* object : *elements) {
        if (!object)
            continue;
        if (object->IsOutput()) {
            CLayoutLink* link =
                input->GetValidationLinkToOutId(links, static_cast<CLayoutElement*>(object)->GetId(), 0);
            if (!link || link->GetValidation() || !link->GetStepbyStepValParams(inputId, 0)
                || link->GetStepByStepValParamCount(inputId) <= 0)
                ++emptyLinks;
        } else if (object->IsSafetyRelay()) {
            CLayoutObjectList reached;
            if (input->GetTerminalElementsOfClass(links, CLayoutOutputElement::staticClass(), 1, reached, 1, 1) > 0)
                return InputHasEmptyValidationLinks(input, &reached);
        }
    }
    return emptyLinks > 0 ? 1 : 0;
}

int ReqMatrix::EmitElementTestValidationsStepByStep(XlsWorksheet* sheet, const ColorMap* colorMap, int col0, int row0)
{
    if (!sheet || !colorMap || !m_pDoc)
        return 0;
    const QString failText = DeviceSheet::Text("LABEL_FAIL", QStringLiteral("Fail"));
    const QString passText = DeviceSheet::Text("LABEL_PASS", QStringLiteral("Pass"));
    sheet->SetColumnWidth(col0, TestValidationsTagWidth);
    CLayoutObjectList inputs;
    m_pDoc->LayoutGetInputElements(inputs, 0, 0);
    int row = row0;
    for (CLayoutObject* object : inputs) {
        auto* input = static_cast<CLayoutInputElement*>(object);
        CLayoutObjectList linked;
        m_pDoc->LayoutGetOutputsForInput(input, linked);
        const ValidationParamList& tests = input->GetValidationParams();
        const bool listed =
            !linked.empty()
            && ((!input->GetFuncvalidation() && !tests.empty()) || InputHasEmptyValidationLinks(input, &linked));
        if (!listed)
            continue;
        int column = col0;
        // Numbered like the outputs listed under it.
        QString tag;
        input->GetTagId(tag, 1);
        sheet->Label(row, column++, tag, m_xfHeaderCenter)
            .SetFillColor(MatrixSheetTable::PaletteIndexOf(*colorMap, input->GetType()));
        for (const auto& test : tests) {
            sheet->SetColumnWidth(column, TestValidationsTestWidth);
            sheet->Label(
                row, column++,
                QStringLiteral("%1 - %2\r\n%3").arg(test->GetTestNum()).arg(test->GetDescription(), test->GetMethod()),
                m_xfHeaderLeft);
        }
        ++row;
        for (const TestValidationsTarget& target : testValidationsTargets(*m_pDoc, *input, linked)) {
            if (EmitTestValidationParams(sheet, target.link, col0, row, target.element, failText, passText,
                                         int(tests.size())))
                ++row;
        }
    }
    return 1;
}

int ReqMatrix::EmitElementTest(XlsWorksheet* sheet, const QString& sheetName, const ColorMap* colorMap, int col0,
                               int row0)
{
    if (!sheet || !colorMap || !m_pDoc)
        return 0;
    MatrixSheetTable table(*sheet, row0, col0,
                           {{"XLS_CODE", "CODE", 2048, m_xfHeaderCenter},
                            {"XLS_TESTNUM", "TEST NUMBER", 3072, m_xfCenter},
                            {"XLS_DESCRIPTION", "DESCRIPTION", 15360, m_xfLeft},
                            {"XLS_METHOD", "METHOD", 15360, m_xfLeft}},
                           sheetName, m_xfHeaderCenter);
    CLayoutObjectList elements;
    m_pDoc->LayoutGetRuntimeElements(elements, CLayoutTypedElement::staticClass(), 0);
    const int labelOption = CMovrekDoc::LayoutGetLabelDisplayOpt();
    for (CLayoutObject* object : elements) {
        const auto* element = static_cast<const CLayoutTypedElement*>(object);
        const QString code = element->ComposeTag(labelOption, element->GetContainer());
        for (const auto& test : element->GetValidationParams())
            table.AddRow({code, QString::number(test->GetTestNum()), test->GetDescription(), test->GetMethod()},
                         *colorMap, element->GetType());
    }
    return 1;
}

} // namespace LayoutMatrixSpace
