// The tree's popups on access points and safety functions, their commands, and the delete
// command of a safety function.
#include "modules/pldiagram/CTreeCtrlPL.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CAddSFDlg.h"
#include "modules/pldiagram/dialogs/CSelectSafetyFunctionDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CSFView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/measures/CSortSafetyFunctionsDlg.h"
#include "serialization/SafeFormat.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;

namespace TreeCommandsText {

const QString PLSection = QStringLiteral("PL_UI");
const QString MovrekSection = QStringLiteral("MOVREK_UI");

} // namespace TreeCommandsText

QString CTreeCtrlPL::PLText(const char* key, const char* text)
{
    return IAppInterface::TextOf(TreeCommandsText::PLSection, QLatin1String(key), QLatin1String(text));
}

// ---------------------------------------------------------------- popups

QIcon CTreeCtrlPL::MenuIcon(const MenuEntry& entry)
{
    if (entry.moduleBitmap)
        return PLDiagram::Icon(entry.bitmap);
    const CMovrekAppServices* services = PLDiagram::Services();
    const QImage bitmap = services ? services->GetHBITMAPFromResourceId(uint32_t(entry.bitmap)) : QImage();
    return bitmap.isNull() ? QIcon() : QIcon(QPixmap::fromImage(bitmap));
}

QAction* CTreeCtrlPL::AddMenuEntry(QMenu& menu, const PopupCommand& command, bool enabled)
{
    const MenuEntry& entry = command.entry;
    const QString section = entry.movrekSection ? TreeCommandsText::MovrekSection : TreeCommandsText::PLSection;
    QAction* action = menu.addAction(MenuIcon(entry),
                                     IAppInterface::TextOf(section, QLatin1String(entry.key), QLatin1String(entry.text)));
    action->setData(command.command);
    action->setEnabled(enabled);
    return action;
}

QAction* CTreeCtrlPL::TrackPopup(QMenu& menu, const QPoint& at, const std::map<int, QString>* toolTips)
{
    m_menuToolTip.SetToolTipMap(toolTips);
    m_menuToolTip.Watch(&menu);
    for (QAction* action : menu.actions())
        if (action->menu())
            m_menuToolTip.Watch(action->menu());
    QAction* chosen = menu.exec(at);
    m_menuToolTip.Hide();
    m_menuToolTip.SetToolTipMap(nullptr);
    return chosen;
}

int CTreeCtrlPL::TrackEntries(std::span<const PopupCommand> popup, const std::function<bool(int)>& enabled)
{
    QMenu menu(this);
    for (const PopupCommand& command : popup)
        AddMenuEntry(menu, command, !enabled || enabled(command.command));
    const QAction* chosen = TrackPopup(menu, QCursor::pos(), nullptr);
    return chosen ? chosen->data().toInt() : 0;
}

std::span<const CTreeCtrlPL::PopupCommand> CTreeCtrlPL::PopupOf(int image)
{
    switch (image) {
    case ImageAccessPoint: return AccessPointPopup();
    case ImageSafetyFunction: return SafetyFunctionPopup();
    case ImageInputGroup:
    case ImageLogicGroup:
    case ImageOutputGroup: return GroupPopup();
    case ImageSubsystem: return SubsystemPopup();
    case ImageElement: return ElementPopup();
    default: return {};
    }
}

std::vector<int> CTreeCtrlPL::ContextCommandIds()
{
    return RiskAssessmentUI::ContextCommandIdsOf(PopupOf(ImageOf(currentItem())));
}

void CTreeCtrlPL::RunPopupCommand(std::span<const PopupCommand> popup, int command, CTreeCtrlPL& tree,
                                  QTreeWidgetItem* node, long id)
{
    const PopupCommand* chosen = RiskAssessmentUI::ContextCommandOf(popup, command);
    if (chosen && chosen->run)
        chosen->run(tree, node, id);
}

std::span<const CTreeCtrlPL::PopupCommand> CTreeCtrlPL::AccessPointPopup()
{
    // The access point's commands find it by its id: the node may be rebuilt meanwhile.
    static const PopupCommand commands[] = {
        {AddSafetyFunctionCommand, {"LABEL_ADDSF", "Add Safety Function", false, 10, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.AddSafetyFunction(id); }},
        {ImportOldPLCommand, {"LABEL_IMPOLDPL", "Import from old PL", false, 3020, true},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.ImportFromOldPL(*tree.m_document->GetAccesPointById(int(id))); }},
        {LoadSFTemplateCommand, {"MNU_LOADSFTPL", "Load SF Template from file", false, 11, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.LoadSafetyFunctionTemplate(id); }},
        {DeleteAllSFsCommand, {"IDC_DELALL", "Delete All SFs", true, 9, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) {
             tree.DeleteAllSafetyFunctions(*tree.m_document->GetAccesPointById(int(id)));
         }},
        {SortByNameCommand, {"LABEL_SORTNAME", "Sort By Name", false, 45, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) {
             tree.ShowSortedAccessPoint(id, tree.m_model->SortSafetyFunctionsOnAPByName(id));
         }},
        {SortManuallyCommand, {"LABEL_SORTSFMAN", "Sort Safety Functions Manually", false, 36, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.SortSafetyFunctionsManually(id); }},
        {SortByIdCommand, {"LABEL_SORTSFID", "Sort Safety Functions by Identifer", false, 45, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) {
             tree.ShowSortedAccessPoint(id, tree.m_model->SortSafetyFunctionsOnAPById(id));
         }},
    };
    return commands;
}

void CTreeCtrlPL::ShowAccessPointMenu(QTreeWidgetItem* item)
{
    // "<Not Assigned>" has no access point and so no popup.
    const long id = long(DataOf(item));
    if (!item || !id || !m_model || !PLDiagram::EditAllowed(m_document) || !m_document->GetAccesPointById(int(id)))
        return;
    if (const int command = TrackEntries(AccessPointPopup()))
        RunAccessPointCommand(id, command);
}

std::span<const CTreeCtrlPL::PopupCommand> CTreeCtrlPL::SafetyFunctionPopup()
{
    static const PopupCommand commands[] = {
        {EditSFCommand, {"IDC_EDIT", "Edit", true, 6, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) {
             long finalId = id;
             CPLDiagramLayout* layout = PLDiagram::LayoutView();
             if (layout && layout->EditSafetyFunction(id, finalId))
                 tree.ShowSafetyFunction(finalId);
         }},
        {DeleteSFCommand, {"IDC_DELETE", "Delete", true, 9, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long) { tree.DeleteSafetyFunctionNode(node); }},
        {ComponentsFromLinksCommand, {"LABEL_COMPFLINK", "Components from links", false, 3022, true},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.AssignComponents(id, false); }},
        {ComponentsFromLogicCommand, {"LABEL_COMPFLOGIC", "Components from logic expression", false, 43, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.AssignComponents(id, true); }},
        {GenerateMatrixLinksCommand, {"LABEL_GENSFFLINK", "Generate safety matrix links", false, 3021, true},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.GenerateMatrixLinks(id); }},
        {SaveSFTemplateCommand, {"MNU_SAVESFTL", "Save Safety Function Template", false, 13, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.m_document->OnSaveSafetyTemplate(id); }},
        // Loading a component template is offered greyed, and runs nothing.
        {LoadComponentTemplateCommand, {"MNU_LOADCOTPL", "Load Component Template", false, 11, false}, nullptr},
        {DeleteAllComponentsCommand, {"MNU_DELETEALLC", "Delete all components", false, 41, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.DeleteAllComponents(id); }},
        {CopyComponentsCommand, {"MNU_COPYSFARCH", "Copy components from another safety function", false, 8, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem*, long id) { tree.CopyComponents(id); }},
    };
    return commands;
}

void CTreeCtrlPL::ShowSafetyFunctionMenu(QTreeWidgetItem* item)
{
    if (!item || !m_model || !PLDiagram::EditAllowed(m_document))
        return;
    const FuncDataPLGfx* function = m_model->GetSafetyFunctionById(long(DataOf(item)));
    const bool empty = function && function->GetPLGfxSubsystems()->IdRefGetcount() == 0;
    const NodeRef ref = RefOf(item);
    const int command = TrackEntries(SafetyFunctionPopup(), [function, empty](int command) {
        switch (command) {
        case ComponentsFromLinksCommand:
            return function != nullptr;
        case ComponentsFromLogicCommand:
            return empty;
        case LoadComponentTemplateCommand:
            return false;
        default:
            return true;
        }
    });
    if (command)
        RunSafetyFunctionCommand(FindNode(ref), command);
}

// ---------------------------------------------------------------- access-point commands

void CTreeCtrlPL::RunAccessPointCommand(long accessPointId, int command)
{
    if (m_model && PLDiagram::EditAllowed(m_document) && m_document->GetAccesPointById(int(accessPointId)))
        RunPopupCommand(AccessPointPopup(), command, *this, nullptr, accessPointId);
}

void CTreeCtrlPL::SortSafetyFunctionsManually(long accessPointId)
{
    CRiskZone* point = m_document->GetAccesPointById(int(accessPointId));
    RiskAssessmentUI::CSortSafetyFunctionsDlg dialog(m_document, point, this);
    std::map<unsigned, unsigned> positions;
    if (PLDiagram::RunModal(dialog) == MsgBox::IDOK && dialog.GetNewIndexes(positions) && !positions.empty())
        ShowSortedAccessPoint(accessPointId, m_model->SortSafetyFunctionsOnAPUsingNewIndexes(accessPointId, positions));
}

void CTreeCtrlPL::AddSafetyFunction(long accessPointId)
{
    CAddSFDlg dialog(this);
    dialog.SetDocument(m_document);
    if (PLDiagram::RunModal(dialog) != MsgBox::IDOK)
        return;
    FuncDataPLGfx defaults;
    defaults.SetPLrOption(PLrDirect);
    const CSeqIdGen ids = m_model->GetSafetyFunctionIdGen();
    const long id = m_model->AddSafetyFunctionFrom(defaults, dialog.GetCopyFromId(), accessPointId);
    if (id <= 0)
        return;
    long finalId = id;
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    // Without the editor's OK the new function goes again, its id too: nothing half made stays.
    if (!layout || !layout->EditSafetyFunction(id, finalId)) {
        if (m_document->DeleteSafetyFunction(id, nullptr))
            m_model->GetSafetyFunctionIdGen() = ids;
        return;
    }
    ShowSafetyFunction(finalId);
}

void CTreeCtrlPL::ImportFromOldPL(const CRiskZone& accessPoint)
{
    CPLDiagramData::IdMap codes;
    if (m_model->ImportSafetyFunctionsFromOldPL(&accessPoint, codes) < 1)
        return;
    if (IDocumentFrame* frame = m_document->GetFrame())
        frame->PopulateMCTree();
    m_document->SetModifiedFlag(true);
    m_document->UpdateAllViews(nullptr, 1);
    ReselectAccessPoint(accessPoint.GetID());
}

void CTreeCtrlPL::DeleteAllSafetyFunctions(const CRiskZone& accessPoint)
{
    const QString question = SafeFormat(
        PLText("MSG_ASKDELALLSF",
               "Are you sure you want to delete all the Safety Functions on Access Point:\n%s - %s?\n"
               "Corrective measures in risk assessment will lose the safety function.\n"
               "Shared components will remain in their respective safety functions."),
        {accessPoint.GetAccessPointTag(), accessPoint.GetDescription()});
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    if (m_document->DeleteSafetyFunctionsByAccessPoint(int(accessPoint.GetID()), 1))
        ReselectAccessPoint(accessPoint.GetID());
}

QTreeWidgetItem* CTreeCtrlPL::ReselectAccessPoint(long accessPointId)
{
    // The document's update rebuilds the tree only where the tab is shown: the node is rebuilt
    // here so that it shows the model whatever the views did.
    QTreeWidgetItem* node = RefreshAccessPoint(accessPointId);
    if (node)
        setCurrentItem(node);
    return node;
}

void CTreeCtrlPL::ShowSortedAccessPoint(long accessPointId, bool changed)
{
    if (!changed)
        return;
    // The order is the project's own: it is saved with it.
    m_document->SetModifiedFlag(true);
    const CWaitCursor wait;
    if (QTreeWidgetItem* node = ReselectAccessPoint(accessPointId))
        node->setExpanded(true);
}

void CTreeCtrlPL::LoadSafetyFunctionTemplate(long accessPointId)
{
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    IDocumentDialogs* dialogs = m_document->GetDialogs();
    CMovrekAppServices* services = PLDiagram::Services();
    if (!layout || !dialogs || !services)
        return;
    QString filter;
    services->GetFileFilter(filter, QStringLiteral("FILE_FILTER_TPL"));
    const QString path = dialogs->AskOpenFile(filter, services->GetTPLPath());
    if (path.isEmpty())
        return;
    const long id = layout->LoadSafetyFunctionTemplate(accessPointId, path);
    FuncDataPLGfx* function = id > 0 ? m_model->GetSafetyFunctionById(id) : nullptr;
    QTreeWidgetItem* pointNode = function ? FindItemByData(accessPointId, ImageAccessPoint, nullptr) : nullptr;
    if (!pointNode)
        return;
    QTreeWidgetItem* node = FindItemByData(id, ImageSafetyFunction, pointNode);
    if (!node || node->parent() != pointNode) {
        node = AppendNode(pointNode, NumberedText(id, function->GetName()), ImageSafetyFunction, id);
        FillSafetyFunction(node, id, function);
    }
    pointNode->setSelected(false);
    node->setExpanded(true);
    setCurrentItem(node);
    m_document->UpdateAllViews(PLDiagram::FormView(), 1);
    if (IDocumentFrame* frame = m_document->GetFrame())
        frame->PopulateMCTree();
}

// ---------------------------------------------------------------- safety-function commands

void CTreeCtrlPL::RunSafetyFunctionCommand(QTreeWidgetItem* item, int command)
{
    if (item && ImageOf(item) == ImageSafetyFunction && m_model && PLDiagram::EditAllowed(m_document))
        RunPopupCommand(SafetyFunctionPopup(), command, *this, item, long(DataOf(item)));
}

void CTreeCtrlPL::ShowSafetyFunction(long safetyFunctionId)
{
    if (!FindItemByData(safetyFunctionId, ImageSafetyFunction, nullptr))
        RefreshAccessPoint(m_model->GetAccessPointIdForSF(safetyFunctionId));
    SelectSafetyFunction(safetyFunctionId);
}

void CTreeCtrlPL::AssignComponents(long safetyFunctionId, bool fromLogic)
{
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (!layout)
        return;
    const int result =
        fromLogic ? layout->AssignSFComponentsFromLogic(safetyFunctionId) : layout->AssignSFComponents(safetyFunctionId);
    switch (result) {
    case -1:
        PLDiagram::MessageBox(PLText("MSG_SFNOTFOUND", "The safety function does not exist."),
                              MsgBox::MB_ICONINFORMATION);
        break;
    case -4:
        PLDiagram::MessageBox(PLText("MSG_SFNOTEMPTY", "The safety function is not empty.\nYou must delete the SF "
                                                       "components in order to use this function."),
                              MsgBox::MB_ICONINFORMATION);
        break;
    case -3:
        m_document->SetModifiedFlag(true);
        RefreshSafetyFunction(safetyFunctionId);
        SelectSafetyFunction(safetyFunctionId);
        break;
    default:
        return;
    }
    if (CPlDiagramForm* form = PLDiagram::FormView()) {
        form->ClearPropertyValues();
        form->ShowSafetyFunctionProperties(safetyFunctionId);
    }
}

void CTreeCtrlPL::GenerateMatrixLinks(long safetyFunctionId)
{
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (!layout)
        return;
    int count = 0;
    switch (layout->LinkSafetyFunctionElements(safetyFunctionId, count)) {
    case 0:
        PLDiagram::MessageBox(PLText("MSG_SFNOTFOUND", "The safety function does not exist."), MsgBox::MB_ICONERROR);
        break;
    case 1:
        PLDiagram::MessageBox(count == 0 ? PLText("MSG_SFRLOGIC", "The links already exists, logic was relinked.")
                                         : SafeFormat(PLText("MSG_SFMLINKSGEN", "%d matrix links generated correctly."),
                                                      {count}),
                              MsgBox::MB_ICONINFORMATION);
        break;
    case 2:
        PLDiagram::MessageBox(
            PLText("MSG_SFNOIO", "The safety function is missing the output or input components."),
            MsgBox::MB_ICONEXCLAMATION);
        break;
    case 3:
        PLDiagram::MessageBox(PLText("MSG_SFEMPTY", "The safety function has no components.\nYou must add some "
                                                    "Input and Output components first."),
                              MsgBox::MB_ICONEXCLAMATION);
        break;
    default:
        break;
    }
    layout->update();
    if (RiskAssessmentUI::CTabbedViewView* tabs = layout->GetTabsView())
        tabs->UpdateTabs(nullptr);
}

void CTreeCtrlPL::DeleteAllComponents(long safetyFunctionId)
{
    if (PLDiagram::MessageBox(PLText("MSG_ASKDELALLSFCON",
                                     "Are you sure you want to delete all the components inside the safety function?.\n"
                                     "Shared components will remain in their respective safety functions."),
                              MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION)
        != MsgBox::IDYES)
        return;
    const std::set<long> removed = m_model->DeleteAllSubsystemsFromSafetyFunction(safetyFunctionId);
    std::set<long> refreshed{safetyFunctionId};
    for (long id : removed)
        if (m_model->SBExits(id) && !m_model->IsSBDirect(id))
            m_model->GetSFRefsForSB(id, refreshed, 1);
    for (long id : removed)
        RefreshAlertsOfSubsystemElements(id);
    RefreshSafetyFunctions(refreshed);
    m_document->SetModifiedFlag(true);
    SelectSafetyFunction(safetyFunctionId);
}

void CTreeCtrlPL::CopyComponents(long safetyFunctionId)
{
    if (!m_model->SFExits(safetyFunctionId))
        return;
    CSelectSafetyFunctionDlg dialog(this);
    dialog.SetDocument(m_document);
    dialog.SetAdmitEmpty(false);
    dialog.SetExcludedId(safetyFunctionId);
    if (PLDiagram::RunModal(dialog) != MsgBox::IDOK || dialog.GetSelectedId() <= 0)
        return;
    const long sourceId = dialog.GetSelectedId();
    const CWaitCursor wait;
    if (!m_model->CopyArchitecture(sourceId, safetyFunctionId)) {
        PLDiagram::MessageBox(PLDiagram::Text(TreeCommandsText::PLSection, QStringLiteral("MSG_NOREFCOPIED"),
                                              QStringLiteral("Nothing was copied, references on source are already "
                                                             "contained on destination.")),
                              MsgBox::MB_ICONINFORMATION);
        return;
    }
    m_document->SetModifiedFlag(true);
    RefreshSafetyFunction(sourceId);
    RefreshSafetyFunction(safetyFunctionId);
    SelectSafetyFunction(safetyFunctionId);
}

// ---------------------------------------------------------------- deleting a safety function

int CTreeCtrlPL::DeleteSafetyFunctionNode(QTreeWidgetItem* item)
{
    if (!item || ImageOf(item) != ImageSafetyFunction || !m_model || !PLDiagram::EditAllowed(m_document))
        return 0;
    const long id = long(DataOf(item));
    const NodeRef ref = RefOf(item);
    const FuncDataPLGfx* function = m_model->GetSafetyFunctionById(id);
    const QString question =
        SafeFormat(PLText("MSG_ASKDELSF", "Are you sure you want to delete the Safety function\n: %02d - %s?"),
                   {qlonglong(id), function ? function->GetName() : QStringLiteral("<Invalid>")});
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return 0;
    if (id <= 0 || !m_model->SFExits(id))
        return 0;
    std::vector<CRiskZone*> points;
    std::vector<RisksAssessmentSpace::ModeData*> modes;
    std::vector<RisksAssessmentSpace::MCData*> measures;
    std::vector<int> hazards;
    if (m_document->GetMCListForSFId(id, points, modes, measures, hazards) > 0
        && PLDiagram::MessageBox(PLDiagram::Text(TreeCommandsText::PLSection, QStringLiteral("MSG_ASKDELSFURA"), QString()),
                                 MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION)
               != MsgBox::IDYES)
        return 0;
    if (!m_document->DeleteSafetyFunction(id, nullptr))
        return 0;
    m_document->SetModifiedFlag(true);
    // The questions ran the event loop: the node is looked up again.
    if (QTreeWidgetItem* node = FindNode(ref))
        DeleteItemAndData(node);
    if (CPlDiagramForm* form = PLDiagram::FormView())
        form->ClearPropertyValues();
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (RiskAssessmentUI::CTabbedViewView* tabs = layout ? layout->GetTabsView() : nullptr)
        if (RiskAssessmentUI::CSFView* functions = tabs->GetSFView())
            functions->UpdateSFView();
    return 1;
}
