#include "modules/checkmatrix/reports/CValidationReport.h"

#include "modules/checkmatrix/CheckMatrixModule.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutElement.h"
#include "layout/CValidableElement.h"
#include "layout/drawing/CElementImage.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "modules/checkmatrix/reports/StatusMarking.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "reports/CRTFWriter.h"
#include "reports/CReportAssembler.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CValidableElement;

namespace {

constexpr int PaperWidth = 11907;
constexpr int PaperHeight = 16839;
constexpr int SideMargin = 850;
constexpr int TopMargin = 567;
constexpr int LogoCellEdge = 1701;
constexpr int DateCellEdge = 7371;

// A typed element, PLC, safety relay or ESSD shows its own picture: in colour once complete
// step by step (what the report shows), grey before. Null when there is nothing to show.
const QImage* ownPicture(CLayoutElement& element)
{
    auto* image = dynamic_cast<CElementImage*>(&element);
    auto* validable = dynamic_cast<CValidableElement*>(&element);
    if (!image || !validable)
        return nullptr;
    const QImage* colour = image->GetImage();
    if (colour && validable->AllTestAndValidationsCompleted(CValidableElement::StepByStep) == 1)
        return colour;
    return image->GetGrayScaleImage();
}

// The application's picture of the element's type on light grey.
QImage typePicture(const CLayoutElement& element)
{
    CMovrekAppServices* services = CheckMatrixModule::Services();
    if (!services)
        return {};
    const QImage picture =
        services->GetLayoutElementsImageList().Image(services->LayoutElementIdToImgIndex(int(element.GetType())));
    if (picture.isNull())
        return {};
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(QColor(192, 192, 192));
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    return shown;
}

} // namespace

CValidationReport::CValidationReport(CMovrekDoc& document, const ZubFormatRpt& format)
    : m_document(document), m_format(format), m_folder(std::make_unique<QTemporaryDir>())
{
}

CValidationReport::~CValidationReport() = default;

bool CValidationReport::IsValid() const
{
    return m_folder->isValid();
}

QString CValidationReport::PartPath(const QString& fileName) const
{
    const QString run = QString::number(m_run);
    QDir(m_folder->path()).mkpath(run);
    return m_folder->filePath(run + QLatin1Char('/') + fileName);
}

int CValidationReport::OpenReportPart(CRTFWriter& file, const QString& path, bool landscape) const
{
    if (path.isEmpty())
        return 0;
    RTF_DOCUMENT_FORMAT format = m_document.ReportPartFormat();
    format.paperWidth = landscape ? PaperHeight : PaperWidth;
    format.paperHeight = landscape ? PaperWidth : PaperHeight;
    format.marginLeft = format.marginRight = SideMargin;
    format.marginTop = format.marginBottom = TopMargin;
    // Parts of the run's own folder go with it; a document kept by the user is saved whole.
    file.SetScratch(QFileInfo(path).absoluteFilePath().startsWith(QFileInfo(m_folder->path()).absoluteFilePath()
                                                                  + QLatin1Char('/')));
    if (file.Open(path, QStringLiteral("Times New Roman;") + m_format.Font, m_document.BuildColorList(), format)
        != CRTFWriter::Success) {
        const QString inUse =
            CheckMatrixModule::Text(CheckMatrixModule::ReportMsg, QStringLiteral("ERROR_FILE_INUSE"), QString());
        CheckMatrixModule::MessageBox(inUse.isEmpty() ? file.ErrorString()
                                                      : inUse + QStringLiteral("\n\n") + file.ErrorString(),
                                      MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.paragraphBreak = 0;
    paragraph.fontNumber = 1;
    paragraph.fontSize = 2 * m_format.FontSize;
    paragraph.leftIndent = 94;
    paragraph.rightIndent = 70;
    RTF_TABLECELL_FORMAT& cell = file.GetTableCellFormat();
    cell.verticalAlignment = 1;
    cell.cellColourIndex = 2;
    cell.top = cell.left = cell.bottom = cell.right = RTF_CELL_BORDER{true, 0, 5, 0};
    return format.paperWidth - 2 * SideMargin;
}

void CValidationReport::WritePageHeaderFooter(CRTFWriter& file, int rightEdge) const
{
    RTF_TABLECELL_FORMAT& cell = file.GetTableCellFormat();
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    const RTF_TABLECELL_FORMAT kept = cell;
    cell.top.on = cell.left.on = cell.bottom.on = cell.right.on = false;
    cell.cellColourIndex = 3;

    file.StartHeader();
    cell.verticalAlignment = 2;
    file.StartTableRow();
    file.StartTableCell(LogoCellEdge);
    file.StartTableCell(rightEdge);
    paragraph.alignment = 0;
    file.StartParagraph(QString(), true);
    m_document.DoInsertImageLimitedHeight(&file, m_document.GetLogoPicture(), LogoCellEdge, ElementPictureHeight);
    file.EndTableCell();
    paragraph.alignment = 2;
    file.StartParagraph(m_document.GetPrjName(), true);
    file.EndTableCell();
    file.EndTableRow();
    file.EndHeader();

    file.StartFooter();
    cell.verticalAlignment = 1;
    file.StartTableRow();
    file.StartTableCell(DateCellEdge);
    file.StartTableCell(rightEdge);
    paragraph.alignment = 0;
    const QDate date = m_document.GetValidationTime().toLocalTime().date();
    file.StartParagraph(date.isValid() ? QString::asprintf("%04d/%02d/%02d", date.year(), date.month(), date.day())
                                       : QStringLiteral("0000/00/00"),
                        true);
    file.EndTableCell();
    paragraph.alignment = 2;
    // The page number goes where the translated text has its one "%s".
    const QString pages = SafeFormat(CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi,
                                                             QStringLiteral("RPT_PAGENUM"), QStringLiteral("Page %s of")),
                                     {QStringLiteral("\x01")});
    const qsizetype at = pages.indexOf(QLatin1Char('\x01'));
    file.StartParagraph(at < 0 ? pages : pages.left(at), true);
    if (at >= 0) {
        file.WriteRaw(QByteArrayLiteral("\\chpgn "));
        file.StartParagraph(pages.mid(at + 1), false);
    }
    file.StartParagraph(QStringLiteral(" "), false);
    file.AddField(QByteArrayLiteral("NUMPAGES"));
    file.EndTableCell();
    file.EndTableRow();
    file.EndFooter();

    paragraph.alignment = 0;
    cell = kept;
}

bool CValidationReport::InsertElementPicture(CRTFWriter& file, CLayoutElement* element, int width) const
{
    if (!element)
        return false;
    if (element->IsTypedElement() || element->IsPLC() || element->IsSafetyRelay() || element->IsESSElement()) {
        const QImage* picture = ownPicture(*element);
        return picture && m_document.DoInsertImageLimitedHeight(&file, *picture, width, ElementPictureHeight) != 0;
    }
    const QImage picture = typePicture(*element);
    return m_document.DoInsertImageLimitedHeight(&file, picture, width, ElementPictureHeight) != 0;
}

bool CValidationReport::Join(const QStringList& parts, const QString& target) const
{
    if (parts.isEmpty())
        return false;
    CReportAssembler report;
    bool joined = true;
    for (const QString& part : parts)
        joined = joined && report.AddPart(part);
    joined = joined && report.Save(target);
    if (!joined)
        CheckMatrixModule::MessageBox(CheckMatrixModule::Text(CheckMatrixModule::MovrekUi,
                                                              QStringLiteral("MSG_ERR_FILESAVE"),
                                                              QStringLiteral("Could not open file for writing, check "
                                                                             "you've writting permissions"))
                                          + QStringLiteral("\n\n") + report.ErrorString(),
                                      MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return joined;
}

void CValidationReport::SetProgress(int percent) const
{
    if (IDocumentFrame* frame = m_document.GetFrame())
        frame->SetProgressBar(percent);
}

bool CValidationReport::RunParts(const QString& target, bool marked,
                                 const std::function<void(QStringList& parts)>& writeParts)
{
    if (m_document.GetLayoutElementCount() == 0 || !ReassignInconsistentTests(&m_document) || !IsValid())
        return false;
    StatusMarking::SetMarked(marked);
    const CWaitCursor wait;
    ++m_run;
    SetProgress(0);
    QStringList parts;
    writeParts(parts);
    SetProgress(100);
    m_joined += parts;
    const bool joined = Join(m_joined, target);
    SetProgress(0);
    return joined;
}
