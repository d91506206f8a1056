// The entries the program binds by name when it loads the module, and its version section.
// The audit tab is a plain form view: the module builds no framework, writes no report parts
// and gives no toolbar or menu.
#include "app/ExModuleExports.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/CAuditForm.h"
#include "modules/common/ModuleEntries.h"

QENTAR_MODULE_VERSION_INFO("2.0.0.2", "2.0.0.2", "FileDescription\0" "Audit\0" "ProductName\0" "Audit");

QENTAR_MODULE_ENTRIES_OF_CLASS(AuditModule::ModuleID, AuditModule::ModuleGUID, "AUDIT_UI", "TAB_NAME", "Audit",
                               AuditModule::TabBitmapId, Audit::CAuditForm::staticClass())

extern "C" {

// The host never asks for it; other programs that load the module may.
Q_DECL_EXPORT void* GetDllResourceHandle()
{
    return AuditModule::LibraryHandle();
}
}
