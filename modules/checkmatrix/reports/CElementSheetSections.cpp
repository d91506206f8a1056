#include "modules/checkmatrix/reports/CElementSheetSections.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/StatusMarking.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CLinkOSSDMap.h"
#include "layout/CValidableElement.h"
#include "reports/CRTFWriter.h"
#include "serialization/SafeFormat.h"

#include <QLocale>

#include <vector>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::CValidableElement;

namespace {

constexpr int DeviceTagEdge = 1134;

// The tag with at least four digits of the classes that keep a user code, else the bare id.
QString numberedTag(const CLayoutElement& element)
{
    QString tag;
    if (const auto* typed = dynamic_cast<const CLayoutTypedElement*>(&element))
        typed->GetTagId(tag, 0);
    else
        element.GetTagId(tag);
    return tag;
}

QString plainTag(const CLayoutElement& element)
{
    QString tag;
    element.GetTagId(tag);
    return tag;
}

// The outputs a logic block switches on or off, joined by commas, shown by tag or by user code;
// with user codes, whether one of them lacked its code and was shown by its tag.
struct SwitchedOutputs
{
    QString shown;
    bool missingCode = false;
};

SwitchedOutputs switchedOutputs(const LayoutMatrixSpace::LayoutElementAndContainerList& outputs,
                                CLayoutLink::eSWType switched, bool byUserCode)
{
    QStringList shown;
    bool missing = false;
    for (const LayoutMatrixSpace::LayoutElementAndContainer& record : outputs) {
        if (!record.element || !record.link || record.link->GetSWType() != switched)
            continue;
        QString text = byUserCode ? record.element->GetUserCode() : QString();
        if (text.isEmpty()) {
            missing = missing || byUserCode;
            text = plainTag(*record.element);
        }
        shown << text;
    }
    return {shown.join(QLatin1Char(',')), missing};
}

} // namespace

CElementSheetSections::CElementSheetSections(CValidationReport& report) : m_report(report) {}

// ---------------------------------------------------------------- shared cell writing

CElementSheetSections::KeptFormats CElementSheetSections::StartSection(CRTFWriter& rtf, int smaller, int fields)
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    const KeptFormats kept{paragraph.fontSize, paragraph.leftIndent, rtf.GetTableCellFormat().verticalAlignment,
                           rtf.GetTableRowFormat()};
    if (fields & RowMargins)
        SetRowMargins(rtf, SectionRowMargin);
    if (fields & LeftIndent)
        paragraph.leftIndent = 0;
    paragraph.keepTogether = true;
    paragraph.alignment = Centred;
    paragraph.fontSize -= smaller;
    paragraph.bold = true;
    rtf.GetTableCellFormat().cellColourIndex = SilverBackground;
    return kept;
}

void CElementSheetSections::Restore(CRTFWriter& rtf, const KeptFormats& kept, int fields)
{
    if (fields & FontSize)
        rtf.GetParagraphFormat().fontSize = kept.fontSize;
    if (fields & LeftIndent)
        rtf.GetParagraphFormat().leftIndent = kept.leftIndent;
    if (fields & VerticalAlignment)
        rtf.GetTableCellFormat().verticalAlignment = kept.verticalAlignment;
    if (fields & RowMargins)
        rtf.GetTableRowFormat() = kept.row;
}

void CElementSheetSections::EndSection(CRTFWriter& rtf, const KeptFormats& kept, int fields)
{
    Restore(rtf, kept, fields);
    rtf.GetParagraphFormat().keepTogether = false;
}

void CElementSheetSections::SetRowMargins(CRTFWriter& rtf, int margin)
{
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = margin;
}

void CElementSheetSections::Cell(CRTFWriter& rtf, int edge, const QString& text)
{
    rtf.StartTableCell(edge);
    if (!text.isEmpty())
        rtf.StartParagraph(text, false);
    rtf.EndTableCell();
}

void CElementSheetSections::SplitCell(CRTFWriter& rtf, int edge, const QString& text)
{
    rtf.StartTableCell(edge);
    if (!text.isEmpty())
        m_report.Document().SplitStringInCell(&rtf, text, false);
    rtf.EndTableCell();
}

void CElementSheetSections::Spacer(CRTFWriter& rtf, int edge, bool allBorders)
{
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    const RTF_TABLECELL_FORMAT kept = cell;
    cell.cellColourIndex = WhiteBackground;
    cell.top.on = cell.bottom.on = false;
    if (allBorders)
        cell.left.on = cell.right.on = false;
    Cell(rtf, edge, QString());
    cell = kept;
}

QString CElementSheetSections::Label(const QString& section, const QString& key, const QString& english)
{
    return CheckMatrixModule::Text(section, key, english);
}

QString CElementSheetSections::Upper(const QString& text)
{
    CMovrekAppServices* services = CheckMatrixModule::Services();
    return (services ? QLocale(services->GetUserLocaleName()) : QLocale::c()).toUpper(text);
}

QString CElementSheetSections::UpperIfFound(const QString& section, const QString& key, const QString& english)
{
    QString text = english;
    return CheckMatrixModule::LookupText(section, key, text) ? Upper(text) : text;
}

QString CElementSheetSections::UpperTitle(const QString& section, const QString& key, const QString& english)
{
    return Upper(Label(section, key, english).remove(QLatin1Char(':')));
}

// ---------------------------------------------------------------- outputs

void CElementSheetSections::WriteOutputsSection(CRTFWriter& rtf, const OutLinkPairs* outputs, int labelWidth,
                                                int width)
{
    if (!outputs)
        return;
    const OutLinkPairs& pairs = *outputs;
    const int count = int(pairs.size());
    const int rows = count / 2 + count % 2;
    const int half = (width - 2 * labelWidth) / 2;
    const int edges[] = {labelWidth, labelWidth - SpacerHalfWidth + half, half + labelWidth + SpacerHalfWidth,
                         half + 2 * labelWidth + SpacerHalfWidth, width};

    const KeptFormats kept = StartSection(rtf, 4, RowMargins | LeftIndent);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();

    const QString outputTitle = Upper(Label(CheckMatrixModule::RodeUi, QStringLiteral("XLS_OUTPUT"),
                                            QStringLiteral("OUTPUTS")));
    const QString descriptionTitle = Upper(Label(CheckMatrixModule::RodeUi, QStringLiteral("XLS_TDESC"),
                                                 QStringLiteral("DESCRIPTION")));
    rtf.StartTableRow();
    Cell(rtf, edges[0], outputTitle);
    Cell(rtf, edges[1], descriptionTitle);
    Spacer(rtf, edges[2], false);
    Cell(rtf, edges[3], outputTitle);
    Cell(rtf, edges[4], descriptionTitle);
    rtf.EndTableRow();

    paragraph.bold = false;
    paragraph.leftIndent = ValueIndent;
    cell.cellColourIndex = WhiteBackground;
    paragraph.alignment = Left;
    // One output's tag (its user code below) and its description.
    const auto writePair = [&](int index, int tagEdge, int descriptionEdge) {
        const auto* output = index < count ? dynamic_cast<const CLayoutElement*>(pairs[size_t(index)].output) : nullptr;
        if (!output) {
            Cell(rtf, tagEdge, QString());
            Cell(rtf, descriptionEdge, QString());
            return;
        }
        rtf.StartTableCell(tagEdge);
        paragraph.bold = true;
        rtf.StartParagraph(numberedTag(*output), false);
        paragraph.bold = false;
        if (const QString code = output->GetUserCode(); !code.isEmpty())
            rtf.StartParagraph(code, true);
        rtf.EndTableCell();
        SplitCell(rtf, descriptionEdge, output->GetDescription());
    };
    for (int row = 0; row < rows; ++row) {
        rtf.StartTableRow();
        writePair(row, edges[0], edges[1]);
        Spacer(rtf, edges[2], false);
        writePair(row + rows, edges[3], edges[4]);
        rtf.EndTableRow();
    }

    EndSection(rtf, kept, LeftIndent | RowMargins | FontSize);
}

// ---------------------------------------------------------------- logic expressions

void CElementSheetSections::WriteLogicExpressionsSection(CRTFWriter& rtf, const LogicBlockList* blocks, int e1, int e2,
                                                         int e3, int e4, int width)
{
    if (!blocks || blocks->empty())
        return;
    CMovrekDoc& document = m_report.Document();
    const KeptFormats kept = StartSection(rtf, 3, RowMargins | LeftIndent);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();

    rtf.StartTableRow();
    Cell(rtf, width, Label(CheckMatrixModule::CheckMatrixUi, QStringLiteral("RPT_LOGICEXP"),
                           QStringLiteral("LOGIC EXPRESSIONS")));
    rtf.EndTableRow();

    const QString& rode = CheckMatrixModule::RodeUi;
    rtf.StartTableRow();
    Cell(rtf, e1, Label(rode, QStringLiteral("XLS_LOGIC"), QStringLiteral("LOGIC")));
    Cell(rtf, e2, Label(rode, QStringLiteral("XLS_TDESC"), QStringLiteral("DESCRIPTION")));
    Cell(rtf, e3, Upper(Label(rode, QStringLiteral("LABEL_STATIC_LEXP"), QStringLiteral("Logic Expression"))));
    Cell(rtf, e4, Label(rode, QStringLiteral("LABEL_STATIC_SWONOUTS"), QStringLiteral("Outputs ON")));
    Cell(rtf, width, Label(rode, QStringLiteral("LABEL_STATIC_SWOFFOUTS"), QStringLiteral("Outputs OFF")));
    rtf.EndTableRow();

    const QString noUserCode = Label(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_NOUSERCODE"),
                                     QStringLiteral("!NO USERCODE!"));
    // The warning stays readable in a blank form, whose status colours are white.
    const auto warned = [&](int edge, const QString& text, bool warn) {
        paragraph.fontColour = warn ? StatusMarking::MarkedFailColour : 0;
        Cell(rtf, edge, text);
        paragraph.fontColour = 0;
    };
    cell.cellColourIndex = WhiteBackground;
    LayoutMatrixSpace::LayoutElementAndContainerList outputs;
    for (CLayoutObject* object : *blocks) {
        auto* block = object && object->IsLogicBlock() ? dynamic_cast<CLayoutLogicBlock*>(object) : nullptr;
        if (!block)
            continue;
        outputs.clear();
        document.LayoutGetOutputsForLogicBlock(block, outputs);
        const bool driven = !outputs.empty();
        const SwitchedOutputs onByCode = switchedOutputs(outputs, CLayoutLink::LogicOnLink, true);
        const SwitchedOutputs offByCode = switchedOutputs(outputs, CLayoutLink::SwitchedOffLink, true);

        rtf.StartTableRow();
        paragraph.bold = true;
        paragraph.alignment = Centred;
        rtf.StartTableCellMerge(e1, CRTFWriter::MergeFirst);
        rtf.StartParagraph(plainTag(*block), false);
        rtf.EndTableCell();
        paragraph.bold = false;
        paragraph.alignment = Left;
        rtf.StartTableCellMerge(e2, CRTFWriter::MergeFirst);
        rtf.StartParagraph(block->GetDescription(), false);
        rtf.EndTableCell();
        Cell(rtf, e3, block->GetLogicExp().GetExpression());
        Cell(rtf, e4, driven ? switchedOutputs(outputs, CLayoutLink::LogicOnLink, false).shown : QString());
        Cell(rtf, width, driven ? switchedOutputs(outputs, CLayoutLink::SwitchedOffLink, false).shown : QString());
        rtf.EndTableRow();

        QString expression;
        int missingCodes = 0;
        block->GetLogicExp().ComputeExp(expression, missingCodes, document.GetLayoutElementLst(), noUserCode);
        rtf.StartTableRow();
        rtf.StartTableCellMerge(e1, CRTFWriter::MergeNext);
        rtf.EndTableCell();
        rtf.StartTableCellMerge(e2, CRTFWriter::MergeNext);
        rtf.EndTableCell();
        warned(e3, expression, missingCodes > 0);
        warned(e4, onByCode.shown, onByCode.missingCode);
        warned(width, offByCode.shown, offByCode.missingCode);
        rtf.EndTableRow();
    }

    EndSection(rtf, kept, RowMargins | LeftIndent | FontSize | VerticalAlignment);
    paragraph.alignment = Centred;
    cell.cellColourIndex = WhiteBackground;
}

// ---------------------------------------------------------------- detection field devices

void CElementSheetSections::WriteDetectionDevicesSection(CRTFWriter& rtf, CLayoutElement* element, int width)
{
    const auto* input = element && element->IsInput() ? dynamic_cast<CLayoutInputElement*>(element) : nullptr;
    if (!input || input->GetOSSDs().GetCount() == 0)
        return;
    const KeptFormats kept = StartSection(rtf, 3, 0);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();

    rtf.StartParagraph(QString(), true);
    rtf.StartTableRow();
    Cell(rtf, width, UpperIfFound(CheckMatrixModule::RodeUi, QStringLiteral("LABEL_DFIELD"),
                                  QStringLiteral("DETECTION FIELD DEVICES")));
    rtf.EndTableRow();

    rtf.GetTableCellFormat().cellColourIndex = WhiteBackground;
    const QString inputTag = numberedTag(*input);
    const QByteArray codeFormat = LayoutMatrixSpace::CLinkOSSDMap::GetOSSDsFormat().toLatin1();
    for (const auto& [id, ossd] : input->GetOSSDs()) {
        rtf.StartTableRow();
        paragraph.alignment = Centred;
        paragraph.bold = true;
        Cell(rtf, DeviceTagEdge, inputTag + QLatin1Char('.') + QString::asprintf(codeFormat.constData(), int(id)));
        paragraph.alignment = Left;
        paragraph.bold = false;
        Cell(rtf, width, ossd ? ossd->GetName() : QString());
        rtf.EndTableRow();
    }

    Restore(rtf, kept, LeftIndent | FontSize | VerticalAlignment);
}

// ---------------------------------------------------------------- resets

void CElementSheetSections::WriteResetsSection(CRTFWriter& rtf, const ResetLinkPairs* resets, int e1, int e2,
                                               int width)
{
    if (!resets)
        return;
    const KeptFormats kept = StartSection(rtf, 3, LeftIndent);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();

    rtf.StartTableRow();
    Cell(rtf, width, Upper(Label(CheckMatrixModule::RodeUi, QStringLiteral("PANE_RESETS"), QStringLiteral("RESETS"))));
    rtf.EndTableRow();

    rtf.GetTableCellFormat().cellColourIndex = WhiteBackground;
    paragraph.leftIndent = ValueIndent;
    paragraph.bold = false;
    const QString direct =
        Label(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_DIRECT"), QStringLiteral("<Direct>"));
    for (const ResetLinkPair& pair : *resets) {
        if (!pair.reset || !pair.reset->IsReset())
            continue;
        const auto* block = dynamic_cast<const CLayoutLogicBlock*>(pair.block);
        rtf.StartTableRow();
        paragraph.alignment = Left;
        Cell(rtf, e1, plainTag(*pair.reset));
        Cell(rtf, e2, pair.reset->GetDescription());
        paragraph.alignment = Centred;
        Cell(rtf, width, pair.block ? (block ? block->GetLogicExp().GetExpression() : QString()) : direct);
        rtf.EndTableRow();
    }

    EndSection(rtf, kept, FontSize);
    rtf.GetTableCellFormat().cellColourIndex = WhiteBackground;
}

// ---------------------------------------------------------------- comments

void CElementSheetSections::WriteCommentsSection(CRTFWriter& rtf, CValidableElement* data, int width, bool marked)
{
    if (!data)
        return;
    const QString& testComment = data->GetTestValComment();
    const QString& otherComment = data->GetTestOtherComment();
    const bool showTest = !marked || !testComment.isEmpty();
    const bool showOther = !marked || !otherComment.isEmpty();
    if (!showTest && !showOther)
        return;
    const KeptFormats kept = StartSection(rtf, 3, RowMargins);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();

    const bool both = showTest && showOther;
    const int half = width / 2;
    // The boxes' cells with their texts: the left box and the spacer only when both show.
    const auto boxes = [&](const auto& testBox, const auto& otherBox) {
        rtf.StartTableRow();
        if (showTest)
            testBox(both ? half - SpacerHalfWidth : width);
        if (both)
            Spacer(rtf, half + SpacerHalfWidth, true);
        if (showOther)
            otherBox(width);
        rtf.EndTableRow();
    };
    const QString testTitle = UpperTitle(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_TVALCO"),
                                         QStringLiteral("TEST VALIDATION COMMENTS"));
    const QString otherTitle = UpperTitle(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_OTHERCO"),
                                          QStringLiteral("OTHER COMMENTS"));
    boxes([&](int edge) { Cell(rtf, edge, testTitle); }, [&](int edge) { Cell(rtf, edge, otherTitle); });

    paragraph.leftIndent = ValueIndent;
    paragraph.bold = false;
    paragraph.alignment = Left;
    cell.cellColourIndex = WhiteBackground;
    cell.verticalAlignment = Top;
    boxes([&](int edge) { SplitCell(rtf, edge, testComment); },
          [&](int edge) {
              // A blank form leaves six lines to write on by hand.
              const QString handwriting = QStringLiteral("\r\n \r\n \r\n \r\n \r\n \r\n ");
              SplitCell(rtf, edge, marked ? otherComment : otherComment + handwriting);
          });

    Restore(rtf, kept, LeftIndent | FontSize | VerticalAlignment | RowMargins);
}
