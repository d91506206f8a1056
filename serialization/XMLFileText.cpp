#include "serialization/XMLFileText.h"

#include "platform/Windows1252.h"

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
