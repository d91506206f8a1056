#include "controls/grid/CComboEdit.h"

#include "controls/grid/CInPlaceList.h"

#include <QFocusEvent>

namespace CTableCtrlsInplace {

CComboEdit::CComboEdit(QWidget* parent) : QLineEdit(parent) {}

void CComboEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    auto* list = qobject_cast<CInPlaceList*>(parentWidget());
    if (list && !list->IsOwnListFocusChange(*event))
        list->EndEdit();
}

} // namespace CTableCtrlsInplace
