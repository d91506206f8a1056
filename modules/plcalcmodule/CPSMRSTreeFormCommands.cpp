// The editing commands of the PL tree: the context menu, add, delete, copy, paste and moves.
#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "app/CMovrekAppServices.h"
#include "app/MenuTranslator.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CTreeCtrlX.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "modules/plcalcmodule/CDeleteSFDlgPL.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLClipboardData.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

#include <iterator>

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;

// Named, not anonymous: the module is built as one unit with the form's other files.
namespace TreeCommands {

// The menu resource the host's menu table names the context menu by.
constexpr int ContextMenuId = 170;

// Pictures of the items the commands insert themselves.
constexpr int SFImage = 10;
constexpr int BlockImage = 14;

bool isChannel(int kind)
{
    return kind == PLTreeNodeData::NODE_CHANNEL || kind == PLTreeNodeData::NODE_TESTCHANNEL;
}

bool kindIn(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

// Moves the list's entry at the position one place by step (-1 or +1); false at either end.
template <class List>
bool moveEntry(List& list, int position, int step)
{
    const int target = position + step;
    if (position < 0 || target < 0 || position >= int(list.size()) || target >= int(list.size()))
        return false;
    const auto entry = std::next(list.begin(), position);
    list.splice(step < 0 ? std::prev(entry) : std::next(entry, 2), list, entry);
    return true;
}

void clearLog()
{
    if (CLogView* log = PLTree::GetLogView())
        log->ClearLog();
}

} // namespace TreeCommands

// ---- the context menu

void CPSMRSTreeForm::CreateContextMenu()
{
    if (m_contextMenu)
        return;
    m_contextMenu = new QMenu(this);
    using Item = std::pair<int, const char*>;
    const Item items[] = {
        {ID_PL_ADD, "Add"},
        {ID_PL_DELETE, "Delete"},
        {0, nullptr},
        {ID_PL_COPY, "Copy"},
        {ID_PL_PASTE, "Paste"},
        {0, nullptr},
        {ID_PL_MOVEUP, "Move up"},
        {ID_PL_MOVEDOWN, "Move down"},
        {0, nullptr},
        {ID_PL_LOADSISTEMA, "Load from SISTEMA library..."},
        {ID_PL_LOADVDMA, "Load from VDMA library..."},
        {0, nullptr},
        {ID_PL_SAVETEMPLATE, "Save template"},
        {ID_PL_LOADTEMPLATE, "Load template"},
        {0, nullptr},
        {ID_PL_EXPORTXML, "Export to XML"},
    };
    for (const auto& [command, text] : items) {
        if (!command) {
            m_contextMenu->addSeparator();
            continue;
        }
        QAction* action = m_contextMenu->addAction(QString::fromLatin1(text));
        MenuTranslator::SetCommandId(action, command);
    }
    // The menu resource holds the menu as its first popup, which the host's menu table names
    // by the resource's id; without a host the English texts stay.
    if (IAppInterface* host = IAppInterface::instance()) {
        QMenu resource;
        resource.addMenu(m_contextMenu);
        host->TranslateMenu(QStringLiteral("MOVREK_MNU"), &resource, TreeCommands::ContextMenuId);
    }
}

bool CPSMRSTreeForm::IsCommandEnabled(int command) const
{
    if (!editable())
        return false;
    const PLTreeNodeData* record = FindNodeData(SelectedItem());
    const int kind = record ? record->kind : -1;
    using Node = PLTreeNodeData;
    using TreeCommands::kindIn;
    switch (command) {
    case ID_PL_ADD:
        return m_addButton->isEnabled();
    case ID_PL_DELETE:
        return m_deleteButton->isEnabled();
    case ID_PL_COPY:
        return kindIn(kind, {Node::NODE_ZONEFUNC, Node::NODE_SUBSYSTEM, Node::NODE_BLOCK, Node::NODE_ELEMENT});
    case ID_PL_PASTE:
        return kindIn(kind, {Node::NODE_ZONE, Node::NODE_ZONEFUNC, Node::NODE_CHANNEL, Node::NODE_TESTCHANNEL,
                             Node::NODE_SUBSYSTEM, Node::NODE_BLOCK});
    case ID_PL_MOVEUP:
    case ID_PL_MOVEDOWN:
        return kindIn(kind, {Node::NODE_SUBSYSTEM, Node::NODE_BLOCK, Node::NODE_ELEMENT});
    case ID_PL_LOADSISTEMA:
        return kindIn(kind, {Node::NODE_ZONEFUNC, Node::NODE_CHANNEL, Node::NODE_TESTCHANNEL, Node::NODE_BLOCK});
    case ID_PL_LOADVDMA: {
        const CMovrekAppServices* services = PLTree::Services();
        return services && services->AreVDMALibrariesLoaded() && kindIn(kind, {Node::NODE_ZONEFUNC, Node::NODE_BLOCK});
    }
    case ID_PL_SAVETEMPLATE:
        return kindIn(kind, {Node::NODE_ZONEFUNC, Node::NODE_SUBSYSTEM});
    case ID_PL_LOADTEMPLATE:
        return kindIn(kind, {Node::NODE_ZONE, Node::NODE_ZONEFUNC});
    case ID_PL_EXPORTXML:
        return true;
    default:
        return false;
    }
}

void CPSMRSTreeForm::OnTreeContextMenu(const QPoint& position)
{
    if (!m_contextMenu || !m_tree->itemAt(position) || !editable())
        return;
    for (QAction* action : m_contextMenu->actions())
        if (!action->isSeparator())
            action->setEnabled(IsCommandEnabled(MenuTranslator::CommandId(action)));
    // The commands act on the selected item, which need not be the one under the cursor.
    if (const QAction* chosen = m_contextMenu->exec(m_tree->viewport()->mapToGlobal(position)))
        OnCommand(MenuTranslator::CommandId(chosen));
}

namespace {

// The tree's context commands, each with its step.
struct TreeCommand
{
    int command;
    void (CPSMRSTreeForm::*run)();
};
const TreeCommand ContextSteps[] = {
    {CPSMRSTreeForm::ID_PL_ADD, &CPSMRSTreeForm::OnAddNode},
    {CPSMRSTreeForm::ID_PL_DELETE, &CPSMRSTreeForm::OnDeleteNode},
    {CPSMRSTreeForm::ID_PL_COPY, &CPSMRSTreeForm::OnCopyNode},
    {CPSMRSTreeForm::ID_PL_PASTE, &CPSMRSTreeForm::OnPasteNode},
    {CPSMRSTreeForm::ID_PL_MOVEUP, &CPSMRSTreeForm::OnMoveUp},
    {CPSMRSTreeForm::ID_PL_MOVEDOWN, &CPSMRSTreeForm::OnMoveDown},
    {CPSMRSTreeForm::ID_PL_LOADSISTEMA, &CPSMRSTreeForm::OnLoadFromSistema},
    {CPSMRSTreeForm::ID_PL_LOADVDMA, &CPSMRSTreeForm::OnLoadFromVDMA},
    {CPSMRSTreeForm::ID_PL_SAVETEMPLATE, &CPSMRSTreeForm::OnSaveTemplate},
    {CPSMRSTreeForm::ID_PL_LOADTEMPLATE, &CPSMRSTreeForm::OnLoadTemplate},
    {CPSMRSTreeForm::ID_PL_EXPORTXML, &CPSMRSTreeForm::OnExportXML},
};

} // namespace

void CPSMRSTreeForm::OnCommand(int command)
{
    if (const TreeCommand* step = RiskAssessmentUI::ContextCommandOf(ContextSteps, command))
        (this->*step->run)();
}

std::vector<int> CPSMRSTreeForm::ContextCommandIds()
{
    return RiskAssessmentUI::ContextCommandIdsOf(ContextSteps);
}

// ---- shared steps

bool CPSMRSTreeForm::editable() const
{
    return PLTree::EditAllowed(m_document);
}

void CPSMRSTreeForm::removeAndSync(QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item->parent();
    {
        // The views follow once the records agree with the tree again.
        const QSignalBlocker quiet(m_tree);
        RemoveNode(item);
        SyncRecords(parent);
    }
    OnSelChangedTree();
}

void CPSMRSTreeForm::selectRecord(const PLTreeNodeData& record)
{
    QTreeWidgetItem* item = FindItem(record);
    if (!item || item == SelectedItem()) {
        // The views may still show an object the command removed.
        OnSelChangedTree();
        return;
    }
    m_tree->scrollToItem(item);
    m_tree->setCurrentItem(item);
}

// ---- add

void CPSMRSTreeForm::OnAddNode()
{
    QTreeWidgetItem* item = SelectedItem();
    const PLTreeNodeData* record = FindNodeData(item);
    if (!record || !editable())
        return;
    bool addedBelowSelection = false;
    switch (record->kind) {
    case PLTreeNodeData::NODE_ZONE: AddSafetyFunction(0, QString(), item); break;
    case PLTreeNodeData::NODE_ZONEFUNC: AddSubsystem(item); break;
    case PLTreeNodeData::NODE_CHANNEL:
    case PLTreeNodeData::NODE_TESTCHANNEL: addedBelowSelection = AddBlock(GetSelectedChannel()); break;
    case PLTreeNodeData::NODE_BLOCK: AddElement(GetSelectedBlock()); break;
    default: break;
    }
    // The selection stays where it was: its pages and values are shown again with the new child.
    if (addedBelowSelection)
        RefreshSelection();
}

bool CPSMRSTreeForm::AddSafetyFunction(quint32 code, const QString& name, QTreeWidgetItem* accessPointItem)
{
    const PLTreeNodeData* pointRecord = FindNodeData(accessPointItem);
    if (!pointRecord || pointRecord->kind != PLTreeNodeData::NODE_ZONE || !editable())
        return false;
    CRiskZone* point = ResolveNode(m_document, *pointRecord).accessPoint;
    if (!point)
        return false;
    FuncData sf;
    sf.SetCode(code);
    sf.EmptyAdditionalReco();
    sf.SetName(name);
    const CRiskZone::POSITION position = point->AddSF(code, sf);
    if (position == CRiskZone::NullPosition)
        return false;
    PLTreeNodeData record = *pointRecord;
    record.kind = PLTreeNodeData::NODE_ZONEFUNC;
    record.sfPosition = position;
    QTreeWidgetItem* item = InsertNode(accessPointItem, name, TreeCommands::SFImage, record);
    accessPointItem->setExpanded(true);
    m_tree->scrollToItem(item);
    m_tree->setCurrentItem(item);
    SetDocumentModified();
    return true;
}

bool CPSMRSTreeForm::AddSubsystem(QTreeWidgetItem* sfItem)
{
    if (!editable())
        return false;
    const PLTreeNodeData* record = FindNodeData(sfItem);
    if (!record) {
        PLTree::MessageBox(QStringLiteral("ERROR: invalid pNodeData pointer."), MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (record->kind != PLTreeNodeData::NODE_ZONEFUNC) {
        PLTree::MessageBox(QStringLiteral("ERROR: Node is a correction measure"), MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    FuncData* sf = ResolveNode(m_document, *record).sf;
    if (!sf)
        return false;
    auto owned = std::make_unique<Subsistema>();
    Subsistema* subsystem = owned.get();
    if (!sf->AddSubsistema(owned.release()))
        return false;
    subsystem->SetName(QStringLiteral("SB%1").arg(sf->GetSubsistemas()->size()));
    subsystem->GetFirstChannel()->SetMTTFd(0);
    subsystem->GetSecondChannel()->SetMTTFd(0);
    RefreshSFSubsystems(sfItem);
    sfItem->setExpanded(true);
    SetDocumentModified();
    showSubsystemAdded(sfItem);
    return true;
}

// A subsystem added below the selected function changes its pages and its figures: one without a
// PL of its own leaves the function without one.
void CPSMRSTreeForm::showSubsystemAdded(QTreeWidgetItem* sfItem)
{
    if (sfItem == SelectedItem())
        RefreshSelection();
}

bool CPSMRSTreeForm::AddBlock(SCanal* channel)
{
    QTreeWidgetItem* channelItem = SelectedItem();
    const PLTreeNodeData* channelRecord = FindNodeData(channelItem);
    if (!channel || !editable() || !channelRecord || !TreeCommands::isChannel(channelRecord->kind)
        || GetChannelOfItem(channelItem) != channel)
        return false;
    Bloque block;
    block.SetName(QStringLiteral("BL%1").arg(channel->GetBlockLst().size()));
    channel->AddBlock(block);
    PLTreeNodeData record = *channelRecord;
    record.kind = PLTreeNodeData::NODE_BLOCK;
    record.blockPosition = int(channel->GetBlockLst().size()) - 1;
    const PLTreeNodeObjects objects = ResolveNode(m_document, record);
    QTreeWidgetItem* item = InsertNode(channelItem, objects.block->GetName(), TreeCommands::BlockImage, record);
    InsertBlockElements(item);
    channelItem->setExpanded(true);
    ShowSubsystemValues(objects.subsystem, true);
    VerifyChannel(channel, channelItem);
    SetDocumentModified();
    return true;
}

bool CPSMRSTreeForm::AddElement(Bloque* block)
{
    if (!block)
        return false;
    BElement element;
    element.SetName(QStringLiteral("EL%1").arg(block->GetElementCount()));
    if (!AddElementCopy(block, element))
        return false;
    RefreshSelection();
    return true;
}

bool CPSMRSTreeForm::AddElementCopy(Bloque* block, const BElement& element)
{
    QTreeWidgetItem* blockItem = SelectedItem();
    if (!block || !editable() || GetSelectedBlock() != block)
        return false;
    block->AddElement(element);
    RefreshBlockElements(blockItem);
    blockElementsChanged(block, blockItem);
    SetDocumentModified();
    return true;
}

void CPSMRSTreeForm::blockElementsChanged(Bloque* block, QTreeWidgetItem* blockItem)
{
    ShowBlockValues(block, true);
    checkFunctionAbove(blockItem);
}

// A change below a function reaches its subsystem and the function itself: the whole function
// is checked, as when it is selected, so that their entries and colours follow too.
void CPSMRSTreeForm::checkFunctionAbove(QTreeWidgetItem* item)
{
    const auto isFunction = [this](const QTreeWidgetItem* candidate) {
        const PLTreeNodeData* record = FindNodeData(candidate);
        return record && record->kind == PLTreeNodeData::NODE_ZONEFUNC;
    };
    QTreeWidgetItem* sfItem = item;
    while (sfItem && !isFunction(sfItem))
        sfItem = sfItem->parent();
    TreeCommands::clearLog();
    VerifySF(NodeObjects(sfItem).sf, sfItem);
}

bool CPSMRSTreeForm::AddSubsystemCopyToSF(QTreeWidgetItem* sfItem, const Subsistema& subsystem)
{
    const PLTreeNodeData* record = FindNodeData(sfItem);
    if (!record || record->kind != PLTreeNodeData::NODE_ZONEFUNC)
        return false;
    if (!AppendSubsystemCopy(ResolveNode(m_document, *record).sf, subsystem))
        return false;
    RefreshSFSubsystems(sfItem);
    sfItem->setExpanded(true);
    showSubsystemAdded(sfItem);
    return true;
}

bool CPSMRSTreeForm::AppendSubsystemCopy(FuncData* sf, const Subsistema& subsystem)
{
    if (!sf || !editable())
        return false;
    auto copy = std::make_unique<Subsistema>();
    copy->Copy(subsystem, 1, 1, 1);
    if (!sf->AddSubsistema(copy.release()))
        return false;
    SetDocumentModified();
    return true;
}

// ---- delete

void CPSMRSTreeForm::OnDeleteNode()
{
    QTreeWidgetItem* item = SelectedItem();
    const PLTreeNodeData* record = FindNodeData(item);
    if (!record || !editable())
        return;
    QTreeWidgetItem* parent = item->parent();
    const PLTreeNodeData* parentRecord = FindNodeData(parent);
    switch (record->kind) {
    case PLTreeNodeData::NODE_ZONEFUNC:
        DeleteFunc(item);
        break;
    case PLTreeNodeData::NODE_SUBSYSTEM:
        DeleteSubsystem(item, record->subsystemPosition);
        break;
    case PLTreeNodeData::NODE_BLOCK:
        if (parentRecord && TreeCommands::isChannel(parentRecord->kind))
            DeleteBlock(GetChannelOfItem(parent), item);
        break;
    case PLTreeNodeData::NODE_ELEMENT:
        if (Bloque* block = parentRecord ? ResolveNode(m_document, *parentRecord).block : nullptr)
            removeElement(block, item);
        break;
    default:
        break;
    }
    m_tree->viewport()->update();
}

bool CPSMRSTreeForm::DeleteFunc(QTreeWidgetItem* sfItem)
{
    const PLTreeNodeData* found = FindNodeData(sfItem);
    if (!found || !editable())
        return false;
    // A copy: the tree may be built again below.
    const PLTreeNodeData record = *found;
    if (record.kind != PLTreeNodeData::NODE_ZONEFUNC)
        return true;
    if (record.sfPosition < 0) {
        PLTree::MessageBox(QStringLiteral("DeleteFunc: Error NODE_ZONEFUNC"), MsgBox::MB_OK);
        return false;
    }
    const PLTreeNodeObjects objects = ResolveNode(m_document, record);
    if (!objects.sf)
        return false;
    CRiskZone* point = objects.accessPoint;
    const int position = record.sfPosition;
    std::vector<RisksAssessmentSpace::ModeData*> tasks;
    std::vector<RisksAssessmentSpace::MCData*> measures;
    std::vector<int> hazards;
    bool measuresDeleted = false;
    if (point->GetMCListForSFId(objects.sf->GetCode(), tasks, measures, hazards, 1) == 0) {
        if (!point->DeleteSFByPos(position, 1, 1))
            return false;
    } else {
        CDeleteSFDlgPL dialog(this);
        dialog.SetRelations(point, long(objects.sf->GetCode()), {}, tasks, measures, hazards);
        if (dialog.DoModal() != MsgBox::IDOK)
            return false;
        const std::set<RisksAssessmentSpace::MCData*>& chosen = dialog.GetChosenMeasures();
        for (size_t i = 0; i < measures.size(); ++i) {
            RisksAssessmentSpace::RiskData* hazard = tasks[i]->GetAt(hazards[i]);
            if (!hazard || !chosen.count(measures[i]))
                continue;
            const auto measurePosition = hazard->GetMCPos(measures[i]);
            if (measurePosition < 0)
                continue;
            hazard->DeleteMCByPos(measurePosition);
            measuresDeleted = true;
        }
        point->DeleteSFByPos(position, 0, 1);
        for (size_t i = 0; i < tasks.size(); ++i)
            if (RisksAssessmentSpace::RiskData* hazard = tasks[i]->GetAt(hazards[i]))
                m_document->RecalculatePLrForAssocSF(point, hazard);
    }
    if (measuresDeleted) {
        // The measure items name their measures by position: the access point's branch is
        // built again, with the access point selected.
        PLTreeNodeData pointRecord;
        pointRecord.accessPoint = record.accessPoint;
        BuildPLTree();
        selectRecord(pointRecord);
    } else {
        removeAndSync(sfItem);
    }
    SetDocumentModified();
    TreeCommands::clearLog();
    if (IDocumentFrame* frame = m_document->GetFrame()) {
        frame->UpdateModuleViews(this, 1, false);
        frame->PopulateMCTree();
    }
    return true;
}

bool CPSMRSTreeForm::DeleteSubsystem(QTreeWidgetItem* subsystemItem, int subsystemPosition)
{
    const PLTreeNodeData* record = FindNodeData(subsystemItem);
    if (!record || record->kind != PLTreeNodeData::NODE_SUBSYSTEM || subsystemPosition < 0
        || record->subsystemPosition != subsystemPosition || !editable())
        return false;
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    if (!objects.subsystem)
        return false;
    FuncData::SubsystemList& list = *objects.sf->GetSubsistemas();
    list.erase(std::next(list.begin(), subsystemPosition));
    removeAndSync(subsystemItem);
    SetDocumentModified();
    return true;
}

bool CPSMRSTreeForm::DeleteBlock(SCanal* channel, QTreeWidgetItem* blockItem)
{
    const PLTreeNodeData* record = FindNodeData(blockItem);
    if (!channel || !record || record->kind != PLTreeNodeData::NODE_BLOCK || !editable())
        return false;
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    if (!objects.block || objects.channel != channel)
        return false;
    auto& blocks = channel->GetBlockLst();
    const auto entry = std::next(blocks.begin(), record->blockPosition);
    entry->DeleteElements();
    blocks.erase(entry);
    QTreeWidgetItem* channelItem = blockItem->parent();
    removeAndSync(blockItem);
    if (QTreeWidgetItem* selected = SelectedItem())
        selected->setExpanded(true);
    if (blocks.empty()) {
        SetValueField(BLMTTFd, QStringLiteral("-"), NeutralColor);
        SetValueField(BLDC, QStringLiteral("-"), NeutralColor);
    }
    ShowSubsystemValues(objects.subsystem, true);
    checkFunctionAbove(channelItem);
    SetDocumentModified();
    return true;
}

bool CPSMRSTreeForm::removeElement(Bloque* block, QTreeWidgetItem* elementItem)
{
    const PLTreeNodeData* record = FindNodeData(elementItem);
    if (!block || !record || record->kind != PLTreeNodeData::NODE_ELEMENT || !editable())
        return false;
    const PLTreeNodeObjects objects = ResolveNode(m_document, *record);
    if (!objects.element || objects.block != block)
        return false;
    if (!block->DeleteElementByPos(block->FindElement(objects.element)))
        return false;
    QTreeWidgetItem* blockItem = elementItem->parent();
    removeAndSync(elementItem);
    blockElementsChanged(block, blockItem);
    SetDocumentModified();
    return true;
}

bool CPSMRSTreeForm::DeleteElement(Bloque* block, QTreeWidgetItem* elementItem)
{
    if (!removeElement(block, elementItem))
        return false;
    if (QTreeWidgetItem* selected = SelectedItem())
        selected->setExpanded(true);
    RefreshSelection();
    return true;
}

void CPSMRSTreeForm::DeleteFuncAndSelectParent(QTreeWidgetItem* accessPointItem, int n)
{
    if (!accessPointItem)
        return;
    int first = 0;
    while (first < accessPointItem->childCount()) {
        const PLTreeNodeData* record = FindNodeData(accessPointItem->child(first));
        if (record && record->kind == PLTreeNodeData::NODE_ZONEFUNC)
            break;
        ++first;
    }
    if (first == accessPointItem->childCount())
        return;
    const int target = first + n - 1;
    if (n >= 1 && target < accessPointItem->childCount()) {
        {
            const QSignalBlocker quiet(m_tree);
            RemoveNode(accessPointItem->child(target));
            SyncRecords(accessPointItem);
        }
        SetDocumentModified();
        TreeCommands::clearLog();
    } else {
        PLTree::MessageBox(QStringLiteral("ERROR: DeleteFuncAndSelectParent, could not delete child."),
                           MsgBox::MB_ICONEXCLAMATION);
    }
    m_tree->setCurrentItem(accessPointItem);
}

// ---- copy and paste

void CPSMRSTreeForm::OnCopyNode()
{
    const PLTreeNodeData* record = FindNodeData(SelectedItem());
    if (!record || !editable())
        return;
    const QByteArray bytes = PLClipboardData::Write(record->kind, ResolveNode(m_document, *record));
    if (bytes.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(PLClipboardData::MimeType), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CPSMRSTreeForm::OnPasteNode()
{
    QTreeWidgetItem* item = SelectedItem();
    const PLTreeNodeData* found = FindNodeData(item);
    if (!found || !editable())
        return;
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    const QString format = QString::fromLatin1(PLClipboardData::MimeType);
    if (!held || !held->hasFormat(format))
        return;
    const PLClipboardData data = PLClipboardData::Read(held->data(format));
    const PLTreeNodeData record = *found;
    const PLTreeNodeObjects objects = ResolveNode(m_document, record);
    switch (data.Kind()) {
    case PLTreeNodeData::NODE_ZONEFUNC: {
        if (!objects.accessPoint || !objects.accessPoint->CopyFunction(0, data.Function()))
            return;
        PLTreeNodeData pasted;
        pasted.kind = PLTreeNodeData::NODE_ZONEFUNC;
        pasted.accessPoint = record.accessPoint;
        pasted.sfPosition = objects.accessPoint->GetSFCount() - 1;
        BuildPLTree();
        selectRecord(pasted);
        break;
    }
    case PLTreeNodeData::NODE_SUBSYSTEM:
        if (record.kind != PLTreeNodeData::NODE_ZONEFUNC || !AppendSubsystemCopy(objects.sf, *data.Subsystem()))
            return;
        RefreshSFSubsystems(item);
        item->setExpanded(true);
        break;
    case PLTreeNodeData::NODE_BLOCK:
        if (!TreeCommands::isChannel(record.kind) || !objects.channel)
            return;
        objects.channel->AddBlock(*data.Block());
        RemoveChildren(item);
        RefreshChannelBlocks(item);
        item->setExpanded(true);
        break;
    case PLTreeNodeData::NODE_ELEMENT:
        if (record.kind != PLTreeNodeData::NODE_BLOCK || !AddElementCopy(objects.block, *data.Element()))
            return;
        break;
    default:
        return;
    }
    SetDocumentModified();
    // A node pasted below the selection changes what its pages and the value panel show: the
    // function's sum of PFH first of all.
    if (data.Kind() != PLTreeNodeData::NODE_ZONEFUNC)
        RefreshSelection();
}

// ---- moves

void CPSMRSTreeForm::OnMoveUp()
{
    moveSelected(-1);
}

void CPSMRSTreeForm::OnMoveDown()
{
    moveSelected(+1);
}

void CPSMRSTreeForm::moveSelected(int step)
{
    QTreeWidgetItem* item = SelectedItem();
    const PLTreeNodeData* found = FindNodeData(item);
    if (!found || !editable())
        return;
    const CWaitCursor wait;
    PLTreeNodeData moved = *found;
    const PLTreeNodeObjects objects = ResolveNode(m_document, moved);
    QTreeWidgetItem* parent = item->parent();
    using TreeCommands::moveEntry;
    {
        const QSignalBlocker quiet(m_tree);
        switch (moved.kind) {
        case PLTreeNodeData::NODE_SUBSYSTEM:
            if (!objects.subsystem || !moveEntry(*objects.sf->GetSubsistemas(), moved.subsystemPosition, step))
                return;
            moved.subsystemPosition += step;
            RefreshSFSubsystems(parent);
            break;
        case PLTreeNodeData::NODE_BLOCK:
            if (!objects.block || !moveEntry(objects.channel->GetBlockLst(), moved.blockPosition, step))
                return;
            moved.blockPosition += step;
            RemoveChildren(parent);
            RefreshChannelBlocks(parent);
            parent->setExpanded(true);
            break;
        case PLTreeNodeData::NODE_ELEMENT:
            if (!objects.element || !moveEntry(objects.block->GetElementList(), moved.elementPosition, step))
                return;
            moved.elementPosition += step;
            RemoveChildren(parent);
            InsertBlockElements(parent);
            break;
        default:
            return;
        }
    }
    SetDocumentModified();
    selectRecord(moved);
}
