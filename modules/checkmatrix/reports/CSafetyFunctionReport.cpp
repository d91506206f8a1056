#include "modules/checkmatrix/reports/CSafetyFunctionReport.h"

#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/ShownElementTag.h"
#include "modules/checkmatrix/reports/CElementSheetWriter.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"
#include "modules/checkmatrix/reports/StatusMarking.h"
#include "modules/common/PLReportTable.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CValidableElement.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "platform/CImageList.h"
#include "platform/NumberText.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CValidableElement;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RisksAssessmentSpace::CRiskZone;
using namespace CheckMatrixModule;

namespace {

constexpr int HeaderShade = 2;
constexpr int BodyShade = 3;
constexpr int ThinBorder = 5;
constexpr int ThickBorder = 25;
constexpr int TableMargin = 70;
constexpr int DetailMargin = 43;
constexpr int TextIndent = 94;
constexpr int ElementPictureWidth = 425;
enum Alignment { Left = 0, Centred = 1, Right = 2 };

QString upperForUser(const QString& text)
{
    CMovrekAppServices* services = Services();
    return (services ? QLocale(services->GetUserLocaleName()) : QLocale()).toUpper(text);
}

// The column the validation tables sort an element into; empty for the other kinds.
QString elementKind(const CLayoutElement& element)
{
    if (element.IsInput())
        return Text(RodeUi, QStringLiteral("PANE_INPUTE"), QStringLiteral("Inputs"));
    if (element.IsOutput() || element.IsAuxRelay())
        return Text(RodeUi, QStringLiteral("PANE_OUTPUTE"), QStringLiteral("Outputs"));
    if (element.IsLogicBlock())
        return Text(RodeUi, QStringLiteral("PANE_LOGIC"), QStringLiteral("Logic"));
    return QString();
}

QString matrixCode(const CLayoutElement& element)
{
    return ShownElementTag(element, element.GetContainer(), element.GetId());
}

// Tested and validated step by step, whatever method the project uses otherwise.
bool isComplete(const CLayoutElement& element)
{
    const auto* validable = dynamic_cast<const CValidableElement*>(&element);
    return validable && validable->AllTestAndValidationsCompleted(CValidableElement::StepByStep) == 1
           && validable->HasValTestCompleted();
}

// A function passes once each of its elements that could be a subsystem and can be validated
// is complete; one that nothing realises yet has nothing validated.
bool isFunctionComplete(const std::vector<CLayoutElement*>& elements)
{
    if (elements.empty())
        return false;
    for (const CLayoutElement* element : elements)
        if (element->CouldBeSubsystem() && dynamic_cast<const CValidableElement*>(element) && !isComplete(*element))
            return false;
    return true;
}

std::vector<CLayoutElement*> elementsOf(const CMovrekDoc& document, const FuncDataPLGfx& function)
{
    CLayoutObjectList found;
    document.GetPLGfxData().GetListOfLayoutElementsForSafety(&function, found);
    std::vector<CLayoutElement*> elements;
    for (LayoutMatrixSpace::CLayoutObject* object : found)
        if (object->IsLayoutElement())
            elements.push_back(static_cast<CLayoutElement*>(object));
    return elements;
}

void setBorders(RTF_TABLECELL_FORMAT& cell, int top, int bottom)
{
    cell.top.width = top;
    cell.bottom.width = bottom;
}

void setRowMargins(RTF_TABLEROW_FORMAT& row, int margin)
{
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = margin;
}

// A function takes a row for each of its elements, and one row without an element when it has none.
size_t summaryRows(const std::vector<CLayoutElement*>& elements)
{
    return std::max<size_t>(1, elements.size());
}

// A new section on the paper turned with its longer side across, with its margins.
void startLandscapeSection(CRTFWriter& rtf, RTF_SECTION_FORMAT section, const RTF_DOCUMENT_FORMAT& paper)
{
    section.sectionBreak = 0;
    section.pageWidth = std::max(paper.paperWidth, paper.paperHeight);
    section.pageHeight = std::min(paper.paperWidth, paper.paperHeight);
    section.marginLeft = paper.marginLeft;
    section.marginRight = paper.marginRight;
    section.marginTop = paper.marginTop;
    section.marginBottom = paper.marginBottom;
    section.landscape = true;
    rtf.SetSectionFormat(section);
    rtf.StartSection();
}

// A cell of a group of rows merged down: the first row starts the merge, the others join it.
void startGroupCell(CRTFWriter& rtf, int edge, bool firstRow, bool grouped)
{
    rtf.StartTableCellMerge(edge, !grouped ? CRTFWriter::NoMerge
                                           : (firstRow ? CRTFWriter::MergeFirst : CRTFWriter::MergeNext));
}

// The kind cell of a row: merged with the next rows of the same kind.
CRTFWriter::Merge kindMerge(bool kindStarts, bool kindGoesOn)
{
    if (!kindStarts)
        return CRTFWriter::MergeNext;
    return kindGoesOn ? CRTFWriter::MergeFirst : CRTFWriter::NoMerge;
}

void paragraphIn(CRTFWriter& rtf, const QString& text, int alignment)
{
    rtf.GetParagraphFormat().alignment = alignment;
    rtf.StartParagraph(text, true);
}

} // namespace

CSafetyFunctionReport::CSafetyFunctionReport(CValidationReport& report)
    : m_report(report),
      m_sheetWriter([&report](const QString& file, CLayoutElement* element, bool marked, int& flags) {
          return CElementSheetWriter(report).WriteElementSheet(file, nullptr, 0, element, false, marked, flags);
      })
{
}

void CSafetyFunctionReport::WriteSafetyFunctionReport(const QString& target, bool marked, int& flags)
{
    m_report.RunParts(target, marked, [&](QStringList& parts) {
        const QString header = m_report.PartPath(QStringLiteral("Qentar_VALHDRd.rtf"));
        if (WriteValidationHeaderPart(header, true, flags))
            parts << header;
        auto& functions = m_report.Document().GetPLGfxData().GetSafetyFunctionMap();
        int done = 0;
        for (auto& [id, function] : functions) {
            const QString part = m_report.PartPath(QString::asprintf("Qentar_SF%04ld.rtf", id));
            std::vector<CLayoutElement*> elements;
            if (WriteSafetyFunctionPart(part, id, function, elements, flags)) {
                parts << part;
                for (CLayoutElement* element : elements) {
                    const QString sheet =
                        m_report.PartPath(QString::asprintf("Qentar_E%04ld.rtf", element->GetId()));
                    if (m_sheetWriter(sheet, element, marked, flags))
                        parts << sheet;
                }
            }
            m_report.SetProgress(int(++done * 100.0 / functions.size()));
        }
    });
}

bool CSafetyFunctionReport::WriteValidationHeaderPart(const QString& file, bool withSummary, int flags)
{
    CMovrekDoc& document = m_report.Document();
    CRTFWriter rtf;
    const int width = m_report.OpenReportPart(rtf, file, false);
    if (!width)
        return false;
    document.GenerateListTable(&rtf, document.GetAddTabulationOnHeadings(), document.GetAddNumberingOnHeadings());
    if (flags & ReportPartFlags::TitlesAsHeadings) {
        PLReport::PendingPageBreak(rtf, document);
        document.SetPrintPageBreakBefore(0);
        if (!document.GetHeadingIsInTemplate())
            document.DoPrintTableHeader(&rtf,
                                        Text(CheckMatrixUi, QStringLiteral("LABEL_STEPVALIDATION"),
                                             QStringLiteral("Step by Step validation")),
                                        document.GetPrintHeadingStartingLevel(), nullptr, 0);
    }
    const RTF_SECTION_FORMAT kept = rtf.GetSectionFormat();
    document.DoPrintProjectAndValInfo(&rtf, width);

    const RTF_DOCUMENT_FORMAT paper = rtf.GetDocumentFormat();
    if (withSummary) {
        startLandscapeSection(rtf, kept, paper);
        const RTF_SECTION_FORMAT& section = rtf.GetSectionFormat();
        const int w = section.pageWidth - section.marginLeft - section.marginRight;
        const int edges[SummaryEdges] = {1701, 4536, 8505, w - 2268, w - 1559, w - 850, w};
        WriteSafetyFunctionSummary(rtf, edges, flags);
        document.SetPrintPageBreakBefore(1);
    }

    if (CValidationView* view = ValidationView()) {
        PLReport::PendingPageBreak(rtf, document);
        // The drawing keeps clear of the page header and footer.
        RTF_DOCUMENT_FORMAT drawing = paper;
        drawing.paperWidth = std::max(paper.paperWidth, paper.paperHeight);
        drawing.paperHeight = std::min(paper.paperWidth, paper.paperHeight);
        drawing.marginTop += 850;
        drawing.marginBottom += 850;
        startLandscapeSection(rtf, kept, drawing);
        view->WriteLayoutToRTF(&rtf, drawing, 0, 0.1, 0, 0);
    }

    rtf.SetSectionFormat(kept);
    rtf.StartDefaultSection();
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.paragraphBreak = 0;
    paragraph.leftIndent = 0;
    paragraph.keepTogether = false;
    document.SetPrintPageBreakBefore(0);
    return rtf.Close() == CRTFWriter::Success;
}

int CSafetyFunctionReport::WriteSafetyFunctionSummary(CRTFWriter& rtf, const int edges[SummaryEdges], int& flags)
{
    CMovrekDoc& document = m_report.Document();
    std::vector<CRiskZone*> points;
    document.GetAllAccessPoints(points);
    if (points.empty())
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    const int size = 2 * document.GetReportGlobalFontsize() - 2;
    paragraph.keepTogether = true;
    paragraph.bold = true;
    paragraph.fontSize = size;
    paragraph.leftIndent = 0;
    cell.cellColourIndex = HeaderShade;

    const QString title = Text(ReportMsg, QStringLiteral("LABEL_SFSUMVAL"),
                               QStringLiteral("SUMMARY OF SAFETY FUNCTIONS FOR VALIDATION"));
    if (flags & ReportPartFlags::TitlesAsHeadings) {
        document.DoPrintTableHeader(&rtf, title, document.GetPrintHeadingStartingLevel() + 1, nullptr, 1);
    } else {
        rtf.StartTableRow();
        rtf.WriteRaw(QByteArrayLiteral("\\trhdr "));
        rtf.StartTableCell(edges[SummaryEdges - 1]);
        paragraphIn(rtf, upperForUser(title), Centred);
        rtf.EndTableCell();
        rtf.EndTableRow();
    }
    writeSummaryHeadings(rtf, edges);

    paragraph.bold = false;
    cell.cellColourIndex = BodyShade;
    setRowMargins(row, 17);
    paragraph.leftIndent = paragraph.rightIndent = TextIndent;
    CImageList icons;
    document.BuildImageListForAccesspoints(256, 1, icons, qRgb(0, 0, 255));

    int met = 0;
    int previousWidth = ThinBorder;
    for (size_t i = 0; i < points.size(); ++i) {
        std::vector<SummaryFunction> functions;
        size_t rows = 0;
        for (long id : document.GetPLGfxData().GetSafetyFunctionsbyAPId(points[i]->GetID())) {
            FuncDataPLGfx* function = document.GetPLGfxData().GetSafetyFunctionById(id);
            if (!function)
                continue;
            functions.push_back({id, function, elementsOf(document, *function)});
            rows += summaryRows(functions.back().elements);
        }
        bool firstOfPoint = true;
        for (const SummaryFunction& entry : functions) {
            const int s = met++;
            for (size_t r = 0; r < summaryRows(entry.elements); ++r) {
                SummaryRow place{*points[i], int(i), entry, s, r, firstOfPoint, rows > 1, previousWidth};
                writeSummaryRow(rtf, edges, place, icons);
                previousWidth = s % 2 ? ThickBorder : ThinBorder;
                firstOfPoint = false;
            }
        }
    }

    setRowMargins(row, TableMargin);
    setBorders(cell, ThinBorder, ThinBorder);
    paragraph.keepTogether = false;
    paragraph.alignment = Left;
    return met;
}

void CSafetyFunctionReport::writeSummaryHeadings(CRTFWriter& rtf, const int edges[SummaryEdges])
{
    const auto withoutColon = [](QString text) { return text.remove(QLatin1Char(':')); };
    const QString headings[SummaryEdges] = {
        upperForUser(Text(MovrekUi, QStringLiteral("IDC_STATICZONE"), QStringLiteral("Access Point"))),
        upperForUser(Text(PlUi, QStringLiteral("TXT_SF"), QStringLiteral("Safety Function"))),
        upperForUser(withoutColon(Text(PlUi, QStringLiteral("IDC_STATICFUNCREACT"), QStringLiteral("Reaction")))),
        upperForUser(withoutColon(Text(RodeUi, QStringLiteral("COL_ELE"), QStringLiteral("Element")))),
        QStringLiteral("PLr/PL"),
        QStringLiteral("Nop"),
        Text(RodeUi, QStringLiteral("COL_STATUS"), QStringLiteral("Status")),
    };
    rtf.StartTableRow();
    rtf.WriteRaw(QByteArrayLiteral("\\trhdr "));
    for (int edge = 0; edge < SummaryEdges; ++edge)
        rtf.StartTableCell(edges[edge]);
    for (const QString& heading : headings) {
        paragraphIn(rtf, heading, Centred);
        rtf.EndTableCell();
    }
    rtf.EndTableRow();
}

void CSafetyFunctionReport::writeSummaryRow(CRTFWriter& rtf, const int edges[SummaryEdges], const SummaryRow& place,
                                            const CImageList& icons)
{
    CMovrekDoc& document = m_report.Document();
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    const SummaryFunction& entry = place.entry;
    CLayoutElement* element = place.row < entry.elements.size() ? entry.elements[place.row] : nullptr;
    const bool firstRow = place.row == 0;
    const bool lastRow = place.row + 1 == summaryRows(entry.elements);
    const bool grouped = summaryRows(entry.elements) > 1;
    const int size = paragraph.fontSize;
    const int functionShade = place.number % 2 ? BodyShade : document.GetColorAfterHRNIndex(0);
    const int functionBorder = place.number % 2 ? ThickBorder : ThinBorder;
    const int elementTop = firstRow && grouped ? ThickBorder : ThinBorder;
    const int elementBottom = lastRow ? ThickBorder : ThinBorder;
    const QString kind = element ? elementKind(*element) : QString();
    const bool kindStarts = firstRow || elementKind(*entry.elements[place.row - 1]) != kind;
    const bool kindGoesOn = !lastRow && elementKind(*entry.elements[place.row + 1]) == kind;
    const bool passed = isFunctionComplete(entry.elements);
    const CPicture* picture = entry.function->GetPicture();
    const int accessEdge = edges[0];
    const int elementPictureEdge = edges[2] + 567;
    const int kindEdge = edges[2] + 1275;

    rtf.StartTableRow();
    cell.cellColourIndex = place.pointIndex % 2 ? document.GetColorAfterHRNIndex(1) : BodyShade;
    setBorders(cell, place.previousWidth, place.previousWidth);
    startGroupCell(rtf, accessEdge, place.firstOfPoint, place.pointGrouped);
    setBorders(cell, functionBorder, functionBorder);
    if (picture) {
        cell.cellColourIndex = BodyShade;
        cell.cellShading = 40;
        startGroupCell(rtf, accessEdge + 737, firstRow, grouped);
        cell.cellShading = 0;
    }
    cell.cellColourIndex = functionShade;
    startGroupCell(rtf, edges[1], firstRow, grouped);
    startGroupCell(rtf, edges[2], firstRow, grouped);
    setBorders(cell, elementTop, elementBottom);
    cell.cellColourIndex = BodyShade;
    rtf.StartTableCell(elementPictureEdge);
    cell.cellColourIndex = functionShade;
    rtf.StartTableCellMerge(kindEdge, kindMerge(kindStarts, kindGoesOn));
    cell.cellColourIndex = BodyShade;
    rtf.StartTableCell(edges[3]);
    setBorders(cell, functionBorder, functionBorder);
    // Judged before the verification, which leaves the subsystems' marks.
    const char reached = model.ReachedPL(entry.function);
    const bool verified = model.Verify(entry.function) != 0;
    cell.cellColourIndex = verified ? functionShade : StatusMarking::FailColour();
    startGroupCell(rtf, edges[4], firstRow, grouped);
    cell.cellColourIndex = functionShade;
    startGroupCell(rtf, edges[5], firstRow, grouped);
    cell.cellColourIndex = passed ? BodyShade : StatusMarking::FailColour();
    startGroupCell(rtf, edges[6], firstRow, grouped);

    // The access point, in its first row only.
    paragraph.bold = true;
    if (place.firstOfPoint) {
        paragraph.fontSize = size + 2;
        paragraphIn(rtf, QStringLiteral("%1 - %2").arg(place.point.GetAccessPointTag(), place.point.GetDescription()),
                    Centred);
        paragraph.fontSize = size;
        const QImage icon = icons.Image(place.pointIndex);
        if (!icon.isNull()) {
            QImage drawn(256, 256, QImage::Format_ARGB32);
            drawn.fill(Qt::transparent);
            QPainter(&drawn).drawImage(QRect(0, 0, 256, 256), icon);
            paragraphIn(rtf, QString(), Centred);
            document.DoInsertImageLimitedHeight(&rtf, drawn, unsigned(accessEdge - 2 * TextIndent), 2268);
        }
    }
    rtf.EndTableCell();
    paragraph.bold = false;

    if (picture) {
        const int left = paragraph.leftIndent;
        paragraph.leftIndent = paragraph.rightIndent = 0;
        paragraphIn(rtf, QString(), Left);
        if (firstRow)
            document.DoInsertImageLimitedHeight(&rtf, picture, 623, 623);
        rtf.EndTableCell();
        paragraph.leftIndent = paragraph.rightIndent = left;
    }
    paragraphIn(rtf,
                firstRow ? QString::asprintf("%s.%02ld - ", qUtf8Printable(place.point.GetAccessPointTag()), entry.id)
                                   + entry.function->GetName()
                         : QString(),
                Left);
    rtf.EndTableCell();
    paragraphIn(rtf, firstRow ? entry.function->GetReaction() : QString(), Left);
    rtf.EndTableCell();

    paragraph.leftIndent = paragraph.rightIndent = 0;
    paragraphIn(rtf, QString(), Centred);
    if (element)
        m_report.InsertElementPicture(rtf, element, ElementPictureWidth);
    rtf.EndTableCell();
    paragraph.leftIndent = paragraph.rightIndent = TextIndent;
    paragraph.fontSize = size - 2;
    paragraphIn(rtf, kindStarts ? kind : QString(), Centred);
    rtf.EndTableCell();
    if (element) {
        writeElementName(rtf, *element);
    } else {
        paragraphIn(rtf, QString(), Left);
        rtf.EndTableCell();
    }
    paragraph.fontSize = size;

    paragraph.bold = true;
    paragraphIn(rtf,
                firstRow ? document.GetRequiredLevelText(entry.function->GetPLr()) + u'/' + QLatin1Char(reached)
                         : QString(),
                Centred);
    rtf.EndTableCell();
    paragraph.bold = false;
    paragraph.fontSize = size - 2;
    paragraphIn(rtf, firstRow ? NumberText::OperationsRoundedUp(entry.function->GetNop()) : QString(), Centred);
    rtf.EndTableCell();
    paragraph.fontSize = size;
    paragraphIn(rtf, firstRow ? (passed ? StatusMarking::PassText() : StatusMarking::FailText()) : QString(), Centred);
    rtf.EndTableCell();
    rtf.EndTableRow();
}

void CSafetyFunctionReport::writeElementName(CRTFWriter& rtf, const CLayoutElement& element)
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    QString typeName;
    if (CMovrekAppServices* services = Services())
        services->GetLayoutElementNameByType(element.GetType(), typeName);
    paragraph.bold = true;
    paragraphIn(rtf, QStringLiteral("%1 : %2").arg(matrixCode(element), typeName), Left);
    paragraph.bold = false;
    if (!element.GetDescription().isEmpty())
        rtf.StartLine(element.GetDescription());
    rtf.EndTableCell();
}

bool CSafetyFunctionReport::WriteSafetyFunctionPart(const QString& file, long id, const FuncDataPLGfx& function,
                                                    std::vector<CLayoutElement*>& elements, int& flags)
{
    CMovrekDoc& document = m_report.Document();
    elements.clear();
    CRTFWriter rtf;
    const int width = m_report.OpenReportPart(rtf, file, false);
    if (!width)
        return false;
    document.GenerateListTable(&rtf, document.GetAddTabulationOnHeadings(), document.GetAddNumberingOnHeadings());
    PLReport::PendingPageBreak(rtf, document);
    document.SetPrintPageBreakBefore(1);
    if ((flags & ReportPartFlags::TitlesAsHeadings) && (flags & ReportPartFlags::ReportHeadingPending)) {
        document.DoPrintTableHeader(
            &rtf, Text(ReportMsg, QStringLiteral("LABEL_VALREPORT"), QStringLiteral("Validation report")),
            document.GetPrintHeadingStartingLevel() + 1, nullptr, 0);
        flags &= ~ReportPartFlags::ReportHeadingPending;
    }

    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    const RTF_TABLEROW_FORMAT keptRow = row;
    setRowMargins(row, DetailMargin);
    paragraph.keepTogether = true;
    paragraph.bold = true;
    paragraph.leftIndent = TextIndent;
    cell.cellColourIndex = HeaderShade;
    const CRiskZone* point = document.GetAccesPointById(function.GetAccessPointId());
    rtf.StartTableRow();
    for (int edge : {2835, 6520, width})
        rtf.StartTableCell(edge);
    paragraphIn(rtf, upperForUser(Text(MovrekUi, QStringLiteral("IDC_STATICZONE"), QStringLiteral("Access point:"))),
                Right);
    rtf.EndTableCell();
    paragraphIn(rtf, point ? QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()) : QString(),
                Left);
    rtf.EndTableCell();
    paragraphIn(rtf, upperForUser(Text(PlUi, QStringLiteral("TXT_SF"), QStringLiteral("Safety Function"))) + u':',
                Left);
    rtf.StartLine(QString::asprintf("%02ld - ", id) + function.GetName());
    rtf.EndTableCell();
    rtf.EndTableRow();
    cell.cellColourIndex = BodyShade;

    document.DoPrintSFData(&rtf, function.GetPicture(), function.GetName(), function.GetType(), function.GetEvent(),
                           function.GetReaction(), function.GetSState(), function.GetDocumentation(),
                           function.GetProcReq(), function.GetRequeriments(), function.GetNop(),
                           function.GetConditions(), nullptr);

    setRowMargins(row, DetailMargin);
    cell.cellColourIndex = BodyShade;
    rtf.StartTableRow();
    for (int edge : {2835, 6520, 9071, width})
        rtf.StartTableCell(edge);
    paragraph.bold = true;
    paragraphIn(rtf,
                Text(MovrekUi, QStringLiteral("LABEL_NOPYEAR"), QStringLiteral("Num. Of Operations per Year (nop):")),
                Right);
    rtf.EndTableCell();
    paragraph.bold = false;
    paragraphIn(rtf, NumberText::OperationsRoundedUp(function.GetNop()), Left);
    rtf.EndTableCell();
    paragraph.bold = true;
    paragraphIn(rtf, Text(PlUi, QStringLiteral("IDC_STATICREQPLR"), QStringLiteral("Performance Level (PLr):")), Left);
    rtf.EndTableCell();
    paragraph.bold = false;
    paragraphIn(rtf, document.GetRequiredLevelText(function.GetPLr()), Centred);
    rtf.EndTableCell();
    rtf.EndTableRow();
    row = keptRow;
    paragraph.keepTogether = false;
    paragraph.alignment = Left;
    rtf.StartParagraph(QString(), true);

    elements = elementsOf(document, function);
    const int edges[ComponentEdges] = {992, 1559, 2835, 4252, 5433, width - 2268, width - 1559, width - 850, width};
    WriteSafetyFunctionComponents(rtf, elements, edges);
    return rtf.Close() == CRTFWriter::Success;
}

int CSafetyFunctionReport::WriteSafetyFunctionComponents(CRTFWriter& rtf, const std::vector<CLayoutElement*>& elements,
                                                         const int edges[ComponentEdges])
{
    if (elements.empty())
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    const RTF_TABLEROW_FORMAT keptRow = row;
    const int size = paragraph.fontSize;
    paragraph.keepTogether = true;
    paragraph.bold = true;
    cell.cellColourIndex = HeaderShade;
    setRowMargins(row, DetailMargin);

    rtf.StartTableRow();
    rtf.StartTableCell(edges[ComponentEdges - 1]);
    paragraphIn(rtf,
                Text(ReportMsg, QStringLiteral("LABEL_COMPSFVAL"),
                     QStringLiteral("COMPONENTS OF THE SAFETY FUNCTION FOR VALIDATION")),
                Centred);
    rtf.EndTableCell();
    rtf.EndTableRow();
    writeComponentHeadings(rtf, edges);

    paragraph.bold = false;
    row.cellPaddingTop = row.cellPaddingBottom = 0;
    std::vector<CLayoutElement*> shown;
    for (CLayoutElement* element : elements)
        if (element->CouldBeSubsystem())
            shown.push_back(element);
    for (size_t r = 0; r < shown.size(); ++r) {
        const QString kind = elementKind(*shown[r]);
        const bool kindStarts = r == 0 || elementKind(*shown[r - 1]) != kind;
        const bool kindGoesOn = r + 1 < shown.size() && elementKind(*shown[r + 1]) == kind;
        writeComponentRow(rtf, edges, *shown[r], kindStarts, kindGoesOn, size);
    }

    const QString note = Text(ReportMsg, QStringLiteral("LABEL_STTABNOTE"), QString());
    if (!note.isEmpty()) {
        cell.cellColourIndex = BodyShade;
        rtf.StartTableRow();
        rtf.StartTableCell(edges[ComponentEdges - 1]);
        paragraph.italic = true;
        paragraph.fontSize = size - 5;
        const int indent = paragraph.leftIndent;
        paragraph.leftIndent = 0;
        paragraph.alignment = Left;
        m_report.Document().SplitStringInCell(&rtf, note, true);
        paragraph.leftIndent = indent;
        rtf.EndTableCell();
        rtf.EndTableRow();
    }
    row = keptRow;
    paragraph.italic = false;
    paragraph.keepTogether = false;
    paragraph.alignment = Left;
    paragraph.fontSize = size;
    return int(shown.size());
}

void CSafetyFunctionReport::writeComponentHeadings(CRTFWriter& rtf, const int edges[ComponentEdges])
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    const int size = paragraph.fontSize;
    paragraph.fontSize = size - 1;
    rtf.StartTableRow();
    rtf.StartTableCell(edges[0]);
    rtf.StartTableCellMerge(edges[1], CRTFWriter::MergeAcrossFirst);
    rtf.StartTableCellMerge(edges[2], CRTFWriter::MergeAcrossNext);
    for (int edge = 3; edge < ComponentEdges; ++edge)
        rtf.StartTableCell(edges[edge]);
    struct Heading
    {
        QString text;
        int alignment;
        QString secondLine;
    };
    const Heading headings[] = {
        {Text(RodeUi, QStringLiteral("COL_TYPE"), QStringLiteral("Type:")), Centred, {}},
        {Text(RodeUi, QStringLiteral("COL_MATRIX"), QStringLiteral("Matrix Code")), Centred, {}},
        {QString(), Centred, {}},
        {Text(RodeUi, QStringLiteral("COL_LOC"), QStringLiteral("Location")), Left, {}},
        {Text(RodeUi, QStringLiteral("COL_REF"), QStringLiteral("Reference:")), Left, {}},
        {Text(RodeUi, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Funtional Description")), Left, {}},
        {QStringLiteral("Nop"), Centred, {}},
        {QStringLiteral("MT /"), Centred, QStringLiteral("T10d")},
        {Text(RodeUi, QStringLiteral("COL_STATUS"), QStringLiteral("Status")), Centred, {}},
    };
    for (const Heading& heading : headings) {
        paragraphIn(rtf, heading.text, heading.alignment);
        if (!heading.secondLine.isEmpty())
            rtf.StartLine(heading.secondLine);
        rtf.EndTableCell();
    }
    rtf.EndTableRow();
    paragraph.fontSize = size;
}

void CSafetyFunctionReport::writeComponentRow(CRTFWriter& rtf, const int edges[ComponentEdges],
                                              CLayoutElement& element, bool kindStarts, bool kindGoesOn, int size)
{
    CMovrekDoc& document = m_report.Document();
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    const bool complete = isComplete(element);
    const bool ioModule = element.IsIOModule();

    rtf.StartTableRow();
    cell.cellColourIndex = HeaderShade;
    rtf.StartTableCellMerge(edges[0], kindMerge(kindStarts, kindGoesOn));
    cell.cellColourIndex = BodyShade;
    for (int edge = 1; edge < ComponentEdges - 1; ++edge)
        rtf.StartTableCell(edges[edge]);
    cell.cellColourIndex = complete ? StatusMarking::PassColour() : (ioModule ? BodyShade : StatusMarking::FailColour());
    rtf.StartTableCell(edges[ComponentEdges - 1]);
    cell.cellColourIndex = BodyShade;

    paragraphIn(rtf, kindStarts ? elementKind(element) : QString(), Centred);
    rtf.EndTableCell();
    const int indent = paragraph.leftIndent;
    const int rightIndent = paragraph.rightIndent;
    paragraph.leftIndent = paragraph.rightIndent = 0;
    paragraphIn(rtf, QString(), Centred);
    m_report.InsertElementPicture(rtf, &element, ElementPictureWidth);
    rtf.EndTableCell();
    paragraph.leftIndent = indent;
    paragraph.rightIndent = rightIndent;
    paragraphIn(rtf, matrixCode(element), Centred);
    if ((element.IsTypedElement() || element.IsPLC() || element.IsSafetyRelay()) && !element.GetUserCode().isEmpty())
        rtf.StartLine(element.GetUserCode());
    rtf.EndTableCell();
    paragraphIn(rtf, element.GetLocationName(), Left);
    rtf.EndTableCell();
    paragraphIn(rtf, element.GetProductRef(), Left);
    rtf.EndTableCell();
    paragraph.alignment = Left;
    document.SplitStringInCell(&rtf, element.GetDescription(), true);
    rtf.EndTableCell();

    double nop = 0.0;
    double missionTime = 0.0;
    document.GetPLGfxData().GetNopAndMissionTimeFromLayoutElement(element.GetId(), nop, missionTime);
    paragraph.fontSize = size - 3;
    paragraphIn(rtf, nop > 0 ? NumberText::OperationsRoundedUp(nop) : QStringLiteral("-"), Centred);
    rtf.EndTableCell();
    paragraphIn(rtf, missionTime > 0 ? QString::asprintf("%.1f", missionTime) : QStringLiteral("-"), Centred);
    rtf.EndTableCell();
    paragraphIn(rtf,
                complete ? StatusMarking::PassText() : (ioModule ? QStringLiteral("-") : StatusMarking::FailText()),
                Centred);
    rtf.EndTableCell();
    paragraph.fontSize = size;
    rtf.EndTableRow();
}
