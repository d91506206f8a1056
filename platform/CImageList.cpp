#include "platform/CImageList.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

void CImageList::Create(const QSize& cellSize)
{
    m_images.clear();
    m_cellSize = cellSize;
    m_created = true;
}

void CImageList::DeleteImageList()
{
    m_images.clear();
    m_created = false;
}

QImage CImageList::cellOf(const QImage& picture) const
{
    QImage cell = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (cell.size() != m_cellSize)
        cell = cell.scaled(m_cellSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cell;
}

int CImageList::Add(const QImage& picture)
{
    if (!m_created || picture.isNull())
        return -1;
    m_images.push_back({cellOf(picture), {}, 0});
    return int(m_images.size()) - 1;
}

int CImageList::Add(const QImage& picture, QRgb maskColour)
{
    return Add(ApplyMask(picture, maskColour));
}

int CImageList::AddDeferred(std::function<QImage()> make, QRgb maskColour)
{
    if (!m_created || !make)
        return -1;
    m_images.push_back({QImage(), std::move(make), maskColour});
    return int(m_images.size()) - 1;
}

QImage CImageList::Image(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return QImage();
    Entry& entry = m_images[size_t(index)];
    if (entry.make) {
        const QImage picture = std::exchange(entry.make, {})();
        if (!picture.isNull())
            entry.cell = cellOf(ApplyMask(picture, entry.maskColour));
    }
    return entry.cell;
}

QIcon CImageList::Icon(int index) const
{
    const QImage picture = Image(index);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QImage CImageList::BlendedImage(int index, const QColor& colour, int percent) const
{
    QImage blended = Image(index);
    if (blended.isNull() || percent <= 0)
        return blended;
    QPainter painter(&blended);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setOpacity(std::min(percent, 100) / 100.0);
    painter.fillRect(blended.rect(), colour);
    return blended;
}

QImage CImageList::ApplyMask(const QImage& picture, QRgb maskColour)
{
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb opaqueMask = maskColour | 0xFF000000u;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if (line[x] == opaqueMask)
                line[x] = 0;
    }
    return masked;
}
