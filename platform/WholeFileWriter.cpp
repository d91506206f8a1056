#include "platform/WholeFileWriter.h"

#include "platform/CFileException.h"

#include <QFileDevice>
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file, path);
    Write(file, bytes, path);
    if (!file.commit())
        fail(file, path);
}
