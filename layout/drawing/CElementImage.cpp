#include "layout/drawing/CElementImage.h"

#include "media/UrlDownload.h"
#include "platform/CArchive.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"
#include "serialization/CEnBitmap.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"
#include "serialization/PathUtils.h"

#include <QCache>
#include <QColor>
#include <QMutex>

#include <algorithm>
#include <cstring>

namespace LayoutMatrixSpace {

const QSize CElementImage::m_elIconSize(32, 32);

namespace {

int sign(int value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

QImage maskedOut(const QImage& bitmap, quint32 transparentColor)
{
    QImage copy = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(GetRValue(transparentColor), GetGValue(transparentColor),
                                  GetBValue(transparentColor));
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            if ((line[x] | 0xFF000000u) == transparent)
                line[x] = 0;
        }
    }
    return copy;
}

// The application's generic pictures are shared by every element of their type: one
// see-through copy of each serves them all instead of one per element.
QImage sharedTransparentCopy(const QImage& generic)
{
    constexpr qsizetype CacheKilobytes = 64 * 1024;
    static QMutex mutex;
    static QCache<qint64, QImage> copies(CacheKilobytes);
    if (generic.isNull())
        return QImage();
    const QMutexLocker lock(&mutex);
    if (const QImage* found = copies.object(generic.cacheKey()))
        return *found;
    QImage copy = CElementImage::CreateTransparentCopy(generic, CElementImage::TransparentColor);
    copies.insert(generic.cacheKey(), new QImage(copy), std::max<qsizetype>(1, copy.sizeInBytes() / 1024));
    return copy;
}

} // namespace

void CElementImage::Destroy()
{
    m_icon = QImage();
    m_image = QImage();
    m_grayImage = QImage();
    m_transparentImage = QImage();
    m_transparentGrayImage = QImage();
    m_ownPicture = 0;
}

int CElementImage::SetGenericBitmap(const QImage& color, const QImage& gray)
{
    if (color.isNull())
        return 0;
    Destroy();
    // Shared with the application: QImage shares the pixels without copying them.
    m_image = color;
    m_icon = CreateIconFromBitmap(m_image, m_elIconSize.width(), m_elIconSize.height(), TransparentColor);
    m_grayImage = gray;
    makeTransparentCopies();
    return 1;
}

int CElementImage::SetImage(const QImage& bitmap)
{
    if (bitmap.isNull())
        return 0;
    Destroy();
    CEnBitmap copy(TransparentColor);
    // A picture that could not be copied is no picture: report the failure.
    if (!copy.CopyImage(bitmap))
        return 0;
    return takeOwnPicture(copy.Detach());
}

int CElementImage::SetImage(const CPicture* picture)
{
    return picture && picture->IsBitmap() ? SetImage(picture->GetBitmap()) : 0;
}

int CElementImage::SetImage(const CElementImage* source)
{
    if (!source)
        return 0;
    DeepCopy(*source);
    return 1;
}

int CElementImage::LoadPicture(const QString& path)
{
    Destroy();
    if (path.isEmpty())
        return 0;
    QImage picture;
    if (IsURL(path)) {
        const CWaitCursor wait;
        if (!LoadImageFromURL(path, &picture))
            return 0;
    } else if (!LoadImageFile(path, picture)) {
        return 0;
    }
    takeOwnPicture(picture);
    return 1;
}

int CElementImage::LoadImageFromURL(const QString& url, QImage* image)
{
    if (url.isEmpty() || !image)
        return 0;
    *image = QImage();
    // One byte over the limit, so that a picture of exactly the limit still comes in.
    UrlDownload download(UrlPictureLimit + 1);
    QByteArray bytes;
    if (download.Fetch(url, bytes) != UrlDownload::Result::Complete)
        return 0;
    // Whatever the server says the content is, only a picture is taken from it.
    return LoadImageFromBytes(bytes, *image) ? 1 : 0;
}

void CElementImage::Serialize(CArchive& ar, unsigned version)
{
    if (ar.IsStoring())
        storePicture(ar, version);
    else
        loadPicture(ar, version);
}

void CElementImage::storePicture(CArchive& ar, unsigned version) const
{
    if (version)
        ar << quint32(version);
    QByteArray png;
    const bool hasPicture = m_ownPicture && !m_image.isNull() && SaveImageToBytes(m_image, png, "PNG");
    ar << quint32(hasPicture ? 1 : 0);
    if (!hasPicture)
        return;
    ar << quint32(png.size());
    ar.Write(png.constData(), png.size());
}

void CElementImage::loadPicture(CArchive& ar, unsigned version)
{
    Destroy();
    quint32 word = 0;
    if (version)
        ar >> word; // the picture's own version, which no form has changed yet
    ar >> word;
    if (!word)
        return;
    quint32 size = 0;
    ar >> size;
    const QByteArray png = ar.ReadBytes(size);
    // Bytes that are no picture leave the element without one; the record itself is whole.
    QImage picture;
    if (LoadImageFromBytes(png, picture))
        takeOwnPicture(picture);
}

int CElementImage::ResizePicture(const QSize& maximum)
{
    if (IsBitmapGeneric() || m_image.isNull())
        return 0;
    const int width = m_image.width();
    const int height = m_image.height();
    if (width <= maximum.width() && height <= maximum.height())
        return 0;
    const float scale = float(width > height ? maximum.width() : maximum.height()) / float(std::max(width, height));
    const QImage scaled = m_image.scaled(qRound(float(width) * scale), qRound(float(height) * scale),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A failed scaling keeps the picture as it was.
    if (scaled.isNull())
        return 0;
    m_image = scaled;
    const int made = CreateGrayScaleImgVersion();
    makeTransparentCopies();
    return made;
}

bool CElementImage::operator==(const CElementImage& other) const
{
    return CompareBitmaps(m_image, other.m_image) == 0;
}

QImage CElementImage::CreateIconFromBitmap(const QImage& bitmap, int width, int height, quint32 transparentColor)
{
    if (bitmap.isNull() || width < 16 || height < 16)
        return QImage();
    const QImage sized = bitmap.size() == QSize(width, height)
        ? bitmap
        : bitmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return maskedOut(sized, transparentColor);
}

QImage CElementImage::CreateTransparentCopy(const QImage& bitmap, quint32 transparentColor)
{
    // The form the painter blends fastest.
    return bitmap.isNull() ? QImage()
                           : maskedOut(bitmap, transparentColor).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int CElementImage::CompareBitmaps(const QImage& a, const QImage& b)
{
    if (a.cacheKey() == b.cacheKey())
        return 0;
    if (a.isNull())
        return -1;
    if (b.isNull())
        return 1;
    for (const auto& [left, right] : {std::pair(a.width(), b.width()), std::pair(a.height(), b.height()),
                                      std::pair(a.depth(), b.depth()), std::pair(int(a.format()), int(b.format()))}) {
        if (left != right)
            return left < right ? -1 : 1;
    }
    const size_t lineBytes = (size_t(a.width()) * size_t(a.depth()) + 7) / 8;
    for (int y = 0; y < a.height(); ++y) {
        if (const int difference = std::memcmp(a.constScanLine(y), b.constScanLine(y), lineBytes))
            return sign(difference);
    }
    return 0;
}

void CElementImage::DeepCopy(const CElementImage& source)
{
    if (&source == this)
        return;
    Destroy();
    if (source.m_ownPicture) {
        SetImage(source.m_image);
    } else if (!source.m_image.isNull()) {
        m_image = source.m_image;
        m_grayImage = source.m_grayImage;
        m_icon = CreateIconFromBitmap(m_image, m_elIconSize.width(), m_elIconSize.height(), TransparentColor);
        m_transparentImage = source.m_transparentImage;
        m_transparentGrayImage = source.m_transparentGrayImage;
    }
}

int CElementImage::CreateGrayScaleImgVersion()
{
    if (m_image.isNull())
        return 1;
    m_grayImage = QImage();
    QImage gray = m_image.convertToFormat(QImage::Format_ARGB32);
    if (gray.isNull())
        return 0;
    for (int y = 0; y < gray.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(gray.scanLine(y));
        for (int x = 0; x < gray.width(); ++x) {
            const QRgb pixel = line[x];
            const int level = (3 * qRed(pixel) + 6 * qGreen(pixel) + qBlue(pixel)) / 10;
            line[x] = qRgba(level, level, level, qAlpha(pixel));
        }
    }
    m_grayImage = gray;
    makeTransparentCopies();
    return 1;
}

int CElementImage::takeOwnPicture(const QImage& bitmap)
{
    m_image = bitmap;
    m_ownPicture = 1;
    m_icon = CreateIconFromBitmap(m_image, m_elIconSize.width(), m_elIconSize.height(), TransparentColor);
    const int made = CreateGrayScaleImgVersion();
    makeTransparentCopies();
    return made;
}

void CElementImage::makeTransparentCopies()
{
    if (m_ownPicture) {
        m_transparentImage = CreateTransparentCopy(m_image, TransparentColor);
        m_transparentGrayImage = CreateTransparentCopy(m_grayImage, TransparentColor);
    } else {
        m_transparentImage = sharedTransparentCopy(m_image);
        m_transparentGrayImage = sharedTransparentCopy(m_grayImage);
    }
}

} // namespace LayoutMatrixSpace
