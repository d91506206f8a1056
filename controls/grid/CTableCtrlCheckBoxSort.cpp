#include "controls/grid/CTableCtrl.h"
#include "controls/grid/checkbox_cell_data.h"

namespace CustomUICtrls {

namespace {

bool checkStateBefore(base_cell_table* a, base_cell_table* b, bool ascending)
{
    const auto* first = dynamic_cast<const checkbox_cell_data*>(a);
    const auto* second = dynamic_cast<const checkbox_cell_data*>(b);
    if (!first || !second)
        return false;
    return ascending ? first->GetCheck() < second->GetCheck() : first->GetCheck() > second->GetCheck();
}

} // namespace

bool CTableCtrl::SortAscByItemCheckBox(base_cell_table* a, base_cell_table* b) { return checkStateBefore(a, b, true); }

bool CTableCtrl::SortDescByItemCheckBox(base_cell_table* a, base_cell_table* b)
{
    return checkStateBefore(a, b, false);
}

} // namespace CustomUICtrls
