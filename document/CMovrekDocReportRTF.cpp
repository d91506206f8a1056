#include "document/CMovrekDoc.h"

#include "app/IAppInterface.h"
#include "platform/LocaleIds.h"
#include "reports/CRTFWriter.h"

#include <QPainter>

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
    return file->InsertImage(picture, boxWidth, boxHeight) == CRTFWriter::Success ? 1 : 0;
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
