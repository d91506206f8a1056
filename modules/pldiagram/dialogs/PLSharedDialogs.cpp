#include "modules/pldiagram/dialogs/PLSharedDialogs.h"

#include "app/CMovrekAppServices.h"
#include "platform/MessageBoxStyles.h"

namespace PLSharedDialogs {

int RunModal(QDialog& dialog)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->runModal(dialog) : MsgBox::IDCANCEL;
}

} // namespace PLSharedDialogs
