#pragma once

#include <QFile>
#include <QString>

// Grows the file to size with zeros. Sparse: the test writes almost nothing of it, and the
// readers' parsers end at the first zero, so only its size tells it from the file it began as.
inline bool padFileTo(const QString& path, qint64 size)
{
    QFile file(path);
    return file.resize(size);
}
