#include "controls/grid/cell_progress_bar.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace CustomUICtrls {

namespace {

constexpr float BarLightening = 0.5f;
// Above this percentage the filled bar lies under the text, which keeps its own colour.
constexpr long InvertTextUpTo = 60;

int progressScrollBarHeight() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

quint32 progressInvertedColor(quint32 color)
{
    return RGBValue(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

} // namespace

cell_progress_bar::cell_progress_bar()
{
    m_txtColor = CTableCtrl::m_colors.progressTxtColor;
}

cell_progress_bar::cell_progress_bar(int boundA, int boundB, int step, cellBarStyle style)
    : m_pos(std::min(boundA, boundB)), m_step(step), m_barStyle(style), m_lower(std::min(boundA, boundB)),
      m_upper(std::max(boundA, boundB))
{
    m_txtColor = CTableCtrl::m_colors.progressTxtColor;
}

int cell_progress_bar::SetPos(int value)
{
    if (value < m_lower || value > m_upper)
        return 0;
    m_pos = value;
    return 1;
}

int cell_progress_bar::StepIt()
{
    if (m_pos >= m_upper)
        return 0;
    ++m_pos;
    return 1;
}

long cell_progress_bar::GetPercentageCompleted() const
{
    // Measured from the lower bound, so bounds that do not start at 0 still run 0 to 100.
    const qint64 span = qint64(m_upper) - m_lower;
    if (span <= 0)
        return 0;
    return long((qint64(m_pos) - m_lower) * 100 / span);
}

long cell_progress_bar::MeasureContentsHeight(const QFont* dcFont, const QRect&)
{
    return dcFont ? progressScrollBarHeight() + 4 : 0;
}

void cell_progress_bar::FitCellRectToPBarStyle(QRect& rect) const
{
    const int band = progressScrollBarHeight() + 4;
    if (m_barStyle == barThin && rect.height() > band) {
        const int shrink = (rect.height() - band) / 2;
        rect.adjust(0, shrink, 0, -shrink);
    }
    rect.adjust(2, 2, -2, -2);
}

void cell_progress_bar::Draw(QPainter* painter, long, long, const QRect& rect, int, const CImageList*, const CTableCtrl*)
{
    if (!painter)
        return;
    const tableDisplayConfig& colors = CTableCtrl::m_colors;
    const long percent = GetPercentageCompleted();
    painter->save();
    painter->fillRect(rect, toQColor(m_bkColor));
    QRect bar = rect;
    FitCellRectToPBarStyle(bar);
    // The frame takes the painter's pen and brush, as the table left them.
    painter->drawRect(bar.adjusted(0, 0, -1, -1));
    bar.adjust(2, 2, -2, -2);
    const int filled = std::clamp(int(std::lround(double(percent) * bar.width() / 100.0)), 0, std::max(bar.width(), 0));
    FillGradientRect(painter, QRect(bar.x(), bar.y(), filled, bar.height()), colors.progressBarColor, BarLightening,
                     GRADIENT_FILL_RECT_H);
    painter->fillRect(RectLTRB(bar.x() + filled, bar.y(), RectRight(bar), RectBottom(bar)), toQColor(colors.progressBkColor));
    m_text = QStringLiteral("%1 %").arg(percent);
    painter->setClipRect(bar, Qt::IntersectClip);
    painter->setPen(toQColor(percent <= InvertTextUpTo ? progressInvertedColor(m_txtColor) : m_txtColor));
    DrawTableText(*painter, bar, m_text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    painter->restore();
}

} // namespace CustomUICtrls
