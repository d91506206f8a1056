#include "platform/AnsiCodePage.h"

#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <cerrno>
#include <iconv.h>
#include <map>

// Per UTF-16 unit: the number of bytes (0 for none) and the bytes, first in the low byte.
struct AnsiCodePage::Table
{
    std::array<quint8, 0x10000> length{};
    std::array<quint16, 0x10000> bytes{};
};

namespace {

QByteArray iconvName(int codePage)
{
    return "CP" + QByteArray::number(codePage);
}

iconv_t openAnsiConverter(int codePage)
{
    return iconv_open(iconvName(codePage).constData(), "UTF-16LE");
}

} // namespace

std::shared_ptr<const AnsiCodePage::Table> AnsiCodePage::tableFor(int codePage)
{
    static QMutex mutex;
    static std::map<int, std::shared_ptr<const Table>> tables;
    QMutexLocker lock(&mutex);
    const auto found = tables.find(codePage);
    if (found != tables.end())
        return found->second;
    const iconv_t converter = openAnsiConverter(codePage);
    if (converter == iconv_t(-1))
        return nullptr;
    auto table = std::make_shared<Table>();
    for (quint32 unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit < 0xE000)
            continue; // halves of pairs: no code page has them
        char in[2] = {char(unit & 0xFF), char(unit >> 8)};
        char out[4] = {};
        char* inAt = in;
        char* outAt = out;
        size_t inLeft = 2;
        size_t outLeft = sizeof(out);
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == size_t(-1) || inLeft != 0)
            continue;
        const qsizetype written = outAt - out;
        if (written < 1 || written > 2)
            continue;
        table->length[unit] = quint8(written);
        table->bytes[unit] = quint16(quint8(out[0]) | (written == 2 ? quint8(out[1]) << 8 : 0));
    }
    iconv_close(converter);
    tables.emplace(codePage, table);
    return table;
}

AnsiCodePage::AnsiCodePage(int codePage)
{
    if (codePage > 0)
        m_table = tableFor(codePage);
    m_codePage = m_table ? codePage : 1252;
    if (!m_table)
        m_table = tableFor(1252);
}

QByteArray AnsiCodePage::encode(char16_t unit) const
{
    if (!m_table)
        return unit < 0x80 ? QByteArray(1, char(unit)) : QByteArray();
    const int length = m_table->length[unit];
    const quint16 bytes = m_table->bytes[unit];
    QByteArray encoded;
    if (length >= 1)
        encoded += char(bytes & 0xFF);
    if (length == 2)
        encoded += char(bytes >> 8);
    return encoded;
}

std::vector<QByteArray> AnsiCodePage::pieces(const QString& text) const
{
    std::vector<QByteArray> result;
    result.reserve(size_t(text.size()));
    for (const QChar c : text)
        result.push_back(encode(c.unicode()));
    return result;
}

QString AnsiCodePage::decode(const QByteArray& bytes) const
{
    const iconv_t converter = iconv_open("UTF-16LE", iconvName(m_codePage).constData());
    if (converter == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QString text;
    QByteArray in = bytes;
    char* inAt = in.data();
    size_t inLeft = size_t(in.size());
    while (inLeft > 0) {
        char16_t out[64];
        char* outAt = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof(out);
        const size_t converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
        text += QStringView(out, qsizetype((sizeof(out) - outLeft) / 2)).toString();
        if (converted == size_t(-1) && errno != E2BIG) {
            // A byte the code page does not define, or a lead byte without its second.
            text += QChar(QChar::ReplacementCharacter);
            ++inAt;
            --inLeft;
        }
    }
    iconv_close(converter);
    return text;
}
