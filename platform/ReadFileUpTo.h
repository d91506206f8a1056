#pragma once

#include <QByteArray>
#include <QtGlobal>

class QFile;

enum class FileUpToRead { Read, TooLarge, Failed };

// The bytes of an opened file when it holds no more than limit of them. A file that another
// program or a damaged disk gives us may be of any size, and read whole it would take as
// much memory: a larger file is refused before anything is read, and one that grows while
// it is read is refused once it passes the limit.
FileUpToRead ReadFileUpTo(QFile& file, qint64 limit, QByteArray& bytes);
