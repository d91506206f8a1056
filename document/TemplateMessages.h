#pragma once

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QString>
#include <QVariant>

#include <initializer_list>

// The messages the template files of the document share.
namespace TemplateMessages {

inline void show(const QString& section, const char* key, const QString& englishDefault, unsigned icon,
                 std::initializer_list<QVariant> arguments = {})
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(SafeFormat(app->Text(section, QLatin1String(key), englishDefault), arguments),
                          MsgBox::MB_OK | icon);
}

// A text of its own, as an archive failure gives it.
inline void showError(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

inline void showNotSaved()
{
    show(QStringLiteral("PL_UI"), "MSG_ERR_CTPL", QStringLiteral("ERROR: Could not save template file."),
         MsgBox::MB_ICONERROR);
}

inline void showNotLoaded()
{
    show(QStringLiteral("PL_UI"), "MSG_ERR_LTPL", QStringLiteral("ERROR: Could not load template file."),
         MsgBox::MB_ICONERROR);
}

inline void showInvalid()
{
    show(QStringLiteral("PL_UI"), "MSG_INV_TPL", QStringLiteral("ERROR: Template file is not a valid template file."),
         MsgBox::MB_ICONERROR);
}

} // namespace TemplateMessages
