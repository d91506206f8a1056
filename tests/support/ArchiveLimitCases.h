#pragma once

#include "AddressSpaceCap.h"
#include "ArchiveBytes.h"

#include <functional>
#include <initializer_list>

// A read whose count, size or length claims more than the bytes left: it must fail with the
// archive's end-of-file error where that field ends, having read and allocated nothing for it.
struct CountBeyondTheEnd
{
    const char* what;
    QByteArray bytes;
    std::function<void(CArchive&)> read;
    qint64 failsAt;
};

// A small file: the fields given in hex, then zeros up to 20 bytes.
inline QByteArray twentyByteFile(const char* hex)
{
    const QByteArray fields = hexBytes(hex);
    return fields + QByteArray(20 - fields.size(), '\0');
}

// The address space is capped meanwhile, so that an allocation of gigabytes would fail.
inline void expectEndOfFileBeforeAllocating(std::initializer_list<CountBeyondTheEnd> cases)
{
    const AddressSpaceCap cap(512 * AddressSpaceCap::MiB);
    for (const CountBeyondTheEnd& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadFailure failure = readFailure(c.bytes, c.read);
        EXPECT_EQ(failure.cause, CArchiveException::endOfFile);
        EXPECT_EQ(failure.position, c.failsAt);
    }
}
