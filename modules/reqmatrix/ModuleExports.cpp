// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/common/ModuleEntries.h"
#include "modules/reqmatrix/ReqMatrixFrame.h"
#include "modules/reqmatrix/ReqMatrixModule.h"

QENTAR_MODULE_VERSION_INFO("1.0.0.0", "1.0", "FileDescription\0" "SRS Layout Matrix module");

QENTAR_MODULE_ENTRIES(ReqMatrixModule::ModuleID, ReqMatrixModule::ModuleGUID, "RODEDEZAV_UI", "TAB_NAME",
                      "SRS Layout Matrix", 1000)

extern "C" {

Q_DECL_EXPORT QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context)
{
    return ReqMatrixFrame::Build(parent, context);
}
}
