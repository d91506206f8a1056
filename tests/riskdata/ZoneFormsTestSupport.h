#pragma once

#include "ZoneTestSupport.h"

// Helpers of the tests of the archive and template forms of an access point.
namespace ZoneFormsTest {

// The fields as the archive writes them, one after the other.
template <class... T>
QByteArray fields(const T&... values)
{
    return storedBytes([&](CArchive& ar) { (ar << ... << values); });
}

// A safety function in the form of versions 1.31 to 1.62 (common data without the later
// fields, no picture), with the given code and name.
inline QByteArray function131(quint32 code, const QString& name)
{
    return fields(code, QString(), qint32(0), qint32(0), quint8('c'), qint32(1), qint32(1), qint32(1), 1.0e-7,
                  QString(), name, QString(), QString(), QString(), QString(), QString(), qint32(0));
}

} // namespace ZoneFormsTest
