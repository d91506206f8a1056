// The exact byte forms the data source offers: CF_HTML, RTF, packed DIBs, file group
// descriptors and encoded pictures.
#include "controls/dragdrop/COleDataSourceEx.h"

#include "platform/LocaleIds.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLocale>
#include <QtEndian>
#include <array>

namespace {

const QString HtmlDoctype = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\r\n");
const QString StartMarker = QStringLiteral("<!--StartFragment-->\r\n");
const QString EndMarker = QStringLiteral("<!--EndFragment-->\r\n");

// The fixed part of the CF_HTML header: the offsets fill 10 digits each.
QByteArray htmlHeader(int startHtml, int endHtml, int startFragment, int endFragment)
{
    return QStringLiteral("Version:1.0\r\nStartHTML:%1\r\nEndHTML:%2\r\nStartFragment:%3\r\nEndFragment:%4\r\n")
        .arg(startHtml, 10, 10, QLatin1Char('0'))
        .arg(endHtml, 10, 10, QLatin1Char('0'))
        .arg(startFragment, 10, 10, QLatin1Char('0'))
        .arg(endFragment, 10, 10, QLatin1Char('0'))
        .toLatin1();
}

// Dialog fonts of old Windows programs name faces no browser knows.
bool mapDialogFace(QString& face)
{
    if (face.compare(QLatin1String("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0)
        face = QStringLiteral("Tahoma");
    else if (face.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0)
        face = QLocale::system().language() == QLocale::Japanese ? QStringLiteral("MS UI Gothic")
                                                                  : QStringLiteral("Microsoft Sans Serif");
    else
        return false;
    return true;
}

QString genericFamily(const QFont& font)
{
    switch (font.styleHint()) {
    case QFont::Serif:
        return QStringLiteral("serif");
    case QFont::TypeWriter:
    case QFont::Monospace:
        return QStringLiteral("monospace");
    case QFont::Cursive:
        return QStringLiteral("cursive");
    case QFont::Fantasy:
        return QStringLiteral("fantasy");
    default:
        return QStringLiteral("sans-serif");
    }
}

void putLE32(QByteArray& bytes, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + offset);
}

struct RtfEscape
{
    char16_t character;
    const char* text;
};

// Control words end with a letter; a text letter, digit or space right after one needs a
// delimiting space. Control symbols (\{, \~, \_) and escaped bytes (\'e9, \u233?) need none.
constexpr std::array<RtfEscape, 16> RtfEscapes{{
    {u'\t', "\\tab"},      {u'\n', "\\par"},       {u'\f', "\\page"},      {u'\\', "\\\\"},
    {u'{', "\\{"},         {u'}', "\\}"},          {0x00A0, "\\~"},        {0x2002, "\\enspace"},
    {0x2003, "\\emspace"}, {0x2011, "\\_"},        {0x2013, "\\endash"},   {0x2014, "\\emdash"},
    {0x2018, "\\lquote"},  {0x2019, "\\rquote"},   {0x201C, "\\ldblquote"}, {0x201D, "\\rdblquote"},
}};

bool isControlWord(const QByteArray& item)
{
    return item.size() >= 2 && item[0] == '\\' && QChar::isLetter(uchar(item[item.size() - 1]));
}

QByteArray rtfEscape(char16_t character)
{
    if (character == 0x2022)
        return "\\bullet";
    for (const RtfEscape& escape : RtfEscapes)
        if (escape.character == character)
            return escape.text;
    if (character >= 128) // the program's 8-bit code page is UTF-8: no single byte stands for it
        return "\\u" + QByteArray::number(qint16(character)) + '?';
    if (character >= 32)
        return QByteArray(1, char(character));
    return {};
}

QByteArray dibInfoHeader(const QImage& image, int bitCount, bool bitFields, int imageSize)
{
    QByteArray header(40, '\0');
    putLE32(header, 0, 40);
    putLE32(header, 4, quint32(image.width()));
    putLE32(header, 8, quint32(image.height())); // rows from the bottom up
    qToLittleEndian<quint16>(1, header.data() + 12);
    qToLittleEndian<quint16>(quint16(bitCount), header.data() + 14);
    putLE32(header, 16, bitFields ? 3 : 0);
    putLE32(header, 20, quint32(imageSize));
    putLE32(header, 24, quint32(image.dotsPerMeterX()));
    putLE32(header, 28, quint32(image.dotsPerMeterY()));
    putLE32(header, 32, bitCount <= 8 ? quint32(image.colorCount()) : 0);
    return header;
}
} // namespace

QByteArray COleDataSourceEx::MakeCfHtml(const QString& html, const QWidget* window, QByteArray* document)
{
    const bool hasHtml = html.contains(QLatin1String("<html"), Qt::CaseInsensitive);
    const bool hasHead = html.contains(QLatin1String("<head"), Qt::CaseInsensitive);
    const int bodyAt = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (hasHtml && (!hasHead || bodyAt < 0))
        return {};
    if (hasHead && !html.contains(QLatin1String("</head>"), Qt::CaseInsensitive))
        return {};

    // The document in three parts so that the fragment's offsets come from the part sizes.
    QString prefix;
    QString fragment;
    QString suffix;
    if (!hasHtml)
        prefix = HtmlDoctype + QStringLiteral("<html>\r\n");
    if (!hasHead)
        prefix += QStringLiteral("<head>\r\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\r\n"
                                 "</head>\r\n");
    if (bodyAt < 0) {
        prefix += window ? QStringLiteral("<body style=\"%1\">\r\n").arg(FontCss(window->font()))
                         : QStringLiteral("<body>\r\n");
        prefix += StartMarker;
        fragment = html;
        suffix = EndMarker + QStringLiteral("</body>\r\n");
    } else {
        int start = html.indexOf(u'>', bodyAt);
        if (start < 0)
            return {};
        ++start;
        while (start < html.size() && html[start].unicode() < 33)
            ++start;
        const int end = html.indexOf(QLatin1String("</body>"), start, Qt::CaseInsensitive);
        if (end < 0)
            return {};
        prefix += html.left(start) + StartMarker;
        fragment = html.mid(start, end - start);
        suffix = EndMarker + html.mid(end);
    }
    if (!hasHtml)
        suffix += QStringLiteral("</html>\r\n");

    const QByteArray head = prefix.toUtf8();
    const QByteArray body = fragment.toUtf8();
    const QByteArray tail = suffix.toUtf8();
    const int total = int(head.size() + body.size() + tail.size()) + 1;
    const int startFragment = HtmlHeaderSize + int(head.size());
    QByteArray block = htmlHeader(HtmlHeaderSize, HtmlHeaderSize - 1 + total, startFragment,
                                  startFragment + int(body.size()));
    block += head + body + tail;
    block.append('\0');
    if (document)
        *document = head + body + tail;
    return block;
}

QString COleDataSourceEx::FontCss(const QFont& font)
{
    QString face = font.family();
    QString css = mapDialogFace(face) ? QStringLiteral("font-family:'%1',sans-serif").arg(face)
                                      : QStringLiteral("font-family:'%1',%2").arg(face, genericFamily(font));
    if (font.italic())
        css += QStringLiteral("; font-style:italic");
    if (font.weight() >= 1 && font.weight() != 400)
        css += QStringLiteral("; font-weight:%1").arg(int(font.weight()));
    if (font.pointSizeF() > 0)
        css += QStringLiteral("; font-size:%1pt").arg(font.pointSizeF(), 0, 'f', 1);
    if (font.underline())
        css += QStringLiteral("; text-decoration:underline");
    if (font.strikeOut())
        css += QStringLiteral("; text-decoration:line-through");
    return css;
}

QString COleDataSourceEx::MakeRtf(const QString& text, const QWidget* window)
{
    if (text.isEmpty())
        return {};
    QByteArray rtf = "{\\rtf1\\ansi";
    if (window) {
        QString face = window->font().family();
        mapDialogFace(face);
        const uint32_t locale = LocaleIds::LocaleNameToLCID(QLocale().name());
        rtf += "\\deff0\\deflang" + QByteArray::number(locale) + "{\\fonttbl{\\f0\\fnil\\fcharset0 " +
               face.toLatin1() + ";}}";
    }
    rtf += "\\uc1\\pard";
    if (window) {
        rtf += "\\f0";
        const int halfPoints = qRound(window->font().pointSizeF() * 2);
        if (halfPoints > 0)
            rtf += "\\fs" + QByteArray::number(halfPoints);
    }
    rtf += ' ';
    bool afterControlWord = false;
    for (const QChar character : text) {
        const QByteArray item = rtfEscape(character.unicode());
        if (item.isEmpty())
            continue;
        if (afterControlWord && item.size() == 1 && (character == u' ' || character.isLetterOrNumber()))
            rtf += ' ';
        rtf += item;
        afterControlWord = isControlWord(item);
    }
    rtf += '}';
    return QString::fromLatin1(rtf);
}

QByteArray COleDataSourceEx::CreateDib(const QImage& bitmap, bool version5, bool fileForm)
{
    if (bitmap.isNull())
        return {};
    QImage image;
    int bitCount = 32;
    bool bitFields = false;
    if (bitmap.format() == QImage::Format_Mono || bitmap.format() == QImage::Format_Indexed8) {
        image = bitmap;
        bitCount = bitmap.depth();
    } else if (bitmap.hasAlphaChannel()) {
        image = bitmap.convertToFormat(QImage::Format_ARGB32);
        bitFields = true;
    } else {
        image = bitmap.convertToFormat(QImage::Format_RGB32);
    }
    const int stride = ((image.width() * bitCount + 31) & ~31) / 8;
    const int imageSize = stride * image.height();

    QByteArray header = dibInfoHeader(image, bitCount, bitFields, imageSize);
    const quint32 masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    if (version5) {
        header.resize(124, '\0');
        putLE32(header, 0, 124);
        header.replace(56, 4, "BGRs"); // the sRGB colour space
        if (bitFields)
            for (int i = 0; i < 3; ++i)
                putLE32(header, 40 + 4 * i, masks[i]);
    }
    QByteArray extra;
    if (bitFields) {
        extra.resize(12);
        for (int i = 0; i < 3; ++i)
            putLE32(extra, 4 * i, masks[i]);
    } else if (bitCount <= 8) {
        for (const QRgb colour : image.colorTable())
        {
            const char quad[4] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), '\0'};
            extra.append(quad, 4);
        }
    }
    QByteArray bits(imageSize, '\0');
    const int rowBytes = std::min<int>(stride, int(image.bytesPerLine()));
    for (int y = 0; y < image.height(); ++y)
        memcpy(bits.data() + (image.height() - 1 - y) * stride, image.constScanLine(y), size_t(rowBytes));

    QByteArray dib = header + extra + bits;
    if (fileForm) {
        QByteArray file(14, '\0');
        file[0] = 'B';
        file[1] = 'M';
        putLE32(file, 2, quint32(14 + dib.size()));
        putLE32(file, 10, quint32(14 + header.size() + extra.size()));
        dib.prepend(file);
    }
    return dib;
}

QByteArray COleDataSourceEx::MakeFileDescriptor(const std::vector<VirtualFileData>& files, bool wide)
{
    constexpr int NameOffset = 72;
    constexpr int MaxName = 260;
    const int entrySize = NameOffset + (wide ? 2 : 1) * MaxName;
    QByteArray block(4 + entrySize * int(files.size()), '\0');
    putLE32(block, 0, quint32(files.size()));
    for (size_t i = 0; i < files.size(); ++i) {
        const VirtualFileData& file = files[i];
        const int at = 4 + entrySize * int(i);
        constexpr quint32 HasAttributes = 0x04;
        constexpr quint32 HasSize = 0x40;
        putLE32(block, at, file.GetTotalSize() > 0 ? HasAttributes | HasSize : HasAttributes);
        putLE32(block, at + 36, 0x80); // a normal file
        putLE32(block, at + 68, file.GetTotalSize());
        const QByteArray name = wide ? QByteArray(reinterpret_cast<const char*>(file.GetFileName().utf16()),
                                                  file.GetFileName().size() * 2)
                                     : file.GetFileName().toLocal8Bit();
        if (name.size() >= (wide ? 2 : 1) * MaxName) // the name and its zero must fit
            return {};
        memcpy(block.data() + at + NameOffset, name.constData(), size_t(name.size()));
    }
    return block;
}

QByteArray COleDataSourceEx::EncodeImage(const QImage& bitmap, const QString& format)
{
    static const struct
    {
        const char* name;
        bool mime;
        const char* writer;
    } encoders[] = {
        {"image/tiff", true, "tiff"},  {"TIFF", false, "tiff"},      {"image/bmp", true, "bmp"},
        {"image/x-windows-bmp", true, "bmp"}, {"Windows Bitmap", false, "bmp"}, {"FileContents", false, "bmp"},
        {"image/png", true, "png"},    {"PNG", false, "png"},        {"image/gif", true, "gif"},
        {"GIF", false, "gif"},         {"image/jpeg", true, "jpeg"}, {"JPEG", false, "jpeg"},
    };
    const char* writer = nullptr;
    for (const auto& encoder : encoders)
        if (format.compare(QLatin1String(encoder.name), encoder.mime ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            writer = encoder.writer;
    if (!writer || bitmap.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, writer);
    if (!encoder.canWrite() || !encoder.write(bitmap))
        return {};
    return bytes;
}

QSize COleDataSourceEx::ScaleSize(int scale, const QSize& size)
{
    if (scale == 0 || scale == 100 || size.isEmpty())
        return size;
    if (scale > 0)
        return QSize(size.width() * scale / 100, size.height() * scale / 100);
    const int limit = -scale;
    const int larger = std::max(size.width(), size.height());
    if (larger <= limit)
        return size;
    return QSize(int(qint64(size.width()) * limit / larger), int(qint64(size.height()) * limit / larger));
}
