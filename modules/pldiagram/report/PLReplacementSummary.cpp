#include "modules/pldiagram/report/PLReport.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "modules/common/PLReportTable.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::SubsistemaPLGfx;

namespace PLReport {

namespace {

// Components are replaced within the mission time of 20 years.
constexpr double ReplacementYears = 20.0;
const std::vector<int> ReplacementEdges = {1417, 5386, 7087, 8079, 9072, 10064};
constexpr int PictureBox = 567;

// A subsystem whose PL is given directly is replaced as a whole within its mission time; the
// components of any other subsystem are weighed one by one, whatever the subsystem's own
// figure (a tenth of its channels' MTTFd, which is no T10d).
bool mayHoldReplacements(const SubsistemaPLGfx& subsystem)
{
    return !subsystem.IsPLDirect() || subsystem.GetMT() < ReplacementYears;
}

// Only a component whose MTTFd follows from its B10d wears out by operations: its T10d is
// B10d / nop (ISO 13849-1). An MTTFd given directly holds for the whole mission time and gives
// no T10d (none); without operations the T10d cannot be known (infinite).
std::optional<double> wearOutYears(const BElement& element)
{
    if (element.GetMTTFdFrom() != PerformanceLevelCalculation::ElementMTTFdFromB10d)
        return std::nullopt;
    const double operations = element.GetNop();
    return operations > 0.0 ? element.GetB10d() / operations : std::numeric_limits<double>::infinity();
}

// One component row: the element of the subsystem, and whether the subsystem serves a
// safety function.
struct ReplacementRow
{
    const SubsistemaPLGfx* subsystem;
    const BElement* element;
    bool hasFunction;
};

// The components of the model the summary lists: the components of subsystems with a
// safety function first, in subsystem order, then those of the others.
class ReplacementRows
{
public:
    explicit ReplacementRows(CPLDiagramData& model)
        : m_model(model), m_context(PerformanceLevelCalculation::BloquePLGfx::ContextOf(model.GetMapOfElements()))
    {
        std::vector<std::pair<long, SubsistemaPLGfx*>> withoutFunction;
        for (auto& [id, subsystem] : m_model.GetMapOfSubsystems()) {
            if (!mayHoldReplacements(subsystem))
                continue;
            if (m_model.SubsystemHasSF(id))
                collect(subsystem, true);
            else
                withoutFunction.emplace_back(id, &subsystem);
        }
        for (const auto& [id, subsystem] : withoutFunction)
            collect(*subsystem, false);
    }

    const std::vector<ReplacementRow>& Rows() const { return m_rows; }

private:
    // The subsystem's components that wear out, channel by channel and block by block.
    void collect(SubsistemaPLGfx& subsystem, bool hasFunction)
    {
        PerformanceLevelCalculation::PLChannelInterface* first = subsystem.GetFirstChannel();
        if (first->GetElementCount() > 0) {
            std::vector<PerformanceLevelCalculation::PLChannelInterface*> channels{first};
            PerformanceLevelCalculation::PLChannelInterface* second = subsystem.GetSecondChannel();
            if (second && !subsystem.IsSameComponent())
                channels.push_back(second);
            for (auto* channel : channels)
                for (PerformanceLevelCalculation::PLBlockInterface* block : channel->ToVectorOfBlockInterfaces())
                    for (const BElement* element : std::as_const(*block).GetBlockElements(m_context))
                        if (subsystem.IsPLDirect() || wearOutYears(*element))
                            m_rows.push_back({&subsystem, element, hasFunction});
        } else if (subsystem.IsPLDirect()) {
            if (const BElement* element = m_model.GetElById(subsystem.GetDirectElementRef()))
                m_rows.push_back({&subsystem, element, hasFunction});
        }
    }

    CPLDiagramData& m_model;
    long m_context;
    std::vector<ReplacementRow> m_rows;
};

class ReplacementWriter
{
public:
    ReplacementWriter(CRTFWriter& file, CMovrekDoc& document)
        : m_document(document), m_model(document.GetPLGfxData()),
          m_table(file, document, PLReportTable::SummaryMargin)
    {
    }

    void Write(const std::vector<ReplacementRow>& rows)
    {
        RTF_PARAGRAPH_FORMAT& paragraph = m_table.Paragraph();
        paragraph.paragraphBreak = 0;
        paragraph.keepTogether = true;
        paragraph.fontSize = TableFontSize(m_document);
        writeHeader();
        for (const ReplacementRow& row : rows)
            DoPrintComponentReplacementRow(*row.subsystem, *row.element, row.hasFunction);
        m_table.Finish();

        // The note explains the red rows; without one it would explain nothing.
        if (std::none_of(rows.begin(), rows.end(), [](const ReplacementRow& row) { return !row.hasFunction; }))
            return;
        const int spaceBefore = paragraph.spaceBefore;
        paragraph.spaceBefore = 120;
        m_table.File().StartParagraph(
            Text("REPORT_MSG", "LABEL_COMPONENTSWITHOUTSF",
                 "Components in red do not have Tm or T10d because they have not been assigned to an SF"),
            true);
        paragraph.spaceBefore = spaceBefore;
    }

private:
    void writeHeader()
    {
        m_table.SetShading(PLReportTable::HeaderShade);
        m_table.StartRow(ReplacementEdges, true);
        QString userCode = Text("RODEDEZAV_UI", "LABEL_USERCODE", "User code");
        userCode.remove(QLatin1Char(':'));
        for (const QString& title :
             {Text("MOVREK_UI", "COL_IMG", "Image"), Text("MOVREK_UI", "LABEL_COMPONENTS", "Components"), userCode,
              QStringLiteral("Tm / T10d"), QStringLiteral("B10d"), QStringLiteral("Nop")})
            m_table.Cell(title, PLReportTable::Centred, PLReportTable::Black, true);
        m_table.EndRow();
        m_table.SetShading(PLReportTable::BodyShade);
    }

    void DoPrintComponentReplacementRow(const SubsistemaPLGfx& subsystem, const BElement& element, bool hasFunction)
    {
        RTF_PARAGRAPH_FORMAT& paragraph = m_table.Paragraph();
        paragraph.fontColour = hasFunction ? PLReportTable::Black : PLReportTable::Failing;
        CRTFWriter& file = m_table.File();
        m_table.StartRow(ReplacementEdges);

        const LayoutMatrixSpace::CLayoutElement* layoutElement = layoutElementOf(element);
        paragraph.alignment = PLReportTable::Centred;
        const auto* layoutImage = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(layoutElement);
        if (layoutImage && layoutImage->GetImage())
            m_document.DoInsertImageLimitedHeight(&file, *layoutImage->GetImage(), PictureBox, PictureBox);
        else
            m_document.DoInsertImageLimitedHeight(&file, element.GetPicture(), PictureBox, PictureBox);
        m_table.EndCell();

        paragraph.alignment = PLReportTable::Left;
        m_document.SplitStringInCell(&file, subsystem.IsPLDirect() ? subsystem.GetName() : element.GetName(), false);
        m_table.EndCell();
        if (layoutElement)
            m_document.SplitStringInCell(&file, layoutElement->GetUserCode(), false);
        m_table.EndCell();

        for (const QString& value : values(subsystem, element, hasFunction))
            m_table.Cell(value, PLReportTable::Centred, paragraph.fontColour);
        m_table.EndRow();
        paragraph.fontColour = PLReportTable::Black;
        paragraph.alignment = PLReportTable::Left;
    }

    // Found once per layout element: the model searches the whole layout for each.
    const LayoutMatrixSpace::CLayoutElement* layoutElementOf(const BElement& element)
    {
        const long id = element.GetLayoutElementId();
        auto found = m_layoutElements.find(id);
        if (found == m_layoutElements.end())
            found = m_layoutElements.emplace(id, m_model.FindLayoutElementByLayoutId(id)).first;
        return found->second;
    }

    // Tm or T10d, B10d and Nop as the row shows them: a component that wears out shows its
    // T10d whether or not it falls within the mission time, so that its replacement interval
    // can be read off.
    static std::vector<QString> values(const SubsistemaPLGfx& subsystem, const BElement& element, bool hasFunction)
    {
        const QString none = QStringLiteral("-");
        if (!hasFunction)
            return {none, none, none};
        if (subsystem.IsPLDirect())
            return {Fixed2(subsystem.GetMT()), none, none};
        const std::optional<double> t10d = wearOutYears(element);
        if (!t10d || std::isinf(*t10d))
            return {QStringLiteral("Error"), QString(), QString()};
        return {Fixed2(*t10d), NumberText::Shortest(element.GetB10d()), NumberText::Shortest(element.GetNop())};
    }

    CMovrekDoc& m_document;
    CPLDiagramData& m_model;
    PLReportTable m_table;
    std::map<long, const LayoutMatrixSpace::CLayoutElement*> m_layoutElements;
};

} // namespace

bool HasComponentReplacements()
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    return document && !ReplacementRows(document->GetPLGfxData()).Rows().empty();
}

void DoPrintComponentReplacementSummary(CRTFWriter& file)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    const ReplacementRows rows(document->GetPLGfxData());
    if (!rows.Rows().empty())
        ReplacementWriter(file, *document).Write(rows.Rows());
}

} // namespace PLReport
