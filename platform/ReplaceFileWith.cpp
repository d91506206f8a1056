#include "platform/ReplaceFileWith.h"

#include "platform/OpenRegularFile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr qint64 CopyBlock = 1 << 20;
} // namespace

bool ReplaceFileWith(const QString& target, const QString& source)
{
    QFile input;
    QSaveFile output(target);
    if (!OpenRegularFile(input, source) || !output.open(QIODevice::WriteOnly))
        return false;
    // Read until the end is read: a file of the system's own, which tells no size, would
    // otherwise be taken as empty.
    QByteArray block(CopyBlock, Qt::Uninitialized);
    for (;;) {
        const qint64 read = input.read(block.data(), block.size());
        if (read == 0)
            return output.commit();
        if (read < 0 || output.write(block.constData(), read) != read)
            return false;
    }
}
