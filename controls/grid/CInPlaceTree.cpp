#include "controls/grid/CInPlaceTree.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "platform/CWaitCursor.h"
#include "serialization/WinUtils.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace CTableCtrlsInplace {

using namespace CustomUICtrls;

namespace {

constexpr int narrowestTree = 32;
constexpr int defaultTreeWidth = 256;
constexpr int rightEdgeInAverageChars = 38;

} // namespace

CInPlaceTree::CInPlaceTree(CTableCtrl* table, base_cell_table* cell, QRect& rect, quint32,
                           unsigned /*id: the table names its editor*/, int row, int col,
                           const tree_cell_data::FillTree& fill, quint32 lastSelData)
    : CInPlaceItemList(table, cell, row, col, lastSelData)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    rect.translate(0, DropListOffset(table));
    if (rect.width() < narrowestTree)
        rect.setWidth(defaultTreeWidth);
    hide();
    table->AdoptInPlaceEditor(this, rect);
    if (fill) {
        CWaitCursor wait;
        PlaceFilled(rect, fill(this, unsigned(row), unsigned(col), lastSelData));
    }
    setGeometry(rect);
    show();
    setFocus();
}

void CInPlaceTree::PlaceFilled(QRect& rect, const QSize& wanted)
{
    m_visibleRows = wanted.height();
    rect.setHeight(wanted.height() * StatusFontHeight());
    if (rect.width() < wanted.width()) {
        const double scale = GetScreenScaleFactor();
        const int average = int(scale * QFontMetrics(font()).averageCharWidth());
        const int right = std::max(rect.x() + int(scale * wanted.width()),
                                   rightEdgeInAverageChars * (average > 0 ? average : 32));
        rect.setRight(right - 1);
    }
    const int available = m_table->viewport()->height() -
                          2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    if (rect.y() + rect.height() >= available)
        rect.translate(0, -rect.height());
    if (rect.y() < 0)
        rect.moveTop(0);
    if (rect.height() > available)
        rect.setHeight(std::max(available, 0));
}

void CInPlaceTree::EndEdit()
{
    if (s_ending || m_ended)
        return;
    s_ending = true;
    m_ended = true;
    NMTABLEEDIT record = MakeEditorRecord(this, TableNotify::EndInPlaceTree, m_row, m_col, m_pCell, m_endKey);
    if (const QTreeWidgetItem* item = currentItem(); item && item->isSelected()) {
        record.text = item->text(0);
        record.data = ItemData(*item);
        m_lastSelData = record.data;
    }
    if (m_table)
        m_table->OnInPlaceEditNotify(record);
    CTableCtrl::CloseInPlaceEditor(this);
    s_ending = false;
}

void CInPlaceTree::mousePressEvent(QMouseEvent* event)
{
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::mousePressEvent(event);
    const QTreeWidgetItem* hit = itemAt(event->position().toPoint());
    if (hit && hit == currentItem() && hit != before)
        m_endOnRelease = true;
}

void CInPlaceTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (itemAt(event->position().toPoint()))
        m_endOnRelease = true;
}

void CInPlaceTree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (m_endOnRelease) {
        m_endOnRelease = false;
        FocusToTable();
    }
}

} // namespace CTableCtrlsInplace
