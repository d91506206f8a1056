#include "controls/grid/CInPlaceReportListCtrl.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "platform/CWaitCursor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

namespace CTableCtrlsInplace {

using namespace CustomUICtrls;

namespace {

constexpr int narrowestList = 32;
constexpr int defaultListWidth = 256;
constexpr quint32 noSelection = 0xFFFFFFFF;
constexpr int noLimit = std::numeric_limits<int>::max();

} // namespace

CInPlaceReportListCtrl::CInPlaceReportListCtrl(CTableCtrl* table, base_cell_table* cell, QRect& rect, quint32 style,
                                               unsigned /*id: the table names its editor*/, int row, int col,
                                               const report_cell_data::FillList& fill, quint32 lastSelData)
    // Only the right border moves, never below the cell's size.
    : IResizeControl(false, false, false, true, rect.width(), noLimit, rect.height(), noLimit, false), m_table(table),
      m_pCell(cell), m_lastSelData(lastSelData), m_row(row), m_col(col)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    NMTABLEEDIT record;
    record.hdr.hwndFrom = this;
    record.hdr.idFrom = InPlaceEditorId;
    record.hdr.code = TableNotify::EndInPlaceEdit;
    record.row = m_row;
    record.col = m_col;
    record.cell = m_pCell;
    record.endKey = m_endKey;
    record.data = noSelection;
    if (const QList<QTreeWidgetItem*> chosen = selectedItems(); !chosen.isEmpty()) {
        record.text = chosen.first()->text(0);
        record.data = chosen.first()->data(0, Qt::UserRole).toUInt();
    }
    m_lastSelData = record.data;
    if (m_table)
        m_table->OnInPlaceEditNotify(record);
    if (IsResizing() && QWidget::mouseGrabber() == this)
        releaseMouse();
    CTableCtrl::CloseInPlaceEditor(this);
    s_ending = false;
}

void CInPlaceReportListCtrl::FocusToTable()
{
    // The focus change ends the edit; where the editor never had the focus, this does.
    if (m_table)
        m_table->setFocus();
    EndEdit();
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

void CInPlaceReportListCtrl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter ||
        (IsArrowOrPageKey(key) && (event->modifiers() & Qt::ControlModifier))) {
        FocusToTable();
        return;
    }
    // Tab and Escape end on their release.
    if (key == Qt::Key_Tab || key == Qt::Key_Escape)
        return;
    QTreeWidget::keyPressEvent(event);
}

void CInPlaceReportListCtrl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Escape) {
        if (event->key() == Qt::Key_Escape)
            m_endKey = unsigned(Qt::Key_Escape);
        FocusToTable();
        return;
    }
    QTreeWidget::keyReleaseEvent(event);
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

void CInPlaceReportListCtrl::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    // A closed editor losing the focus to the next one must not take it back for the table.
    if (!m_ended && event->reason() != Qt::PopupFocusReason) {
        FocusToTable();
        EndEdit();
    }
}

} // namespace CTableCtrlsInplace
