#include "controls/CEditClearButton.h"

namespace CustomUICtrls {

CEditClearButton::CEditClearButton(QWidget* parent)
    : CEditButton(parent)
{
    SetStyle(spaceEditStyles::MdiCloseButton);
}

void CEditClearButton::OnEditButtonPressed(unsigned)
{
    const bool clearing = GetStyleClass() == QLatin1String("Window");
    if (clearing) {
        m_savedText = text();
        clear();
    } else {
        setText(m_savedText);
    }
    NotifyChange();
    SetStyle(clearing ? spaceEditStyles::DragDrop : spaceEditStyles::MdiCloseButton);
}

} // namespace CustomUICtrls
