#include "reports/workbooks/ReqMatrix.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutResetElement.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/MatrixRoutes.h"
#include "reports/workbooks/MatrixSheetTable.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace LayoutMatrixSpace {

namespace {

// The ends of the block's links on one side that are of the class, each once, in link order.
std::vector<CLayoutElement*> logicSheetLinked(const CLayoutLogicBlock& block, const CLayoutObjectList& links,
                                              const CRuntimeClass* runtimeClass, bool sources)
{
    CLayoutObjectList found;
    if (sources)
        block.GetLinkedInputElementsOfClass(&links, runtimeClass, found, 1);
    else
        block.GetLinkedOutputElementsOfClass(&links, runtimeClass, found, 1);
    std::vector<CLayoutElement*> elements;
    for (CLayoutObject* object : found) {
        auto* element = static_cast<CLayoutElement*>(object);
        if (std::ranges::find(elements, element) == elements.end())
            elements.push_back(element);
    }
    return elements;
}

// What the block acts on: the outputs and auxiliary relays a logic block switches, the inputs
// a reset logic block resets.
std::vector<CLayoutElement*> logicSheetDriven(const CMovrekDoc& document, CLayoutLogicBlock& block,
                                              const CLayoutObjectList& links)
{
    if (block.IsResetLogicBlock())
        return logicSheetLinked(block, links, CLayoutInputElement::staticClass(), false);
    CLayoutObjectList outputs;
    document.LayoutGetOutputsAndAuxRelaysForLogicBlock(&block, outputs);
    std::vector<CLayoutElement*> driven;
    for (CLayoutObject* output : outputs)
        driven.push_back(static_cast<CLayoutElement*>(output));
    return driven;
}

// The logic blocks first, then the reset logic blocks, each by ascending id.
bool logicSheetBefore(const CLayoutObject* a, const CLayoutObject* b)
{
    const auto* first = static_cast<const CLayoutElement*>(a);
    const auto* second = static_cast<const CLayoutElement*>(b);
    if (first->IsResetLogicBlock() != second->IsResetLogicBlock())
        return !first->IsResetLogicBlock();
    return first->GetId() < second->GetId();
}

// The user code when labels show user codes and the block has one, else "container.block"
// inside a container, else its tag ("L12", "RL3").
QString logicSheetCode(const CLayoutLogicBlock& block)
{
    if (CMovrekDoc::LayoutGetLabelDisplayOpt() && !block.GetUserCode().isEmpty())
        return block.GetUserCode();
    QString code;
    if (const CLayoutContainer* container = block.GetContainer())
        container->GetSubTagId(block.GetId(), code);
    else
        block.GetTagId(code);
    return code;
}

QString logicSheetExpression(CLayoutLogicBlock& block, const CMovrekDoc& document, const QString& noUserCode)
{
    QString text;
    if (CMovrekDoc::LayoutGetLabelDisplayOpt()) {
        int missingUserCodes = 0;
        block.GetLogicExp().ComputeExp(text, missingUserCodes, document.GetLayoutElementLst(), noUserCode);
    } else {
        block.GetLogicExp().ComputeExp(text);
    }
    return text;
}

// The inputs linked into a logic block, or the reset elements into a reset logic block, as
// the layout tags them, in the order of the matrix rows: by rank where ranked, then by id.
QString logicSheetInputs(const CLayoutLogicBlock& block, const CLayoutObjectList& links,
                         const std::map<const CLayoutElement*, int>& ranks)
{
    const CRuntimeClass* feeding =
        block.IsResetLogicBlock() ? CLayoutResetElement::staticClass() : CLayoutInputElement::staticClass();
    std::vector<CLayoutElement*> inputs = logicSheetLinked(block, links, feeding, true);
    const auto key = [&](const CLayoutElement* element) {
        const auto found = ranks.find(element);
        return std::make_pair(found == ranks.end() ? int(ranks.size()) : found->second, element->GetId());
    };
    std::ranges::sort(inputs, [&](const CLayoutElement* a, const CLayoutElement* b) { return key(a) < key(b); });
    QStringList tags;
    for (const CLayoutElement* input : inputs)
        tags.append(input->ComposeTag(CMovrekDoc::LayoutGetLabelDisplayOpt(), input->GetContainer()));
    return tags.join(QLatin1Char(','));
}

} // namespace

int ReqMatrix::EmitLogic(XlsWorkbook& workbook, XlsWorksheet* /*matrixSheet*/, const QString& sheetName,
                         const ColorMap& colorMap, std::set<long> accessPoints, GroupIOBy groupBy)
{
    if (!m_pDoc)
        return 0;
    const CLayoutObjectList& links = m_pDoc->GetLayoutLinkLst();
    const auto gather = [&] {
        MatrixRoutes::DrivenBlocks all;
        CLayoutObjectList found;
        m_pDoc->LayoutGetAllElementsOfClass(found, CLayoutLogicBlock::staticClass(), 0, 0);
        for (CLayoutObject* object : found) {
            auto* block = static_cast<CLayoutLogicBlock*>(object);
            all.emplace_back(block, logicSheetDriven(*m_pDoc, *block, links));
        }
        return all;
    };
    // Outside a workbook the sheet reads the layout's routes for itself.
    std::optional<MatrixRoutes> ownRoutes;
    const MatrixRoutes& routes = m_routes ? *m_routes : ownRoutes.emplace(*m_pDoc);
    CLayoutObjectList blocks = routes.LogicBlocksShown(gather, accessPoints);
    if (blocks.empty())
        return 0;
    blocks.sort(logicSheetBefore);
    XlsWorksheet* sheet = workbook.AddSheet(sheetName);
    if (!sheet)
        return 0;

    const int labelOption = CMovrekDoc::LayoutGetLabelDisplayOpt();
    MatrixSheetTable table(*sheet, 1, 1,
                           {{labelOption ? "XLS_USERCODE" : "XLS_CODE", labelOption ? "USER CODE" : "CODE", 2560,
                             m_xfHeaderCenter},
                            {"XLS_DESCRIPTION", "DESCRIPTION", 8192, m_xfLeft},
                            {"XLS_EXPRESSION", "EXPRESSION", 10240, m_xfLeft},
                            {"XLS_INPUTS", "INPUTS", 6144, m_xfLeft},
                            {"XLS_ONOUTPUTS", "ON OUTPUTS", 6144, m_xfLeft},
                            {"XLS_OFFOUTPUTS", "OFF OUTPUTS", 6144, m_xfLeft}},
                           sheetName, m_xfHeaderCenter);
    // Grouped by IO module, the matrix lists the inputs module by module.
    static const std::map<const CLayoutElement*, int> unranked;
    const std::map<const CLayoutElement*, int>& inputRanks =
        groupBy == GROUP_IO_BY_MODULE ? routes.InputRowsByModule() : unranked;
    for (CLayoutObject* object : blocks) {
        auto* block = static_cast<CLayoutLogicBlock*>(object);
        QStringList row{logicSheetCode(*block), block->GetDescription(),
                        logicSheetExpression(*block, *m_pDoc, m_strNoUserCode),
                        logicSheetInputs(*block, links, inputRanks), QString(), QString()};
        if (!block->IsResetLogicBlock())
            GetOnOffsOuts(m_pDoc, block, row[4], row[5]);
        const int written = table.AddRow(row, colorMap, block->GetType());
        int height = 0;
        for (const QString& text : row)
            height = std::max(height, GetHeightFromLimitedWidthCell(1104, text, QStringLiteral("calibri")));
        sheet->SetRowHeight(written, height);
    }
    return 1;
}

} // namespace LayoutMatrixSpace
