// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/common/ModuleEntries.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLTreeFrame.h"

QENTAR_MODULE_VERSION_INFO("1.0.0.0", "1.0", "FileDescription\0" "PL tree module");

QENTAR_MODULE_ENTRIES(PLTree::ModuleID, PLTree::ModuleGUID, "PL_UI", "PL_TAB_NAME", "Performance Level", 1052)

extern "C" {

Q_DECL_EXPORT QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context)
{
    return PLTreeFrame::Build(parent, context);
}
}
