#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/CSeqIdGen.h"

#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

// The project's element ids: one sequence per element type, each type owning the ids from
// its first id up to just below the next type's first id. The project file calls Serialize
// directly, without a class record.
class CIdGenerator : public CObject
{
    QENTAR_DECLARE_SERIAL(CIdGenerator)

public:
    CIdGenerator() = default;
    // The sequences have one owner.
    CIdGenerator(const CIdGenerator&) = delete;
    CIdGenerator& operator=(const CIdGenerator&) = delete;
    ~CIdGenerator() override = default;

    // A new id for an element of the type; -1 when the type has no sequence, its range is
    // full or the id drawn lies in another type's range.
    long GetId(qint16 type);
    // 0 when the type has no sequence.
    int FreeId(qint16 type, long id);
    // Nothing when the type has no sequence or the id is negative (no element carries one).
    void MarkID(qint16 type, long id);
    // 1 when any sequence has the id in use.
    int FindId(long id) const;
    // The type's ids, both ends included; the type with the largest first id owns 200.
    // 0, and the outputs untouched, when the type has no sequence.
    int GetRangeForId(qint16 type, long& first, long& last) const;
    // As GetRangeForId, but the type with the largest first id owns 201 ids.
    int IsInRangeForType(qint16 type, long id) const;

    // Restarts the type's sequence at its own first id; 0 when the type has none.
    int Reset(qint16 type);
    // The type's first id; -1 when the type has none.
    long GetBaseId(qint16 type) const;
    // Null when the type has none.
    CSeqIdGen* GetGenForType(qint16 type) const;
    // The types that have a sequence, ascending.
    std::vector<qint16> GetTypes() const;
    // A new sequence started at firstId for a type that has none; 0 when it has one.
    int AddGenForType(qint16 type, quint32 firstId);
    // The sequence with the largest first id, the first in type order among equals; null
    // when there is none above 0.
    CSeqIdGen* GetMaxBaseGen() const;
    // Of the other types' sequences that start at firstId, the last in type order, with its
    // type in duplicatedType; null, and the output untouched, when there is none.
    CSeqIdGen* GetDuplicatedBaseGen(qint16 type, quint32 firstId, qint16& duplicatedType) const;
    // The sequences that share their first id with another type's. With repair, a partner
    // that holds no id in use moves to a first id 150 past the largest, the next one 150
    // further, and the sequence is looked at again.
    int CountDuplicatedGens(int repair);
    // 0 when the ids from newFirstId to newFirstId + count lie wholly inside one type's
    // range (the type's own too), that type in conflictingType; else 1 and -1 there.
    int CanRenumerate(qint16 type, long newFirstId, long count, qint16& conflictingType) const;
    void Free() { m_sequences.clear(); }

    // The number of sequences, then each as its type (a word) and its own form, in
    // ascending type order. Reading replaces every sequence; of a type stored twice the
    // first stays.
    void Serialize(CArchive& ar) override;
    // The two generators trade their sequences.
    void Swap(CIdGenerator& other) noexcept { m_sequences.swap(other.m_sequences); }

private:
    struct Range
    {
        qint16 type;
        long first;
        long last;
    };

    // Every type's range, by first id; the last one spans lastSpan ids past its first.
    std::vector<Range> ranges(long lastSpan) const;
    bool rangeOf(qint16 type, long lastSpan, long& first, long& last) const;
    // Gives the id back without queueing it for reuse.
    static void release(CSeqIdGen& sequence, long id);

    std::map<qint16, std::unique_ptr<CSeqIdGen>> m_sequences;
};
