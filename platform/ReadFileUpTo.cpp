#include "platform/ReadFileUpTo.h"

#include <QFile>

#include <algorithm>

FileUpToRead ReadFileUpTo(QFile& file, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    const qint64 size = file.size();
    if (size > limit)
        return FileUpToRead::TooLarge;
    // Read in pieces rather than asked for at once: a request reserves all it asks for.
    constexpr qint64 Piece = 1 << 16;
    QByteArray read;
    read.reserve(qsizetype(size));
    for (;;) {
        const QByteArray piece = file.read(std::min(Piece, limit + 1 - read.size()));
        if (file.error() != QFileDevice::NoError)
            return FileUpToRead::Failed;
        if (piece.isEmpty())
            break;
        read.append(piece);
        if (read.size() > limit)
            return FileUpToRead::TooLarge;
    }
    bytes = std::move(read);
    return FileUpToRead::Read;
}
