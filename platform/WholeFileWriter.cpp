#include "platform/WholeFileWriter.h"

#include "platform/CFileException.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void fail(const QIODevice& device, const QString& path)
{
    // A file that failed without recording why must still not report "Unknown error".
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    throw CFileException(path, file && file->error() == QFileDevice::NoError
                                   ? QStringLiteral("The file could not be written whole.")
                                   : device.errorString());
}

} // namespace

void WholeFileWriter::Write(QIODevice& device, QByteArrayView bytes, const QString& path)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 taken = device.write(bytes.data() + written, bytes.size() - written);
        if (taken <= 0)
            fail(device, path);
        written += qsizetype(taken);
    }
}

void WholeFileWriter::Save(const QString& path, QByteArrayView bytes)
{
    // A device or pipe has no previous content to keep, and writing aside would replace the
    // node itself by a plain file (a user allowed to write the folder, root under /dev).
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fail(device, path);
        Write(device, bytes, path);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file, path);
    Write(file, bytes, path);
    if (!file.commit())
        fail(file, path);
}
