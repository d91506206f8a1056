#include "controls/CStaticPicture.h"

#include "controls/SystemColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>

#include <limits>

namespace CustomUICtrls {

namespace {

// A rectangle given by its edges, right and bottom outside it, as the placing rules count.
struct Edges
{
    int left, top, right, bottom;
};

Edges edgesOf(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect rectOf(const Edges& e)
{
    return QRect(e.left, e.top, e.right - e.left, e.bottom - e.top);
}

// Natural size in the 3 x 3 grid of alignments 1 to 9.
void placeInGrid(Edges& r, QSize s, int alignment)
{
    const int row = (alignment - 1) / 3;
    const int column = (alignment - 1) % 3;
    if (row == 0) {
        r.bottom = r.top + s.height();
    } else if (row == 1) {
        r.top = (r.top + r.bottom - s.height()) / 2;
        r.bottom = r.top + s.height();
    } else {
        r.top = r.bottom - s.height();
    }
    if (column == 0) {
        r.right = r.left + s.width();
    } else if (column == 1) {
        r.left = (r.left + r.right - s.width()) / 2;
        r.right = r.left + s.width();
    } else {
        r.left = r.right - s.width();
    }
}

// As large as fits, keeping the aspect ratio, centred. 64-bit products: pictures and
// controls of a few ten thousand pixels would overflow int.
void placeFitting(Edges& r, QSize s)
{
    const qint64 width = r.right - r.left;
    const qint64 height = r.bottom - r.top;
    if (width * s.height() <= height * s.width()) {
        const int newHeight = int(width * s.height() / s.width());
        r.top = (r.top + r.bottom - newHeight) / 2;
        r.bottom = r.top + newHeight;
    } else {
        const int newWidth = int(height * s.width() / s.height());
        r.left = (r.left + r.right - newWidth) / 2;
        r.right = r.left + newWidth;
    }
}

} // namespace

CStaticPicture::CStaticPicture(QWidget* parent) : QWidget(parent), m_bkColor(ColorMenu)
{
}

CStaticPicture::~CStaticPicture() = default;

int CStaticPicture::SetPicture(const CPicture* picture)
{
    if (!picture || !picture->GetHandle()) {
        RemovePicture();
        return 0;
    }
    if (!picture->IsBitmap() && !picture->IsMetafile() && !picture->IsEnhMetafile())
        return 0;
    if (picture != &m_picture) {
        m_picture.Free();
        m_picture.Copy(picture);
    }
    setPictureStyle(picture->IsBitmap() ? SS_BITMAP | SS_CENTERIMAGE : SS_ENHMETAFILE);
    repaintWhenVisible();
    return 1;
}

int CStaticPicture::SetImage(const QImage* image)
{
    if (!image || image->isNull()) {
        RemovePicture();
        return 0;
    }
    m_image = image;
    setPictureStyle(SS_BITMAP | SS_CENTERIMAGE);
    update();
    return 1;
}

void CStaticPicture::RemovePicture()
{
    m_picture.Free();
    m_image = nullptr;
    setPictureStyle(0);
    repaintWhenVisible();
}

int CStaticPicture::IsEmpty() const
{
    return !m_picture.GetHandle() && !m_image;
}

void CStaticPicture::SetAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void CStaticPicture::SetPictureBkColor(int colorIndex)
{
    m_bkColor = colorIndex;
    update();
}

void CStaticPicture::SetEmptyImageStr(const QString& text)
{
    m_emptyText = text;
}

bool CStaticPicture::VectorToImage(const unsigned char* bytes, std::size_t size, QImage& image)
{
    if (!bytes || size == 0 || size > std::size_t(std::numeric_limits<int>::max()))
        return false;
    QImage decoded;
    if (!decoded.loadFromData(bytes, int(size)))
        return false;
    image = std::move(decoded);
    return true;
}

void CStaticPicture::FitKeepingAspectRatio(QRect& rect, QSize s, int alignment)
{
    const QRect client = rect;
    Edges r = edgesOf(rect);
    if (alignment == NaturalTopLeft) {
        r.right = s.width();
        r.bottom = s.height();
    } else if (alignment >= TopLeft && alignment <= BottomRight) {
        placeInGrid(r, s, alignment);
    } else if (alignment == FitKeepingAspect) {
        placeFitting(r, s);
        rect = rectOf(r);
        return;
    } else {
        return;
    }
    rect = rectOf(r).intersected(client);
}

void CStaticPicture::DrawFilledBackground(const QRect& r, QPainter& painter) const
{
    // The starting colour at the bottom, rising to the frame colour at the top.
    QLinearGradient gradient(r.bottomLeft(), r.topLeft());
    gradient.setColorAt(0, SystemColor(ColorAppWorkspace, palette()));
    gradient.setColorAt(1, SystemColor(ColorWindowFrame, palette()));
    painter.fillRect(r, gradient);
    if (m_emptyText.isEmpty())
        return;
    painter.setPen(SystemColor(ColorWindowText, palette()));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_emptyText);
}

template <typename Draw>
void CStaticPicture::paintPlaced(QPainter& painter, QSize size, Draw draw) const
{
    const QRect client = rect();
    painter.fillRect(client, SystemColor(m_bkColor, palette()));
    if (size.width() < 1 || size.height() < 1)
        return;
    QRect placed = client;
    FitKeepingAspectRatio(placed, size, m_alignment);
    if (!placed.isEmpty())
        draw(placed);
}

void CStaticPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_picture.GetHandle()) {
        paintPlaced(painter, m_picture.GetImageSize(&painter), [&](const QRect& placed) {
            if (!m_picture.IsBitmap())
                painter.fillRect(rect(), Qt::white);
            m_picture.Render(&painter, placed);
        });
    } else if (m_image && !m_image->isNull()) {
        paintPlaced(painter, m_image->size(), [&](const QRect& placed) { painter.drawImage(placed, *m_image); });
    } else {
        DrawFilledBackground(rect(), painter);
    }
}

void CStaticPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void CStaticPicture::setPictureStyle(unsigned style)
{
    m_style = (m_style & ~PictureStyleMask) | style;
}

void CStaticPicture::repaintWhenVisible()
{
    if (isVisible())
        update();
}

} // namespace CustomUICtrls
