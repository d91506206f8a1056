#pragma once

#include "TestData.h"

#include <QByteArray>
#include <QString>

#include <cctype>

// The bytes of a fixture under tests/data written as commented hex: "#" starts a comment
// that runs to the end of its line, blanks are ignored. A missing file, or anything else
// than pairs of hex digits, gives no bytes.
inline QByteArray hexFixture(const QString& name)
{
    QByteArray hex;
    for (const QByteArray& line : fileBytes(testDataPath(name)).split('\n')) {
        const qsizetype comment = line.indexOf('#');
        for (char c : comment < 0 ? line : line.left(comment)) {
            if (QByteArrayView(" \t\r").contains(c))
                continue;
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return {};
            hex += c;
        }
    }
    return hex.size() % 2 ? QByteArray() : QByteArray::fromHex(hex);
}
