#include "platform/ImageFormatSniff.h"

#include <QImageReader>

namespace {
const QByteArray pngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
} // namespace

bool ImageFormatSniff::NameFormat(QImageReader& reader)
{
    QIODevice* device = reader.device();
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return false;
    const QByteArray head = device->peek(512);
    QByteArray format;
    if (head.startsWith(pngSignature))
        format = "png";
    else if (head.startsWith("BM"))
        format = "bmp";
    else if (head.startsWith("\xFF\xD8\xFF"))
        format = "jpeg";
    else if (head.startsWith("GIF8"))
        format = "gif";
    else if (const QByteArray text = head.trimmed(); (text.startsWith("<svg") || text.startsWith("<?xml")) && text.contains("<svg"))
        format = "svg";
    if (format.isEmpty())
        return false;
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
    return true;
}
