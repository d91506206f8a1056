#include "controls/grid/cell_image_base.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/TableTextCrc8.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>
#include <limits>

namespace CustomUICtrls {

namespace {

constexpr int ImageShadowDepth = 3;
// Pictures and balloon boxes are drawn only where at least this much room is left.
constexpr int MinPictureBox = 8;
constexpr float BalloonTextLightening = 0.15f;
constexpr quint8 GreyedAlpha = 180;

// A shadow along the right and bottom edges, darkest next to the box and fading outwards.
void drawPictureCellShadow(QPainter& painter, const QRect& box, int depth)
{
    for (int i = 0; i < depth; ++i) {
        const QColor shade(0, 0, 0, 128 * (depth - i) / depth);
        painter.fillRect(QRect(RectRight(box) + i, box.y() + depth, 1, box.height() - depth + i), shade);
        painter.fillRect(QRect(box.x() + depth, RectBottom(box) + i, box.width() - depth + i + 1, 1), shade);
    }
}

} // namespace

cell_image_base::cell_image_base(quint8 flags) : m_imgFlags(flags)
{
    m_imgBkColor = CTableCtrl::m_colors.cellBkColor;
}

cell_image_base::cell_image_base(const cell_image_base& other)
    : cell_data(other), m_imgFlags(quint8(other.m_imgFlags & CopiedFlags))
{
}

cell_image_base& cell_image_base::operator=(const cell_image_base& other)
{
    if (this == &other)
        return *this;
    cell_data::operator=(other);
    m_imgFlags = quint8((m_imgFlags & ~CopiedFlags) | (other.m_imgFlags & CopiedFlags));
    return *this;
}

int cell_image_base::BalloonInset() { return CTableCtrl::m_colors.imageMargin / 3; }

QRect cell_image_base::GetImageRect(const QRect& rect) const
{
    if (!HasBitmap())
        return {};
    const int border = GetIconBorder();
    const int left = rect.x();
    QRect box;
    if (!IsFitted()) {
        int right = std::max(left + 2 * border + GetImgWidth(), left);
        if (IsBalloon())
            right -= border;
        const int bottom = RectBottom(rect);
        box = RectLTRB(left, std::min(rect.y() + border, bottom), right, bottom);
    } else {
        // Beside a text the picture never takes more than half the cell.
        int divisor = 1;
        if (!m_text.isEmpty()) {
            const int unit = m_fixedHeight > 0 ? m_fixedHeight : GetImgWidth();
            divisor = unit > 0 ? std::max(rect.width() / unit, 2) : 2;
        }
        const int width = std::max(rect.width() / divisor - 2 * border - GetIconWidth(), 0);
        box = QRect(left, rect.y(), width, rect.height());
    }
    if (IsBalloon()) {
        const int inset = BalloonInset();
        box.adjust(inset, inset, -inset, -inset);
    }
    return box;
}

QRect cell_image_base::GetTxtRect(const QRect& rect) const
{
    int left = rect.x() + GetInnerBorder();
    int top = rect.y();
    if (HasBitmap()) {
        left += std::max(GetImageRect(rect).width(), 0);
        top += GetInnerBorder();
    }
    int right = RectRight(rect) - 2 * GetIconBorder();
    if (HasIcon())
        right -= GetIconWidth();
    QRect box = RectLTRB(left, top, std::max(right, left), RectBottom(rect));
    if (IsBalloon()) {
        const int inset = BalloonInset();
        box.adjust(inset, inset, -inset, -inset);
    }
    return box;
}

long cell_image_base::MeasureTxtHeight(const QFont* dcFont, const QRect& rect)
{
    if (!dcFont)
        return 0;
    const int margin = IsBalloon() ? BalloonInset() + 4 : 0;
    const QRect area = rect.adjusted(margin, margin, -margin, -margin);
    const quint8 crc = TableTextCrc8(m_text);
    if (m_measuredHeight == 0 || crc != m_txtCrc || area.width() != m_measuredWidth) {
        int left = area.x();
        if (HasBitmap())
            left += GetInnerBorder() + std::max(GetImageRect(area).width(), 0);
        int right = RectRight(area);
        if (HasIcon())
            right -= 2 * GetIconBorder() + GetIconWidth();
        if (IsBalloon())
            right -= 4;
        const QRect box = RectLTRB(left, 0, std::max(right, left), 0);
        int height = MeasureTableText(QFontMetrics(EffectiveFont(*dcFont)), box, m_text, m_txtFormat | DT_NOCLIP).height();
        if (IsBalloon())
            height += 4;
        m_measuredHeight = 2 * GetInnerBorder() + height;
        m_measuredWidth = area.width();
        m_txtCrc = crc;
    }
    return m_measuredHeight + 2 * margin;
}

long cell_image_base::MeasureContentsHeight(const QFont* dcFont, const QRect& rect)
{
    if (m_fixedHeight > 0)
        return m_fixedHeight;
    if (!dcFont)
        return 0;
    const long height = MeasureTxtHeight(dcFont, rect);
    const int picture = PictureHeight();
    if (!IsFitted() && height < picture)
        return picture + (IsBalloon() ? 2 * (GetInnerBorder() + 2 * BalloonInset()) : 0);
    return height;
}

long cell_image_base::MeasureCellWidth(const QFont* dcFont, const QRect&)
{
    if (!dcFont)
        return 0;
    const int widest = WidestTextLine(EffectiveFont(*dcFont), m_text);
    if (!IsFitted())
        return widest + 2 * GetInnerBorder() + GetImgWidth() + GetIconWidth() + (IsBalloon() ? 4 * BalloonInset() : 0);
    const int systemIcon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    return widest + GetIconWidth() + 2 * (systemIcon + 2 * GetInnerBorder());
}

void cell_image_base::SetImgBkMode(int mode)
{
    m_imgFlags = mode == 1 ? quint8(m_imgFlags | imgNoBackground) : quint8(m_imgFlags & ~imgNoBackground);
}

void cell_image_base::EnableDisabledBitmapDraw(int greyed)
{
    m_imgFlags = greyed ? quint8(m_imgFlags | imgGreyed) : quint8(m_imgFlags & ~imgGreyed);
}

void cell_image_base::SetFixedHeight(unsigned height)
{
    m_fixedHeight = height == 0 || height > unsigned(std::numeric_limits<int>::max()) ? -1 : int(height);
}

int cell_image_base::SetBallonStyle(int balloon)
{
    const int previous = IsBalloon() ? 1 : 0;
    m_imgFlags = balloon ? quint8(m_imgFlags | imgBalloon) : quint8(m_imgFlags & ~imgBalloon);
    return previous;
}

QRect cell_image_base::DrawBalloonFrame(QPainter& painter, const QRect& rect) const
{
    const int inset = BalloonInset();
    QRect working = rect.adjusted(inset, inset, -inset, -inset);
    const QRect shadowBox = working.adjusted(0, 0, -1, 0);
    if (shadowBox.width() >= MinPictureBox && shadowBox.height() >= MinPictureBox) {
        drawPictureCellShadow(painter, shadowBox, ImageShadowDepth);
        painter.setPen(toQColor(CTableCtrl::m_colors.balloonBorderColor));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(working.x(), working.y(), working.width() - 1, working.height() - 1),
                                inset / 2.0, inset / 2.0);
    }
    working.adjust(inset, inset, -inset, -inset);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(RectLTRB(working.x() + 1, working.y() + 1, RectRight(working), RectBottom(working))), 1, 1);
    painter.setClipPath(clip, Qt::IntersectClip);
    return working;
}

void cell_image_base::DrawPictureStep(QPainter& painter, const QRect& working, const CTableCtrl* table)
{
    if (working.width() < MinPictureBox || working.height() < MinPictureBox)
        return;
    const QImage picture = PictureFor(table);
    if (picture.isNull())
        return;
    const QRect imageRect = GetImageRect(working);
    if (!(m_imgFlags & imgNoBackground))
        painter.fillRect(imageRect, toQColor(m_imgBkColor));
    const QRect drawn = DrawPicture(painter, imageRect, picture);
    if ((m_imgFlags & imgGreyed) && !drawn.isEmpty())
        AlphaFillRect(&painter, drawn.x(), drawn.y(), RectRight(drawn), RectBottom(drawn), RGBValue(255, 255, 255),
                      GreyedAlpha);
}

void cell_image_base::DrawRoundedPicture(QPainter& painter, const QRect& target, const QImage& picture)
{
    if (target.isEmpty())
        return;
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(target), 4, 4);
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

void cell_image_base::OnDrawText(QPainter* painter, const QRect& rect)
{
    if (!painter || m_text.isEmpty())
        return;
    const QRect box = GetTxtRect(rect);
    if (IsBalloon())
        painter->fillRect(box, toQColor(LightenColor(m_bkColor, BalloonTextLightening)));
    painter->setPen(toQColor(m_txtColor));
    DrawTableText(*painter, box, m_text, m_txtFormat);
}

void cell_image_base::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList*,
                           const CTableCtrl* table)
{
    if (!painter)
        return;
    BeginDraw(*painter, rect);
    painter->save();
    const QRect working = IsBalloon() ? DrawBalloonFrame(*painter, rect) : rect;
    OnDrawRightIcon(*painter, working);
    DrawPictureStep(*painter, working, table);
    OnDrawText(painter, working);
    painter->restore();
    if (selected)
        DrawSelection(*painter, rect);
    painter->restore();
    ReFitEditingWindow(working, table);
}

} // namespace CustomUICtrls
