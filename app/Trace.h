#pragma once

#include <QDebug>
#include <QString>

// A line of the program's trace on the debug output, as it stands: no quotes around it.
inline void trace(const QString& line)
{
    qDebug().noquote() << line;
}
