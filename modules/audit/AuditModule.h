#pragma once

#include "modules/common/ModuleSupport.h"

#include <QString>

#include <cstdint>

// What the audit module's views and dialogs share: its identity and the host's texts and
// services. Everything runs on the main thread.
namespace AuditModule {

inline constexpr char16_t ModuleGUID[] = u"96C88981-755F-42B1-B048-AB3C2C91D93E";
inline constexpr uint32_t ModuleID = 0xFEFACAC2;
inline constexpr int TabBitmapId = 104;

// The sections of the language database the module's texts come from: its own, and the
// program's for the texts it shares with it.
inline const QString AuditUi = QStringLiteral("AUDIT_UI");
inline const QString MovrekUi = QStringLiteral("MOVREK_UI");

using ModuleSupport::Bitmap;
using ModuleSupport::EditAllowed;
using ModuleSupport::Icon;
using ModuleSupport::LookupText;
using ModuleSupport::MessageBox;
using ModuleSupport::RunModal;
using ModuleSupport::Services;
using ModuleSupport::Text;

// A text of the module's own section.
inline QString AuditText(const char* key, const QString& defaultText)
{
    return Text(AuditUi, QString::fromLatin1(key), defaultText);
}

// The base address at which the module's library is mapped, which stands for its resource
// handle; null when it cannot be told.
void* LibraryHandle();

} // namespace AuditModule
