#include "modules/pldiagram/PLDiagramModule.h"

#include "app/CMovrekAppServices.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/mapping/CComponentPLAssignation.h"

QPointer<QWidget> g_pFormObj;
QPointer<QWidget> g_pLayoutObj;
QPointer<QWidget> g_pTabbedObj;
QString g_strFindText;
int g_nChannelsOption = 0;

namespace PLDiagram {

namespace {
// Mappings keyed by a library link compare the part number of the program's device record.
[[maybe_unused]] const bool sourceLinkPartNumbers = [] {
    CComponentPLAssignation::SetPartNumberLookup([](const UniversalDb::CPLSourceLink& link, QString& partNumber) {
        const CMovrekAppServices* services = Services();
        return services && services->GetPartNumberFromSourceLink(link, partNumber) != 0;
    });
    return true;
}();
} // namespace

CPlDiagramForm* FormView()
{
    return qobject_cast<CPlDiagramForm*>(g_pFormObj.data());
}

CPLDiagramLayout* LayoutView()
{
    return qobject_cast<CPLDiagramLayout*>(g_pLayoutObj.data());
}

CPLGfxTabbedView* TabbedView()
{
    return qobject_cast<CPLGfxTabbedView*>(g_pTabbedObj.data());
}

CPLLogView* LogView()
{
    CPLGfxTabbedView* tabbed = TabbedView();
    return tabbed ? tabbed->GetTabViewOfClass<CPLLogView>() : nullptr;
}

CTreeCtrlPL* Tree()
{
    CPlDiagramForm* form = FormView();
    return form ? form->GetTree() : nullptr;
}

} // namespace PLDiagram

namespace ModuleSupport {

const char16_t* ModuleGuid()
{
    return PLDiagram::ModuleGUID;
}

} // namespace ModuleSupport
