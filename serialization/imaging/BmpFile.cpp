#include "serialization/imaging/BmpFile.h"

#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr int ColorsUsedOffset = 32;
constexpr int ImageSizeOffset = 20;

} // namespace

QByteArray BmpFile::InfoHeader(int width, int height, int planes, int bitCount, quint32 imageSize,
                               quint32 colorsUsed, int tableEntries)
{
    QByteArray info(InfoHeaderSize + 4 * qsizetype(tableEntries), '\0');
    auto* out = reinterpret_cast<uchar*>(info.data());
    qToLittleEndian<quint32>(InfoHeaderSize, out);
    qToLittleEndian<qint32>(width, out + 4);
    qToLittleEndian<qint32>(height, out + 8);
    qToLittleEndian<quint16>(quint16(planes), out + 12);
    qToLittleEndian<quint16>(quint16(bitCount), out + 14);
    // Compression 0 (uncompressed RGB), resolutions and important colours 0.
    qToLittleEndian<quint32>(imageSize, out + ImageSizeOffset);
    qToLittleEndian<quint32>(colorsUsed, out + ColorsUsedOffset);
    return info;
}

QByteArray BmpFile::InfoHeader32(const QSize& size)
{
    return InfoHeader(size.width(), -size.height(), 1, 32, quint32(size.width()) * quint32(size.height()) * 4, 0, 0);
}

quint32 BmpFile::ColorsUsed(const QByteArray& info)
{
    return info.size() >= InfoHeaderSize ? qFromLittleEndian<quint32>(info.constData() + ColorsUsedOffset) : 0;
}

quint32 BmpFile::ImageSize(const QByteArray& info)
{
    return info.size() >= InfoHeaderSize ? qFromLittleEndian<quint32>(info.constData() + ImageSizeOffset) : 0;
}

bool BmpFile::Write(const QString& path, const QByteArray& info, QByteArrayView bits)
{
    if (info.size() < InfoHeaderSize)
        return false;
    const qint64 infoBytes = InfoHeaderSize + 4 * qint64(ColorsUsed(info));
    const qint64 imageSize = ImageSize(info);
    if (info.size() < infoBytes || bits.size() < imageSize || FileHeaderSize + infoBytes + imageSize > 0xFFFFFFFFll)
        return false;

    uchar fileHeader[FileHeaderSize] = {'B', 'M'};
    qToLittleEndian<quint32>(quint32(FileHeaderSize + infoBytes + imageSize), fileHeader + 2);
    // Two reserved words stay 0.
    qToLittleEndian<quint32>(quint32(FileHeaderSize + infoBytes), fileHeader + 10);

    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(reinterpret_cast<const char*>(fileHeader), FileHeaderSize) == FileHeaderSize
           && file.write(info.constData(), infoBytes) == infoBytes && file.write(bits.data(), imageSize) == imageSize
           && file.commit();
}

bool BmpFile::WriteImage32(const QString& path, const QImage& picture)
{
    if (picture.isNull())
        return false;
    // 32-bit rows need no padding, so the picture's bits are the file's rows as they are.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    return Write(path, InfoHeader32(pixels.size()),
                 QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
}
