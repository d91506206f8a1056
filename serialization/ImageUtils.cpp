#include "serialization/ImageUtils.h"

#include "services/IAppInterface.h"
#include "platform/CFileException.h"
#include "platform/DibReader.h"
#include "platform/OpenRegularFile.h"
#include "platform/WholeFileWriter.h"
#include "serialization/CPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>

namespace {

// Smallest picture at least `size` wide, else the largest; the deeper one among equals.
bool fitsBetter(const QImage& candidate, const QImage& best, int size)
{
    if (best.isNull())
        return true;
    const int c = candidate.width(), b = best.width();
    if (c == b)
        return candidate.depth() > best.depth();
    if ((c >= size) != (b >= size))
        return c >= size;
    return c >= size ? c < b : c > b;
}

int paletteBytes(int bitsPerPixel, int bytesPerEntry)
{
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ? bytesPerEntry << bitsPerPixel : 0;
}
} // namespace

QImage IconToBitmap(const QIcon& icon)
{
    if (icon.isNull())
        return {};
    // A scalable icon lists no sizes; it is drawn at the common icon size.
    const QList<QSize> sizes = icon.availableSizes();
    const QSize largest = sizes.isEmpty() ? icon.actualSize(QSize(32, 32))
                                          : *std::max_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
                                                return a.width() * a.height() < b.width() * b.height();
                                            });
    return icon.pixmap(largest).toImage();
}

QIcon CreateIconFromResourceData(const QByteArray& data, int size)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "ico");
    QImage best;
    for (int i = 0; size > 0 && i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage candidate = reader.read();
        if (!candidate.isNull() && fitsBetter(candidate, best, size))
            best = candidate;
    }
    if (best.isNull())
        return {};
    return QIcon(QPixmap::fromImage(best.size() == QSize(size, size)
                                        ? best
                                        : best.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

int GetDIBColorTableSize(QByteArrayView header)
{
    if (header.size() < 4)
        return 0;
    const quint32 headerSize = qFromLittleEndian<quint32>(header.data());
    if (headerSize == DibReader::CoreHeaderSize && header.size() >= DibReader::CoreHeaderSize)
        return paletteBytes(qFromLittleEndian<quint16>(header.data() + 10), 3);
    // Later header forms keep the same fields at the same places.
    if (headerSize >= DibReader::InfoHeaderSize && header.size() >= DibReader::InfoHeaderSize) {
        const quint32 usedColours = qFromLittleEndian<quint32>(header.data() + 32);
        return usedColours ? static_cast<int>(usedColours * 4) : paletteBytes(qFromLittleEndian<quint16>(header.data() + 14), 4);
    }
    return 0;
}

QByteArray BitmapToDIB(const QImage& bitmap)
{
    if (bitmap.isNull())
        return {};
    // QImage has no 2- or 4-bit forms, so the depths come out as 1, 8 or 24 bits.
    const int depth = bitmap.depth();
    const int bits = depth <= 1 ? 1 : depth <= 8 ? 8 : 24;
    const QImage source = bitmap.convertToFormat(bits == 1   ? QImage::Format_Mono
                                                 : bits == 8 ? QImage::Format_Indexed8
                                                             : QImage::Format_BGR888);
    const int width = source.width();
    const int height = source.height();
    const int stride = (bits * width + 31) / 32 * 4;
    const int tableSize = paletteBytes(bits, 4);

    QByteArray dib(DibReader::InfoHeaderSize + tableSize + stride * height, '\0');
    uchar* out = reinterpret_cast<uchar*>(dib.data());
    qToLittleEndian<quint32>(DibReader::InfoHeaderSize, out);
    qToLittleEndian<qint32>(width, out + 4);
    qToLittleEndian<qint32>(height, out + 8);
    qToLittleEndian<quint16>(1, out + 12);
    qToLittleEndian<quint16>(bits, out + 14);
    qToLittleEndian<quint32>(stride * height, out + 20);

    const QList<QRgb> table = source.colorTable();
    uchar* entry = out + DibReader::InfoHeaderSize;
    for (qsizetype i = 0; i < table.size() && i * 4 < tableSize; ++i, entry += 4) {
        entry[0] = qBlue(table[i]);
        entry[1] = qGreen(table[i]);
        entry[2] = qRed(table[i]);
    }
    uchar* rows = out + DibReader::InfoHeaderSize + tableSize;
    const size_t rowBytes = std::min<size_t>(stride, source.bytesPerLine());
    for (int y = 0; y < height; ++y)
        std::memcpy(rows + static_cast<size_t>(height - 1 - y) * stride, source.constScanLine(y), rowBytes);
    return dib;
}

bool SetClipboardBitmap(const QImage& bitmap, QWidget* /*owner*/)
{
    if (bitmap.isNull())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(bitmap);
    const QMimeData* placed = clipboard->mimeData();
    if (placed && placed->hasImage())
        return true;
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(QString::asprintf("Unable to set Clipboard data, error: %d", errno), MsgBox::MB_OK);
    return false;
}

QImage GetClipboardBitmap()
{
    return QGuiApplication::clipboard()->image();
}

bool LoadImageFromMemory(const char* data, qsizetype size, QImage& image)
{
    return data && size > 0 && image.loadFromData(QByteArrayView(data, size));
}

bool LoadImageFromBytes(const QByteArray& bytes, QImage& image)
{
    return LoadImageFromMemory(bytes.constData(), bytes.size(), image);
}

bool LoadImageFile(const QString& path, QImage& image)
{
    QFile file;
    QImage read;
    if (!OpenRegularFile(file, path) || !read.load(&file, nullptr))
        return false;
    image = std::move(read);
    return true;
}

bool SaveImageToBytes(const QImage& image, QByteArray& bytes, const char* format)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format ? format : "JPEG"))
        return false;
    bytes = encoded;
    return true;
}

bool SaveImageFile(const QImage& image, const QString& path, const char* format)
{
    QByteArray bytes;
    if (path.isEmpty() || !SaveImageToBytes(image, bytes, format))
        return false;
    try {
        WholeFileWriter::Save(path, bytes);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

quint32 LightenColor(quint32 colour, double factor)
{
    quint32 lighter = 0;
    for (const int shift : {0, 8, 16}) {
        const int channel = static_cast<int>((colour >> shift) & 0xFF);
        lighter |= static_cast<quint32>(std::clamp(static_cast<int>(channel + (255 - channel) * factor), 0, 255)) << shift;
    }
    return lighter;
}

quint32 GetContrastingTextColor(quint32 background)
{
    const double red = background & 0xFF;
    const double green = (background >> 8) & 0xFF;
    const double blue = (background >> 16) & 0xFF;
    return (0.299 * red + 0.587 * green + 0.114 * blue) / 255.0 > 0.5 ? 0x000000 : 0xFFFFFF;
}

// ---------------------------------------------------------------- cells of picture lists

QRect AspectFitRect(const QRect& frame, int pictureWidth, int pictureHeight)
{
    const double w = frame.width();
    const double h = frame.height();
    const double pictureRatio = double(pictureWidth) / double(pictureHeight);
    const double frameRatio = w / h;
    if (pictureRatio > frameRatio) {
        const int height = int(std::trunc(w / pictureWidth * pictureHeight));
        const int top = int((h - height) / 2);
        return QRect(QPoint(0, top), QPoint(int(std::trunc(w)) - 1, top + height - 1));
    }
    if (frameRatio > pictureRatio) {
        const int width = int(std::trunc(h / pictureHeight * pictureWidth));
        const int left = int((w - width) / 2);
        return QRect(QPoint(left, 0), QPoint(left + width - 1, int(std::trunc(h)) - 1));
    }
    return QRect(QPoint(0, 0), frame.size());
}

QImage PlaceholderCell(int size, const QColor& lines)
{
    QImage cell(size, size, QImage::Format_ARGB32);
    if (cell.isNull())
        return cell;
    cell.fill(QGuiApplication::palette().color(QPalette::Dark));
    QPainter painter(&cell);
    painter.setPen(lines);
    painter.drawRect(0, 0, size - 1, size - 1);
    painter.drawLine(0, 0, size - 1, size - 1);
    painter.drawLine(0, size - 1, size - 1, 0);
    return cell;
}

QImage PictureCell(const CPicture& picture, int size, bool keepAspect, const QColor& fill)
{
    QImage cell(size, size, QImage::Format_ARGB32);
    if (cell.isNull())
        return cell;
    cell.fill(fill);
    const QRect cellRect(0, 0, size, size);
    QRect target = cellRect;
    if (keepAspect) {
        const QSize pictureSize = picture.GetImageSize();
        target = AspectFitRect(cellRect, pictureSize.width(), pictureSize.height());
    }
    QPainter painter(&cell);
    const bool drawn = picture.Render(&painter, target);
    painter.end();
    return drawn ? cell : QImage();
}
