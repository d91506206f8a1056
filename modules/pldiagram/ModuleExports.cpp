// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/pldiagram/PLDiagramFrame.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/report/PLReport.h"
#include "reports/CRTFWriter.h"

#include <QString>

QENTAR_MODULE_VERSION_INFO("1.0.0.0", "1.0", "FileDescription\0" "PL Diagram module");

namespace {
constexpr uint32_t TabBitmap = 1052;
} // namespace

extern "C" {

Q_DECL_EXPORT uint32_t GetModuleID()
{
    return PLDiagram::ModuleID;
}

Q_DECL_EXPORT const char16_t* GetModuleGUID()
{
    return PLDiagram::ModuleGUID;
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
    return ModuleSupport::TabName(QStringLiteral("PL_UI"), QStringLiteral("PLGFX_TAB_NAME"), QStringLiteral("PL Diagram"));
}

Q_DECL_EXPORT uint32_t GetBmpResId()
{
    return TabBitmap;
}

Q_DECL_EXPORT QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context)
{
    return PLDiagramFrame::Build(parent, context);
}

// The report writer's open part file, the document's access points and the chosen ids, as
// the program hands them on.
Q_DECL_EXPORT int DoPrintSetOfAP(void* rtfFile, void* accessPoints, void* selectedIds)
{
    if (!rtfFile)
        return 0;
    return PLReport::DoPrintSetOfAP(*static_cast<CRTFWriter*>(rtfFile),
                                    static_cast<RisksAssessmentSpace::CAccessPoints*>(accessPoints),
                                    static_cast<const std::set<long>*>(selectedIds));
}
}
