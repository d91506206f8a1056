#pragma once

#include "platform/CArchive.h"

// Reads a 32-bit count of records that each take at least smallestRecord bytes, and calls
// read once per record. A count the bytes left cannot hold is the archive's end-of-file
// error before any record is made.
template <class Read>
void readCountedRecords(CArchive& ar, quint64 smallestRecord, Read read)
{
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, smallestRecord);
    for (quint32 i = 0; i < count; ++i)
        read();
}

// Records that each start with their 32-bit id.
template <class Read>
void readKeyedRecords(CArchive& ar, Read read)
{
    readCountedRecords(ar, sizeof(qint32), [&] {
        qint32 id = 0;
        ar >> id;
        read(int(id));
    });
}
