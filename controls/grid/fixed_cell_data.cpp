#include "controls/grid/fixed_cell_data.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace CustomUICtrls {

namespace {

constexpr float kFaceLightening = 0.15f;
constexpr float kEdgeLightening = 0.2f;
constexpr float kHotIconLightening = 0.5f;
// The shadowed edges of the frame: the face colour darkened by this fraction.
constexpr float kEdgeDarkening = 0.4f;

void drawFrame(QPainter& painter, const QRect& rect, quint32 face)
{
    const QRect frame = rect.adjusted(1, 1, -1, -1);
    if (frame.width() < 1 || frame.height() < 1)
        return;
    const int left = frame.x();
    const int top = frame.y();
    const int right = RectRight(frame) - 1;
    const int bottom = RectBottom(frame) - 1;
    painter.setPen(toQColor(LightenColor(face, kEdgeLightening)));
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    painter.setPen(toQColor(DarkenColor(face, kEdgeDarkening)));
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
}

} // namespace

fixed_cell_data::fixed_cell_data() : m_headerColor(CTableCtrl::m_colors.fixedBkColor)
{
    m_txtColor = CTableCtrl::m_colors.fixedTxtColor;
    EnableTxtEditing(0);
}

QRect fixed_cell_data::GetIconRect(const QRect& rect) const
{
    if (!HasIcon())
        return {};
    const int right = RectRight(rect);
    const int left = std::min(right - 2 * GetIconBorder() - GetIconWidth(), right);
    return RectLTRB(left, rect.y() + GetIconBorder(), right, RectBottom(rect));
}

QRect fixed_cell_data::GetImageRect(const QRect& rect) const
{
    if (m_imgIndx < 0)
        return {};
    const int bottom = RectBottom(rect);
    return RectLTRB(rect.x() + 1, std::min(rect.y() + GetIconBorder(), bottom),
                    rect.x() + 1 + GetIconBorder() + GetImgWidth(), bottom);
}

QRect fixed_cell_data::GetTxtRect(const QRect& rect) const
{
    const int left = rect.x() + GetInnerBorder() + GetImageRect(rect).width();
    int right = RectRight(rect) - 2 * GetIconBorder();
    if (HasIcon())
        right -= GetIconWidth();
    return RectLTRB(left, rect.y() + GetInnerBorder(), std::max(right, left), RectBottom(rect));
}

long fixed_cell_data::MeasureContentsHeight(const QFont* dcFont, const QRect& rect)
{
    if (!dcFont)
        return 0;
    const int border = GetInnerBorder();
    const int left = rect.x() + border;
    int right = RectRight(rect) - 2 * border;
    if (HasIcon())
        right -= GetIconWidth();
    if (m_imgIndx >= 0)
        right -= GetImgWidth();
    const QRect box = RectLTRB(left, 0, std::max(right, left), 0);
    const int height = MeasureTableText(QFontMetrics(EffectiveFont(*dcFont)), box, m_text, m_txtFormat | DT_NOCLIP).height();
    return std::max(height, GetIconWidth()) + 2 * border;
}

long fixed_cell_data::MeasureCellWidth(const QFont* dcFont, const QRect&)
{
    if (!dcFont)
        return 0;
    // The width whose text rectangle holds the text beside the sort mark and the icon: a
    // column as wide as the text alone drew its title under them.
    long width = WidestTextLine(EffectiveFont(*dcFont), m_text) + GetInnerBorder() + 2 * GetIconBorder();
    if (m_imgIndx >= 0)
        width += GetImageRect(QRect(0, 0, 1, 1)).width();
    if (HasIcon())
        width += GetIconWidth();
    return width;
}

unsigned fixed_cell_data::HitTest(const QPoint& point, const QRect& rect)
{
    if (GetImageRect(rect).contains(point))
        return hitImage;
    if (GetTxtRect(rect).contains(point))
        return hitText;
    if (m_iconShown && GetIconRect(rect).contains(point))
        return hitIcon;
    return hitNothing;
}

base_cell_table* fixed_cell_data::clone() const { return new fixed_cell_data(*this); }

void fixed_cell_data::SetDisplayConfig(const tableDisplayConfig& config)
{
    m_bkColor = config.headerProtoBkColor;
    m_headerColor = config.fixedBkColor;
    m_txtColor = config.fixedTxtColor;
}

void fixed_cell_data::StartDrawCell(QPainter& painter, const QRect& rect, int selected, const CImageList* images,
                                    const CTableCtrl* table)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    FillGradientRect(&painter, rect, m_bkColor, kFaceLightening, GRADIENT_FILL_RECT_H);
    const QRect iconRect = GetIconRect(rect);
    if (HasIcon()) {
        const bool hot = selected && table && iconRect.contains(table->GetLastMousePos());
        painter.fillRect(iconRect, toQColor(LightenColor(m_headerColor, hot ? kHotIconLightening : kEdgeLightening)));
    }
    const QRect imageRect = GetImageRect(rect);
    painter.fillRect(imageRect, toQColor(m_headerColor));
    drawFrame(painter, rect, m_headerColor);

    const int iconWidth = GetIconWidth();
    m_iconShown = HasIcon() && iconWidth < rect.width() - imageRect.width() && iconWidth < rect.height();
    if (m_iconShown) {
        const int border = GetIconBorder();
        m_hIcon.paint(&painter, QRect(iconRect.x() + border, iconRect.y() + border, iconWidth, iconWidth));
    }
    if (m_imgIndx >= 0 && images && m_imgIndx < images->GetImageCount()) {
        const int side = GetImgWidth();
        painter.drawImage(QRect(imageRect.x() + 1, imageRect.y(), side, side), images->Image(m_imgIndx));
    }
}

void fixed_cell_data::PrepareText(QPainter& painter) const
{
    if (m_hFont)
        painter.setFont(*m_hFont);
    painter.setPen(toQColor(m_txtColor));
}

void fixed_cell_data::EndDrawCell(QPainter& painter, const QRect& rect, int selected)
{
    if (selected)
        DrawSelection(painter, rect);
    painter.restore();
}

void fixed_cell_data::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList* images,
                           const CTableCtrl* table)
{
    if (!painter)
        return;
    StartDrawCell(*painter, rect, selected, images, table);
    if (!m_text.isEmpty()) {
        PrepareText(*painter);
        OnDrawText(*painter, rect);
    }
    EndDrawCell(*painter, rect, selected);
}

void fixed_cell_data::OnDrawText(QPainter& painter, const QRect& rect)
{
    DrawTableText(painter, GetTxtRect(rect), m_text, m_txtFormat);
}

int fixed_cell_data::IsColAscendingOrder() const { return m_imgIndx == 0 ? 1 : 0; }

int fixed_cell_data::GetIconBorder() const { return 1; }

void fixed_cell_data::SwapSortImg()
{
    if (m_imgIndx >= 0)
        m_imgIndx = m_imgIndx == 0 ? 1 : 0;
}

} // namespace CustomUICtrls
