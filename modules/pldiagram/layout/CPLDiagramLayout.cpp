#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "app/CMovrekAppServices.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CAlertManager.h"
#include "modules/common/ModuleLayoutView.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "plcalc/PLTypes.h"
#include "riskui/CLogView.h"

#include <QTimerEvent>

using namespace LayoutMatrixSpace;

int g_bAlertBlinkPhase = 0;

QENTAR_IMPLEMENT_DYNAMIC(CPLDiagramLayout, CLayoutViewBasic)

namespace {

bool isLogView(const QWidget* view)
{
    return dynamic_cast<const CPLLogView*>(view) != nullptr;
}

} // namespace

CPLDiagramLayout::CPLDiagramLayout(QWidget* parent) : CLayoutViewBasic(parent)
{
    SetAlertDrawingEnabled(1);
}

CPLDiagramLayout::~CPLDiagramLayout() = default;

// ---------------------------------------------------------------- lifecycle

void CPLDiagramLayout::OnInitialUpdate()
{
    CLayoutViewBasic::OnInitialUpdate();
    ChangeSelAccessPoint(nullptr);
    if (CMovrekDoc* document = GetDocument())
        document->GetAlertManagerPL().Start(this);
}

void CPLDiagramLayout::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    CLayoutViewBasic::OnActivateView(activate, activated, deactivated);
    // The error log points at what is selected here: going there and back keeps it.
    if (!activate && activated && !isLogView(activated))
        UnSelectAll();
    if (activate && activated != deactivated) {
        if (deactivated && !isLogView(deactivated))
            UnSelectAll();
        if (RiskAssessmentUI::CTabbedViewView* tabs = GetTabsView())
            tabs->UpdateTabs(deactivated);
    }
}

void CPLDiagramLayout::OnUpdate(QWidget* sender, qintptr hint, CObject*)
{
    CLayoutViewBasic::OnUpdate(sender, hint, nullptr);
    if (hint == 1 || hint == 2) {
        VerifyDiagram();
        RefreshAllAlerts();
        viewport()->update();
        return;
    }
    m_nGripSize = ComputeGripSize();
    UpdateTrackerHandleSize();
    VerifyDiagram();
    RefreshAllAlerts();
}

bool CPLDiagramLayout::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Timer:
        if (static_cast<QTimerEvent*>(event)->timerId() == CAlertManager::GetID())
            OnBlinkTimer();
        break;
    case QEvent::Close:
        if (CMovrekDoc* document = GetDocument())
            document->GetAlertManagerPL().Stop();
        break;
    default:
        break;
    }
    return CLayoutViewBasic::event(event);
}

void CPLDiagramLayout::OnBlinkTimer()
{
    if (CMovrekDoc* document = GetDocument())
        document->GetAlertManagerPL().UpdateAlerts(g_bAlertBlinkPhase);
    g_bAlertBlinkPhase = g_bAlertBlinkPhase ? 0 : 1;
}

int CPLDiagramLayout::OnAppMsgDocumentClose(qintptr wParam, qintptr lParam)
{
    CLayoutViewBasic::OnAppMsgDocumentClose(wParam, lParam);
    UnSelectAll();
    if (CMovrekDoc* document = GetDocument())
        document->GetAlertManagerPL().RemoveAll();
    return 0;
}

// ---------------------------------------------------------------- drawing

void CPLDiagramLayout::DrawElements(QPainter* dc)
{
    if (CMovrekDoc* document = GetDocument())
        DrawPLElements(dc, &document->GetLayoutElementLst());
}

void CPLDiagramLayout::DrawPLElements(QPainter* dc, const CLayoutObjectList* elements)
{
    CMovrekDoc* document = GetDocument();
    if (!document || !elements)
        return;
    for (CLayoutObject* object : *elements)
        drawPLObject(dc, object);
    CAlertManager& alerts = document->GetAlertManagerPL();
    if (m_bAlertDrawing && !alerts.IsPaused())
        alerts.Draw(dc);
}

void CPLDiagramLayout::drawPLObject(QPainter* dc, CLayoutObject* object)
{
    if (!object || object->IsLayoutLink() || !object->IsVisible())
        return;
    // Typed elements that can hold no PL data are greyed: the PL diagram has nothing for them.
    if (!object->CouldBeSubsystem() && object->IsTypedElement())
        static_cast<CLayoutElement*>(object)->DrawGrayscale(dc);
    else
        object->Draw(dc);
    // A container's own drawing leaves out what it holds, which lies in its slots; an embedded
    // solution's picture stands for its contents.
    if (object->IsContainer() && !object->IsESSElement())
        for (CLayoutElement* held : static_cast<CLayoutContainer*>(object)->GetContainedElements())
            drawPLObject(dc, held);
}

// ---------------------------------------------------------------- alerts

void CPLDiagramLayout::VerifyDiagram()
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    // Only the verified state the subsystems keep matters here.
    std::vector<SBError> messages;
    document->GetPLGfxData().Verify(PerformanceLevelCalculation::VerifyAll, messages);
}

void CPLDiagramLayout::RefreshAllAlerts()
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    document->GetAlertManagerPL().RemoveAll();
    for (CLayoutObject* object : document->GetLayoutElementLst())
        if (auto* element = dynamic_cast<CLayoutElement*>(object))
            document->SetAlertstatusforElement(element);
}

void CPLDiagramLayout::RefreshSubsystemAlerts(const CIdRefList& subsystemIds)
{
    if (CMovrekDoc* document = GetDocument())
        document->UpdateAlertStatusForSubsystems(subsystemIds);
}

// ---------------------------------------------------------------- overrides of the host view

int CPLDiagramLayout::SelectElement(CLayoutObject* object, int clear)
{
    return CLayoutViewBasic::SelectElement(object, clear, 1) ? 1 : 0;
}

RiskAssessmentUI::CTabbedViewView* CPLDiagramLayout::GetTabsView()
{
    return PLDiagram::TabbedView();
}

int CPLDiagramLayout::OnEndObjectsMoved()
{
    const int moved = CLayoutViewBasic::OnEndObjectsMoved();
    if (moved >= 1)
        ModuleLayoutView::RefreshLog(*this);
    return moved;
}

bool CPLDiagramLayout::PasteElementsFromClipBoard(const QPoint& point)
{
    if (CLayoutViewBasic::PasteElementsFromClipBoard(point))
        ModuleLayoutView::UpdateTabs(*this);
    return true;
}

int CPLDiagramLayout::MoveElementToContainer(CLayoutObject* object, CLayoutContainer* container)
{
    const int moved = CLayoutViewBasic::MoveElementToContainer(object, container);
    if (moved)
        ModuleLayoutView::UpdateTabs(*this);
    return moved;
}

int CPLDiagramLayout::DeleteLink(CLayoutLink* link)
{
    if (!CLayoutViewBasic::DeleteLink(link))
        return 0;
    TrackerRemoveAll();
    ModuleLayoutView::RefreshLog(*this);
    return 1;
}

int CPLDiagramLayout::OnSelectLink(CLayoutElement* element, QWidget* parent)
{
    const int links = CLayoutViewBasic::OnSelectLink(element, parent);
    if (links >= 1) {
        viewport()->update();
        ModuleLayoutView::RefreshLog(*this);
        if (CMovrekDoc* document = GetDocument())
            document->SetModifiedFlag(true);
    }
    return links;
}

int CPLDiagramLayout::OnToolAddLink(CLayoutElement* source, CLayoutElement* target)
{
    const int linked = CLayoutViewBasic::OnToolAddLink(source, target);
    ModuleLayoutView::RefreshLog(*this);
    return linked;
}

void CPLDiagramLayout::OnViewSelect()
{
    ChangeSelAccessPoint(nullptr);
    SetTool(ToolSelect);
}

// ---------------------------------------------------------------- commands

bool CPLDiagramLayout::userCanEdit()
{
    const CMovrekAppServices* services = PLDiagram::Services();
    return services && services->UserCanEdit();
}

bool CPLDiagramLayout::OnUpdateCommandUI(CCmdUI& state)
{
    CMovrekDoc* document = GetDocument();
    switch (state.m_nID) {
    case LoadValidationsCommand:
        state.Enable(false);
        return true;
    case ExportElementsCommand:
        state.Enable(GetTracker().GetTrackObjCountOfClass(CLayoutElement::staticClass()) > 0);
        return true;
    case ImportElementsCommand:
        state.Enable(userCanEdit());
        return true;
    case AutoArchitectureCommand:
        state.Enable(userCanEdit() && document && document->GetPLGfxData().GetSFCount() > 0
                     && !document->GetLayoutLinkLst().empty());
        return true;
    case ResetArchitectureCommand:
        state.Enable(userCanEdit() && document && document->GetPLCalculationModule() == 1);
        return true;
    default:
        return CLayoutViewBasic::OnUpdateCommandUI(state);
    }
}

bool CPLDiagramLayout::OnViewCommand(int command)
{
    const bool editAllowed = PLDiagram::EditAllowed(GetDocument());
    switch (command) {
    case SavePLAsXMLCommand:
        OnSavePLAsXML();
        return true;
    case LoadValidationsCommand:
        return true;
    // The layout's element exchange: the selected elements to a file, elements from one.
    case ExportElementsCommand:
        if (GetTracker().GetTrackObjCountOfClass(CLayoutElement::staticClass()) > 0)
            OnExportElements();
        return true;
    case ImportElementsCommand:
        if (userCanEdit())
            OnImportElements();
        return true;
    case SymbolManagerCommand:
        OnSymbolManager();
        return true;
    case BillOfMaterialsCommand:
        OnBillOfMaterials();
        return true;
    case AutoArchitectureCommand:
        if (editAllowed)
            OnAutoArchitecture();
        return true;
    case GenerateLayoutCommand:
        OnGenerateLayoutRTF();
        return true;
    case DataMappingCommand:
        if (editAllowed)
            OnGlobalDataMapping();
        return true;
    case SafetyMatrixCommand:
        OnGenerateSafetyMatrix();
        return true;
    case DeleteCommand:
        OnViewDelete();
        return true;
    case SelectToolCommand:
        OnViewSelect();
        return true;
    case ResetArchitectureCommand:
        if (editAllowed)
            OnResetSFArchitecture();
        return true;
    default:
        return CLayoutViewBasic::OnViewCommand(command);
    }
}
