#pragma once

#include <QByteArrayView>
#include <QtEndian>

// The value of type T stored little-endian at offset; the caller has checked that its bytes
// are there.
template <class T>
T readLittleEndian(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}
