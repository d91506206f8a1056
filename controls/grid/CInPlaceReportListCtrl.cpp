#include "controls/grid/CInPlaceReportListCtrl.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <limits>

namespace CTableCtrlsInplace {

using namespace CustomUICtrls;

namespace {

constexpr int narrowestList = 32;
constexpr int defaultListWidth = 256;
constexpr quint32 noSelection = 0xFFFFFFFF;
constexpr int noLimit = std::numeric_limits<int>::max();

// Lines between the list's cells, in the tables' grid colour.
class ReportGridLines : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(toQColor(CTableCtrl::m_colors.gridLineColor));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

CInPlaceReportListCtrl::CInPlaceReportListCtrl(CTableCtrl* table, base_cell_table* cell, QRect& rect, quint32 style,
                                               unsigned /*id: the table names its editor*/, int row, int col,
                                               const report_cell_data::FillList& fill, quint32 lastSelData)
    : CInPlaceItemList(table, cell, row, col, lastSelData),
      // Only the right border moves, never below the cell's size.
      IResizeControl(false, false, false, true, rect.width(), noLimit, rect.height(), noLimit, false)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemDelegate(new ReportGridLines(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHeaderHidden(style & report_cell_data::LVS_NOCOLUMNHEADER);
    // Sized to its columns, the list scrolls only through its rows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    rect.translate(0, DropListOffset(table));
    if (rect.width() < narrowestList)
        rect.setWidth(defaultListWidth);
    hide();
    table->AdoptInPlaceEditor(this, rect);
    if (fill)
        PlaceFilled(rect, fill, style);
    setGeometry(rect);
    show();
    setFocus();
}

void CInPlaceReportListCtrl::PlaceFilled(QRect& rect, const report_cell_data::FillList& fill, quint32 style)
{
    CWaitCursor wait;
    setUpdatesEnabled(false);
    m_visibleRows = fill(this, unsigned(m_row), unsigned(m_col), m_lastSelData);
    const QTreeWidgetItem* first = topLevelItem(0);
    const int rowHeight = first ? visualItemRect(first).height() : 0;
    // The frame is part of the editor's size: the rows asked for show inside it.
    const int frame = 2 * frameWidth();
    int height = (rowHeight > 0 ? rowHeight : StatusFontHeight() + 2) * m_visibleRows + frame;
    if (!(style & report_cell_data::LVS_NOCOLUMNHEADER)) {
        int width = frame;
        for (int column = 0; column < columnCount(); ++column)
            width += columnWidth(column);
        rect.setWidth(width);
        height += header()->sizeHint().height();
    }
    rect.setHeight(height);
    if (rect.y() + rect.height() >= m_table->viewport()->height())
        rect.translate(0, -rect.height());
    if (rect.y() < 0)
        rect.moveTop(0);
    setUpdatesEnabled(true);
}

void CInPlaceReportListCtrl::EndEdit()
{
    if (s_ending || m_ended)
        return;
    s_ending = true;
    m_ended = true;
    NMTABLEEDIT record = MakeEditorRecord(this, TableNotify::EndInPlaceEdit, m_row, m_col, m_pCell, m_endKey);
    record.data = noSelection;
    if (const QList<QTreeWidgetItem*> chosen = selectedItems(); !chosen.isEmpty()) {
        record.text = chosen.first()->text(0);
        record.data = ItemData(*chosen.first());
    }
    m_lastSelData = record.data;
    if (m_table)
        m_table->OnInPlaceEditNotify(record);
    if (IsResizing() && QWidget::mouseGrabber() == this)
        releaseMouse();
    CTableCtrl::CloseInPlaceEditor(this);
    s_ending = false;
}

bool CInPlaceReportListCtrl::event(QEvent* event)
{
    if (ResizeEvent(*this, event))
        return true;
    return QTreeWidget::event(event);
}

bool CInPlaceReportListCtrl::viewportEvent(QEvent* event)
{
    // The border grips reach into the rows, whose events come to the viewport.
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
        QMouseEvent mapped(mouse->type(), mouse->position() + QPointF(viewport()->pos()), mouse->globalPosition(),
                           mouse->button(), mouse->buttons(), mouse->modifiers());
        if (ResizeEvent(*this, &mapped))
            return true;
    }
    return QTreeWidget::viewportEvent(event);
}

void CInPlaceReportListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (item && item->isSelected()) {
        setCurrentItem(item);
        FocusToTable();
    }
}

} // namespace CTableCtrlsInplace
