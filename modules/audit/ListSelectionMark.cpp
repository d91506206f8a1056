#include "modules/audit/ListSelectionMark.h"

#include "controls/CListCtrlEx.h"
#include "controls/CListCtrlExModel.h"

#include <QItemSelectionModel>

namespace Audit {

ListSelectionMark::ListSelectionMark(CustomUICtrls::CListCtrlEx& list, std::function<void(int row)> marked)
    : m_list(list)
{
    QObject::connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, &list,
                     [this, marked = std::move(marked)](const QItemSelection& selected) {
                         const QModelIndexList indexes = selected.indexes();
                         if (indexes.isEmpty())
                             return;
                         const int row = m_list.Model()->RowOfIndex(indexes.front());
                         if (row < 0)
                             return;
                         m_data = m_list.GetItemData(row);
                         marked(row);
                     });
}

int ListSelectionMark::Row() const
{
    return m_data ? m_list.FindItem(CustomUICtrls::CListCtrlEx::FindParam, {}, m_data) : -1;
}

void ListSelectionMark::Set(int row)
{
    m_list.SelectItem(-1, false);
    m_list.SelectItem(row, true);
}

} // namespace Audit
