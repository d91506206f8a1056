#include "controls/grid/cell_cimg.h"

#include "controls/grid/TableDrawing.h"
#include "serialization/ImageUtils.h"

#include <QDebug>
#include <QPainter>
#include <memory>

namespace CustomUICtrls {

namespace {

QImage* loadResourcePicture(const QString& module, unsigned resourceId)
{
    auto picture = std::make_unique<QImage>(
        QStringLiteral(":/%1/%2").arg(module.isEmpty() ? QStringLiteral("BITMAP") : module).arg(resourceId));
    return picture->isNull() ? nullptr : picture.release();
}

quint8 pictureFlags(int fit, int balloon)
{
    return quint8((fit ? cell_image_base::imgFit : 0) | (balloon ? cell_image_base::imgBalloon : 0));
}

} // namespace

cell_cimg::cell_cimg() : cell_image_base(imgFit | imgBalloon) {}

cell_cimg::cell_cimg(const QString& text, QImage* bitmap, int fit, int owner, int balloon)
    : cell_image_base(pictureFlags(fit, balloon))
{
    SetText(text);
    SetBitmap(bitmap, owner);
}

cell_cimg::cell_cimg(QImage* bitmap, int fit, int owner, int balloon) : cell_cimg(QString(), bitmap, fit, owner, balloon)
{
    EnableTxtEditing(0);
}

cell_cimg::cell_cimg(const QString& text, const QString& module, unsigned resourceId, int fit, int, int balloon)
    : cell_image_base(pictureFlags(fit, balloon))
{
    SetText(text);
    if (QImage* loaded = loadResourcePicture(module, resourceId))
        SetBitmap(loaded, 1);
}

cell_cimg::cell_cimg(const QString& module, unsigned resourceId, int fit, int owner)
    : cell_cimg(QString(), module, resourceId, fit, owner, 0)
{
    EnableTxtEditing(0);
}

cell_cimg::cell_cimg(const cell_cimg& other) : cell_image_base(other)
{
    TakeCopiedPicture(other);
}

cell_cimg& cell_cimg::operator=(const cell_cimg& other)
{
    if (this == &other)
        return *this;
    cell_image_base::operator=(other);
    TakeCopiedPicture(other);
    return *this;
}

cell_cimg::~cell_cimg()
{
    if (m_imgFlags & imgOwner)
        delete m_bitmap;
}

void cell_cimg::TakeCopiedPicture(const cell_cimg& other)
{
    if (!other.m_bitmap) {
        SetBitmap(nullptr, 0);
        return;
    }
    if (!(other.m_imgFlags & imgOwner)) {
        SetBitmap(other.m_bitmap, 0);
        return;
    }
    auto duplicate = std::make_unique<QImage>(other.m_bitmap->copy());
    if (duplicate->isNull())
        return;
    SetBitmap(duplicate.release(), 1);
}

void cell_cimg::ClearPicture()
{
    m_bitmap = nullptr;
    DestroyImageDC();
    m_imgFlags = quint8(m_imgFlags & ~imgOwner);
}

int cell_cimg::SetBitmap(QImage* bitmap, int owner)
{
    if (!bitmap) {
        // Dropping the only reference to an owned picture would leak it.
        InitBitmap(nullptr);
        ClearPicture();
        return 0;
    }
    if (!InitBitmap(bitmap)) {
        qDebug().noquote() << "\ncell_cimg::SetBitmap: ERROR: The bitmap is selected by another dc. Could not set bitmap.";
        ClearPicture();
        return 0;
    }
    m_bitmap = bitmap;
    m_imgFlags = owner ? quint8(m_imgFlags | imgOwner) : quint8(m_imgFlags & ~imgOwner);
    return 1;
}

int cell_cimg::InitBitmap(QImage* bitmap)
{
    // Setting the held picture again must not delete it under the caller.
    if ((m_imgFlags & imgOwner) && m_bitmap != bitmap)
        delete m_bitmap;
    m_bitmap = nullptr;
    m_imgFlags = quint8(m_imgFlags & ~imgOwner);
    DestroyImageDC();
    if (!bitmap || bitmap->isNull())
        return 0;
    m_bmpWidth = bitmap->width();
    m_bmpHeight = bitmap->height();
    return 1;
}

int cell_cimg::DestroyImageDC()
{
    m_bmpWidth = 0;
    m_bmpHeight = 0;
    return 1;
}

QImage* cell_cimg::RemoveBitmap()
{
    QImage* const bitmap = m_bitmap;
    ClearPicture();
    return bitmap;
}

int cell_cimg::SetFitBitmapToCell(int fit)
{
    const int previous = IsFitted() ? 1 : 0;
    m_imgFlags = fit ? quint8(m_imgFlags | imgFit) : quint8(m_imgFlags & ~imgFit);
    return previous;
}

int cell_cimg::OnCopyCellToClipBoard()
{
    if (!m_bitmap)
        return 0;
    return SetClipboardBitmap(*m_bitmap, nullptr) ? 1 : 0;
}

QRect cell_cimg::DrawPicture(QPainter& painter, const QRect& imageRect, const QImage& picture)
{
    if (!IsFitted()) {
        // At its own size the picture is cropped to its box, never scaled.
        const QRect drawn = QRect(imageRect.topLeft(), picture.size()) & imageRect;
        painter.save();
        painter.setClipRect(imageRect, Qt::IntersectClip);
        painter.drawImage(imageRect.topLeft(), picture);
        painter.restore();
        return drawn;
    }
    QRect target;
    FitRectKeepAspect(target, imageRect, m_bmpWidth, m_bmpHeight);
    DrawRoundedPicture(painter, target, picture);
    return target;
}

} // namespace CustomUICtrls
