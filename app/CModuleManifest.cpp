#include "app/CModuleManifest.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace {
constexpr quint32 Magic = 0x514D4D46; // "QMMF"
constexpr quint32 FormatVersion = 1;
// A record is a few kilobytes; the file is read whole, and a damaged one makes us allocate
// no more than this.
constexpr qint64 MaxFileBytes = 1 << 20;
constexpr quint32 MaxModules = 64;
constexpr int MaxBitmapSide = 512;

bool storedAsIs(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_Grayscale8:
        return true;
    default:
        return false;
    }
}

void writeBitmap(QDataStream& out, const QImage& bitmap)
{
    // The pixels as drawn, not as a picture file would give them back: a premultiplied picture
    // saved with straight alpha could come back a shade off.
    const QImage image = bitmap.isNull() || storedAsIs(bitmap.format()) ? bitmap : bitmap.convertToFormat(QImage::Format_ARGB32);
    out << qint32(image.format()) << qint32(image.width()) << qint32(image.height())
        << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.isNull() ? 0 : qsizetype(image.sizeInBytes()));
}

bool readBitmap(QDataStream& in, QImage& bitmap)
{
    qint32 format = 0, width = 0, height = 0;
    QByteArray bits;
    in >> format >> width >> height >> bits;
    if (in.status() != QDataStream::Ok)
        return false;
    if (width == 0 && height == 0 && bits.isEmpty()) {
        bitmap = QImage();
        return true;
    }
    if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide
        || format <= QImage::Format_Invalid || format >= QImage::NImageFormats || !storedAsIs(QImage::Format(format)))
        return false;
    QImage image(width, height, QImage::Format(format));
    if (image.isNull() || qsizetype(image.sizeInBytes()) != bits.size())
        return false;
    std::memcpy(image.bits(), bits.constData(), size_t(bits.size()));
    bitmap = image;
    return true;
}

void addStamp(QCryptographicHash& digest, const QFileInfo& file)
{
    digest.addData(file.fileName().toUtf8() + '\n' + QByteArray::number(file.size()) + '\n'
                   + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n');
}
} // namespace

QByteArray CModuleManifest::Key(const QString& folder, const QStringList& libraries, const QString& textsFile)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(QByteArrayLiteral(QENTAR_VERSION "\n"));
    digest.addData(QDir(folder).absolutePath().toUtf8() + '\n');
    QStringList names = libraries;
    std::sort(names.begin(), names.end());
    for (const QString& name : names)
        addStamp(digest, QFileInfo(QDir(folder).filePath(name)));
    digest.addData(QFileInfo(textsFile).absoluteFilePath().toUtf8() + '\n');
    addStamp(digest, QFileInfo(textsFile));
    return digest.result().toHex();
}

std::optional<std::vector<CModuleManifest::Module>> CModuleManifest::Read(const QString& path, const QByteArray& key)
{
    QFile file(path);
    if (key.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return std::nullopt;
    const QByteArray bytes = file.read(MaxFileBytes);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    QByteArray recordedKey;
    in >> magic >> version >> recordedKey >> count;
    if (in.status() != QDataStream::Ok || magic != Magic || version != FormatVersion || recordedKey != key
        || count > MaxModules)
        return std::nullopt;
    std::vector<Module> modules(count);
    for (Module& module : modules) {
        in >> module.file >> module.moduleId >> module.guid >> module.tabName >> module.className >> module.framework;
        if (in.status() != QDataStream::Ok || !readBitmap(in, module.tabBitmap))
            return std::nullopt;
    }
    if (!in.atEnd())
        return std::nullopt;
    return modules;
}

bool CModuleManifest::Write(const QString& path, const QByteArray& key, const std::vector<Module>& modules)
{
    if (key.isEmpty() || modules.size() > MaxModules || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << Magic << FormatVersion << key << quint32(modules.size());
    for (const Module& module : modules) {
        out << module.file << module.moduleId << module.guid << module.tabName << module.className << module.framework;
        writeBitmap(out, module.tabBitmap);
    }
    if (bytes.size() > MaxFileBytes)
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
