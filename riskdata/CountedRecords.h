#pragma once

#include "platform/CArchive.h"

// Reads a 32-bit count and calls read once per record. Nothing is reserved for the count:
// a damaged count ends in the archive's end-of-file error when the bytes run out.
template <class Read>
void readCountedRecords(CArchive& ar, Read read)
{
    quint32 count = 0;
    ar >> count;
    for (quint32 i = 0; i < count; ++i)
        read();
}

// Records that each start with their 32-bit id.
template <class Read>
void readKeyedRecords(CArchive& ar, Read read)
{
    readCountedRecords(ar, [&] {
        qint32 id = 0;
        ar >> id;
        read(int(id));
    });
}
