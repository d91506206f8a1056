#pragma once

#include <QDebug>
#include <QString>

// A line of the program's trace on the debug output, as it stands: no quotes around it.
inline void trace(const QString& line)
{
    qDebug().noquote() << line;
}

// A dialog of a part of the program that is not there yet: the trace says so and the caller
// goes on as after Cancel (false).
inline bool traceMissingDialog(const char* name)
{
    trace(QStringLiteral("\nDialog %1 is not available: answered Cancel").arg(QLatin1String(name)));
    return false;
}
