#pragma once

#include <QString>
#include <QtGlobal>

// One message of a PL check: level 0 a category requirement not met, 1 a warning on a
// limit, 2 a note.
struct SBError
{
    qint32 level = 2;
    QString text;

    SBError() = default;
    SBError(qint32 errorLevel, const QString& message) : level(errorLevel), text(message) {}
};
