#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "platform/LocaleIds.h"
#include "platform/MessageBoxStyles.h"
#include "reports/CRTFWriter.h"
#include "riskdata/RiskDataServices.h"
#include "serialization/ImageUtils.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

const QString ReportRTFSection = QStringLiteral("REPORT_MSG");

// The picture as JPEG in a box of width x height twips; 1 on success.
int insertJpegPicture(CRTFWriter* file, const QImage& picture, int width, int height)
{
    QByteArray jpeg;
    if (!file || picture.isNull() || !SaveImageToBytes(picture, jpeg))
        return 0;
    return file->InsertImageForceSize(jpeg, width, height, picture.width(), picture.height()) == CRTFWriter::Success
        ? 1
        : 0;
}

// A bitmap picture as an image; null for no picture or one of another kind.
QImage bitmapOfPicture(const CPicture* picture)
{
    return picture && picture->IsBitmap() ? picture->GetBitmap() : QImage();
}

} // namespace

QByteArray CMovrekDoc::BuildColorList() const
{
    QByteArray list = "0;0;0;255;101;101;192;192;192;255;255;255";
    for (const quint32 colour : m_hrnFactors.GetHRNColorsArray())
        list += ';' + QByteArray::number(colour & 0xFF) + ';' + QByteArray::number((colour >> 8) & 0xFF) + ';'
            + QByteArray::number((colour >> 16) & 0xFF);
    return list + ";236;237;229;233;229;207;220;214;179;255;180;70";
}

int CMovrekDoc::DoInsertImageLimitedHeight(CRTFWriter* file, const QImage& picture, unsigned width,
                                           unsigned maxHeight) const
{
    if (!file || picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return 0;
    const double ratio = double(picture.height()) / picture.width();
    const double fullWidthHeight = width * ratio;
    const bool fullWidth = maxHeight > fullWidthHeight;
    const int boxWidth = fullWidth ? int(width) : int(maxHeight / ratio);
    const int boxHeight = fullWidth ? int(fullWidthHeight) : int(maxHeight);
    return insertJpegPicture(file, picture, boxWidth, boxHeight);
}

int CMovrekDoc::DoInsertImageLimitedHeight(CRTFWriter* file, const CPicture* picture, unsigned width,
                                           unsigned maxHeight) const
{
    if (!picture)
        return 0;
    if (picture->IsBitmap())
        return DoInsertImageLimitedHeight(file, picture->GetBitmap(), width, maxHeight);
    if (!picture->IsMetafile() && !picture->IsEnhMetafile())
        return 0;
    QImage drawn(picture->GetImageSize(), QImage::Format_RGB32);
    if (drawn.isNull())
        return 0;
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    picture->Render(&painter, drawn.rect());
    painter.end();
    return DoInsertImageLimitedHeight(file, drawn, width, maxHeight);
}

void CMovrekDoc::DoPrintTableHeader(CRTFWriter* file, const QString& title, int level, const QString*, int capitalize)
{
    if (!file)
        return;
    const RTF_PARAGRAPH_FORMAT paragraph = file->GetParagraphFormat();
    const RTF_TABLECELL_FORMAT cell = file->GetTableCellFormat();
    IAppInterface* app = IAppInterface::instance();
    const QString locale = app ? LocaleIds::LCIDToLocaleName(app->GetUserLCID()) : QString();
    RTF_PARAGRAPH_FORMAT& heading = file->GetParagraphFormat();
    heading.fontSize = 24;
    heading.alignment = 0;
    heading.leftIndent = 0;
    heading.rightIndent = 0;
    heading.keepTogether = true;
    heading.tableText = false;
    file->StartParagraph(CRTFWriter::EscapeText(m_rtfHeaders.getText(title, 0, locale, capitalize)), false, 1,
                         level - 1);
    file->StartParagraph(QString(), true);
    file->GetParagraphFormat() = paragraph;
    file->GetTableCellFormat() = cell;
}

// ---------------------------------------------------------------- opening a part

QString CMovrekDoc::ReportText(const QString& section, const QString& key, const QString& englishDefault) const
{
    const std::pair<QString, QString> id(section, key);
    const auto found = m_reportTexts.find(id);
    if (found != m_reportTexts.end())
        return found->second;
    QString text = englishDefault;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetUICtrlTxt(section, key, text);
    m_reportTexts.emplace(id, text);
    return text;
}

bool CMovrekDoc::ReportDescription(const QString& table, int id, QString& text) const
{
    const std::pair<QString, int> key(table, id);
    auto found = m_reportDescriptions.find(key);
    if (found == m_reportDescriptions.end()) {
        QString description;
        bool known = false;
        if (table == ReportModeTable) {
            const auto* services = RisksAssessmentSpace::RiskDataServices::instance();
            known = services && services->GetModeDesc(id, description);
        } else if (IAppInterface* app = IAppInterface::instance()) {
            known = app->GetDescByID(table, QStringLiteral("ID"), id, description);
        }
        found = m_reportDescriptions.emplace(key, known ? std::optional(description) : std::nullopt).first;
    }
    text = found->second.value_or(QString());
    return found->second.has_value();
}

RTF_DOCUMENT_FORMAT CMovrekDoc::ReportPartFormat() const
{
    RTF_DOCUMENT_FORMAT format;
    format.viewKind = 1;
    format.viewScale = 100;
    format.paperWidth = 11907;
    format.paperHeight = 16839;
    format.marginLeft = 850;
    format.marginRight = 850;
    format.marginTop = 567;
    format.marginBottom = 567;
    if (IAppInterface* app = IAppInterface::instance()) {
        format.codePage = app->GetLanguageRTFCodePage();
        format.language = int(app->GetUserLCID());
    }
    if (format.codePage <= 0)
        format.codePage = 1252;
    return format;
}

int CMovrekDoc::OpenReportPart(CRTFWriter& file, const QString& path, bool symbolFont) const
{
    return OpenReportPart(file, path, ReportPartFormat(), symbolFont);
}

int CMovrekDoc::OpenReportPart(CRTFWriter& file, const QString& path, const RTF_DOCUMENT_FORMAT& format,
                               bool symbolFont) const
{
    QString fonts = QStringLiteral("Times New Roman;") + GetRptFont();
    if (symbolFont)
        fonts += QStringLiteral(";Symbol");
    if (file.Open(path, fonts, BuildColorList(), format) != CRTFWriter::Success) {
        tellReportFileInUse(file);
        return 0;
    }
    RTFSetDefaultFormat(&file);
    return 1;
}

int CMovrekDoc::CloseReportPart(CRTFWriter& file) const
{
    if (file.Close() == CRTFWriter::Success)
        return 1;
    tellReportFileInUse(file);
    return 0;
}

void CMovrekDoc::tellReportFileInUse(const CRTFWriter& file) const
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(ReportText(ReportRTFSection, QStringLiteral("ERROR_FILE_INUSE"),
                                     QStringLiteral("File is in use by another application or file is write "
                                                    "protected.\nCould not generate report."))
                              + QStringLiteral("\n\n") + file.ErrorString(),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CMovrekDoc::RTFSetDefaultFormat(CRTFWriter* file) const
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontNumber = 1;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = 70;
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    cell.cellFlag = 1;
    cell.cellShading = 0;
    cell.top = cell.left = cell.bottom = cell.right = RTF_CELL_BORDER{true, 0, 5, 0};
    cell.cellWrap = true;
    cell.cellColourIndex = 3;
}

// ---------------------------------------------------------------- paragraph patterns

void CMovrekDoc::SplitStringInCell(CRTFWriter* file, const QString& text, bool newParagraph) const
{
    if (!file)
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    file->StartParagraph(lines.first(), newParagraph);
    for (qsizetype i = 1; i < lines.size(); ++i)
        file->StartLine(lines[i]);
}

void CMovrekDoc::DoLabelAndText(CRTFWriter* file, const QString& label, const QString& text) const
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.bold = true;
    paragraph.fontNumber = 1;
    file->StartParagraph(label, true);
    paragraph.bold = false;
    file->StartParagraph(text, false);
}

void CMovrekDoc::DoPrintCell(CRTFWriter* file, const QString& label, const QString* text) const
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.bold = true;
    file->StartParagraph(label, false);
    paragraph.bold = false;
    if (text)
        file->StartParagraph(*text, false);
    file->EndTableCell();
}

void CMovrekDoc::DoPrintLineSeparator(CRTFWriter* file, int width) const
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    const int spaceAfter = paragraph.spaceAfter;
    const bool borderOn = paragraph.borderOn;
    paragraph.spaceAfter = 120;
    paragraph.alignment = 0;
    paragraph.borderOn = true;
    paragraph.borderKind = 2;
    paragraph.borderWidth = width;
    file->StartParagraph(QString(), false);
    paragraph.spaceAfter = spaceAfter;
    paragraph.borderOn = borderOn;
    file->StartParagraph(QString(), true);
}

void CMovrekDoc::GetLabelModeOrStep(QString& text) const
{
    text = GetAssessmentType() == 1 ? ReportText(ReportRTFSection, QStringLiteral("STEP_LABEL"), QStringLiteral("Step:"))
                                    : ReportText(ReportRTFSection, QStringLiteral("MODO2_LABEL"), QStringLiteral("Mode:"));
}

int CMovrekDoc::GenerateListTable(CRTFWriter* file, int tabulatedHeadings, int numberedHeadings) const
{
    if (!file || !file->IsOpen())
        return 0;
    // Level n shows "1.2.…n" when headings are numbered, nothing otherwise; a tab or a blank
    // follows the number.
    static constexpr int ListId = 1214846714;
    QByteArray levels;
    for (int level = 0; level < 9; ++level) {
        QByteArray text;
        QByteArray numbers;
        for (int i = 0; i <= level; ++i) {
            text += "\\'" + QByteArray::number(i, 16).rightJustified(2, '0') + ".";
            numbers += "\\'" + QByteArray::number(2 * i + 1, 16).rightJustified(2, '0');
        }
        const int length = numberedHeadings ? 2 * (level + 1) : 0;
        levels += "{\\listlevel\\levelnfc" + QByteArray(numberedHeadings ? "0" : "255") + "\\levelnfcn"
            + QByteArray(numberedHeadings ? "0" : "255") + "\\leveljc0\\leveljcn0\\levelfollow"
            + QByteArray(tabulatedHeadings ? "0" : "1") + "\\levelstartat1\\levelspace0\\levelindent0{\\leveltext\\'"
            + QByteArray::number(length, 16).rightJustified(2, '0') + (numberedHeadings ? text : QByteArray()) + ";}{\\levelnumbers"
            + (numberedHeadings ? numbers : QByteArray()) + ";}}";
    }
    file->CreateListTable("{\\*\\listtable{\\list\\listtemplateid" + QByteArray::number(ListId) + levels
                          + "{\\listname Qentar;}\\listid" + QByteArray::number(ListId) + "}}");
    file->ListOverrideTable("{\\*\\listoverridetable{\\listoverride\\listid" + QByteArray::number(ListId)
                            + "\\listoverridecount0\\ls1}}");
    return 1;
}

// ---------------------------------------------------------------- pictures

int CMovrekDoc::DoInsertImageFixedSizeForBitmaps(CRTFWriter* file, const QImage& picture, unsigned width,
                                                 unsigned height) const
{
    return insertJpegPicture(file, picture, int(width), int(height));
}

int CMovrekDoc::DoInsertImageFixedSizeForBitmaps(CRTFWriter* file, const CPicture* picture, unsigned width,
                                                 unsigned height) const
{
    return DoInsertImageFixedSizeForBitmaps(file, bitmapOfPicture(picture), width, height);
}

int CMovrekDoc::DoInsertImageFixedWidthForBitmaps(CRTFWriter* file, const QImage& picture, unsigned size) const
{
    if (picture.isNull())
        return 0;
    const double w = std::max(picture.width(), 1);
    const double h = std::max(picture.height(), 1);
    if (w <= h)
        return insertJpegPicture(file, picture, int(w * size / h), int(size));
    return insertJpegPicture(file, picture, int(size), int(h * size / w));
}

int CMovrekDoc::DoInsertImageFixedWidthForBitmaps(CRTFWriter* file, const CPicture* picture, unsigned size) const
{
    return DoInsertImageFixedWidthForBitmaps(file, bitmapOfPicture(picture), size);
}
