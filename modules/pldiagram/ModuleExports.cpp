// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/pldiagram/PLDiagramFrame.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/report/PLReport.h"
#include "platform/CRuntimeClass.h"
#include "reports/CRTFWriter.h"

#include <QString>

QENTAR_MODULE_VERSION_INFO("1.0.0.0", "1.0", "FileDescription\0" "PL Diagram module");

namespace {
constexpr uint32_t TabBitmap = 1052;

// The program builds the tab through CreateUIFrameWork because of this class's name; the class is
// registered while the module is mapped, from its first call on.
const CRuntimeClass* frameworkClass()
{
    static const CRuntimeClass runtimeClass(VisualFrameworkClassName, NotSerializableSchema, nullptr, nullptr);
    return &runtimeClass;
}

// The translated caption handed to the program, kept whole.
QString& tabName()
{
    static QString name;
    return name;
}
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
        *mainClass = frameworkClass();
    return 0;
}

Q_DECL_EXPORT int SetUIGetCtrlText(UIGetCtrlTextFn lookup)
{
    if (!lookup)
        return 0;
    g_pfnUIGetCtrlText = lookup;
    return 1;
}

Q_DECL_EXPORT const char16_t* GetTabName()
{
    tabName() = PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("PLGFX_TAB_NAME"), QStringLiteral("PL Diagram"));
    return reinterpret_cast<const char16_t*>(tabName().utf16());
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
