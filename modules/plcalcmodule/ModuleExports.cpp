// The entries the program binds by name when it loads the module, and its version section.
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/common/ModuleEntries.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLTreeFrame.h"
#include "modules/plcalcmodule/report/PLTreeReport.h"
#include "reports/CRTFWriter.h"

QENTAR_MODULE_VERSION_INFO("1.0.0.0", "1.0", "FileDescription\0" "PL tree module");

QENTAR_MODULE_ENTRIES(PLTree::ModuleID, PLTree::ModuleGUID, "PL_UI", "PL_TAB_NAME", "Performance Level", 1052)

extern "C" {

Q_DECL_EXPORT QWidget* CreateUIFrameWork(QWidget* parent, const ModuleCreateContext* context)
{
    return PLTreeFrame::Build(parent, context);
}

// The report writer's open part file, the document's access points and the chosen ids, as
// the program hands them on.
Q_DECL_EXPORT int DoPrintSetOfAP(void* rtfFile, void* accessPoints, void* selectedIds)
{
    if (!rtfFile)
        return 0;
    return PLTreeReport::DoPrintSetOfAP(*static_cast<CRTFWriter*>(rtfFile),
                                        static_cast<RisksAssessmentSpace::CAccessPoints*>(accessPoints),
                                        static_cast<const std::set<long>*>(selectedIds));
}
}
