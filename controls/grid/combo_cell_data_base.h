#pragma once

#include "controls/grid/cell_data.h"

namespace CustomUICtrls {

// Style bits of the drop-down editor, as the cells store them.
enum ComboStyle : quint32
{
    CBS_SIMPLE = 0x1,
    CBS_DROPDOWN = 0x2,
    // A list without an edit part.
    CBS_DROPDOWNLIST = 0x3,
    CBS_SORT = 0x100,
};

// The common part of the cells that open a drop-down list editor: the editor's style and the
// entry chosen last, on which the next editor opens.
class combo_cell_data_base : public cell_data
{
public:
    combo_cell_data_base();

    // The drop-down mark, shown only while the cell is editable and has an icon for it.
    int OnDrawRightIcon(QPainter& painter, const QRect& rect) override;
    // Greyed while the cell is not editable.
    void OnDrawText(QPainter& painter, const QRect& rect) override;
    int OnPasteCellFromClipboard() override { return 0; }
    base_cell_table* clone() const override { return new combo_cell_data_base(*this); }

    quint32 GetStyle() const { return m_style; }
    void SetStyle(quint32 style) { m_style = style; }
    quint32 GetLastSelectedItemData() const { return m_lastSelData; }
    void SetLastSelectedItemData(quint32 data) { m_lastSelData = data; }

    // Shown when an in-place editor cannot be allocated.
    static void ReportOutOfMemory(const QString& message);

protected:
    void DrawDropArrow(QPainter& painter, const QRect& rect);
    // The list editor keeps the width it took for its entries.
    void ReFitEditingWindow(const QRect&, const CTableCtrl*) override {}
    // Whether a click may open the editor: an editable cell not editing yet, on the button's
    // release, in a table.
    bool CanOpenEditor(unsigned flags, const CTableCtrl* table) const;
    // Opens the editor that make creates; the cell stays not editing when it fails.
    template <class Make>
    long OpenEditor(Make make);

    quint32 m_style = CBS_DROPDOWN | CBS_SORT;
    quint32 m_lastSelData = 0;
};

template <class Make>
long combo_cell_data_base::OpenEditor(Make make)
{
    SetEditing(1);
    try {
        m_pEditWnd = make();
    } catch (const std::bad_alloc&) {
        m_pEditWnd = nullptr;
        ReportOutOfMemory(QStringLiteral("ERROR: Not enough memory to create inplace control!"));
    }
    if (!m_pEditWnd)
        SetEditing(0);
    return m_pEditWnd ? 1 : 0;
}

} // namespace CustomUICtrls
