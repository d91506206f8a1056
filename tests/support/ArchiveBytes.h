#pragma once

#include "platform/CArchive.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

// Bytes written by a storing archive, for comparison with the expected file bytes.
template <class Write>
QByteArray storedBytes(Write write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    return bytes;
}

// Reads the given bytes with a loading archive, which must use all of them; returns
// what read gives back.
template <class Read>
auto loadBytes(const QByteArray& bytes, Read read)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    auto result = read(ar);
    EXPECT_EQ(buffer.pos(), data.size()) << "bytes left unread";
    return result;
}

// The value of type T that reading the bytes gives.
template <class T>
T readValue(const QByteArray& bytes)
{
    return loadBytes(bytes, [](CArchive& ar) {
        T value;
        ar >> value;
        return value;
    });
}

// Expected bytes are written in the tests as hex with spaces between the fields.
inline QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The cause an archive operation fails with; none when it succeeds.
template <class Operation>
CArchiveException::Cause failureCause(Operation operation)
{
    try {
        operation();
    } catch (const CArchiveException& e) {
        return e.cause();
    }
    return CArchiveException::none;
}

inline CArchiveException::Cause loadFailure(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    return failureCause([&] {
        loadBytes(bytes, [&](CArchive& ar) {
            read(ar);
            return 0;
        });
    });
}

// How a read of the bytes fails, and where in them the archive stood when it did.
struct ReadFailure
{
    CArchiveException::Cause cause;
    qint64 position;
};

inline ReadFailure readFailure(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    const CArchiveException::Cause cause = failureCause([&] { read(ar); });
    return {cause, buffer.pos()};
}
