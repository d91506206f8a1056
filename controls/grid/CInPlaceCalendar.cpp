#include "controls/grid/CInPlaceCalendar.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "controls/grid/InPlaceTextEditor.h"
#include "controls/grid/calendar_cell_data.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace CTableCtrlsInplace {

using namespace CustomUICtrls;

namespace {

const QDate firstPickerDate(1900, 1, 1);
const QDate lastPickerDate(9999, 12, 31);

} // namespace

CInPlaceCalendar::CInPlaceCalendar(CTableCtrl* table, calendar_cell_data* cell, QRect& rect, quint32 style,
                                   unsigned /*id: the table names its editor*/, int row, int col, const QDateTime& date,
                                   unsigned firstChar)
    : m_table(table), m_pCell(cell), m_row(row), m_col(col), m_initialDate(date),
      m_arrowsEnd(firstChar != FirstCharClick), m_showNone(style & DTS_SHOWNONE)
{
    setCalendarPopup(true);
    // The picker holds only dates the cell's time converts exactly; with "none" one day more.
    setDateRange(m_showNone ? firstPickerDate.addDays(-1) : firstPickerDate, lastPickerDate);
    if (m_showNone)
        setSpecialValueText(QStringLiteral(" "));
    setDateTime(date);
    table->AdoptInPlaceEditor(this, rect);
    rect = geometry();
    show();
    setFocus();
    m_popup = calendarWidget()->window();
    m_popup->installEventFilter(this);
    DropCalendar();
}

CInPlaceCalendar::~CInPlaceCalendar()
{
    // The calendar goes with the picker and hides on its way: no end of edit then.
    if (m_popup)
        m_popup->removeEventFilter(this);
}

void CInPlaceCalendar::DropCalendar()
{
    // The picker drops its calendar on a press of its arrow.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
}

qint64 CInPlaceCalendar::DateToTime(const QDateTime& date)
{
    if (!date.isValid() || date.date() < firstPickerDate)
        return 0;
    return date.toLocalTime().toSecsSinceEpoch();
}

bool CInPlaceCalendar::IsCleared() const { return m_showNone && date() < firstPickerDate; }

void CInPlaceCalendar::EndEdit()
{
    if (s_ending || m_ended)
        return;
    s_ending = true;
    m_ended = true;
    // A picker showing no date has nothing to store: the edit is dropped.
    const unsigned endKey = IsCleared() ? unsigned(Qt::Key_Escape) : m_endKey;
    NMTABLEEDIT record = MakeEditorRecord(this, TableNotify::EndInPlaceCalendar, m_row, m_col, m_pCell, endKey);
    record.time = DateToTime(dateTime());
    if (m_table)
        m_table->OnInPlaceEditNotify(record);
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
    CTableCtrl::CloseInPlaceEditor(this);
    s_ending = false;
}

void CInPlaceCalendar::EndWithKey(unsigned key)
{
    m_endKey = key;
    // The focus change ends the edit; where the editor never had the focus, this does.
    if (m_table)
        m_table->setFocus();
    EndEdit();
}

void CInPlaceCalendar::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter) {
        EndWithKey(unsigned(key == Qt::Key_Enter ? Qt::Key_Return : key));
        return;
    }
    if (key == Qt::Key_Escape) {
        setDateTime(m_initialDate);
        EndWithKey(unsigned(Qt::Key_Escape));
        return;
    }
    if (IsArrowOrPageKey(key) && (m_arrowsEnd || (event->modifiers() & Qt::ControlModifier))) {
        EndWithKey(unsigned(key));
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void CInPlaceCalendar::focusOutEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusOutEvent(event);
    // The dropped calendar takes the focus for a while; the edit ends when it closes.
    if (event->reason() != Qt::PopupFocusReason && !(m_popup && m_popup->isVisible()))
        EndEdit();
}

bool CInPlaceCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == m_popup)
        EndEdit();
    return QDateTimeEdit::eventFilter(watched, event);
}

} // namespace CTableCtrlsInplace
