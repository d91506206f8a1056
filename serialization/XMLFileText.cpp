#include "serialization/XMLFileText.h"

#include "platform/OpenRegularFile.h"
#include "platform/Windows1252.h"

#include <QFile>

#include <algorithm>

QByteArray toXMLFileBytes(const std::string& printed)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(printed.size() + printed.size() / 16));
    for (const char ch : printed) {
        // The printer ends lines with LF alone, so every CR comes from a value.
        if (ch == '\n')
            bytes.append("\r\n");
        else if (ch == '\r')
            bytes.append("&#13;");
        else
            bytes.append(ch);
    }
    return bytes;
}

QString xmlLegalText(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF
            || QChar::isSurrogate(c))
            text[i] = QLatin1Char(' ');
    }
    return text;
}

namespace {
constexpr char LineFeedMark = '\x01';
constexpr char TabMark = '\x02';
} // namespace

QByteArray xmlAttributeText(const QString& value)
{
    QByteArray utf8 = xmlLegalText(value).toUtf8();
    return utf8.replace('\n', LineFeedMark).replace('\t', TabMark);
}

QByteArray withAttributeReferences(QByteArray bytes)
{
    return bytes.replace(LineFeedMark, "&#10;").replace(TabMark, "&#9;");
}

QByteArray fromXMLFileBytes(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (!isValidUtf8(bytes))
        bytes = fromWindows1252(bytes).toUtf8();
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    return bytes;
}

QString cutText(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // A field too short for the mark and a character besides takes the cut text alone.
    const QString mark = QStringLiteral(" [\u2026]");
    const QString ending = length > mark.size() ? mark : QString();
    qsizetype end = std::max<qsizetype>(length - ending.size(), 0);
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + ending;
}

FileUpToRead ReadXMLFileBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    QFile file;
    if (!OpenRegularFile(file, path))
        return FileUpToRead::Failed;
    return ReadFileUpTo(file, MaxXMLFileBytes, bytes);
}
