#pragma once

#include "controls/grid/TableNotify.h"
#include "controls/grid/combo_cell_data.h"

#include <QComboBox>
#include <QPointer>

namespace CustomUICtrls {
class CTableCtrl;
} // namespace CustomUICtrls

namespace CTableCtrlsInplace {

class CComboEdit;

// The drop-down list editor of list and folder cells. It opens over the cell with its list
// dropped down and, when the edit ends, writes the chosen entry's data into the cell and
// reports the entry to the table in one record, then goes away.
class CInPlaceList : public QComboBox, public IInPlaceEditor
{
    Q_OBJECT
public:
    using FillListFunc = CustomUICtrls::combo_cell_data::FillListFunc;

    // firstChar is FirstCharClick, a Qt::Key or the character typed. The lists form: entry i
    // is texts[i] with data[i].
    CInPlaceList(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect, quint32 style,
                 unsigned id, int row, int col, const QStringList& texts, const QList<quint32>& data,
                 const QString& initialText, unsigned firstChar);
    // The callback form: fill adds the entries; the one carrying lastSelData gives the text.
    CInPlaceList(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect, quint32 style,
                 unsigned id, int row, int col, unsigned firstChar, const FillListFunc& fill, quint32 lastSelData,
                 const QString& initialText);
    // The folder form: the entries of the path (with its wildcard) of the given attributes.
    CInPlaceList(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect, quint32 style,
                 unsigned attributes, unsigned id, int row, int col, const QString& path, const QString& initialText);
    ~CInPlaceList() override;

    // Reports the chosen entry (or the typed text with data 0xFFFFFFFF) once, then closes.
    void EndEdit() override;
    // The list widens to its entries whenever it drops down.
    void showPopup() override;
    // The list closing up gives the focus back to the table, which ends the edit.
    void hidePopup() override;
    // The widest entry with the frame and a scroll bar.
    int GetCorrectDropWidth() const;
    // A focus change to or from the dropped list, which does not end the edit.
    bool IsOwnListFocusChange(const QFocusEvent& event) const;
    unsigned GetEndKey() const { return m_endKey; }
    CComboEdit* GetEditPart() const { return m_editPart; }

    // The entries a folder listing shows for a path with a wildcard: matching files, and with
    // DDL_DIRECTORY matching folders as "[name]"; DDL_EXCLUSIVE leaves plain files out.
    static QStringList ListFolder(const QString& path, quint32 attributes);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CInPlaceList(CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, quint32 style, int row,
                 int col, const QString& initialText, unsigned firstChar);
    // The entry the user chose: typed text that differs from it means none.
    int SelectedEntry() const;
    void AddEntry(const QString& text, quint32 data);
    void SortEntries();
    // Selects the entry starting with the initial text, else shows that text.
    void SelectInitialText();
    void ShowInitialText();
    void Place(QRect& rect);
    void ApplyFirstChar();
    // The table takes the focus back; the edit ends with it.
    void FocusTable();
    bool IsDropList() const;

    QPointer<CustomUICtrls::CTableCtrl> m_table;
    CustomUICtrls::base_cell_table* m_pCell = nullptr;
    int m_listLines = 4;
    QString m_initialText;
    int m_row = 0;
    int m_col = 0;
    unsigned m_endKey = 0;
    unsigned m_firstChar = 1;
    bool m_arrowsEnd = false;
    quint32 m_style = 0;
    CComboEdit* m_editPart = nullptr;
    // Sending the record moves the focus, which would end the edit a second time: nothing
    // more is reported once it went out.
    bool m_ended = false;
};

} // namespace CTableCtrlsInplace
