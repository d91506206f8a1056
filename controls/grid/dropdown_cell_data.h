#pragma once

#include "controls/grid/cell_data.h"

namespace CustomUICtrls {

// The base of the cells whose editor drops down over them and may be enlarged by the user (menu
// button, report list, tree): they draw plainly, hide their icon column while the editor covers
// them, and let the editor only grow to cover the cell.
class dropdown_cell_data : public cell_data
{
public:
    dropdown_cell_data() = default;
    // Copies keep the style; they start with nothing chosen.
    dropdown_cell_data(const dropdown_cell_data& other);
    dropdown_cell_data& operator=(const dropdown_cell_data& other);

    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;
    int GetIconWidth() const override;
    // Such cells keep no clipboard text of their own.
    int OnPasteCellFromClipboard() override;
    // The entry or command the next editor opens on.
    virtual void SetLastSelectedItemData(quint32 data) { m_lastSelData = data; }

    quint32 GetLastSelectedItemData() const { return m_lastSelData; }
    quint32 GetStyle() const { return m_style; }
    void SetStyle(quint32 style) { m_style = style; }

protected:
    void ReFitEditingWindow(const QRect& rect, const CTableCtrl* table) override;

    quint32 m_style = 0;
    quint32 m_lastSelData = 0;
};

} // namespace CustomUICtrls
