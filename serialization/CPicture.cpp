#include "serialization/CPicture.h"

#include "platform/CArchive.h"
#include "platform/ColorRef.h"
#include "platform/MetafileHeader.h"
#include "platform/MetafileRenderer.h"
#include "platform/OpenRegularFile.h"
#include "platform/ReadFileUpTo.h"
#include "serialization/CEnBitmap.h"
#include "serialization/ImageUtils.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QtEndian>

#include <utility>

QENTAR_IMPLEMENT_SERIAL(CPicture, CObject, 1)

namespace {

constexpr quint16 StreamFormTag = 3;
constexpr int StreamHeaderSize = 6;
constexpr int StreamWriteFailed = -1;
constexpr int HimetricPerInch = 2540;

// Pixels per inch of the painter's device, or of the screen.
QSize dotsPerInch(const QPainter* painter)
{
    if (painter && painter->device())
        return QSize(painter->device()->logicalDpiX(), painter->device()->logicalDpiY());
    if (const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr)
        return QSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    return QSize(96, 96);
}

int mulDiv(int value, int numerator, int denominator)
{
    return denominator ? int(qRound64(double(value) * numerator / denominator)) : 0;
}

bool isIconFile(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayView("\0\0\1\0", 4));
}

void writeCounted(CArchive& ar, const QByteArray& file)
{
    ar << quint32(file.size());
    ar.Write(file.constData(), file.size());
}

} // namespace

CPicture::CPicture(const QImage& bitmap)
{
    CreateFromTrueColorBitmap(bitmap);
}

CPicture::CPicture(const unsigned char* data, unsigned int size)
{
    Load(data, size);
}

CPicture::CPicture(const std::vector<unsigned char>& data)
{
    Load(data);
}

int CPicture::Load(const QString& path)
{
    if (path.isNull())
        return 0;
    QFile file(path);
    if (!OpenRegularFile(file, path))
        return 0;
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".tmp")) || lower.endsWith(QLatin1String(".png"))
        || lower.endsWith(QLatin1String(".tiff"))) {
        QImage image;
        return image.load(&file, nullptr) && CreateFromTrueColorBitmap(image);
    }
    QByteArray bytes;
    if (ReadFileUpTo(file, MaxFileBytes, bytes) != FileUpToRead::Read)
        return 0;
    return loadPictureFile(bytes);
}

int CPicture::Load(const unsigned char* data, unsigned int size)
{
    if (!data || size == 0)
        return 0;
    return loadPictureFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

int CPicture::Load(const std::vector<unsigned char>& data)
{
    return Load(data.data(), unsigned(data.size()));
}

int CPicture::Load(QIODevice& device, qint64 size)
{
    return loadPictureFile(size > 0 ? device.read(size) : device.readAll());
}

int CPicture::Load(CArchive& ar)
{
    return loadPictureFile(ar.ReadBytes(quint64(ar.BytesLeft())));
}

int CPicture::Load(unsigned int id, const QString& module)
{
    QFile resource(QStringLiteral(":/%1/%2").arg(module.isEmpty() ? QStringLiteral("BITMAP") : module).arg(id));
    if (!resource.open(QIODevice::ReadOnly))
        return 0;
    return Load(resource);
}

int CPicture::Load(const CByteArray& streamForm)
{
    if (streamForm.size() < size_t(StreamHeaderSize))
        return 0;
    const auto* bytes = reinterpret_cast<const char*>(streamForm.data());
    const qint32 length = qFromLittleEndian<qint32>(bytes + 2);
    if (length <= 0 || size_t(length) > streamForm.size() - StreamHeaderSize)
        return 0;
    return loadPictureFile(QByteArray(bytes + StreamHeaderSize, length));
}

int CPicture::SaveToCByteArray(CByteArray& streamForm) const
{
    QByteArray written;
    QBuffer stream(&written);
    qint32 size = 0;
    if (!stream.open(QIODevice::WriteOnly) || WriteToStream(stream, size) != 0)
        return 0;
    CByteArray bytes(size_t(written.size()));
    std::copy(written.begin(), written.end(), bytes.begin());
    streamForm = std::move(bytes);
    return 1;
}

int CPicture::WriteToStream(QIODevice& stream, qint32& size) const
{
    size = 0;
    const QByteArray file = ownFileForm();
    if (file.isEmpty())
        return StreamWriteFailed;
    QByteArray header(StreamHeaderSize, '\0');
    qToLittleEndian<quint16>(StreamFormTag, header.data());
    qToLittleEndian<qint32>(qint32(file.size()), header.data() + 2);
    if (stream.write(header) != header.size() || stream.write(file) != file.size())
        return StreamWriteFailed;
    size = qint32(file.size());
    return 0;
}

int CPicture::Save(CArchive& ar, qint32* size) const
{
    const QByteArray file = ownFileForm();
    if (size)
        *size = qint32(file.size());
    if (file.isEmpty())
        return 0;
    ar.Write(file.constData(), file.size());
    return 1;
}

qint32 CPicture::SaveToFile(CArchive& ar) const
{
    qint32 size = 0;
    Save(ar, &size);
    return size;
}

QImage CPicture::pngImage() const
{
    if (m_kind == Bitmap)
        return m_bitmap;
    if (m_kind != Metafile && m_kind != EnhMetafile)
        return QImage();
    return metafileImage();
}

int CPicture::SaveToFile(const QString& path) const
{
    const QImage image = pngImage();
    return !image.isNull() && SaveImageFile(image, path, "PNG");
}

QByteArray CPicture::ToPng() const
{
    QByteArray png;
    const QImage image = pngImage();
    if (image.isNull() || !SaveImageToBytes(image, png, "PNG"))
        return {};
    return png;
}

int CPicture::CreateFromTrueColorBitmap(const QImage& bitmap)
{
    Free();
    if (bitmap.isNull())
        return 0;
    m_kind = Bitmap;
    m_bitmap = bitmap;
    return 1;
}

int CPicture::CreateFromEnhMetafile(const QByteArray& bits)
{
    Free();
    if (MetafileHeader(bits).kind() != MetafileHeader::Kind::Enhanced)
        return 0;
    m_kind = EnhMetafile;
    m_fileForm = bits;
    return 1;
}

int CPicture::Copy(const CPicture* source)
{
    if (!source || source == this || source->m_kind == None)
        return 0;
    m_kind = source->m_kind;
    // The pixels are shared until either picture changes them, which then copies them: a page
    // sized picture handed on costs nothing.
    m_bitmap = source->m_bitmap;
    m_fileForm = source->m_fileForm;
    return 1;
}

void CPicture::Free()
{
    m_kind = None;
    m_bitmap = QImage();
    m_fileForm.clear();
}

const void* CPicture::GetHandle() const
{
    switch (m_kind) {
    case None:
        return nullptr;
    case Bitmap:
        return m_bitmap.constBits();
    default:
        return m_fileForm.constData();
    }
}

void CPicture::GetHIMETRICSize(qint32& cx, qint32& cy) const
{
    cx = cy = 0;
    QSize extent;
    if (m_kind == Bitmap || m_kind == Icon) {
        const QSize dpi = dotsPerInch(nullptr);
        extent = QSize(mulDiv(m_bitmap.width(), HimetricPerInch, dpi.width()),
                       mulDiv(m_bitmap.height(), HimetricPerInch, dpi.height()));
    } else if (m_kind != None) {
        extent = MetafileHeader(m_fileForm).himetricExtent();
    }
    if (extent.isValid()) {
        cx = extent.width();
        cy = extent.height();
    }
}

QSize CPicture::GetImageSize(QPainter* painter) const
{
    qint32 cx = 0, cy = 0;
    GetHIMETRICSize(cx, cy);
    const QSize dpi = dotsPerInch(painter);
    return QSize(mulDiv(cx, dpi.width(), HimetricPerInch), mulDiv(cy, dpi.height(), HimetricPerInch));
}

int CPicture::Render(QPainter* painter, QRect rect) const
{
    if (!painter || m_kind == None)
        return 0;
    if (rect.isNull() && rect.topLeft().isNull())
        rect = QRect(QPoint(0, 0), GetImageSize(painter));
    if (m_kind == Metafile || m_kind == EnhMetafile)
        return MetafileRenderer(m_fileForm).render(*painter, rect);
    painter->drawImage(rect, m_bitmap);
    return 1;
}

int CPicture::ResizePicture(CPicture** picture, int maxCx, int maxCy, float tolerance)
{
    if (!picture || !*picture)
        return 0;
    const QSize size = (*picture)->GetImageSize();
    const qint64 area = qint64(size.width()) * size.height();
    const qint64 maxArea = qint64(maxCx) * maxCy;
    if (area <= maxArea || maxArea <= 0 || size.width() <= maxCx * tolerance + maxCx
        || size.height() <= maxCy * tolerance + maxCy)
        return 1;
    CEnBitmap copy(RGBValue(255, 255, 255));
    if (!(*picture)->IsBitmap() || !copy.CopyImage((*picture)->m_bitmap))
        return 1;

    // In double precision: the resize truncates its sides, and a single-precision factor such as
    // 320 / 1000 would give 319 pixels.
    const double scale = size.width() > size.height() ? double(maxCx) / size.width() : double(maxCy) / size.height();
    if (!copy.ResizeImage(scale))
        return 1;
    delete *picture;
    *picture = new CPicture;
    if (!(*picture)->CreateFromTrueColorBitmap(copy.Detach())) {
        delete *picture;
        *picture = nullptr;
        return 0;
    }
    return 1;
}

void CPicture::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        storeArchiveForm(ar);
    else
        loadArchiveForm(ar);
}

void CPicture::storeArchiveForm(CArchive& ar) const
{
    if (m_kind == Bitmap)
        SerializeAsBitmapFormat(ar, "PNG");
    else
        writeCounted(ar, m_fileForm);
}

void CPicture::SerializeAsBitmapFormat(CArchive& ar, const char* format) const
{
    // A bitmap that cannot be encoded is stored as no picture.
    QByteArray file;
    SaveImageToBytes(m_bitmap, file, format);
    writeCounted(ar, file);
}

void CPicture::loadArchiveForm(CArchive& ar)
{
    quint32 size = 0;
    ar >> size;
    if (size == 0)
        return;
    const QByteArray file = ar.ReadBytes(size);
    // Read apart and taken over only when it is a picture, so damaged bytes keep the one held.
    // Metafiles go to the picture loader; a placeable Windows metafile, which the raster
    // reader cannot read, is kept as one too rather than lost.
    CPicture read;
    if (MetafileHeader(file).kind() != MetafileHeader::Kind::None) {
        read.loadPictureFile(file);
    } else {
        QImage bitmap;
        if (LoadImageFromBytes(file, bitmap))
            read.CreateFromTrueColorBitmap(bitmap);
    }
    if (read.m_kind != None)
        takeOver(read);
}

void CPicture::takeOver(CPicture& read)
{
    m_kind = std::exchange(read.m_kind, None);
    m_bitmap = std::exchange(read.m_bitmap, QImage());
    m_fileForm = std::exchange(read.m_fileForm, QByteArray());
}

int CPicture::loadPictureFile(const QByteArray& bytes)
{
    Free();
    switch (MetafileHeader(bytes).kind()) {
    case MetafileHeader::Kind::Enhanced:
        return CreateFromEnhMetafile(bytes);
    case MetafileHeader::Kind::Placeable:
        m_kind = Metafile;
        m_fileForm = bytes;
        return 1;
    case MetafileHeader::Kind::None:
        break;
    }
    QImage image;
    if (!LoadImageFromBytes(bytes, image))
        return 0;
    CreateFromTrueColorBitmap(image);
    if (isIconFile(bytes)) {
        m_kind = Icon;
        m_fileForm = bytes;
    }
    return 1;
}

QImage CPicture::metafileImage() const
{
    QSize size = GetImageSize();
    if (size.isEmpty())
        return QImage();
    // A frame larger than any screen is drawn at the largest size the renderer makes.
    const int limit = MetafileRenderer::MaxImageSide;
    if (size.width() > limit || size.height() > limit)
        size = size.scaled(limit, limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    bool complete = false;
    const QImage drawn = MetafileRenderer(m_fileForm).toImage(size, &complete);
    return complete ? drawn : QImage();
}

QByteArray CPicture::ownFileForm() const
{
    QByteArray file;
    if (m_kind == Bitmap)
        SaveImageToBytes(m_bitmap, file, "BMP");
    else
        file = m_fileForm;
    return file;
}
