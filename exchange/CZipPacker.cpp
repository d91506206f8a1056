#include "exchange/CZipPacker.h"

#include "platform/IClock.h"

#include <minizip/zip.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <array>
#include <filesystem>
#include <system_error>

namespace {

// Entry names are UTF-8, which the general purpose flag's bit 11 declares.
constexpr int ZipUtf8Names = 1 << 11;
// The MS-DOS attribute of a folder entry.
constexpr uLong ZipFolderAttribute = 0x10;
constexpr qint64 ZipChunkSize = 1 << 16;

// The entry's time, from the clock a test can fix; zip times cannot lie before 1980.
zip_fileinfo zipEntryInfo()
{
    zip_fileinfo info{};
    QDateTime now = IClock::Current().Now().toLocalTime();
    if (now.date().year() < 1980)
        now = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    info.tmz_date.tm_sec = uInt(now.time().second());
    info.tmz_date.tm_min = uInt(now.time().minute());
    info.tmz_date.tm_hour = uInt(now.time().hour());
    info.tmz_date.tm_mday = uInt(now.date().day());
    info.tmz_date.tm_mon = uInt(now.date().month() - 1);
    info.tmz_date.tm_year = uInt(now.date().year());
    return info;
}

bool openZipEntry(zipFile zip, const QString& name, const zip_fileinfo& info, int method, int level, bool large)
{
    return zipOpenNewFileInZip4_64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                   level, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                   ZipUtf8Names, large ? 1 : 0)
           == ZIP_OK;
}

void traceZipPacker(const char* line, const QString& path)
{
    qDebug().noquote() << QString::fromLatin1(line).arg(path);
}

} // namespace

CZipPacker::CZipPacker(const QString& zipPath, const QString& pictureFolder, bool deleteAfterAdding)
    : m_target(zipPath), m_pictureFolder(pictureFolder), m_deleteAfterAdding(deleteAfterAdding)
{
    const QFileInfo target(zipPath);
    QTemporaryFile part(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    part.setAutoRemove(false);
    if (target.fileName().isEmpty() || !part.open())
        return;
    m_partPath = part.fileName();
    // The archive gets the permissions a file written in place would have, not the private
    // ones of a temporary file.
    part.setPermissions(target.exists() ? QFile::permissions(zipPath)
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    part.close();
    m_zip = zipOpen64(QFile::encodeName(m_partPath).constData(), APPEND_STATUS_CREATE);
    if (!m_zip) {
        QFile::remove(m_partPath);
        return;
    }
    m_failed = !addFolderEntry();
}

CZipPacker::~CZipPacker()
{
    discard();
}

int CZipPacker::AddFiles(const CStringArray& files)
{
    if (!m_zip || m_failed)
        return -1;
    for (const QString& file : files) {
        if (const int result = addFile(file); result != 0) {
            discard();
            return result;
        }
    }
    if (!complete())
        return -1;
    if (m_deleteAfterAdding)
        for (const QString& file : files)
            if (!QFile::remove(file))
                traceZipPacker("File could not be deleted '%1'", file);
    return int(files.size());
}

int CZipPacker::addFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) {
        traceZipPacker("No file name to add to zip in: '%1'", path);
        return -3;
    }
    // Only the last dot counts: "plan.bmp.xml" is no picture.
    const QString entry = IsPictureExtension(QFileInfo(name).suffix()) ? m_pictureFolder + QLatin1Char('/') + name : name;
    if (!addEntry(entry, path)) {
        traceZipPacker("Failed to add file to zip : '%1'", path);
        return -2;
    }
    return 0;
}

bool CZipPacker::IsPictureExtension(const QString& extension)
{
    static const std::array<QLatin1String, 8> pictures = {
        QLatin1String("jpg"), QLatin1String("png"), QLatin1String("gif"),  QLatin1String("bmp"),
        QLatin1String("wmf"), QLatin1String("emf"), QLatin1String("tiff"), QLatin1String("tif"),
    };
    for (const QLatin1String& picture : pictures)
        if (extension.compare(picture, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool CZipPacker::addFolderEntry()
{
    zip_fileinfo info = zipEntryInfo();
    info.external_fa = ZipFolderAttribute;
    return openZipEntry(m_zip, m_pictureFolder + QLatin1Char('/'), info, 0, 0, false) && zipCloseFileInZip(m_zip) == ZIP_OK;
}

bool CZipPacker::addEntry(const QString& name, const QString& source)
{
    QFile file(source);
    // Opened before the entry, so that an unreadable file leaves no empty entry behind.
    if (!QFileInfo(source).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    if (!openZipEntry(m_zip, name, zipEntryInfo(), Z_DEFLATED, Z_DEFAULT_COMPRESSION, file.size() >= 0xFFFFFFFFLL))
        return false;
    bool written = true;
    while (written && !file.atEnd()) {
        const QByteArray chunk = file.read(ZipChunkSize);
        written = !chunk.isEmpty() && zipWriteInFileInZip(m_zip, chunk.constData(), unsigned(chunk.size())) == ZIP_OK;
    }
    return zipCloseFileInZip(m_zip) == ZIP_OK && written;
}

bool CZipPacker::complete()
{
    const bool closed = zipClose(m_zip, nullptr) == ZIP_OK;
    m_zip = nullptr;
    std::error_code error;
    if (closed)
        std::filesystem::rename(QFile::encodeName(m_partPath).toStdString(), QFile::encodeName(m_target).toStdString(),
                                error);
    if (!closed || error) {
        QFile::remove(m_partPath);
        return false;
    }
    return true;
}

void CZipPacker::discard()
{
    if (!m_zip)
        return;
    zipClose(m_zip, nullptr);
    m_zip = nullptr;
    QFile::remove(m_partPath);
}
