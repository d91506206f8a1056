#include "modules/checkmatrix/reports/CElementSheetWriter.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CValidationReport.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CValidableElement.h"
#include "reports/CRTFWriter.h"

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::CValidableElement;

namespace {

constexpr int HeaderCellMargin = 43;
// An element inside an ESSD shows both pictures: its column is this much wider, the label
// column moves on by this much.
constexpr double TwoPictureColumn = 2.5;
constexpr int TwoPictureLabelShift = 1134;
constexpr int LargerTag = 5;

QString dateText(const QDateTime& time)
{
    const QDate date = time.toLocalTime().date();
    return date.isValid() ? QString::asprintf("%04d/%02d/%02d", date.year(), date.month(), date.day())
                          : QStringLiteral("0000/00/00");
}

QString typeName(const CLayoutElement& element)
{
    QString name;
    if (CMovrekAppServices* services = CheckMatrixModule::Services())
        services->GetLayoutElementNameByType(element.GetType(), name);
    return name;
}

bool insideESSD(const CLayoutElement& element)
{
    return element.GetContainer() && element.GetContainer()->IsESSElement();
}

// The header's cells sit without indents on rows of their content's height.
void SetHeaderFormats(CRTFWriter& rtf)
{
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    row.rowAlignment = row.rowHeight = 0;
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.leftIndent = paragraph.rightIndent = 0;
}

} // namespace

QString CElementSheetWriter::LabelWithColon(const QString& section, const QString& key,
                                            const QString& englishDefault)
{
    QString text = englishDefault;
    if (CheckMatrixModule::LookupText(section, key, text))
        text += QLatin1Char(':');
    return text;
}

QString CElementSheetWriter::KindLabel(const CLayoutElement& element)
{
    QString label;
    if (element.IsInput())
        label = LabelWithColon(CheckMatrixModule::RodeUi, QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input:"));
    else if (element.IsOutput())
        label = LabelWithColon(CheckMatrixModule::RodeUi, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output:"));
    else if (element.IsPLC() || element.IsSafetyRelay())
        label = LabelWithColon(CheckMatrixModule::RodeUi, QStringLiteral("XLS_LOGIC"), QStringLiteral("LOGIC:"));
    else if (element.IsESSElement())
        return typeName(element) + QLatin1Char(':');
    else
        return {};
    return UserUpper(label);
}

QString CElementSheetWriter::HeaderTag(const CLayoutElement& element, bool asContainer)
{
    QString tag;
    if (const CLayoutContainer* container = element.GetContainer()) {
        container->GetSubTagId(element.GetId(), tag);
        if (element.IsTypedElement() && !element.GetUserCode().isEmpty())
            tag += QStringLiteral(", ") + element.GetUserCode();
    } else if (element.IsTypedElement()) {
        static_cast<const CLayoutTypedElement&>(element).GetTagId(tag, 1);
    } else if (asContainer && element.IsContainer()) {
        static_cast<const CLayoutContainer&>(element).GetTagId(tag, 1);
    } else {
        element.GetTagId(tag);
    }
    return tag;
}

int CElementSheetWriter::WriteHeaderPictureCell(CRTFWriter& rtf, CLayoutElement& element, int e1, int size,
                                                int sizeOfTwo)
{
    const bool both = insideESSD(element);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    rtf.GetTableCellFormat().cellColourIndex = 3;
    rtf.StartTableCellMerge(both ? int(e1 * TwoPictureColumn) : e1, CRTFWriter::MergeFirst);
    paragraph.alignment = 1;
    rtf.StartParagraph(QString(), true);
    const int pictureSize = both ? sizeOfTwo : size;
    if (both)
        m_report.InsertElementPicture(rtf, element.GetContainer(), pictureSize);
    m_report.InsertElementPicture(rtf, &element, pictureSize);
    rtf.EndTableCell();
    return both ? TwoPictureLabelShift : 0;
}

void CElementSheetWriter::WriteSplitCell(CRTFWriter& rtf, int edge, int colour, const QString& text, int alignment)
{
    rtf.GetTableCellFormat().cellColourIndex = colour;
    rtf.GetParagraphFormat().alignment = alignment;
    rtf.StartTableCell(edge);
    rtf.StartParagraph(QString(), true);
    m_report.Document().SplitStringInCell(&rtf, text, false);
    rtf.EndTableCell();
}

void CElementSheetWriter::WriteSheetHeaderLine(CRTFWriter& rtf, CValidableElement* data, int e1, int e2, int e3,
                                               int e4, int width)
{
    auto* element = dynamic_cast<CLayoutElement*>(data);
    if (!element)
        return;
    const TableFormats scope(rtf, HeaderCellMargin);
    SetHeaderFormats(rtf);
    const int indent = rtf.GetParagraphFormat().leftIndent;
    rtf.StartTableRow();
    const int shift = WriteHeaderPictureCell(rtf, *element, e1, int(e1 / 1.5), int(e1 / 2.5));
    rtf.GetParagraphFormat().leftIndent = indent;
    WriteCell(rtf, e2 + shift, 2, KindLabel(*element), 0, true);
    WriteCell(rtf, e3, 3, HeaderTag(*element, false), 1, true);
    rtf.GetParagraphFormat().bold = false;
    WriteSplitCell(rtf, e4, 2,
                   LabelWithColon(CheckMatrixModule::MovrekUi, QStringLiteral("COL_NAME_DESC"),
                                  QStringLiteral("Description:")),
                   0);
    WriteSplitCell(rtf, width, 3, element->GetDescription(), 1);
    rtf.EndTableRow();
}

void CElementSheetWriter::WriteSheetHeader(CRTFWriter& rtf, CValidableElement* data, int e1, int e2, int e3, int e4,
                                           int width)
{
    auto* element = dynamic_cast<CLayoutElement*>(data);
    if (!element)
        return;
    CMovrekDoc& document = m_report.Document();
    const TableFormats scope(rtf, HeaderCellMargin);
    SetHeaderFormats(rtf);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    const int indent = paragraph.leftIndent;

    QString accessPoint;
    QString locatedOn;
    if (document.GetAccessPointName(element->GetAccessPointId(), accessPoint))
        locatedOn = QStringLiteral("%1, %2").arg(accessPoint, element->GetLocationName());
    QString responsible = document.GetResponsibleVal();
    const QString texts[4][4] = {
        {KindLabel(*element), HeaderTag(*element, true),
         CheckMatrixModule::Text(CheckMatrixModule::MovrekUi, QStringLiteral("IDC_SPRJDATE"), QStringLiteral("Date:")),
         dateText(document.GetValidationTime())},
        {LabelWithColon(CheckMatrixModule::MovrekUi, QStringLiteral("COL_NAME_DESC"), QStringLiteral("Description:")),
         element->GetDescription(),
         CheckMatrixModule::Text(CheckMatrixModule::MovrekUi, QStringLiteral("IDC_SRESPONSABLE"),
                                 QStringLiteral("Responsible:")),
         responsible},
        {LabelWithColon(CheckMatrixModule::RodeUi, QStringLiteral("COL_REF"), QStringLiteral("Reference:")),
         element->GetProductRef(),
         CheckMatrixModule::Text(CheckMatrixModule::ReportMsg, QStringLiteral("PRJ_LABEL"), QStringLiteral("Project:")),
         document.GetProjectName()},
        {CheckMatrixModule::Text(CheckMatrixModule::RodeUi, QStringLiteral("COL_TYPE"), QStringLiteral("Type:")),
         typeName(*element),
         CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("LABEL_LOCATEDON"),
                                 QStringLiteral("Located On:")),
         locatedOn},
    };

    int shift = 0;
    for (int row = 0; row < 4; ++row) {
        rtf.StartTableRow();
        if (row == 0) {
            shift = WriteHeaderPictureCell(rtf, *element, e1, e1, int(e1 / TwoPictureColumn));
        } else {
            rtf.GetTableCellFormat().cellColourIndex = 3;
            rtf.StartTableCellMerge(shift ? int(e1 * TwoPictureColumn) : e1, CRTFWriter::MergeNext);
            rtf.EndTableCell();
        }
        paragraph.leftIndent = indent;
        const int size = paragraph.fontSize;
        if (row == 0) {
            WriteCell(rtf, e2 + shift, 2, texts[row][0], 0, true);
            paragraph.fontSize = size + LargerTag;
            WriteCell(rtf, e3, 3, texts[row][1], 0, true);
            paragraph.fontSize = size;
            paragraph.bold = false;
        } else if (row == 1) {
            WriteSplitCell(rtf, e2 + shift, 2, texts[row][0], 0);
            WriteSplitCell(rtf, e3, 3, texts[row][1], 0);
        } else {
            WriteCell(rtf, e2 + shift, 2, texts[row][0], 0, false);
            WriteCell(rtf, e3, 3, texts[row][1], 0, false);
        }
        WriteCell(rtf, e4, 2, texts[row][2], 0, false);
        WriteCell(rtf, width, 3, texts[row][3], row == 0 ? 1 : 0, false);
        rtf.EndTableRow();
    }
}
