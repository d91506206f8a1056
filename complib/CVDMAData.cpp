#include "complib/CVDMAData.h"

#include <QStringList>

namespace vdml {

namespace {

constexpr std::uint64_t PieceLimit = 32767;

// One piece of a version as the C library's text-to-unsigned-long reads it on a 32-bit long:
// leading blanks and a sign are accepted, the whole piece must be consumed.
bool ReadVersionPiece(const QString& piece, std::uint64_t& value)
{
    int i = 0;
    while (i < piece.size() && piece[i].isSpace())
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == u'+' || piece[i] == u'-'))
        negative = piece[i++] == u'-';
    if (i == piece.size())
        return false;
    std::uint64_t magnitude = 0;
    for (; i < piece.size(); ++i) {
        if (piece[i] < u'0' || piece[i] > u'9')
            return false;
        magnitude = magnitude * 10 + (piece[i].unicode() - u'0');
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }
    value = negative ? (0x100000000ull - magnitude) & 0xFFFFFFFFull : magnitude;
    return true;
}

QString FileNameOf(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

} // namespace

CVDMAData::~CVDMAData() = default;

std::uint32_t CVDMAData::GetCRC32() const
{
    if (!m_crc32.startsWith(QLatin1String("0x")))
        return 0;
    qsizetype end = 2;
    while (end < m_crc32.size() && end < 10 && QChar(m_crc32[end]).isLetterOrNumber()
           && QStringLiteral("0123456789abcdefABCDEF").contains(m_crc32[end]))
        ++end;
    bool ok = false;
    const std::uint32_t value = m_crc32.mid(2, end - 2).toUInt(&ok, 16);
    return ok ? value : 0;
}

std::uint64_t CVDMAData::GetVersionAsNumber(const QString& version)
{
    const QStringList pieces = version.split(u'.', Qt::SkipEmptyParts);
    if (pieces.isEmpty() || pieces.size() > 3)
        return 0;
    static constexpr int Shifts[] = {32, 16, 0};
    std::uint64_t result = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        std::uint64_t value = 0;
        if (!ReadVersionPiece(pieces[i], value))
            return 0;
        if (value < PieceLimit)
            result |= value << Shifts[i];
    }
    return result;
}

void CVDMAData::SetVDMABasicData(const QString& filePath, const QString& crc32, const QString& version)
{
    m_crc32 = crc32;
    m_version = version;
    m_fileName = FileNameOf(filePath);
}

void CVDMAData::SetRootNode(std::unique_ptr<CManufacturer> root, const QString& manufacturerVersion)
{
    m_root = std::move(root);
    m_manufacturerVersion = manufacturerVersion;
    if (m_root)
        m_root->ResolveKeysToValues();
}

} // namespace vdml
