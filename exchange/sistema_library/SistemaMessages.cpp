#include "exchange/sistema_library/SistemaMessages.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/FirebirdException.h"
#include "productdb/IBPPDb.h"
#include "serialization/SafeFormat.h"

namespace SistemaMessages {

void ShowClientError(const IBPPDb& library, const FirebirdException& error)
{
    Show(library.ErrorText(error), MsgBox::MB_OK);
}

void Show(const QString& text, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, style);
}

void ShowWarning(const char* key, std::initializer_list<QVariant> values)
{
    IAppInterface* app = IAppInterface::instance();
    QString format;
    if (app && app->GetUICtrlTxt(QStringLiteral("PL_UI"), QLatin1String(key), format))
        app->DoMessageBox(SafeFormat(format, values), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace SistemaMessages
