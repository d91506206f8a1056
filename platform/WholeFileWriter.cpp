#include "platform/WholeFileWriter.h"

#include "platform/CFileException.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

const QLatin1String AsideMark(".saving-");
constexpr qsizetype AsideLetters = 6;
// Names aside to try before a save gives up: each is taken only by a save under way.
constexpr int AsideAttempts = 16;

[[noreturn]] void fail(const QIODevice& device, const QString& path)
{
    // A file that failed without recording why must still not report "Unknown error".
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    throw CFileException(path, file && file->error() == QFileDevice::NoError
                                   ? QStringLiteral("The file could not be written whole.")
                                   : device.errorString());
}

[[noreturn]] void failWithSystemCause(const QString& path, int cause)
{
    throw CFileException(path, QString::fromLocal8Bit(std::strerror(cause)));
}

QString asideName(const QString& path)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = path + AsideMark;
    for (qsizetype i = 0; i < AsideLetters; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return name;
}

// A new file of its own beside the target; a name another save holds is passed over.
void openAside(QFile& aside, const QString& path)
{
    for (int attempt = 1;; ++attempt) {
        aside.setFileName(asideName(path));
        if (aside.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return;
        if (!aside.exists() || attempt == AsideAttempts)
            fail(aside, path);
    }
}

// The copies aside of earlier saves of this file, other than the one just committed.
void removeStaleCopiesAside(const QFileInfo& target)
{
    const QDir folder = target.absoluteDir();
    const QString fileName = target.fileName();
    // Matched by hand: a file's name may hold the characters of a wildcard pattern.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (WholeFileWriter::IsCopyAsideOf(name, fileName))
            QFile::remove(folder.filePath(name));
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

bool WholeFileWriter::IsCopyAsideOf(const QString& name, const QString& fileName)
{
    if (name.size() != fileName.size() + AsideMark.size() + AsideLetters || !name.startsWith(fileName)
        || QStringView(name).mid(fileName.size(), AsideMark.size()) != AsideMark)
        return false;
    for (const QChar letter : QStringView(name).right(AsideLetters))
        if (!(letter.unicode() < 0x80 && letter.isLetterOrNumber()))
            return false;
    return true;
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
    // A link keeps pointing at the file it names, which is replaced, aside of it on its disk.
    const QString canonical = target.isSymLink() ? target.canonicalFilePath() : QString();
    const QFileInfo replaced(canonical.isEmpty() ? path : canonical);
    // Replacing is the folder's business; a file the user may not write stays as it is.
    if (replaced.exists() && !replaced.isWritable())
        failWithSystemCause(path, EACCES);
    QFile aside;
    openAside(aside, replaced.filePath());
    try {
        Write(aside, bytes, path);
        // On the disk before it takes the file's place: a power cut after the rename must not
        // leave an empty project.
        if (::fsync(aside.handle()) != 0)
            failWithSystemCause(path, errno);
        if (replaced.exists())
            aside.setPermissions(replaced.permissions());
        aside.close();
        if (std::rename(QFile::encodeName(aside.fileName()).constData(),
                        QFile::encodeName(replaced.filePath()).constData())
            != 0)
            failWithSystemCause(path, errno);
    } catch (...) {
        aside.remove();
        throw;
    }
    removeStaleCopiesAside(replaced);
}
