// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/ValidationFrame.h"
#include "modules/common/ModuleEntries.h"

QENTAR_MODULE_VERSION_INFO("1.0.0.0", "1.0", "FileDescription\0" "Check Matrix validation module");

QENTAR_MODULE_ENTRIES(CheckMatrixModule::ModuleID, CheckMatrixModule::ModuleGUID, "CHECKMATRIX_UI", "TAB_NAME",
                      "Check Matrix", 1000)

extern "C" {

Q_DECL_EXPORT QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context)
{
    return ValidationFrame::Build(parent, context);
}
}
