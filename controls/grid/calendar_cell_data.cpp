#include "controls/grid/calendar_cell_data.h"

#include "controls/grid/CInPlaceCalendar.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "controls/grid/InPlaceTextEditor.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"
#include "platform/IClock.h"
#include "serialization/WinUtils.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace CustomUICtrls {

calendar_cell_data::calendar_cell_data()
    : m_time(IClock::Current().Now().toSecsSinceEpoch()),
      m_format(CTableCtrlsInplace::CInPlaceCalendar::m_defaultFormatString)
{
    m_txtFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    EnableTxtEditing(0);
}

calendar_cell_data::calendar_cell_data(quint32 style, qint64 time, const char* format)
    : m_time(time), m_style(style),
      m_format(format ? format : CTableCtrlsInplace::CInPlaceCalendar::m_defaultFormatString)
{
    m_txtFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    SetIcon(DropArrowIcon(), int(m_defaultImgWidth));
}

calendar_cell_data::calendar_cell_data(const calendar_cell_data& other)
    : cell_data(other), m_time(other.m_time), m_style(other.m_style), m_format(other.m_format)
{
}

calendar_cell_data& calendar_cell_data::operator=(const calendar_cell_data& other)
{
    if (this == &other)
        return *this;
    cell_data::operator=(other);
    m_time = other.m_time;
    m_style = other.m_style;
    m_format = other.m_format;
    return *this;
}

void calendar_cell_data::Draw(QPainter* painter, long, long, const QRect& rect, int selected,
                              const CImageList* images, const CTableCtrl* table)
{
    if (!painter)
        return;
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, toQColor(m_bkColor));
    OnDrawText(*painter, rect);
    OnDrawRightIcon(*painter, rect);
    OnDrawLeftImg(*painter, rect, images);
    if (selected)
        DrawSelection(*painter, rect);
    painter->restore();
    ReFitEditingWindow(rect, table);
}

int calendar_cell_data::OnDrawRightIcon(QPainter& painter, const QRect& rect)
{
    DrawDropArrow(painter, rect);
    return 1;
}

QRect calendar_cell_data::GetIconRect(const QRect& rect) const
{
    const QStyle* style = QApplication::style();
    const int width = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int height = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int right = RectRight(rect);
    const int top = rect.y() + (rect.height() - height) / 2;
    return RectLTRB(right - width, top, right, top + height);
}

void calendar_cell_data::DrawDropArrow(QPainter& painter, const QRect& rect)
{
    const QRect column = GetIconRect(rect);
    if (column.height() >= rect.height() || column.width() >= rect.width())
        return;
    painter.fillRect(RectLTRB(column.x(), rect.y(), RectRight(column), RectBottom(rect)),
                     toQColor(CTableCtrl::m_colors.fixedBkColor));
    if (HasIcon()) {
        m_hIcon.paint(&painter, QRect(column.topLeft(), QSize(GetIconWidth(), GetIconWidth())));
        return;
    }
    QStyleOption option;
    option.rect = column;
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter);
}

long calendar_cell_data::OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint&,
                                 CTableCtrl* table)
{
    // The button is still down: the editor opens on its release.
    if (!IsTxtEditable() || IsEditing() || (flags & MK_LBUTTON) || !table)
        return 0;
    return OpenInPlaceEditor(*this, m_pEditWnd, [&]() -> QWidget* {
        QRect place = rect;
        return new CTableCtrlsInplace::CInPlaceCalendar(table, this, place, m_style, InPlaceEditorId, cell.row,
                                                        cell.col, QDateTime::fromSecsSinceEpoch(m_time),
                                                        CTableCtrlsInplace::FirstCharClick);
    });
}

void calendar_cell_data::OnEndEdit()
{
    m_text = TimeToText(m_time, m_format);
    cell_data::OnEndEdit();
}

int calendar_cell_data::OnPasteCellFromClipboard() { return 0; }

base_cell_table* calendar_cell_data::clone() const { return new calendar_cell_data(*this); }

} // namespace CustomUICtrls
