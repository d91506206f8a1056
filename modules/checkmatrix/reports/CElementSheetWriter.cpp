#include "modules/checkmatrix/reports/CElementSheetWriter.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CSafetyFunctionReport.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"
#include "modules/checkmatrix/reports/StatusMarking.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CValidableElement.h"
#include "reports/CRTFWriter.h"

#include <QLocale>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutESSElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutPLC;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::CValidableElement;
using LayoutMatrixSpace::ValidationParam;

namespace {

// Edges the sheets hand their header, completion block and test table.
constexpr int LineEdges[4] = {850, 2835, 5386, 7654};
constexpr int BlockEdges[4] = {850, 2835, 6804, 8079};
constexpr int ESSDBlockEdges[4] = {850, 3969, 6804, 8079};
constexpr int CompletionEdges[4] = {2835, 3969, 6804, 9072};
constexpr int NumberEdge = 283;
constexpr int InputDescriptionEdge = 3402;
constexpr int DescriptionEdge = 6804;
constexpr int TypeWidth = 1134;
constexpr int StatusWidth = 1134;
constexpr int NotesCellMargin = 43;
constexpr int NotesLabelEdge = 1134;
constexpr int NotesNumberEdge = 1417;
constexpr int NotesSmallerFont = 3;

// One kind of element in the report: its part names, its heading and how its list is taken.
struct ElementKind
{
    const char* fileFormat;
    bool (CElementSheetWriter::*write)(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&);
    int (*collect)(const CMovrekDoc&, CLayoutObjectList&);
    // Whether the element's sheet stands on another's rather than in a part of its own.
    bool (*onAnotherSheet)(const CLayoutElement&);
};

bool inESSD(const CLayoutElement& element)
{
    return element.GetContainer() && element.GetContainer()->IsESSElement();
}

bool never(const CLayoutElement&)
{
    return false;
}

const ElementKind ReportKinds[] = {
    {"Qentar_RE%04ld.rtf", &CElementSheetWriter::WriteResetSheet,
     [](const CMovrekDoc& d, CLayoutObjectList& l) {
         return d.LayoutGetRuntimeElements(l, LayoutMatrixSpace::CLayoutResetElement::staticClass(), 1);
     },
     inESSD},
    {"Qentar_I%04ld.rtf", &CElementSheetWriter::WriteInputSheet,
     [](const CMovrekDoc& d, CLayoutObjectList& l) { return d.LayoutGetInputElements(l, 0, 1); }, inESSD},
    {"Qentar_O%04ld.rtf", &CElementSheetWriter::WriteOutputSheet,
     [](const CMovrekDoc& d, CLayoutObjectList& l) { return d.LayoutGetOutputElements(l, 1, 0); }, inESSD},
    {"Qentar_AR%04ld.rtf", &CElementSheetWriter::WriteAuxRelaySheet,
     [](const CMovrekDoc& d, CLayoutObjectList& l) { return d.LayoutGetAuxRelaysElements(l, 0); }, never},
    {"Qentar_PLC%04ld.rtf", &CElementSheetWriter::WritePLCSheet,
     [](const CMovrekDoc& d, CLayoutObjectList& l) { return d.LayoutGetPLCLst(l); }, never},
    {"Qentar_SR%04ld.rtf", &CElementSheetWriter::WriteSafetyRelaySheet,
     [](const CMovrekDoc& d, CLayoutObjectList& l) { return d.LayoutGetSafetyRelayLst(l); }, never},
    {"Qentar_ESD%04ld.rtf", &CElementSheetWriter::WriteESSDSheet,
     [](const CMovrekDoc& d, CLayoutObjectList& l) { return d.LayoutGetESDevices(l); }, never},
};

QString kindHeading(const QString& key, const QString& englishDefault)
{
    return CheckMatrixModule::Text(CheckMatrixModule::RodeUi, key, englishDefault);
}

} // namespace

CElementSheetWriter::CElementSheetWriter(CValidationReport& report) : m_report(report), m_sections(report) {}

void CElementSheetWriter::WriteElementsReport(const QString& target, bool marked, int& flags)
{
    m_report.RunParts(target, marked, [&](QStringList& parts) {
        CMovrekDoc& document = m_report.Document();
        CLayoutObjectList lists[std::size(ReportKinds)];
        int total = 0;
        for (size_t kind = 0; kind < std::size(ReportKinds); ++kind)
            total += ReportKinds[kind].collect(document, lists[kind]);

        const QString header = m_report.PartPath(QStringLiteral("Qentar_VALHDRd.rtf"));
        if (CSafetyFunctionReport(m_report).WriteValidationHeaderPart(header, false, flags))
            parts.append(header);
        int done = 0;
        for (size_t kind = 0; kind < std::size(ReportKinds); ++kind) {
            flags |= ReportPartFlags::NewElementKind;
            for (CLayoutObject* object : lists[kind]) {
                ++done;
                auto* element = static_cast<CLayoutElement*>(object);
                if (ReportKinds[kind].onAnotherSheet(*element))
                    continue;
                const QString file =
                    m_report.PartPath(QString::asprintf(ReportKinds[kind].fileFormat, long(element->GetId())));
                if ((this->*ReportKinds[kind].write)(file, nullptr, 0, element, false, marked, flags)) {
                    parts.append(file);
                    flags &= ~ReportPartFlags::NewElementKind;
                }
            }
            m_report.SetProgress(total > 0 ? done * 100 / total : 0);
        }
    });
}

bool CElementSheetWriter::WriteElementSheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                            bool landscape, bool marked, int& flags)
{
    (void)flags;
    if (!element)
        return false;
    int noHeadings = 0;
    if (element->IsInput())
        return WriteInputSheet(file, rtf, width, element, landscape, marked, noHeadings);
    if (element->IsOutput())
        return WriteOutputSheet(file, rtf, width, element, landscape, marked, noHeadings);
    if (element->IsAuxRelay())
        return WriteAuxRelaySheet(file, rtf, width, element, landscape, marked, noHeadings);
    if (element->IsReset())
        return WriteResetSheet(file, rtf, width, element, landscape, marked, noHeadings);
    if (element->IsPLC())
        return WritePLCSheet(file, rtf, width, element, landscape, marked, noHeadings);
    if (element->IsSafetyRelay())
        return WriteSafetyRelaySheet(file, rtf, width, element, landscape, marked, noHeadings);
    if (element->IsESSElement())
        return WriteESSDSheet(file, rtf, width, element, landscape, marked, noHeadings);
    return false;
}

bool CElementSheetWriter::HasTests(CLayoutElement* element) const
{
    int counts[TestKinds];
    return CountElementTests(element, counts) > 0;
}

CValidableElement* CElementSheetWriter::WriteInputOutputTop(CRTFWriter& rtf, CLayoutElement* element, int width)
{
    auto* data = dynamic_cast<CValidableElement*>(element);
    WriteSheetHeaderLine(rtf, data, LineEdges[0], LineEdges[1], LineEdges[2], LineEdges[3], width);
    WriteTestCompletionBlock(rtf, element, CompletionEdges[0], CompletionEdges[1], CompletionEdges[2],
                             CompletionEdges[3], width, false);
    WriteEmptyParagraph(rtf);
    return data;
}

bool CElementSheetWriter::WriteInputSheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                          bool landscape, bool marked, int& flags)
{
    if (!element || !element->IsInput() || !HasTests(element))
        return false;
    return WriteFramedSheet(
        file, rtf, width, landscape, flags, kindHeading(QStringLiteral("PANE_INPUTE"), QStringLiteral("Inputs")),
        [&](CRTFWriter& part, int w) {
            CValidableElement* data = WriteInputOutputTop(part, element, w);
            OutLinkPairs outputs;
            ResetLinkPairs resets;
            LogicBlockList blocks;
            if (WriteTestValidationTable(part, element, &outputs, &resets, &blocks, NumberEdge, InputDescriptionEdge,
                                         TypeWidth, StatusWidth, w)) {
                WriteEmptyParagraph(part);
                m_sections.WriteOutputsSection(part, &outputs, 1134, w);
                WriteOutputTestNotes(part, outputs, w);
            }
            if (!blocks.empty()) {
                WriteEmptyParagraph(part);
                m_sections.WriteLogicExpressionsSection(part, &blocks, 1134, 3969, w - 2268, w - 1134, w);
            }
            m_sections.WriteDetectionDevicesSection(part, element, w);
            if (!resets.empty()) {
                WriteEmptyParagraph(part);
                m_sections.WriteResetsSection(part, &resets, 1134, 5103, w);
            }
            WriteEmptyParagraph(part);
            if (m_sections.WriteInputParametersSection(part, element, w))
                WriteEmptyParagraph(part);
            m_sections.WriteCommentsSection(part, data, w, marked);
        });
}

bool CElementSheetWriter::WriteOutputSheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                           bool landscape, bool marked, int& flags)
{
    if (!element || !element->IsOutput() || !HasTests(element))
        return false;
    return WriteFramedSheet(
        file, rtf, width, landscape, flags, kindHeading(QStringLiteral("PANE_OUTPUTE"), QStringLiteral("Outputs")),
        [&](CRTFWriter& part, int w) {
            CValidableElement* data = WriteInputOutputTop(part, element, w);
            WriteTestValidationTable(part, element, nullptr, nullptr, nullptr, NumberEdge, DescriptionEdge, TypeWidth,
                                     StatusWidth, w);
            WriteEmptyParagraph(part);
            if (m_sections.WriteOutputParametersSection(part, element, w))
                WriteEmptyParagraph(part);
            m_sections.WriteCommentsSection(part, data, w, marked);
        });
}

bool CElementSheetWriter::WriteDeviceSheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                           bool landscape, bool marked, int& flags, bool ofKind,
                                           const QString& heading, bool emptyBeforeComments,
                                           const std::function<void(CRTFWriter&, int)>& afterCompletion)
{
    if (!element || !ofKind || !HasTests(element))
        return false;
    return WriteFramedSheet(file, rtf, width, landscape, flags, heading, [&](CRTFWriter& part, int w) {
        auto* data = dynamic_cast<CValidableElement*>(element);
        WriteSheetHeader(part, data, BlockEdges[0], BlockEdges[1], BlockEdges[2], BlockEdges[3], w);
        WriteTestCompletionBlock(part, element, CompletionEdges[0], CompletionEdges[1], CompletionEdges[2],
                                 CompletionEdges[3], w, true);
        if (afterCompletion)
            afterCompletion(part, w);
        WriteEmptyParagraph(part);
        WriteTestValidationTable(part, element, nullptr, nullptr, nullptr, NumberEdge, DescriptionEdge, TypeWidth,
                                 StatusWidth, w);
        if (emptyBeforeComments)
            WriteEmptyParagraph(part);
        m_sections.WriteCommentsSection(part, data, w, marked);
    });
}

bool CElementSheetWriter::WriteResetSheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                          bool landscape, bool marked, int& flags)
{
    return WriteDeviceSheet(file, rtf, width, element, landscape, marked, flags, element && element->IsReset(),
                            kindHeading(QStringLiteral("ELEMENT_RESET"), QStringLiteral("Reset")), false);
}

bool CElementSheetWriter::WriteAuxRelaySheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                             bool landscape, bool marked, int& flags)
{
    return WriteDeviceSheet(file, rtf, width, element, landscape, marked, flags, element && element->IsAuxRelay(),
                            kindHeading(QStringLiteral("LABEL_AUXRELAY"), QStringLiteral("Auxiliary Relay")), false);
}

bool CElementSheetWriter::WritePLCSheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                        bool landscape, bool marked, int& flags)
{
    return WriteDeviceSheet(file, rtf, width, element, landscape, marked, flags, element && element->IsPLC(),
                            QStringLiteral("PLC"), true, [&](CRTFWriter& part, int w) {
                                m_sections.WritePLCParametersSection(part, dynamic_cast<CLayoutPLC*>(element), 378, w);
                            });
}

bool CElementSheetWriter::WriteSafetyRelaySheet(const QString& file, CRTFWriter* rtf, int width,
                                                CLayoutElement* element, bool landscape, bool marked, int& flags)
{
    return WriteDeviceSheet(file, rtf, width, element, landscape, marked, flags,
                            element && element->IsSafetyRelay(),
                            kindHeading(QStringLiteral("XLS_RELAY"), QStringLiteral("Safety Relay"))
                                .remove(QLatin1Char(':')),
                            true);
}

bool CElementSheetWriter::WriteESSDSheet(const QString& file, CRTFWriter* rtf, int width, CLayoutElement* element,
                                         bool landscape, bool marked, int& flags)
{
    auto* essd = dynamic_cast<CLayoutESSElement*>(element);
    if (!essd)
        return false;
    const std::vector<CLayoutElement*> contained = essd->GetContainedElements();
    size_t containedTests = 0;
    for (const CLayoutElement* inside : contained)
        if (const auto* data = dynamic_cast<const CValidableElement*>(inside))
            containedTests += data->GetValidationParams().size();
    if (containedTests == 0 && !HasTests(element))
        return false;
    return WriteFramedSheet(file, rtf, width, landscape, flags, QStringLiteral("ESSD"), [&](CRTFWriter& part, int w) {
        WriteSheetHeader(part, essd, ESSDBlockEdges[0], ESSDBlockEdges[1], ESSDBlockEdges[2], ESSDBlockEdges[3], w);
        WriteTestCompletionBlock(part, element, CompletionEdges[0], CompletionEdges[1], CompletionEdges[2],
                                 CompletionEdges[3], w, true);
        WriteEmptyParagraph(part);
        if (m_sections.WriteEmbeddedSolutionsSection(part, essd, 2835, 3969, 8505, w) > 0)
            WriteEmptyParagraph(part);
        WriteEmptyParagraph(part);
        WriteTestValidationTable(part, element, nullptr, nullptr, nullptr, NumberEdge, DescriptionEdge, TypeWidth,
                                 StatusWidth, w);
        WriteEmptyParagraph(part);
        m_sections.WriteCommentsSection(part, essd, w, marked);
        WriteContainedSheets(part, w, contained, landscape, marked);
    });
}

void CElementSheetWriter::WriteContainedSheets(CRTFWriter& rtf, int width, const std::vector<CLayoutElement*>& contained,
                                               bool landscape, bool marked)
{
    if (contained.empty())
        return;
    CMovrekDoc& document = m_report.Document();
    document.SetPrintPageBreakBefore(1);
    int noHeadings = 0;
    for (CLayoutElement* inside : contained) {
        if (document.GetPrintPageBreakBefore())
            WritePageBreak(rtf);
        document.SetPrintPageBreakBefore(0);
        if (WriteElementSheet(QString(), &rtf, width, inside, landscape, marked, noHeadings))
            rtf.GetParagraphFormat().keepTogether = false;
    }
}

bool CElementSheetWriter::WriteFramedSheet(const QString& file, CRTFWriter* rtf, int width, bool landscape, int& flags,
                                           const QString& heading, const SheetContent& content)
{
    CRTFWriter own;
    CRTFWriter* part = rtf;
    if (!part) {
        if (file.isEmpty())
            return false;
        width = m_report.OpenReportPart(own, file, landscape);
        if (width == 0)
            return false;
        part = &own;
    }
    CMovrekDoc& document = m_report.Document();
    // The same list as the report's other parts, or the parts could not be joined.
    document.GenerateListTable(part, document.GetAddTabulationOnHeadings(), document.GetAddNumberingOnHeadings());
    if (document.GetPrintPageBreakBefore())
        WritePageBreak(*part);
    document.SetPrintPageBreakBefore(1);
    WriteHeadings(*part, flags, heading);
    content(*part, width);
    return rtf || own.Close() == CRTFWriter::Success;
}

void CElementSheetWriter::WriteHeadings(CRTFWriter& rtf, int& flags, const QString& heading)
{
    using namespace ReportPartFlags;
    if (!(flags & TitlesAsHeadings) || !(flags & NewElementKind))
        return;
    CMovrekDoc& document = m_report.Document();
    const int level = m_report.Format().HeadStartLvl;
    if (flags & ReportHeadingPending) {
        document.DoPrintTableHeader(&rtf,
                                    CheckMatrixModule::Text(CheckMatrixModule::ReportMsg,
                                                            QStringLiteral("LABEL_VALREPORT"),
                                                            QStringLiteral("Validation report")),
                                    level + 1, nullptr, 0);
        flags &= ~ReportHeadingPending;
    }
    document.DoPrintTableHeader(&rtf, heading, level + 2, nullptr, 0);
}

void CElementSheetWriter::WritePageBreak(CRTFWriter& rtf)
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.paragraphBreak = 1;
    rtf.StartParagraph(QString(), true);
    paragraph.paragraphBreak = 0;
    rtf.StartParagraph(QString(), true);
}

void CElementSheetWriter::WriteOutputTestNotes(CRTFWriter& rtf, const OutLinkPairs& outputs, int width)
{
    struct Note
    {
        QString output;
        long number;
        QString text;
    };
    std::vector<Note> notes;
    for (const OutLinkPair& pair : outputs) {
        if (!pair.link || !pair.output)
            continue;
        const auto* steps =
            pair.link->GetStepbyStepValParams(static_cast<CLayoutElement*>(pair.output)->GetId(), 0);
        if (!steps)
            continue;
        for (const auto& step : *steps)
            if (step->GetPassed() == 0 && !step->GetNote().isEmpty())
                notes.push_back({OutputLabel(pair.output), step->GetTestNum(), step->GetNote()});
    }
    if (notes.empty())
        return;

    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    const RTF_TABLEROW_FORMAT keptRow = row;
    const int keptSize = paragraph.fontSize;
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = NotesCellMargin;
    WriteEmptyParagraph(rtf);
    paragraph.keepTogether = true;
    paragraph.fontSize = keptSize - NotesSmallerFont;
    rtf.StartTableRow();
    WriteCell(rtf, NotesLabelEdge, 2,
              UserUpper(CheckMatrixModule::Text(CheckMatrixModule::RodeUi, QStringLiteral("XLS_OUTPUT"),
                                                QStringLiteral("OUTPUTS"))),
              1, true);
    WriteCell(rtf, NotesNumberEdge, 2, QStringLiteral("#"), 0, true);
    WriteCell(rtf, width, 2,
              UserUpper(CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_TVALCO"),
                                                QStringLiteral("TEST VALIDATION COMMENTS")))
                  .remove(QLatin1Char(':')),
              0, true);
    rtf.EndTableRow();
    paragraph.bold = false;
    for (const Note& note : notes) {
        rtf.StartTableRow();
        WriteCell(rtf, NotesLabelEdge, 3, note.output, 1, false);
        WriteCell(rtf, NotesNumberEdge, 3, QString::number(note.number), 0, false);
        WriteCell(rtf, width, 3, note.text, 0, false);
        rtf.EndTableRow();
    }
    paragraph.fontSize = keptSize;
    paragraph.keepTogether = false;
    row = keptRow;
}

// ---- cells shared by the sheet's tables

CElementSheetWriter::TableFormats::TableFormats(CRTFWriter& rtf, int cellMargin)
    : m_rtf(rtf), m_row(rtf.GetTableRowFormat()), m_paragraph(rtf.GetParagraphFormat()),
      m_cell(rtf.GetTableCellFormat())
{
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = cellMargin;
    rtf.GetParagraphFormat().keepTogether = true;
}

CElementSheetWriter::TableFormats::~TableFormats()
{
    m_rtf.GetTableRowFormat() = m_row;
    m_rtf.GetParagraphFormat() = m_paragraph;
    m_rtf.GetParagraphFormat().keepTogether = false;
    m_rtf.GetTableCellFormat() = m_cell;
}

void CElementSheetWriter::WriteCell(CRTFWriter& rtf, int edge, int colour, const QString& text, int alignment,
                                    bool bold)
{
    rtf.GetTableCellFormat().cellColourIndex = colour;
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = alignment;
    paragraph.bold = bold;
    rtf.StartTableCell(edge);
    rtf.StartParagraph(text, true);
    rtf.EndTableCell();
}

void CElementSheetWriter::WriteStatusCellText(CRTFWriter& rtf, int edge, bool passed, const QString& text)
{
    WriteCell(rtf, edge, passed ? StatusMarking::PassColour() : StatusMarking::FailColour(), text, 1, !passed);
    rtf.GetParagraphFormat().bold = false;
}

void CElementSheetWriter::WriteStatusCell(CRTFWriter& rtf, int edge, bool passed)
{
    WriteStatusCellText(rtf, edge, passed, StatusText(passed ? 1 : 0));
}

void CElementSheetWriter::WriteEmptyParagraph(CRTFWriter& rtf)
{
    rtf.StartParagraph(QString(), true);
}

QString CElementSheetWriter::OutputLabel(const CLayoutObject* output)
{
    const auto* element = static_cast<const CLayoutElement*>(output);
    if (!element)
        return {};
    if (CMovrekDoc::LayoutGetLabelDisplayOpt() != 0 && !element->GetUserCode().isEmpty())
        return element->GetUserCode();
    QString tag;
    if (element->IsTypedElement())
        static_cast<const CLayoutTypedElement*>(element)->GetTagId(tag, 0);
    else
        element->GetTagId(tag);
    return tag;
}

QString CElementSheetWriter::UserUpper(const QString& text)
{
    CMovrekAppServices* services = CheckMatrixModule::Services();
    return services ? QLocale(services->GetUserLocaleName()).toUpper(text) : text.toUpper();
}

QString CElementSheetWriter::TypeKey(int type)
{
    static const char* const keys[] = {"LABEL_ABNORMAL", "LABEL_NORMAL", "LABEL_IOCHECK"};
    return type >= 0 && type < 3 ? QString::fromLatin1(keys[type]) : QString();
}

QString CElementSheetWriter::TestTypeName(int type)
{
    static const char* const names[] = {"Abnormal", "Normal", "IO-Check"};
    if (type < 0 || type >= 3)
        return {};
    return CheckMatrixModule::Text(CheckMatrixModule::RodeUi, TypeKey(type), QString::fromLatin1(names[type]));
}

QString CElementSheetWriter::StatusText(int passed)
{
    return passed ? StatusMarking::PassText() : StatusMarking::FailText();
}
