#include "platform/Windows1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// The code page differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t decodeByte(quint8 byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte);
}

bool encodeChar(char16_t ch, char& byte)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        byte = char(ch);
        return true;
    }
    const auto found = std::find(HighControls.begin(), HighControls.end(), ch);
    if (found == HighControls.end())
        return false;
    byte = char(0x80 + (found - HighControls.begin()));
    return true;
}

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    // A length a caller computed from damaged input: nothing to decode, never a walk backwards.
    if (bytes.size() < 0)
        return QString();
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char byte) { return QChar(decodeByte(quint8(byte))); });
    return text;
}

QByteArray toWindows1252(QStringView text, bool* ok)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool allFitted = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!encodeChar(text[i].unicode(), bytes[i])) {
            bytes[i] = '?';
            allFitted = false;
        }
    }
    if (ok)
        *ok = allFitted;
    return bytes;
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString fromUtf8OrWindows1252(QByteArrayView bytes)
{
    return isValidUtf8(bytes) ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}
