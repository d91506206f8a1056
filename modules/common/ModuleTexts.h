#pragma once

#include "app/ExModuleExports.h"

#include <QImage>
#include <QString>

// What every plug-in module keeps from its loading to its unloading and needs no window for:
// the host's text lookup and the module's own pictures. Each module links its own copy of
// this library, so each keeps its own lookup; the module defines ModuleGuid.

// The host's text lookup; null until the host stores one.
extern UIGetCtrlTextFn g_pfnUIGetCtrlText;

namespace ModuleSupport {

// The module's GUID, under which its pictures are embedded.
const char16_t* ModuleGuid();

// The host's text of the key: replaces text and answers nonzero when the language database has
// it; text keeps the caller's default otherwise.
int LookupText(const QString& section, const QString& key, QString& text);
// The text of the key, or the default when there is none.
QString Text(const QString& section, const QString& key, const QString& defaultText);
// The control's text replaced by the key's text, followed by the suffix, when there is one.
template <class Control>
void SetTextByKey(Control* control, const QString& section, const QString& key, const QString& suffix = {})
{
    QString text = control->text();
    if (LookupText(section, key, text))
        control->setText(text + suffix);
}

// The module's own picture of the resource id at its own size; null when the module has none
// of that id.
QImage Image(int id);
// Where the module's pictures live: ":/<GUID>".
QString ResourcePrefix();

} // namespace ModuleSupport
