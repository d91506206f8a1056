#pragma once

#include "platform/CArchive.h"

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
