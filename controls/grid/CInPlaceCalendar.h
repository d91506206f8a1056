#pragma once

#include "controls/grid/TableNotify.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QPointer>

namespace CustomUICtrls {
class CTableCtrl;
class calendar_cell_data;
} // namespace CustomUICtrls

namespace CTableCtrlsInplace {

// The date editor of a date cell: a date picker over the cell whose month calendar drops down at
// once. The edit ends when the calendar closes; the table gets the chosen date as seconds.
class CInPlaceCalendar : public QDateTimeEdit, public IInPlaceEditor
{
    Q_OBJECT
public:
    // The picker may show no date: the earliest value it holds stands for "none".
    static constexpr quint32 DTS_SHOWNONE = 0x0002;
    static inline const char m_defaultFormatString[] = "%d/%m/%Y";

    // rect becomes the rectangle used. firstChar 1: opened by a click, the arrows move inside.
    CInPlaceCalendar(CustomUICtrls::CTableCtrl* table, CustomUICtrls::calendar_cell_data* cell, QRect& rect,
                     quint32 style, unsigned id, int row, int col, const QDateTime& date, unsigned firstChar);
    ~CInPlaceCalendar() override;

    // Sends the chosen date to the table once and closes the editor.
    void EndEdit() override;
    // The picker's date as seconds since 1970, exact before 1970 too.
    static qint64 DateToTime(const QDateTime& date);
    // Whether a picker that may show no date shows none.
    bool IsCleared() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DropCalendar();
    void EndWithKey(unsigned key);

    QPointer<CustomUICtrls::CTableCtrl> m_table;
    // The window of the dropped calendar, whose hiding ends the edit.
    QPointer<QWidget> m_popup;
    CustomUICtrls::calendar_cell_data* m_pCell;
    int m_row;
    int m_col;
    QDateTime m_initialDate;
    unsigned m_endKey = 0;
    bool m_arrowsEnd;
    bool m_showNone;
    // The record goes once: closing moves the focus and hides the calendar again.
    bool m_ended = false;
    static inline bool s_ending = false;
};

} // namespace CTableCtrlsInplace
