#pragma once

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "plcalc/PLTypes.h"

#include <limits>

namespace PerformanceLevelCalculation {

// One routine serves both directions of the PL archive forms, field by field.

template <class T>
void ExchangeField(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// A field reached through its accessors, stored with the width of Stored.
template <class Stored, class Object, class Getter, class Setter>
void ExchangeField(CArchive& ar, Object& object, Getter get, Setter set)
{
    if (ar.IsStoring()) {
        ar << Stored((object.*get)());
    } else {
        Stored value{};
        ar >> value;
        (object.*set)(value);
    }
}

// A stored PL letter is 'a' to 'e', '-' for none, or nothing at all; a category is B (0) to 4,
// or -1 for none; a choice between two sources is 0 or 1. Outside, the read fails.
inline void RequireStoredPL(quint8 pl, const char* field)
{
    RequireInDomain(pl == 0 || pl == quint8(NoPL) || (pl >= 'a' && pl <= 'e'),
                    [&] { return QStringLiteral("%1 byte %2 is no PL letter").arg(QLatin1String(field)).arg(pl); });
}

inline void RequireStoredCategory(qint32 category, const char* field)
{
    RequireInDomain(category, -1, Category4, field);
}

inline void RequireStoredChoice(qint32 choice, const char* field)
{
    RequireInDomain(choice, 0, 1, field);
}

// The PL pages take years, cycles, failure rates and mission times as single-precision
// numbers that are never negative; a DC is a percentage and CCF points run to 100. What the
// program computes from them, and a PFH, which may be typed as any positive number, is at
// least finite and not negative. A sum over elements or subsystems is not negative but may be
// infinite: an MTTFd when every element is excluded, a function's PFH summed over subsystems
// whose PFHs were typed near the largest number. Outside, the read fails.
inline constexpr double LargestPLEntry = std::numeric_limits<float>::max();

inline void RequireStoredEntries(std::initializer_list<StoredQuantity> quantities)
{
    RequireQuantitiesInRange(quantities, 0.0, LargestPLEntry);
}

inline void RequireStoredPercents(std::initializer_list<StoredQuantity> quantities)
{
    RequireQuantitiesInRange(quantities, 0.0, 100.0);
}

inline void RequireStoredResults(std::initializer_list<StoredQuantity> quantities)
{
    RequireQuantitiesInRange(quantities, 0.0, std::numeric_limits<double>::max());
}

inline void RequireStoredSum(double sum, const char* field)
{
    RequireQuantityInRange(sum, 0.0, std::numeric_limits<double>::infinity(), field);
}

// A 32-bit count of entries, each an id and its object, which the bytes left must be able to
// hold at smallestEntry bytes an entry; readEntry(id) reads the object after its id.
template <class ReadEntry>
void ReadIdEntries(CArchive& ar, quint64 smallestEntry, ReadEntry readEntry)
{
    qint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, smallestEntry);
    for (; count > 0; --count) {
        qint32 id = 0;
        ar >> id;
        readEntry(id);
    }
}

} // namespace PerformanceLevelCalculation
