#pragma once

#include "layout/CIdRefList.h"
#include "layoutui/CLayoutViewBasic.h"
#include "plcalc/SBError.h"
#include "plcalc/pages/CPLGfxGrid.h"
#include "reports/workbooks/ReqMatrix.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace PerformanceLevelCalculation {
class BElement;
class FuncDataPLGfx;
class Subsistema;
} // namespace PerformanceLevelCalculation

// The PL diagram tab's layout: the machine's safety layout drawn and edited by the host's
// layout view, with the PL state of every element that can carry PL data blinking on it. It is
// the module's hub of operations: element PL editing, safety-function operations, tool
// commands and the alert refreshes that the tree, the form, the tabbed view and the dialogs
// call.
// The blink phase handed to the PL alerts on the next tick, shared by every layout of the module.
extern int g_bAlertBlinkPhase;
// Which components of a safety-function template with layout elements are loaded: bit 1
// inputs, bit 4 logic, bit 8 outputs; set by every such load.
extern int g_nTemplateLoadFilter;

class CPLDiagramLayout : public LayoutMatrixUI::CLayoutViewBasic, public LayoutMatrixSpace::ReqMatrix
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CPLDiagramLayout)
public:
    using Subsistema = PerformanceLevelCalculation::Subsistema;
    using BElement = PerformanceLevelCalculation::BElement;
    using FuncDataPLGfx = PerformanceLevelCalculation::FuncDataPLGfx;

    static constexpr int ContextMenuId = 140;
    static constexpr int BlinkTimerId = 1001;
    // Commands of the view and of the tab's toolbar.
    static constexpr int SavePLAsXMLCommand = 32912;
    static constexpr int LoadValidationsCommand = 32901;
    static constexpr int ExportElementsCommand = 32787;
    static constexpr int ImportElementsCommand = 32789;
    static constexpr int BillOfMaterialsCommand = 32919;
    static constexpr int AutoArchitectureCommand = 32920;
    static constexpr int GenerateLayoutCommand = 32904;
    static constexpr int DataMappingCommand = 32914;
    static constexpr int SafetyMatrixCommand = 32905;
    static constexpr int DeleteCommand = 32823;
    static constexpr int ResetArchitectureCommand = 33061;
    // Commands of the context menu (the view's select tool, same size and background commands too).
    static constexpr int LinkCommand = 32773;
    static constexpr int SelectLinkCommand = 32780;
    static constexpr int AssignSFCommand = 32778;
    static constexpr int AssignMultipleSFCommand = 32795;
    static constexpr int PairWithTemplateCommand = 32777;
    static constexpr int CopySelectionCommand = 32785;
    static constexpr int PasteSelectionCommand = 32786;
    static constexpr int SelectZoneCommand = 32784;
    static constexpr int EditLinksCommand = 32782;
    static constexpr int EditPLCommand = 32811;
    static constexpr int SafetyMatrixMenuCommand = 32775;
    static constexpr int GenerateLayoutMenuCommand = 32776;
    // Wizard answers.
    enum WizardResult { WizardOK = 1, WizardCancel = 2, WizardBack = 10, WizardToSubsystem = 11, WizardToChannels = 12 };

    explicit CPLDiagramLayout(QWidget* parent = nullptr);
    ~CPLDiagramLayout() override;

    // ---- the view (overrides of the host view)
    void OnInitialUpdate();
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated) override;
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    int CreateContextMenu() override;
    void OnViewSelect() override;
    void OnUpdateContextMenuItems(QMenu* menu, int selectedCount, LayoutMatrixSpace::CLayoutElement* element) override;
    std::vector<ContextCommand> ContextCommands() override;
    bool ContextEditAllowed() const override;
    int OnEndObjectsMoved() override;
    int SelectElement(LayoutMatrixSpace::CLayoutObject* object, int clear) override;
    void DrawElements(QPainter* dc) override;
    bool PasteElementsFromClipBoard(const QPoint& point) override;
    int IsDrawSFReference() const override { return 1; }
    RiskAssessmentUI::CTabbedViewView* GetTabsView() override;
    int MoveElementToContainer(LayoutMatrixSpace::CLayoutObject* object, CLayoutContainer* container) override;
    int EditElement(CLayoutElement* element, QWidget* parent, int unused, QWidget* view) override;
    int EditComponentSB(long subsystemId, CLayoutElement* element, QWidget* parent, int channelsOnly) override;
    int OnAppMsgDocumentClose(qintptr wParam, qintptr lParam) override;
    int DeleteLink(CLayoutLink* link) override;
    int OnSelectLink(CLayoutElement* element, QWidget* parent) override;
    int OnToolAddLink(CLayoutElement* source, CLayoutElement* target) override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
    virtual void DrawPLElements(QPainter* dc, const LayoutMatrixSpace::CLayoutObjectList* elements);

    // ---- alerts
    void VerifyDiagram();
    void RefreshAllAlerts();
    void RefreshSubsystemAlerts(const LayoutMatrixSpace::CIdRefList& subsystemIds);
    // One blink: the alerts drawn in the current phase, then the phase inverted.
    void OnBlinkTimer();

    // ---- element PL editing
    BElement* EditPLElement(long elementId);
    int RunSubsystemEditor(QWidget* parent, Subsistema& subsystem, int plComputed, int indicatedSignals,
                           CLayoutElement* element);
    int RunChannelEditor(QWidget* parent, Subsistema& subsystem, int indicatedSignals, int sourceKind, int sensors,
                         CLayoutElement* element);
    int RunPLDataManager(CLayoutElement* element);
    int SaveSubsystemTemplate(long subsystemId);
    int LoadSubsystemTemplate(Subsistema& subsystem);
    int SelectSensorCount(int& sensors);
    int LoadComponentFromTemplate(Subsistema& subsystem, int& sensors, std::vector<SBError>& messages);

    // ---- safety-function operations
    // The safety function edited in the tabbed editor; null when it does not exist or nothing
    // was confirmed. finalId receives its id after a renumbering.
    FuncDataPLGfx* EditSafetyFunction(long safetyFunctionId, long& finalId);
    // The id of the safety function the element was attached to, or 0.
    long CreateSafetyFunctionForElement(QWidget* parent, CLayoutElement* element);
    int AssignSafetyFunction(QWidget* parent);
    void AssignMultipleSafetyFunctions(QWidget* parent);
    // -1 no such safety function, -4 it already has subsystems, -3 done, -2 cancelled.
    int AssignSFComponents(long safetyFunctionId);
    int AssignSFComponentsFromLogic(long safetyFunctionId);
    // 0 no such safety function, 3 no subsystems, 2 no input or output subsystems, 1 done
    // with count links made.
    int LinkSafetyFunctionElements(long safetyFunctionId, int& count);
    // The loaded safety function's id; 0 or less when none was loaded.
    long LoadSafetyFunctionTemplate(long accessPointId, const QString& path);
    void PairElementsWithTemplate(QWidget* parent);
    int SelectSafetyFunctionInTree(long safetyFunctionId);
    // 1 when the object passes g_nTemplateLoadFilter, its {id, 0} then appended to the list.
    static int TemplateLoadFilter(const LayoutMatrixSpace::CLayoutObject* object,
                                  std::vector<std::pair<long, int>>* list);

    // ---- tool and export commands
    void OnResetSFArchitecture();
    void OnGenerateSafetyMatrix();
    void OnAutoArchitecture();
    void OnBillOfMaterials();
    void OnGenerateLayoutRTF();
    void OnSavePLAsXML();
    void OnGlobalDataMapping();
    // The subsystems of the elements attached to the safety function; how many were attached.
    int AttachElementsToSF(long safetyFunctionId, const PerformanceLevelCalculation::CPLGfxGrid::RelationMap& elements);

protected:
    bool event(QEvent* event) override;

private:
    // Menu 140 with its English texts: the popup the view shows.
    static std::unique_ptr<QMenu> BuildContextMenu();
    // CMovrekApp::UserCanEdit: what the menus and commands offer.
    static bool userCanEdit();
    // Whether the context menu's command fits the selection, rights aside.
    bool contextItemApplies(int command, int selectedCount, const CLayoutElement* element) const;
    // One element selected, which stands for at least one subsystem.
    bool selectedElementHasSubsystem() const;
    // The object greyed when it can hold no PL data, then what a container holds.
    void drawPLObject(QPainter* dc, LayoutMatrixSpace::CLayoutObject* object);
    // The element wizard for an element without PL data, or for further PL data.
    int RunElementWizard(CLayoutElement* element, QWidget* parent);
};
