#include "InputMutator.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<quint32, 3> HugeCounts{0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u};
constexpr std::array<uchar, 4> BoundaryBytes{0x00, 0xFF, 0x7F, 0x80};
constexpr std::array<int, 4> NestingDepths{100, 1000, 10000, 100000};
// A repeated chunk is at most this long: enough for a whole record of most files.
constexpr qsizetype LongestChunk = 512;

QString hex(quint64 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

} // namespace

InputMutator::Mutation InputMutator::mutate(const QByteArray& seed, FuzzRandom& random, bool xml)
{
    using Step = QString (*)(QByteArray&, FuzzRandom&);
    // Nesting comes last: only XML inputs take it.
    static constexpr std::array<Step, 6> damages{flipBit, setByte, cutEnd, repeatChunk, putHugeCount, nestElements};
    Mutation mutation{seed, {}};
    const quint64 kinds = xml ? damages.size() : damages.size() - 1;
    for (quint64 count = 1 + random.below(3); count > 0; --count)
        mutation.steps << damages[random.below(kinds)](mutation.bytes, random);
    return mutation;
}

QString InputMutator::flipBit(QByteArray& bytes, FuzzRandom& random)
{
    if (bytes.isEmpty())
        return setByte(bytes, random);
    const qsizetype at = random.position(bytes.size());
    const int bit = int(random.below(8));
    bytes[at] = char(uchar(bytes[at]) ^ (1u << bit));
    return QStringLiteral("bit %1 of byte %2 flipped").arg(bit).arg(at);
}

QString InputMutator::setByte(QByteArray& bytes, FuzzRandom& random)
{
    const quint64 choice = random.below(BoundaryBytes.size() + 1);
    const uchar value = choice < BoundaryBytes.size() ? BoundaryBytes[choice] : uchar(random.below(256));
    if (bytes.isEmpty()) {
        bytes.append(char(value));
        return QStringLiteral("byte %1 put in the empty input").arg(hex(value));
    }
    const qsizetype at = random.position(bytes.size());
    bytes[at] = char(value);
    return QStringLiteral("byte %1 set to %2").arg(at).arg(hex(value));
}

QString InputMutator::cutEnd(QByteArray& bytes, FuzzRandom& random)
{
    bytes.truncate(random.position(bytes.size()));
    return QStringLiteral("cut to %1 bytes").arg(bytes.size());
}

QString InputMutator::repeatChunk(QByteArray& bytes, FuzzRandom& random)
{
    if (bytes.isEmpty())
        return setByte(bytes, random);
    const qsizetype from = random.position(bytes.size());
    const qsizetype length = 1 + random.position(std::min(bytes.size() - from, LongestChunk));
    const QByteArray chunk = bytes.mid(from, length);
    const qsizetype to = random.position(bytes.size() + 1);
    bytes.insert(to, chunk);
    return QStringLiteral("bytes %1 to %2 repeated at %3").arg(from).arg(from + length - 1).arg(to);
}

QString InputMutator::putHugeCount(QByteArray& bytes, FuzzRandom& random)
{
    const quint32 count = HugeCounts[random.below(HugeCounts.size())];
    const bool aligned = random.below(2) == 0;
    // Written over the bytes only where four of them follow; else put into them.
    const bool over = random.below(2) == 0 && bytes.size() >= 4;
    const qsizetype places = over ? bytes.size() - 3 : bytes.size() + 1;
    const qsizetype at = aligned ? random.position((places + 3) / 4) * 4 : random.position(places);
    char word[4];
    qToLittleEndian(count, word);
    if (over)
        bytes.replace(at, 4, word, 4);
    else
        bytes.insert(at, word, 4);
    return QStringLiteral("%1 %2 at %3").arg(hex(count), over ? QStringLiteral("written") : QStringLiteral("put in")).arg(at);
}

QString InputMutator::nestElements(QByteArray& bytes, FuzzRandom& random)
{
    const int depth = NestingDepths[random.below(NestingDepths.size())];
    const bool closed = random.below(2) == 0;
    // Inside the content of an element: after the end of a tag, when there is one.
    QList<qsizetype> tagEnds;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '>')
            tagEnds << i + 1;
    const qsizetype at = tagEnds.isEmpty() ? 0 : tagEnds[random.position(tagEnds.size())];
    QByteArray nest = QByteArray("<a>").repeated(depth);
    if (closed)
        nest += QByteArray("</a>").repeated(depth);
    bytes.insert(at, nest);
    return QStringLiteral("%1 %2 elements nested at %3")
        .arg(depth)
        .arg(closed ? QStringLiteral("closed") : QStringLiteral("open"))
        .arg(at);
}
