#include "layoutui/CMFCPropertyGridPropertyBase.h"

namespace PropertyPanels {

CustomUICtrls::CMFCPropertyGridProperty* CMFCPropertyGridPropertyBase::GetLastSubItem() const
{
    const int count = GetSubItemsCount();
    return count > 0 ? GetSubItem(count - 1) : nullptr;
}

} // namespace PropertyPanels
