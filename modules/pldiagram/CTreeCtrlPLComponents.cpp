// The tree's popups on component groups, subsystems and elements, their commands, double
// clicks and delete commands.
#include "modules/pldiagram/CTreeCtrlPL.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutTypedElement.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/BElement.h"
#include "riskui/CTabbedViewView.h"
#include "serialization/SafeFormat.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QMenu>

using namespace PerformanceLevelCalculation;
using namespace LayoutMatrixSpace;

namespace TreeComponentCommands {

// The model's kind of the group's components; -1 for no group.
int groupType(int image)
{
    switch (image) {
    case CTreeCtrlPL::ImageInputGroup:
        return CPLDiagramData::SBInput;
    case CTreeCtrlPL::ImageLogicGroup:
        return CPLDiagramData::SBLogic;
    case CTreeCtrlPL::ImageOutputGroup:
        return CPLDiagramData::SBOutput;
    default:
        return -1;
    }
}

// "tag-description", the description cut to its first characters and "..." when longer.
QString layoutEntryText(const CLayoutElement& element, int type)
{
    QString tag;
    const auto* typed = dynamic_cast<const CLayoutTypedElement*>(&element);
    if (typed && type != CPLDiagramData::SBLogic)
        typed->GetTagId(tag, CMovrekDoc::LayoutGetLabelDisplayOpt());
    else
        element.GetTagId(tag);
    QString description = element.GetDescription();
    if (description.size() > CTreeCtrlPL::MenuDescriptionLimit)
        description = description.left(CTreeCtrlPL::MenuDescriptionLimit) + QStringLiteral("...");
    return tag + QLatin1Char('-') + description;
}

// A submenu in the entry's place, with the entry's text and picture.
QMenu* submenuFor(QMenu& menu, QAction* placeholder)
{
    auto* submenu = new QMenu(placeholder->text(), &menu);
    submenu->setIcon(placeholder->icon());
    placeholder->setMenu(submenu);
    return submenu;
}

} // namespace TreeComponentCommands

long CTreeCtrlPL::OwnerSafetyFunction(const QTreeWidgetItem* item) const
{
    int levels = ImageOf(item) == ImageSubsystem ? 2 : ImageOf(item) == ImageElement ? 4 : 0;
    if (!levels)
        return 0;
    const QTreeWidgetItem* owner = item;
    for (; owner && levels; --levels)
        owner = owner->parent();
    return ImageOf(owner) == ImageSafetyFunction ? long(DataOf(owner)) : 0;
}

// ---------------------------------------------------------------- the group popup

std::span<const CTreeCtrlPL::PopupCommand> CTreeCtrlPL::GroupPopup()
{
    // The additions are the entries of their submenus: the element or subsystem chosen.
    static const PopupCommand commands[] = {
        {AddFromLayoutCommand, {"LABEL_ADDFLAY", "Add From Layout", false, 10, false}, nullptr},
        {AddExistingCommand, {"LABEL_ADDEXISTING", "Add Existing", false, 10, false}, nullptr},
        {DeleteAllOfTypeCommand, {"IDC_DELALL", "Delete All", true, 9, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long id) {
             if (!tree.DeleteComponentsOfType(id, ImageOf(node)))
                 return;
             tree.m_document->UpdateAllViews(nullptr, 1);
             tree.SelectSafetyFunction(id);
             tree.m_document->SetModifiedFlag(true);
         }},
    };
    return commands;
}

CTreeCtrlPL::ComponentChoice CTreeCtrlPL::GetMapOfComponents(const QPoint& at, int image)
{
    const std::span<const PopupCommand> popup = GroupPopup();
    QMenu menu(this);
    QAction* fromLayout = AddMenuEntry(menu, popup[0], true);
    QAction* existing = AddMenuEntry(menu, popup[1], true);
    AddMenuEntry(menu, popup[2], true);
    const int type = TreeComponentCommands::groupType(image);
    std::map<int, QString> toolTips;
    AddLayoutElementEntries(menu, fromLayout, type);
    if (type < 0) {
        qDebug().noquote() << "CTreeCtrlPL::GetMapOfComponents: WARNING: Requested a non handled type of sb on the tree.";
        existing->setEnabled(false);
    } else {
        AddSubsystemEntries(menu, existing, type, toolTips);
    }
    const QAction* chosen = TrackPopup(menu, at, &toolTips);
    if (!chosen)
        return {};
    // The entry itself tells its submenu, whatever was highlighted on the way to it.
    ComponentChoice choice{chosen->data().toInt(), NoSubmenu};
    if (fromLayout->menu() && fromLayout->menu()->actions().contains(chosen))
        choice.submenu = LayoutElementsSubmenu;
    else if (existing->menu() && existing->menu()->actions().contains(chosen))
        choice.submenu = SubsystemsSubmenu;
    return choice;
}

void CTreeCtrlPL::AddLayoutElementEntries(QMenu& menu, QAction* placeholder, int type)
{
    CLayoutObjectList candidates;
    if (type == CPLDiagramData::SBInput)
        m_document->LayoutGetInputElements(candidates, 0, 1);
    else if (type == CPLDiagramData::SBOutput)
        m_document->LayoutGetOutputElements(candidates, 1, 0);
    else if (type == CPLDiagramData::SBLogic)
        m_document->LayoutGetLogicElements(candidates);
    std::map<long, const CLayoutElement*> free;
    for (const CLayoutObject* object : candidates) {
        if (!object || !object->IsLayoutElement() || !object->CouldBeSubsystem()
            || (type == CPLDiagramData::SBInput && !object->IsInput()))
            continue;
        const auto* element = static_cast<const CLayoutElement*>(object);
        const CIdRefList* references = element->GetSBRefs();
        if (references && references->IdRefGetcount() == 0)
            free.emplace(element->GetId(), element);
    }
    if (free.empty()) {
        placeholder->setEnabled(false);
        return;
    }
    QMenu* submenu = TreeComponentCommands::submenuFor(menu, placeholder);
    for (const auto& [id, element] : free)
        submenu->addAction(TreeComponentCommands::layoutEntryText(*element, type))->setData(int(id));
}

void CTreeCtrlPL::AddSubsystemEntries(QMenu& menu, QAction* placeholder, int type, std::map<int, QString>& toolTips)
{
    std::list<std::pair<long, QString>> entries;
    std::vector<long> unlabelled;
    m_model->GetListOfSubsystems(entries, CPLDiagramData::typeOfSB(type), unlabelled, true);
    if (entries.empty()) {
        placeholder->setEnabled(false);
        return;
    }
    QMenu* submenu = TreeComponentCommands::submenuFor(menu, placeholder);
    CMovrekAppServices* services = PLDiagram::Services();
    for (const auto& [id, text] : entries) {
        QIcon icon;
        elementDbTypes elementType = -1;
        if (!m_model->GetSBCommonType(id, elementType)) {
            icon = PLDiagram::Icon(MixedTypesPicture);
        } else if (const int picture = services ? services->LayoutElementIdToImgIndex(elementType) : -1; picture >= 0) {
            icon = QIcon(QPixmap::fromImage(services->GetLayoutElementsImageList().Image(picture)));
        }
        submenu->addAction(icon, text)->setData(int(id));
    }
    for (long id : unlabelled) {
        QString names;
        if (m_model->GetAllLayoutNamesForSB(id, names, LabelEditLimit) > 0 && !names.isEmpty())
            toolTips[int(id)] = names;
    }
}

void CTreeCtrlPL::ShowGroupMenu(QTreeWidgetItem* item, int image)
{
    const QTreeWidgetItem* function = item ? item->parent() : nullptr;
    if (!function || ImageOf(function) != ImageSafetyFunction || DataOf(function) == -1 || !m_model
        || !PLDiagram::EditAllowed(m_document))
        return;
    const NodeRef ref = RefOf(item);
    const ComponentChoice choice = GetMapOfComponents(QCursor::pos(), image);
    if (choice.command)
        RunGroupCommand(FindNode(ref), choice);
}

// ---------------------------------------------------------------- group commands

void CTreeCtrlPL::RunGroupCommand(QTreeWidgetItem* item, const ComponentChoice& choice)
{
    const QTreeWidgetItem* function = item ? item->parent() : nullptr;
    if (!function || ImageOf(function) != ImageSafetyFunction || !m_model || !PLDiagram::EditAllowed(m_document))
        return;
    const long safetyFunctionId = long(DataOf(function));
    if (choice.submenu != NoSubmenu) {
        AddComponent(safetyFunctionId, choice);
        return;
    }
    RunPopupCommand(GroupPopup(), choice.command, *this, item, safetyFunctionId);
}

int CTreeCtrlPL::DeleteComponentsOfType(long safetyFunctionId, int image)
{
    const int type = TreeComponentCommands::groupType(image);
    FuncDataPLGfx* function = m_model ? m_model->GetSafetyFunctionById(safetyFunctionId) : nullptr;
    if (type < 0 || !function || !PLDiagram::EditAllowed(m_document))
        return 0;
    // The labels are kept input, output, logic.
    const QString& label = m_groupLabels[type == CPLDiagramData::SBInput ? 0 : type == CPLDiagramData::SBOutput ? 1 : 2];
    const QString question =
        SafeFormat(PLText("MSG_ASKDELSFCON", "Are you sure you want to delete all the %s from the SF: \n%02d - %s ?\n"
                                             "Shared components will remain in their respective safety functions."),
                   {label, qlonglong(safetyFunctionId), function->GetName()});
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
        return 0;
    std::set<long> refreshed{safetyFunctionId};
    m_model->GetSFRefsForSBsOfType(CPLDiagramData::typeOfSB(type), function, refreshed, true);
    m_model->DeleteSafetyFunctionSBsofType(safetyFunctionId, CPLDiagramData::typeOfSB(type));
    RefreshSafetyFunctions(refreshed);
    SelectSafetyFunction(safetyFunctionId);
    return 1;
}

void CTreeCtrlPL::AddComponent(long safetyFunctionId, const ComponentChoice& choice)
{
    long subsystemId = 0;
    int attached = 0;
    if (choice.submenu == LayoutElementsSubmenu) {
        CLayoutElement* element = m_document->LayoutFindElementById(choice.command);
        CPLDiagramLayout* layout = PLDiagram::LayoutView();
        // An element that got subsystems meanwhile is no longer free.
        const CIdRefList* references = element ? element->GetSBRefs() : nullptr;
        if (!layout || !references || references->IdRefGetcount() != 0 || !layout->EditElement(element, nullptr, 1, nullptr))
            return;
        references = element->GetSBRefs();
        if (!references || references->IdRefGetcount() == 0)
            return;
        attached = m_model->AttachSBRefListToSF(references, safetyFunctionId);
        subsystemId = references->IdRefGetFirst();
    } else {
        if (!m_model->GetSBById(choice.command))
            return;
        subsystemId = choice.command;
        attached = m_model->AttachSBRefToSF(subsystemId, safetyFunctionId);
    }
    if (!attached || !m_model->SFExits(safetyFunctionId))
        return;
    std::set<long> users;
    m_model->GetSFRefsForSB(subsystemId, users, 0);
    RefreshSafetyFunctions(users);
    QTreeWidgetItem* functionNode = FindItemByData(safetyFunctionId, ImageSafetyFunction, nullptr);
    if (functionNode && SelectSubsystem(subsystemId, functionNode))
        ShowNodeFindings(currentItem());
    RefreshAlertsOfSubsystemElements(subsystemId);
    m_document->SetModifiedFlag(true);
}

void CTreeCtrlPL::RefreshAlertsOfSubsystemElements(long subsystemId) const
{
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (!layout || !m_model)
        return;
    CLayoutObjectList elements;
    m_model->GetLayoutElementWithSubsystemRef(subsystemId, elements);
    for (const CLayoutObject* object : elements) {
        if (!object || !object->IsLayoutElement() || !object->CouldBeSubsystem())
            continue;
        if (const CIdRefList* references = static_cast<const CLayoutElement*>(object)->GetSBRefs())
            layout->RefreshSubsystemAlerts(*references);
    }
}

// ---------------------------------------------------------------- subsystems

void CTreeCtrlPL::ShowSubsystemMenu(QTreeWidgetItem* item)
{
    const long subsystemId = long(DataOf(item));
    if (!item || !m_model || !PLDiagram::EditAllowed(m_document) || !OwnerSafetyFunction(item) || !subsystemId)
        return;
    const NodeRef ref = RefOf(item);
    const bool direct = m_model->IsSBDirect(subsystemId);
    if (const int command = TrackEntries(SubsystemPopup(), [direct](int command) { return command != EditChannelsCommand || !direct; }))
        RunSubsystemCommand(FindNode(ref), command);
}

std::span<const CTreeCtrlPL::PopupCommand> CTreeCtrlPL::SubsystemPopup()
{
    static const PopupCommand commands[] = {
        {EditSBCommand, {"IDC_EDIT", "Edit", true, 6, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long id) { tree.EditSubsystem(tree.OwnerSafetyFunction(node), id, 0); }},
        {EditChannelsCommand, {"MNU_EDITCH", "Edit Channels", false, 7, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long id) { tree.EditSubsystem(tree.OwnerSafetyFunction(node), id, 1); }},
        {DeleteSBCommand, {"IDC_DELETE", "Delete", true, 9, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long id) {
             if (tree.DeleteSubsystemNode(node))
                 tree.RefreshAlertsOfSubsystemElements(id);
         }},
        {SaveSBTemplateCommand, {"MNU_SAVETPL", "Save Template (data only)", false, 13, false},
         [](CTreeCtrlPL&, QTreeWidgetItem*, long id) {
             if (CPLDiagramLayout* layout = PLDiagram::LayoutView())
                 layout->SaveSubsystemTemplate(id);
         }},
    };
    return commands;
}

void CTreeCtrlPL::RunSubsystemCommand(QTreeWidgetItem* item, int command)
{
    const long subsystemId = long(DataOf(item));
    const long ownerId = OwnerSafetyFunction(item);
    if (!item || ImageOf(item) != ImageSubsystem || !ownerId || !subsystemId || !m_model
        || !PLDiagram::EditAllowed(m_document))
        return;
    RunPopupCommand(SubsystemPopup(), command, *this, item, subsystemId);
}

void CTreeCtrlPL::EditSubsystem(long ownerId, long subsystemId, int page)
{
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (!layout || !layout->EditComponentSB(subsystemId, nullptr, this, page))
        return;
    m_document->SetModifiedFlag(true);
    if (QTreeWidgetItem* owner = RefreshSafetyFunctionsUsingSubsystem(ownerId, subsystemId))
        SelectSubsystem(subsystemId, owner);
}

void CTreeCtrlPL::OnDblClkSubsystem(QTreeWidgetItem* item)
{
    const long subsystemId = long(DataOf(item));
    const long ownerId = OwnerSafetyFunction(item);
    if (item && subsystemId >= 1 && ownerId >= 1 && m_model && PLDiagram::EditAllowed(m_document))
        EditSubsystem(ownerId, subsystemId, 0);
}

int CTreeCtrlPL::DeleteSubsystemNode(QTreeWidgetItem* item)
{
    if (!item || ImageOf(item) != ImageSubsystem || !m_model || !PLDiagram::EditAllowed(m_document))
        return 0;
    const long subsystemId = long(DataOf(item));
    const SubsistemaPLGfx* subsystem = m_model->GetSBById(subsystemId);
    if (!subsystem)
        return 0;
    const long ownerId = OwnerSafetyFunction(item);
    const NodeRef ref = RefOf(item);
    const FuncDataPLGfx* owner = m_model->GetSafetyFunctionById(ownerId);
    const QString question = SafeFormat(
        PLText("MSG_ASKDELSB", "Are you sure you want to delete the component '%s' from the SF: \n%02d - %s ?\n"
                               "Shared components will remain in their respective safety functions."),
        {subsystem->GetName(), qlonglong(ownerId), owner ? owner->GetName() : QString()});
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
        return 0;
    std::set<long> users;
    m_model->GetSFRefsForSB(subsystemId, users, 0);
    if (!m_model->DeleteSBFromSafetyFunction(m_model->GetSafetyFunctionById(ownerId), subsystemId, 0))
        return 0;
    m_document->SetModifiedFlag(true);
    if (QTreeWidgetItem* node = FindNode(ref))
        DeleteItemAndData(node);
    RefreshSafetyFunctions(users);
    return SelectSafetyFunction(ownerId) ? 1 : 0;
}

// ---------------------------------------------------------------- elements

void CTreeCtrlPL::ShowElementMenu(QTreeWidgetItem* item)
{
    if (!item || !m_model || !PLDiagram::EditAllowed(m_document) || !m_model->GetElById(long(DataOf(item))))
        return;
    const NodeRef ref = RefOf(item);
    if (const int command = TrackEntries(ElementPopup()))
        RunElementCommand(FindNode(ref), command);
}

std::span<const CTreeCtrlPL::PopupCommand> CTreeCtrlPL::ElementPopup()
{
    static const PopupCommand commands[] = {
        {EditElementCommand, {"IDC_EDIT", "Edit", true, 6, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long id) { tree.EditElement(node, id); }},
        {LoadFromSistemaCommand, {"CBOPT_SISTEMA", "Load from SISTEMA", false, 1054, true},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long id) { tree.LoadElementFromSistema(node, id); }},
        {DeleteElementCommand, {"IDC_DELETE", "Delete", true, 9, false},
         [](CTreeCtrlPL& tree, QTreeWidgetItem* node, long) { tree.DeleteElementNode(node); }},
    };
    return commands;
}

void CTreeCtrlPL::RunElementCommand(QTreeWidgetItem* item, int command)
{
    const long elementId = long(DataOf(item));
    if (!item || ImageOf(item) != ImageElement || !m_model || !m_model->GetElById(elementId)
        || !PLDiagram::EditAllowed(m_document))
        return;
    RunPopupCommand(ElementPopup(), command, *this, item, elementId);
}

void CTreeCtrlPL::EditElement(const QTreeWidgetItem* item, long elementId)
{
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    const long ownerId = OwnerSafetyFunction(item);
    const BElement* element = layout ? layout->EditPLElement(elementId) : nullptr;
    if (!element)
        return;
    std::set<long> users;
    m_model->GetSFRefsForElementRef(elementId, users, 0);
    if (!users.empty()) {
        RefreshSafetyFunctions(users);
        SelectElement(elementId, ownerId ? FindItemByData(ownerId, ImageSafetyFunction, nullptr) : nullptr);
    }
    if (const long layoutId = element->GetLayoutElementId())
        m_document->SetAlertstatusforElement(m_model->FindLayoutElementByLayoutId(layoutId));
    if (RiskAssessmentUI::CTabbedViewView* tabs = layout->GetTabsView())
        tabs->UpdateTabs(nullptr);
}

void CTreeCtrlPL::LoadElementFromSistema(QTreeWidgetItem* item, long elementId)
{
    CMovrekAppServices* services = PLDiagram::Services();
    BElement* element = m_model->GetElById(elementId);
    BElement copy(*element);
    const NodeRef ref = RefOf(item);
    if (!services || !services->LoadElementFromSistema(this, copy))
        return;
    // The library's dialog ran the event loop: the element is looked up again.
    element = m_model->GetElById(elementId);
    if (!element)
        return;
    element->Copy(copy);
    m_document->SetModifiedFlag(true);
    if (CPlDiagramForm* form = PLDiagram::FormView(); form && FindNode(ref))
        form->ShowElementProperties(FindNode(ref), elementId);
    const CWaitCursor wait;
    std::list<long> subsystems;
    m_model->GetSBRefsForElementRef(elementId, subsystems);
    std::set<long> rebuilt;
    bool used = false;
    for (long subsystemId : subsystems) {
        std::set<long> functions;
        m_model->GetSafetyFunctionsForSBRef(subsystemId, functions);
        used = used || !functions.empty();
        for (long functionId : functions) {
            const long pointId = m_model->GetAccessPointIdForSF(functionId);
            if (!pointId || !FindItemByData(pointId, ImageAccessPoint, nullptr) || !rebuilt.insert(functionId).second)
                continue;
            RefreshSafetyFunction(functionId);
            SelectSafetyFunction(functionId);
        }
    }
    if (CPLDiagramLayout* layout = PLDiagram::LayoutView(); layout && used) {
        layout->VerifyDiagram();
        layout->RefreshAllAlerts();
    }
}

void CTreeCtrlPL::OnDblClkElement(QTreeWidgetItem* item)
{
    const long elementId = long(DataOf(item));
    const BElement* element = elementId >= 1 && m_model ? m_model->GetElById(elementId) : nullptr;
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (!item || !element || !layout || !PLDiagram::EditAllowed(m_document))
        return;
    const long ownerId = OwnerSafetyFunction(item);
    if (layout->EditElement(m_document->LayoutFindElementById(element->GetLayoutElementId()), nullptr, 1, nullptr))
        SelectElement(elementId, ownerId ? FindItemByData(ownerId, ImageSafetyFunction, nullptr) : nullptr);
}

int CTreeCtrlPL::DeleteElementNode(QTreeWidgetItem* item)
{
    if (!item || ImageOf(item) != ImageElement || !m_model || !PLDiagram::EditAllowed(m_document))
        return 0;
    const long elementId = long(DataOf(item));
    const BElement* element = m_model->GetElById(elementId);
    if (!element)
        return 0;
    const NodeRef ref = RefOf(item);
    const QString question =
        SafeFormat(PLText("MSG_ASKDELEL", "Are you sure you want to delete the element '%s' and all its references?"),
                   {element->GetName()});
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
        return 0;
    m_document->SetModifiedFlag(true);
    if (CPlDiagramForm* form = PLDiagram::FormView())
        form->ClearPropertyValues();
    QTreeWidgetItem* node = FindNode(ref);
    const long ownerId = OwnerSafetyFunction(node);
    if (!node || !DeleteItemAndData(node))
        return 0;
    std::set<long> users;
    m_model->GetSFRefsForElementRef(elementId, users, 0);
    m_model->DeleteElement(elementId);
    RefreshSafetyFunctions(users);
    SelectSafetyFunction(ownerId);
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (users.empty())
        return 0;
    if (layout) {
        layout->VerifyDiagram();
        layout->RefreshAllAlerts();
    }
    return 1;
}

void CTreeCtrlPL::OnDblClkAccessPoint(QTreeWidgetItem*) {}

void CTreeCtrlPL::OnDblClkSafetyFunction(QTreeWidgetItem*) {}
