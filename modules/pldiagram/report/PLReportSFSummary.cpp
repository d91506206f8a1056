#include "modules/pldiagram/report/PLSFSummary.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "modules/common/PLReportTable.h"
#include "modules/pldiagram/report/PLReport.h"
#include "modules/pldiagram/report/PLSubsystemBox.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/SafetyFunctionTag.h"

#include <QStringList>

#include <algorithm>
#include <list>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CLayoutElement;

namespace PLReport {

namespace {

constexpr int SummaryIndent = 170;

struct ShownSubsystem
{
    const SubsistemaPLGfx* subsystem = nullptr;
    const CElementImage* picture = nullptr;
};

// Input, logic and output.
using SubsystemColumns = std::vector<ShownSubsystem>[3];

QString sfNumber(const FuncionData& entry)
{
    return QStringLiteral("%1 - %2").arg(RisksAssessmentSpace::SafetyFunctionTag(entry.accessPoint, entry.id),
                                         entry.safetyFunction->GetName());
}

// The subsystem's picture in the table: for category 2 the last element that is no logic
// block, else the first element; an element showing its type's generic picture inside an
// embedded safety solution shows the container's.
void addSubsystem(const CPLDiagramData& model, long subsystemId, SubsystemColumns& columns)
{
    const SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
    const std::vector<CLayoutElement*> elements = SubsystemLayoutElements(model, subsystemId);
    if (!subsystem || elements.empty())
        return;
    const CElementImage* picture = nullptr;
    if (subsystem->GetCategory() == Category2) {
        const auto last = std::find_if(elements.rbegin(), elements.rend(),
                                       [](const CLayoutElement* element) { return !element->IsLogicSB(); });
        if (last != elements.rend())
            picture = dynamic_cast<const CElementImage*>(*last);
    }
    if (!picture)
        picture = dynamic_cast<const CElementImage*>(elements.front());
    if (elements.front()->GetContainer() && picture && picture->IsBitmapGeneric()) {
        const CElementImage* container = ContainerPicture(*elements.front());
        picture = container ? container : dynamic_cast<const CElementImage*>(elements.front());
    }
    const CPLDiagramData::typeOfSB type = model.GetSBType(subsystemId);
    if (type == CPLDiagramData::SBInput || type == CPLDiagramData::SBLogic || type == CPLDiagramData::SBOutput)
        columns[type].push_back({subsystem, picture});
}

void writeSubsystemsTable(PLReportTable& table, CMovrekDoc& document, const FuncionData& entry,
                          const SubsystemColumns& columns, const ReportVerdict& verdict)
{
    CRTFWriter& file = table.File();
    FuncDataPLGfx& safetyFunction = *entry.safetyFunction;
    const size_t rows = std::max({columns[0].size(), columns[1].size(), columns[2].size()});
    if (rows == 0)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.leftIndent = paragraph.rightIndent = 0;
    DoPrintSubsystemsTitle(table);
    const auto header = [&table](const char* section, const char* key, const char* defaultText) {
        table.Cell(Text(section, key, defaultText), PLReportTable::Centred, PLReportTable::Black, true);
    };

    table.StartRow({3402, 6804, 10206});
    header("RODEDEZAV_UI", "ELEMENT_INPUT", "Input");
    header("RODEDEZAV_UI", "PANE_LOGIC", "Logic");
    header("RODEDEZAV_UI", "ELEMENT_OUTPUT", "Output");
    table.EndRow();

    const std::vector<int> columnEdges{708, 2976, 3402, 4110, 6378, 6804, 7512, 9780, 10206};
    table.StartRow(columnEdges);
    for (int group = 0; group < 3; ++group)
        DoPrintSubsystemCaptions(table);
    table.EndRow();

    table.SetShading(PLReportTable::BodyShade);
    paragraph.bold = false;
    for (size_t row = 0; row < rows; ++row) {
        table.StartRow(columnEdges);
        for (const std::vector<ShownSubsystem>& column : columns) {
            if (row >= column.size()) {
                for (int cell = 0; cell < 3; ++cell)
                    table.EmptyCell();
                continue;
            }
            const ShownSubsystem& shown = column[row];
            paragraph.alignment = PLReportTable::Centred;
            if (shown.picture && shown.picture->GetImage())
                document.DoInsertImageLimitedHeight(&file, *shown.picture->GetImage(), 567, 567);
            table.EndCell();
            paragraph.alignment = PLReportTable::Left;
            document.SplitStringInCell(&file, shown.subsystem->GetName(), false);
            table.EndCell();
            table.Cell(QString(QLatin1Char(shown.subsystem->GetPL())), PLReportTable::Centred,
                       shown.subsystem->IsCorrect() ? PLReportTable::Black : PLReportTable::Failing);
        }
        table.EndRow();
    }

    // Colours 4 and 6 of the report's list: the first and the third HRN level colour.
    const double pfh = safetyFunction.GetPFh();
    int valueShading = PLReportTable::HeaderShade;
    if (pfh != 0)
        valueShading = verdict.verified ? 4 : 6;
    file.StartTableRow();
    table.SetShading(PLReportTable::HeaderShade);
    file.StartTableCell(6804);
    table.SetShading(valueShading);
    file.StartTableCell(9780);
    file.StartTableCell(10204);
    table.Cell((Text("REPORT_MSG", "PLCALCULATED_LABEL", "PL CALCULATED") + QLatin1Char(':')).toUpper(),
               PLReportTable::Right, PLReportTable::Black, true);
    table.Cell(Exponent2(pfh), PLReportTable::Centred, PLReportTable::Black, true);
    table.Cell(pfh != 0 ? QString(QLatin1Char(verdict.pl)) : QString(), PLReportTable::Centred, PLReportTable::Black,
               true);
    table.EndRow();
    table.SetShading(PLReportTable::BodyShade);
    paragraph.alignment = PLReportTable::Left;
    // A PFH that reaches no PL says why under it.
    if (pfh != 0 && verdict.pl == NoPL)
        for (const QString& stop : verdict.stops) {
            table.StartRow({10204});
            table.Cell(stop, PLReportTable::Left, PLReportTable::Failing);
            table.EndRow();
        }
}

// A new page for what follows, in the empty paragraphs the summary breaks with.
void pageBreak(CRTFWriter& file)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.paragraphBreak = 1;
    file.StartParagraph(QString(), false);
    paragraph.paragraphBreak = 0;
    file.StartParagraph(QString(), true);
}

} // namespace

void DoPrintSFDetail(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry)
{
    if (!entry.safetyFunction)
        return;
    CPLDiagramData& model = document.GetPLGfxData();
    FuncDataPLGfx& safetyFunction = *entry.safetyFunction;
    const bool additionalHeadings = document.GetPrintAdditionalHeadings() != 0;
    const bool breaks = document.GetRptStyle() != 1;

    PLReportTable table(file, document, PLReportTable::DetailMargin);
    RTF_PARAGRAPH_FORMAT& paragraph = table.Paragraph();
    paragraph.leftIndent = paragraph.rightIndent = SummaryIndent;
    paragraph.tableText = paragraph.keepTogether = true;

    QString references;
    const QString number = sfNumber(entry);
    const QString title = document.GetMCRefStrings(entry.id, references) ? QStringLiteral("SF: %1 - %2").arg(number, references)
                                                                         : QStringLiteral("SF: %1").arg(number);
    paragraph.bold = true;
    paragraph.alignment = PLReportTable::Centred;
    table.StartRow(additionalHeadings ? std::vector<int>{10204} : std::vector<int>{3685, 10204});
    if (!additionalHeadings) {
        file.StartParagraph(QString(), false);
        file.StartParagraph(number, true);
        table.EndCell();
    }
    file.StartParagraph(QString(), false);
    file.StartParagraph(title, breaks);
    file.StartParagraph(QString(), breaks);
    table.EndCell();
    table.EndRow();

    table.SetShading(PLReportTable::BodyShade);
    paragraph.alignment = PLReportTable::Left;
    paragraph.leftIndent = 0;
    paragraph.bold = false;
    QStringList sharedOn;
    for (long id : model.GetSFAPRefs(entry.id))
        if (const RisksAssessmentSpace::CRiskZone* point = document.GetAccesPointById(int(id)))
            sharedOn << QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription());
    table.StartRow({2835, 10204});
    table.Cell(Text("REPORT_MSG", "LABEL_SHAREDONAP", "Shared on Access Points"), PLReportTable::Left);
    document.SplitStringInCell(&file, sharedOn.join(QLatin1Char('\n')), false);
    table.EndCell();
    table.EndRow();

    table.SetShading(PLReportTable::HeaderShade);
    table.StartRow({10204});
    table.Cell(Text("REPORT_MSG", "DOC_LABEL", "Documentation:"), PLReportTable::Left, PLReportTable::Black, true);
    table.EndRow();
    table.SetShading(PLReportTable::BodyShade);

    document.DoPrintSFData(&file, safetyFunction.GetPicture(), safetyFunction.GetName(), safetyFunction.GetType(),
                           safetyFunction.GetEvent(), safetyFunction.GetReaction(), safetyFunction.GetSState(),
                           safetyFunction.GetDocumentation(), safetyFunction.GetProcReq(),
                           safetyFunction.GetRequeriments(), safetyFunction.GetNop(), safetyFunction.GetConditions(),
                           nullptr);
    document.DoPrintFuncPLr(&file, safetyFunction.IsDirectPLr(), safetyFunction.GetPLr(), safetyFunction.GetCategory(),
                            safetyFunction.GetCatLesion(), safetyFunction.GetCatProb(), safetyFunction.GetCatFreq(),
                            safetyFunction.GetPLrReaso());

    // The subsystems and the PL they reach are the function's Performance Level data, which the
    // report holds only when asked for it.
    if (document.GetPrintPL()) {
        const ReportVerdict verdict = VerifyForReport(model, safetyFunction);
        std::list<long> ordered;
        model.GetSBListSortedbyILO(safetyFunction.GetPLGfxSubsystems(), ordered);
        SubsystemColumns columns;
        for (long id : ordered)
            addSubsystem(model, id, columns);
        writeSubsystemsTable(table, document, entry, columns, verdict);
    }

    paragraph.leftIndent = paragraph.rightIndent = SummaryIndent;
    table.Finish();
}

void DoPrintSFSummary(CRTFWriter& file, CMovrekDoc& document, RisksAssessmentSpace::CAccessPoints& accessPoints,
                      const std::set<long>& selectedIds, const std::vector<FuncionData>& safetyFunctions)
{
    CPLDiagramData& model = document.GetPLGfxData();
    const bool additionalHeadings = document.GetPrintAdditionalHeadings() != 0;
    const int level = document.GetPrintHeadingStartingLevel();
    document.RTFSetDefaultFormat(&file);
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.leftIndent = paragraph.rightIndent = SummaryIndent;

    bool earlierAccessPoint = false;
    for (long id : selectedIds) {
        const RisksAssessmentSpace::CRiskZone* point = accessPoints.GetById(int(id));
        if (!point)
            continue;
        const std::vector<const FuncionData*> entries = RecordsOf(safetyFunctions, point);
        if (entries.empty())
            continue;
        if (earlierAccessPoint)
            pageBreak(file);
        earlierAccessPoint = true;
        if (additionalHeadings)
            Heading(file, document, QStringLiteral("%1: %2").arg(point->GetAccessPointTag(), point->GetDescription()),
                    level + 1);
        paragraph.tableText = false;
        document.SetPrintPageBreakBefore(0);

        for (const FuncionData* entry : entries) {
            // The first function of an access point follows its heading, every further one
            // starts a page.
            if (document.GetPrintPageBreakBefore())
                pageBreak(file);
            document.SetPrintPageBreakBefore(1);
            if (additionalHeadings)
                Heading(file, document, QStringLiteral("SF: %1").arg(sfNumber(*entry)), level + 2);
            DoPrintSFDetail(file, document, *entry);

            const LayoutMatrixSpace::CIdRefList* subsystems = entry->safetyFunction->GetPLGfxSubsystems();
            if (!document.GetPrintEN13894() || subsystems->IdRefGetSet().empty())
                continue;
            pageBreak(file);
            std::list<long> ordered;
            model.GetSBListSortedbyILO(subsystems, ordered);
            for (long subsystemId : ordered) {
                SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
                if (!subsystem)
                    continue;
                DoPrintSBDetail(file, document, *entry, subsystemId, *subsystem);
                paragraph.tableText = paragraph.keepTogether = false;
                file.StartParagraph(QString(), true);
            }
        }
    }
    paragraph.leftIndent = paragraph.rightIndent = 0;
}

void DoPrintSFSummary(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints& accessPoints,
                      const std::set<long>& selectedIds)
{
    if (CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc())
        DoPrintSFSummary(file, *document, accessPoints, selectedIds, ReportSFList);
}

} // namespace PLReport
