#include "platform/ReadFileUpTo.h"

#include <QFile>

#include <algorithm>

FileUpToRead ReadFileUpTo(QFile& file, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    const qint64 size = file.size();
    if (size > limit)
        return FileUpToRead::TooLarge;
    // Read in pieces rather than asked for at once: a request reserves all it asks for. The
    // pieces go straight into the bytes, which grow as appending would grow them but never past
    // what a refusal needs: of a file that never ends, no more than the limit is held at once.
    constexpr qint64 Piece = 1 << 16;
    QByteArray read;
    read.reserve(qsizetype(size));
    for (;;) {
        const qint64 at = read.size();
        if (at == read.capacity()) {
            // A file of the size it gave ends here: one byte tells, before the bytes grow.
            char next = 0;
            const qint64 got = file.read(&next, 1);
            if (got < 0 || file.error() != QFileDevice::NoError)
                return FileUpToRead::Failed;
            if (got == 0)
                break;
            read.reserve(qsizetype(std::min(std::max(2 * at, at + Piece), limit + 1)));
            read.append(next);
        } else {
            const qint64 wanted = std::min({Piece, qint64(read.capacity()) - at, limit + 1 - at});
            read.resize(qsizetype(at + wanted));
            const qint64 got = file.read(read.data() + at, wanted);
            if (got < 0 || file.error() != QFileDevice::NoError)
                return FileUpToRead::Failed;
            read.resize(qsizetype(at + got));
            if (got == 0)
                break;
        }
        if (read.size() > limit)
            return FileUpToRead::TooLarge;
    }
    bytes = std::move(read);
    return FileUpToRead::Read;
}
