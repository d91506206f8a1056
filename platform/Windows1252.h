#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Texts of older files were written in the Western Windows code page. Its five
// unassigned bytes map to the C1 controls of the same value, so every byte survives
// a decode and an encode.

// A view of negative length, which only a length computed from damaged input gives, is
// refused with an empty text.
QString fromWindows1252(QByteArrayView bytes);
// Characters outside the code page become '?'; *ok, when given, tells whether all fitted.
QByteArray toWindows1252(QStringView text, bool* ok = nullptr);

bool isValidUtf8(QByteArrayView bytes);
// UTF-8 as it stands; bytes that are not valid UTF-8 are taken as Windows-1252.
QString fromUtf8OrWindows1252(QByteArrayView bytes);
