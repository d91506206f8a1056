// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLTreeFrame.h"

#include <QString>

QENTAR_MODULE_VERSION_INFO("1.0.0.0", "1.0", "FileDescription\0" "PL tree module");

namespace {
constexpr uint32_t TabBitmap = 1052;
} // namespace

extern "C" {

Q_DECL_EXPORT uint32_t GetModuleID()
{
    return PLTree::ModuleID;
}

Q_DECL_EXPORT const char16_t* GetModuleGUID()
{
    return PLTree::ModuleGUID;
}

Q_DECL_EXPORT int InitZubModule(const CRuntimeClass** mainClass)
{
    if (mainClass)
        *mainClass = ModuleSupport::FrameworkClass();
    return 0;
}

Q_DECL_EXPORT int SetUIGetCtrlText(UIGetCtrlTextFn lookup)
{
    return ModuleSupport::StoreLookup(lookup);
}

Q_DECL_EXPORT const char16_t* GetTabName()
{
    return ModuleSupport::TabName(PLTree::PlUi, QStringLiteral("PL_TAB_NAME"), QStringLiteral("Performance Level"));
}

Q_DECL_EXPORT uint32_t GetBmpResId()
{
    return TabBitmap;
}

Q_DECL_EXPORT QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context)
{
    return PLTreeFrame::Build(parent, context);
}
}
