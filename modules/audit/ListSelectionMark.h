#pragma once

#include <QtGlobal>

#include <functional>

namespace CustomUICtrls {
class CListCtrlEx;
}

namespace Audit {

// The row of a list that the user last selected, held by the item data the row carries: it
// outlives an in-place edit, which clears the selection, and follows its row when rows move.
class ListSelectionMark
{
public:
    // marked runs with the row each time a row becomes selected.
    ListSelectionMark(CustomUICtrls::CListCtrlEx& list, std::function<void(int row)> marked);

    // -1 without a mark or once the marked row is gone.
    int Row() const;
    // Selects the row and marks it.
    void Set(int row);
    void Clear() { m_data = 0; }

private:
    CustomUICtrls::CListCtrlEx& m_list;
    quintptr m_data = 0;
};

} // namespace Audit
