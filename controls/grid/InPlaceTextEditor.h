#pragma once

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "controls/grid/TableNotify.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace CTableCtrlsInplace {

// What opens a text editor: a click, or the key or character the user started typing with.
constexpr unsigned FirstCharClick = 1;

// The behaviour the plain and the spell-checking text editors share over their own edit: it
// covers its cell, ends on Tab, Enter, Escape (which restores the text), the page and arrow keys
// (with Ctrl when opened by a click), and whenever it loses the focus, and it reports the end
// to its table once.
template <typename EditBase>
class InPlaceTextEditor : public EditBase, public IInPlaceEditor
{
public:
    // rect is the cell's rectangle in the table's client coordinates; alignment that of the
    // cell's text. firstChar is FirstCharClick, a Qt::Key or the character typed.
    InPlaceTextEditor(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, const QRect& rect,
                      Qt::Alignment alignment, int row, int col, const QString& initialText, unsigned firstChar)
        : m_table(table), m_pCell(cell), m_row(row), m_col(col), m_initialText(initialText),
          m_arrowsEnd(firstChar != FirstCharClick)
    {
        if (m_table)
            m_table->AdoptInPlaceEditor(this, rect);
        this->document()->setDefaultTextOption(QTextOption(alignment));
        this->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        this->setPlainText(m_initialText);
        this->show();
        this->setFocus(Qt::OtherFocusReason);
        PlaceCaret(firstChar);
    }

    void EndEdit() override
    {
        if (m_ended)
            return;
        // Sending the record moves the focus, which would end the edit a second time.
        m_ended = true;
        CustomUICtrls::NMTABLEEDIT record;
        record.hdr.hwndFrom = this;
        record.hdr.idFrom = CustomUICtrls::InPlaceEditorId;
        record.hdr.code = CustomUICtrls::TableNotify::EndInPlaceEdit;
        record.row = m_row;
        record.col = m_col;
        record.text = this->toPlainText();
        record.endKey = m_endKey;
        record.cell = m_pCell;
        if (m_table)
            m_table->OnInPlaceEditNotify(record);
        CustomUICtrls::CTableCtrl::CloseInPlaceEditor(this);
    }

    unsigned GetEndKey() const { return m_endKey; }
    bool IsArrowsEnd() const { return m_arrowsEnd; }

protected:
    bool event(QEvent* event) override
    {
        // Alt with a letter stays in the editor instead of reaching a menu of the window.
        if (event->type() == QEvent::ShortcutOverride && IsAltCharacter(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return EditBase::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (IsAltCharacter(*event)) {
            event->accept();
            return;
        }
        if (key == Qt::Key_Escape)
            this->setPlainText(m_initialText);
        if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
            (CustomUICtrls::IsArrowOrPageKey(key) && (m_arrowsEnd || (event->modifiers() & Qt::ControlModifier)))) {
            event->accept();
            FinishWith(unsigned(key));
            return;
        }
        EditBase::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        EditBase::focusOutEvent(event);
        EndEdit();
    }

private:
    static bool IsAltCharacter(const QKeyEvent& event)
    {
        return (event.modifiers() & Qt::AltModifier) && !event.text().isEmpty();
    }

    // The focus goes back to the table, and the edit ends with the key even where the window
    // is not active and no focus change is reported.
    void FinishWith(unsigned key)
    {
        m_endKey = key;
        if (m_table)
            m_table->setFocus(Qt::OtherFocusReason);
        EndEdit();
    }

    void PlaceCaret(unsigned firstChar)
    {
        QTextCursor cursor = this->textCursor();
        cursor.movePosition(QTextCursor::End);
        if (firstChar == Qt::Key_Backspace) {
            cursor.deletePreviousChar();
        } else if (firstChar != FirstCharClick && firstChar != Qt::Key_Return && firstChar != Qt::Key_Enter) {
            cursor.select(QTextCursor::Document);
            // A typed character replaces the whole text; a navigation key only selects it.
            if (firstChar != Qt::Key_Tab && firstChar != Qt::Key_Space && !IsNavigationKey(firstChar) &&
                firstChar < Qt::Key_Escape)
            {
                const char32_t typed = firstChar;
                cursor.insertText(QString::fromUcs4(&typed, 1));
            }
        }
        this->setTextCursor(cursor);
        this->ensureCursorVisible();
    }

    static bool IsNavigationKey(unsigned key)
    {
        return key == Qt::Key_Home || key == Qt::Key_End || CustomUICtrls::IsArrowOrPageKey(int(key));
    }

    QPointer<CustomUICtrls::CTableCtrl> m_table;
    CustomUICtrls::base_cell_table* m_pCell;
    int m_row;
    int m_col;
    QString m_initialText;
    unsigned m_endKey = 0;
    bool m_arrowsEnd;
    bool m_ended = false;
};

} // namespace CTableCtrlsInplace
