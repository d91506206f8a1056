#include "controls/CEditHelpButton.h"

#include "services/IAppInterface.h"

namespace CustomUICtrls {

CEditHelpButton::CEditHelpButton(QWidget* parent)
    : CEditButton(parent)
{
    SetStyle(spaceEditStyles::HelpButton);
}

void CEditHelpButton::OnEditButtonPressed(unsigned)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(m_helpText, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

} // namespace CustomUICtrls
