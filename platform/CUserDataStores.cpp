#include "platform/CUserDataStores.h"
#include "platform/IClock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QtDebug>

namespace {
const QString StoreRecordsFile = QStringLiteral("shipped.ini");
constexpr qint64 StoreCopyBlock = 1 << 20;

// A store's digest is taken at every start: BLAKE2b reads one about five times faster than
// SHA-256, which the records written before named no method for.
const QByteArray FastDigestMethod = QByteArrayLiteral("blake2b:");
// The shipped files' sizes and modification times when their digests were taken, with the
// digests: a shipped file that still has them is not read again.
const QString ShippedStampsGroup = QStringLiteral("shipped-file-stamps/");
// A file changed again within the file system's time granularity of its last change may keep
// its time: only a file older than this when read is stamped.
constexpr int StampSettleSeconds = 2;

QByteArray fileStamp(const QFileInfo& file)
{
    return QByteArray::number(file.size()) + ' ' + QByteArray::number(file.lastModified().toMSecsSinceEpoch());
}

// Empty when the file cannot be read.
QByteArray storeDigest(const QString& path, QCryptographicHash::Algorithm method = QCryptographicHash::Blake2b_256)
{
    QFile file(path);
    QCryptographicHash digest(method);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        return {};
    const QByteArray hex = digest.result().toHex();
    return method == QCryptographicHash::Sha256 ? hex : FastDigestMethod + hex;
}
} // namespace

CUserDataStores::CUserDataStores(const QString& programFolder, const QString& dataFolder)
    : m_programFolder(programFolder)
    , m_dataFolder(dataFolder)
{
}

QString CUserDataStores::FileCopy(const QString& relativePath) const
{
    return refresh(relativePath, Deleted::CopyAgain) ? copyPath(relativePath) : QString();
}

QString CUserDataStores::FolderCopy(const QString& relativePath) const
{
    const QString folder = copyPath(relativePath);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString shipped = shippedPath(relativePath);
    if (!shipped.isEmpty())
        for (const QString& name : QDir(shipped).entryList(QDir::Files))
            refresh(relativePath + QLatin1Char('/') + name, Deleted::StayDeleted);
    return folder;
}

bool CUserDataStores::refresh(const QString& relativePath, Deleted deleted) const
{
    const QString copy = copyPath(relativePath);
    if (copy.isEmpty())
        return false;
    const bool copied = QFileInfo(copy).isFile();
    const QByteArray shipped = shippedDigest(relativePath);
    if (shipped.isEmpty())
        return copied;
    const QByteArray recorded = recordedDigest(relativePath);
    if (!copied)
        return deleted == Deleted::StayDeleted && !recorded.isEmpty() ? false : install(relativePath);
    if (recorded == shipped)
        return true;
    const QByteArray current = storeDigest(copy);
    if (current == shipped) {
        record(relativePath, shipped);
        return true;
    }
    // Only a copy that is still what was shipped can give way to the newer store unseen.
    if (!recorded.isEmpty() && current == recorded)
        return install(relativePath);
    qDebug().noquote() << QStringLiteral("\nKeeping the changed store '%1'; the program's own differs from the one it "
                                         "was copied from.")
                              .arg(copy);
    return true;
}

bool CUserDataStores::install(const QString& relativePath) const
{
    const QString target = copyPath(relativePath);
    QFile source(shippedPath(relativePath));
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !source.open(QIODevice::ReadOnly))
        return false;
    // Written aside and renamed over the old copy, so no one ever reads half a store.
    QSaveFile copy(target);
    QCryptographicHash digest(QCryptographicHash::Blake2b_256);
    if (!copy.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(StoreCopyBlock);
        if (block.isEmpty() || copy.write(block) != block.size()) {
            copy.cancelWriting();
            return false;
        }
        digest.addData(block);
    }
    if (!copy.commit())
        return false;
    // The shipped file may be read-only; the copy is the user's to write.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    record(relativePath, FastDigestMethod + digest.result().toHex());
    return true;
}

QByteArray CUserDataStores::shippedDigest(const QString& relativePath) const
{
    const QString path = shippedPath(relativePath);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return {};
    const QByteArray stamp = fileStamp(file);
    QSettings records(QDir(m_dataFolder).filePath(StoreRecordsFile), QSettings::IniFormat);
    const QString key = ShippedStampsGroup + relativePath;
    const QByteArray kept = records.value(key).toByteArray();
    if (kept.startsWith(stamp + ' '))
        return kept.mid(stamp.size() + 1);
    const QByteArray digest = storeDigest(path);
    if (!digest.isEmpty() && file.lastModified().addSecs(StampSettleSeconds) < IClock::Current().Now())
        records.setValue(key, stamp + ' ' + digest);
    return digest;
}

QByteArray CUserDataStores::recordedDigest(const QString& relativePath) const
{
    const QByteArray recorded = QSettings(QDir(m_dataFolder).filePath(StoreRecordsFile), QSettings::IniFormat)
                                    .value(relativePath)
                                    .toByteArray();
    if (recorded.isEmpty() || recorded.startsWith(FastDigestMethod))
        return recorded;
    // An earlier record is taken again from the file it still matches, once. One that matches
    // neither file can only tell that the copy was changed, as it does as it stands.
    for (const QString& path : {shippedPath(relativePath), copyPath(relativePath)}) {
        if (storeDigest(path, QCryptographicHash::Sha256) == recorded) {
            const QByteArray fast = storeDigest(path);
            record(relativePath, fast);
            return fast;
        }
    }
    return recorded;
}

void CUserDataStores::record(const QString& relativePath, const QByteArray& shippedDigest) const
{
    QSettings(QDir(m_dataFolder).filePath(StoreRecordsFile), QSettings::IniFormat).setValue(relativePath, shippedDigest);
}

QString CUserDataStores::shippedPath(const QString& relativePath) const
{
    return m_programFolder.isEmpty() ? QString() : QDir(m_programFolder).filePath(relativePath);
}

QString CUserDataStores::copyPath(const QString& relativePath) const
{
    return m_dataFolder.isEmpty() ? QString() : QDir(m_dataFolder).filePath(relativePath);
}
