#include "serialization/CIdGenerator.h"

#include "platform/CArchive.h"

#include <algorithm>

QENTAR_IMPLEMENT_SERIAL(CIdGenerator, CObject, VERSIONABLE_SCHEMA | 2)

namespace {

// The ids past the first that the type with the largest first id owns.
constexpr long LastRangeSpan = 199;
constexpr long LastRangeSpanForTest = 200;
// How far apart CountDuplicatedGens puts the first ids it gives, and where it starts
// when no sequence has a first id.
constexpr long RepairedBaseSpacing = 150;
constexpr long FirstRepairedBase = 1000;
// A type word and a sequence's four counts.
constexpr quint64 SmallestStoredSequence = 2 + 4 * 4;

bool contains(long first, long last, long id)
{
    return id >= first && id <= last;
}

// First ids compare signed, as the ranges are built.
long baseOf(const CSeqIdGen& sequence)
{
    return long(qint32(sequence.GetFirstId()));
}

} // namespace

std::vector<CIdGenerator::Range> CIdGenerator::ranges(long lastSpan) const
{
    std::vector<Range> sorted;
    sorted.reserve(m_sequences.size());
    for (const auto& [type, sequence] : m_sequences)
        sorted.push_back({type, baseOf(*sequence), 0});
    // Of two types with one first id, the one sorted first gets an empty range.
    std::ranges::stable_sort(sorted, {}, &Range::first);
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i].last = i + 1 < sorted.size() ? sorted[i + 1].first - 1 : sorted[i].first + lastSpan;
    return sorted;
}

bool CIdGenerator::rangeOf(qint16 type, long lastSpan, long& first, long& last) const
{
    for (const Range& range : ranges(lastSpan)) {
        if (range.type == type) {
            first = range.first;
            last = range.last;
            return true;
        }
    }
    return false;
}

int CIdGenerator::GetRangeForId(qint16 type, long& first, long& last) const
{
    return rangeOf(type, LastRangeSpan, first, last) ? 1 : 0;
}

int CIdGenerator::IsInRangeForType(qint16 type, long id) const
{
    long first = 0;
    long last = 0;
    return rangeOf(type, LastRangeSpanForTest, first, last) && contains(first, last, id) ? 1 : 0;
}

void CIdGenerator::release(CSeqIdGen& sequence, long id)
{
    sequence.FreeId(quint32(id));
    sequence.UnfreeId(quint32(id));
}

long CIdGenerator::GetId(qint16 type)
{
    CSeqIdGen* sequence = GetGenForType(type);
    if (!sequence)
        return -1;
    const std::vector<Range> all = ranges(LastRangeSpan);
    const auto own = std::ranges::find(all, type, &Range::type);
    const long first = own->first;
    const long last = own->last;

    long id = sequence->GetId();
    while (id > last) {
        release(*sequence, id);
        // A next id past the range (ids beyond it in use, or an empty range) would be drawn
        // and released for ever.
        if (last < first || !sequence->FindNextFree(quint32(last)) || long(sequence->GetNextId()) > last)
            return -1;
        id = sequence->GetId();
    }
    for (const Range& other : all) {
        if (other.type != type && contains(other.first, other.last, id)) {
            release(*sequence, id);
            return -1;
        }
    }
    if (id == last)
        sequence->RewindNextId();
    return id;
}

int CIdGenerator::FreeId(qint16 type, long id)
{
    CSeqIdGen* sequence = GetGenForType(type);
    if (!sequence)
        return 0;
    sequence->FreeId(quint32(id));
    return 1;
}

void CIdGenerator::MarkID(qint16 type, long id)
{
    // A negative id would become the largest id in use and wrap the sequence round to 0.
    if (CSeqIdGen* sequence = GetGenForType(type); sequence && id >= 0)
        sequence->MarkID(quint32(id));
}

int CIdGenerator::FindId(long id) const
{
    if (id < 0)
        return 0;
    return std::ranges::any_of(m_sequences, [id](const auto& entry) { return entry.second->FindId(quint32(id)); })
        ? 1
        : 0;
}

CSeqIdGen* CIdGenerator::GetGenForType(qint16 type) const
{
    const auto found = m_sequences.find(type);
    return found == m_sequences.end() ? nullptr : found->second.get();
}

int CIdGenerator::Reset(qint16 type)
{
    CSeqIdGen* sequence = GetGenForType(type);
    if (!sequence)
        return 0;
    sequence->Reset(sequence->GetFirstId());
    return 1;
}

long CIdGenerator::GetBaseId(qint16 type) const
{
    const CSeqIdGen* sequence = GetGenForType(type);
    return sequence ? baseOf(*sequence) : -1;
}

CSeqIdGen* CIdGenerator::GetMaxBaseGen() const
{
    CSeqIdGen* found = nullptr;
    long largest = 0;
    for (const auto& [type, sequence] : m_sequences) {
        if (baseOf(*sequence) > largest) {
            largest = baseOf(*sequence);
            found = sequence.get();
        }
    }
    return found;
}

CSeqIdGen* CIdGenerator::GetDuplicatedBaseGen(qint16 type, quint32 firstId, qint16& duplicatedType) const
{
    CSeqIdGen* found = nullptr;
    for (const auto& [otherType, sequence] : m_sequences) {
        if (otherType != type && sequence->GetFirstId() == firstId) {
            found = sequence.get();
            duplicatedType = otherType;
        }
    }
    return found;
}

int CIdGenerator::CountDuplicatedGens(int repair)
{
    const CSeqIdGen* largest = GetMaxBaseGen();
    long nextBase = largest ? baseOf(*largest) + RepairedBaseSpacing : FirstRepairedBase;
    int collisions = 0;
    for (const auto& [type, sequence] : m_sequences) {
        qint16 duplicatedType = 0;
        while (CSeqIdGen* duplicate = GetDuplicatedBaseGen(type, sequence->GetFirstId(), duplicatedType)) {
            ++collisions;
            if (!repair || !duplicate->GetUsedIds().empty())
                break;
            duplicate->Reset(quint32(nextBase));
            nextBase += RepairedBaseSpacing;
        }
    }
    return collisions;
}

int CIdGenerator::CanRenumerate(qint16 /*type*/, long newFirstId, long count, qint16& conflictingType) const
{
    conflictingType = -1;
    for (const Range& range : ranges(LastRangeSpan)) {
        if (contains(range.first, range.last, newFirstId) && contains(range.first, range.last, newFirstId + count)) {
            conflictingType = range.type;
            return 0;
        }
    }
    return 1;
}

std::vector<qint16> CIdGenerator::GetTypes() const
{
    std::vector<qint16> types;
    types.reserve(m_sequences.size());
    for (const auto& entry : m_sequences)
        types.push_back(entry.first);
    return types;
}

int CIdGenerator::AddGenForType(qint16 type, quint32 firstId)
{
    if (m_sequences.contains(type))
        return 0;
    auto sequence = std::make_unique<CSeqIdGen>();
    sequence->Reset(firstId);
    m_sequences.emplace(type, std::move(sequence));
    return 1;
}

void CIdGenerator::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << quint32(m_sequences.size());
        for (const auto& [type, sequence] : m_sequences) {
            ar << type;
            sequence->Serialize(ar);
        }
        return;
    }
    // Read aside: a damaged file leaves the sequences as they were and frees what it read.
    std::map<qint16, std::unique_ptr<CSeqIdGen>> read;
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestStoredSequence);
    for (quint32 i = 0; i < count; ++i) {
        qint16 type = 0;
        ar >> type;
        auto sequence = std::make_unique<CSeqIdGen>();
        sequence->Serialize(ar);
        read.try_emplace(type, std::move(sequence));
    }
    m_sequences = std::move(read);
}
