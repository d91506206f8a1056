#include "modules/reqmatrix/CMatrixView.h"

#include "app/CMenuResources.h"
#include "app/CMovrekAppServices.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/drawing/CElementImage.h"
#include "modules/common/ModuleContextMenu.h"
#include "modules/common/ModuleLayoutView.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CProductImagePickerDlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/measures/CValidationsManagerDlg.h"

#include <QMenu>

using namespace LayoutMatrixSpace;

QENTAR_IMPLEMENT_DYNAMIC(CMatrixView, CLayoutViewBasic)

namespace {

const ModuleContextMenu::Bitmap MenuBitmaps[] = {{32794, 15}, {32786, 14}, {32782, 0}, {32773, 0},
                                                 {32785, 8},  {32915, 42}, {32811, 6}, {32823, 9},
                                                 {32783, 11}, {32865, 13}, {32784, 16}, {32776, 22}};

// The workbook options of the matrix print work.
enum WorkbookOption {
    ByAccessPoint = 410,
    AccessPointPLMatrix = 411,
    AccessPointModuleInfo = 412,
    AccessPointLayoutSheet = 413,
    ByModule = 414,
    ModulePLMatrix = 415,
    ModuleModuleInfo = 416,
    ModuleLayoutSheet = 417,
    SortByAccessPoint = 418,
    SplitAccessPoints = 419,
    OmitUnlinkedInputs = 420,
};

} // namespace

CMatrixView::CMatrixView(QWidget* parent) : CLayoutViewBasic(parent) {}

CMatrixView::~CMatrixView() = default;

// ---------------------------------------------------------------- overrides of the host view

void CMatrixView::OnInitialUpdate()
{
    EnableValidationManager(1);
    CLayoutViewBasic::OnInitialUpdate();
    ChangeSelAccessPoint(nullptr);
}

void CMatrixView::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    CLayoutViewBasic::OnActivateView(activate, activated, deactivated);
    if (activate && activated != deactivated)
        if (RiskAssessmentUI::CTabbedViewView* tabs = GetTabsView())
            tabs->UpdateTabs(deactivated);
}

void CMatrixView::OnUpdate(QWidget* sender, qintptr hint, CObject*)
{
    CLayoutViewBasic::OnUpdate(sender, hint, nullptr);
    m_nGripSize = ComputeGripSize();
    UpdateTrackerHandleSize();
}

void CMatrixView::OnViewSelect()
{
    ChangeSelAccessPoint(nullptr);
    SetTool(ToolSelect);
}

int CMatrixView::OnEndObjectsMoved()
{
    const int moved = CLayoutViewBasic::OnEndObjectsMoved();
    if (moved >= 1)
        ReqMatrixModule::RefreshLog();
    return moved;
}

bool CMatrixView::PasteElementsFromClipBoard(const QPoint& point)
{
    if (CLayoutViewBasic::PasteElementsFromClipBoard(point))
        ModuleLayoutView::UpdateTabs(*this);
    return true;
}

RiskAssessmentUI::CTabbedViewView* CMatrixView::GetTabsView()
{
    return ReqMatrixModule::TabbedViews();
}

int CMatrixView::MoveElementToContainer(CLayoutObject* object, CLayoutContainer* container)
{
    const int moved = CLayoutViewBasic::MoveElementToContainer(object, container);
    if (moved)
        ModuleLayoutView::UpdateTabs(*this);
    return moved;
}

void CMatrixView::OnLoadValidationsLibrary()
{
    CMovrekAppServices* services = ReqMatrixModule::Services();
    if (!services)
        return;
    CMovrekDoc* document = GetDocument();
    RiskAssessmentUI::CValidationsManagerDlg manager(document ? document->GetDialogs() : nullptr);
    manager.SetDatabase(services->GetValidationDb());
    manager.SetSelectMode(0);
    ReqMatrixModule::RunModal(manager);
}

int CMatrixView::SaveViewDataExcel(const QString& file, const std::set<long>& accessPoints, CPrintWorkBase* work,
                                   int)
{
    if (!work || work->GetKind() != MatrixWorkbookWork || !dynamic_cast<CPrintWorkExcel*>(work))
        return 0;
    // Grouped by access point unless only the grouping by IO module is chosen.
    const bool byModule = !work->ExistOption(ByAccessPoint) && work->ExistOption(ByModule);
    const bool chosen = work->ExistOption(ByAccessPoint) || work->ExistOption(ByModule);
    const int moduleInfo = chosen && work->ExistOption(byModule ? ModuleModuleInfo : AccessPointModuleInfo);
    const int plMatrix = chosen && work->ExistOption(byModule ? ModulePLMatrix : AccessPointPLMatrix);
    const int layoutSheet = chosen && work->ExistOption(byModule ? ModuleLayoutSheet : AccessPointLayoutSheet);
    const QImage layoutPicture = layoutSheet ? RenderPageAtScreenScale() : QImage();
    const int written = SaveSafetyMatrixXLS(0, file, GetDocument(), layoutPicture, accessPoints,
                                            byModule ? GROUP_IO_BY_MODULE : GROUP_IO_BY_ACCESS_POINT, moduleInfo,
                                            work->ExistOption(SortByAccessPoint), work->ExistOption(SplitAccessPoints),
                                            work->ExistOption(OmitUnlinkedInputs), plMatrix, layoutSheet);
    if (written == 1)
        return 1;
    if (written == 0)
        ReqMatrixModule::MessageBox(
            ReqMatrixModule::Text(ReqMatrixModule::MovrekUi, QStringLiteral("MSG_ERR_FILESAVE"),
                                  QStringLiteral("Could not open file for writing, check you've writting permissions")),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return 0;
}

int CMatrixView::DeleteLink(CLayoutLink* link)
{
    if (!CLayoutViewBasic::DeleteLink(link))
        return 0;
    TrackerRemoveAll();
    ReqMatrixModule::RefreshLog();
    return 1;
}

int CMatrixView::OnSelectLink(CLayoutElement* element, QWidget* parent)
{
    return afterLinksAdded(CLayoutViewBasic::OnSelectLink(element, parent));
}

int CMatrixView::afterLinksAdded(int links)
{
    if (links >= 1) {
        viewport()->update();
        ReqMatrixModule::RefreshLog();
        if (CMovrekDoc* document = GetDocument())
            document->SetModifiedFlag(true);
    }
    return links;
}

int CMatrixView::OnToolAddLink(CLayoutElement* source, CLayoutElement* target)
{
    const int linked = CLayoutViewBasic::OnToolAddLink(source, target);
    ReqMatrixModule::RefreshLog();
    return linked;
}

// ---------------------------------------------------------------- context menu

std::unique_ptr<QMenu> CMatrixView::BuildContextMenu()
{
    auto context = std::make_unique<QMenu>(QStringLiteral("Context"));
    QMenu* link = context->addMenu(QStringLiteral("Link"));
    CMenuResources::AddItems(link, {{LinkToElementCommand, "Link to element"},
                                    {LinkToElementTypeCommand, ""},
                                    {0, ""},
                                    {CopyLinksCommand, "Copy from element..."}});
    link->actions()[1]->setText(LinkToElementTypeText());
    CMenuResources::AddItems(context.get(), {{SelectLinkCommand, "Select link"},
                                             {0, ""},
                                             {CopySelectionCommand, "Copy Selection"},
                                             {PasteSelectionCommand, "Paste Selection"},
                                             {SameSizeCommand, "Make same size"},
                                             {0, ""},
                                             {SelectCommand, "Select"},
                                             {SelectZoneCommand, "Select Zone"},
                                             {0, ""},
                                             {EditLinksCommand, "Edit Links"},
                                             {0, ""},
                                             {ChangeSymbolCommand, "Change Symbol"},
                                             {GraphicPropertiesCommand, "Graphic properties"},
                                             {DeleteCommand, "Delete"},
                                             {0, ""},
                                             {LoadBackgroundCommand, "Load background image..."},
                                             {SaveBackgroundCommand, "Save background Image..."},
                                             {0, ""},
                                             {GenerateLayoutCommand, "Generate Layout"}});
    return context;
}

int CMatrixView::CreateContextMenu()
{
    if (m_menuContext)
        return 0;
    CMovrekAppServices* services = ReqMatrixModule::Services();
    if (!services)
        return 0;
    std::unique_ptr<QMenu> context = ModuleContextMenu::Translate(*services, ReqMatrixModule::RodeMenu,
                                                                  BuildContextMenu(), ContextMenuId, MenuBitmaps);
    if (!context)
        return 0;
    m_menuContext = std::move(context);
    return 1;
}

bool CMatrixView::isSingleContainerSelected() const
{
    return GetSelectedCount() == 1 && GetSelectedItem()->IsContainer();
}

bool CMatrixView::contextItemApplies(int command, int selectedCount, const CLayoutElement* element) const
{
    switch (command) {
    case GraphicPropertiesCommand:
    case EditLinksCommand:
        return selectedCount == 1 && IsLayoutElementSelected();
    case SelectCommand:
    case LoadBackgroundCommand:
    case SelectZoneCommand:
        return true;
    case DeleteCommand:
    case CopySelectionCommand:
        return selectedCount >= 1;
    case ChangeSymbolCommand:
        // Without a selection there is no symbol to change.
        return selectedCount >= 1 && !isSingleContainerSelected();
    case LinkToElementCommand:
        return element && (element->CanBeLinked() || element->IsContainer());
    case SelectLinkCommand:
    case LinkToElementTypeCommand:
        return element && element->CanBeLinked();
    case SameSizeCommand:
        return selectedCount >= 2;
    case CopyLinksCommand:
        return IsSelectionOfClass(CLayoutInputElement::staticClass())
               || IsSelectionOfClass(CLayoutOutputElement::staticClass());
    default:
        return false;
    }
}

void CMatrixView::OnUpdateContextMenuItems(QMenu* menu, int selectedCount, CLayoutElement* element)
{
    if (!menu)
        return;
    const bool canEdit = editAllowed();
    ModuleContextMenu::EnableItems(*menu, [&](int command) -> std::optional<bool> {
        // Paste and the layout document are offered whatever is selected and whoever looks.
        if (command == PasteSelectionCommand || command == GenerateLayoutCommand)
            return std::nullopt;
        if (command == SaveBackgroundCommand)
            return CanExportBackground();
        return canEdit && contextItemApplies(command, selectedCount, element);
    });
}

std::vector<CMatrixView::ContextCommand> CMatrixView::ContextCommands()
{
    // Looking, copying and the documents need no right to edit.
    return {
        {GenerateLayoutCommand, false, [this](const QPoint&) { OnExportLayoutDocument(); }},
        {SelectZoneCommand, false, [this](const QPoint&) { ModuleLayoutView::SelectZone(*this); }},
        {CopySelectionCommand, false, [this](const QPoint&) { CopySelectedElementsToClipBoard(); }},
        {SelectCommand, false, [this](const QPoint&) { SetTool(ToolSelect); }},
        {SaveBackgroundCommand, false, [this](const QPoint&) { OnExportImgBkgnd(); }},
        {LinkToElementCommand, true, [this](const QPoint&) { OnLinkToElement(); }},
        {SelectLinkCommand, true,
         [this](const QPoint&) {
             if (auto* element = dynamic_cast<CLayoutElement*>(GetSelectedItem()))
                 OnSelectLink(element, this);
         }},
        {LinkToElementTypeCommand, true,
         [this](const QPoint&) {
             if (auto* element = dynamic_cast<CLayoutElement*>(GetSelectedItem()))
                 afterLinksAdded(OnLinkToElementType(element, this));
         }},
        {EditLinksCommand, true, [this](const QPoint&) { OnViewElementLinks(); }},
        {LoadBackgroundCommand, true, [this](const QPoint&) { OnFileChangeLayoutImage(); }},
        {PasteSelectionCommand, true, [this](const QPoint& point) { PasteElementsFromClipBoard(point); }},
        {CopyLinksCommand, true, [this](const QPoint&) { OnCopyLinksFromElement(); }},
        {ChangeSymbolCommand, true, [this](const QPoint&) { OnChangeElementSymbol(); }},
        {GraphicPropertiesCommand, true, [this](const QPoint& point) { OnEditSelection(point); }},
        {DeleteCommand, true, [this](const QPoint&) { OnViewDelete(); }},
        {SameSizeCommand, true, [this](const QPoint&) { MakeSelectedElementsSameSize(); }},
    };
}

bool CMatrixView::ContextEditAllowed() const
{
    return editAllowed();
}

// ---------------------------------------------------------------- commands

bool CMatrixView::editAllowed() const
{
    return ReqMatrixModule::EditAllowed(GetDocument());
}

bool CMatrixView::hasLinks() const
{
    CMovrekDoc* document = GetDocument();
    return document && !document->GetLayoutLinkLst().empty();
}

bool CMatrixView::CanLinkSelection()
{
    CLayoutObject* first = GetSelectedItem();
    if (!first)
        return false;
    if (!IsDocumentObject(first)) {
        TrackerRemoveAll();
        return false;
    }
    const auto* element = dynamic_cast<const CLayoutElement*>(first);
    return element && (element->CanBeLinked() || element->IsContainer());
}

bool CMatrixView::OnUpdateCommandUI(CCmdUI& state)
{
    const CMovrekDoc* document = GetDocument();
    switch (state.m_nID) {
    case LinkToElementCommand:
    case EditLinksCommand:
    case CopyLinksCommand:
        state.Enable(CanLinkSelection() && editAllowed());
        return true;
    case ImportEPlanCommand:
        state.Enable(editAllowed() && document && !document->GetLayoutElementLst().empty());
        return true;
    case ChangeSymbolCommand:
        state.Enable(GetSelectedCount() > 0 && !isSingleContainerSelected() && editAllowed());
        return true;
    case ChangeProductImageCommand:
        state.Enable(GetTracker().GetTrackObjCountOfClass(CLayoutElement::staticClass()) > 0 && editAllowed());
        return true;
    case DeleteAllLinksCommand:
        state.Enable(hasLinks() && editAllowed());
        return true;
    case DataMappingCommand:
        state.Enable(editAllowed());
        return true;
    case ValidationsDatabaseCommand:
    case LayoutDocumentCommand:
        state.Enable(true);
        return true;
    default:
        return CLayoutViewBasic::OnUpdateCommandUI(state);
    }
}

bool CMatrixView::OnViewCommand(int command)
{
    switch (command) {
    case LinkToElementCommand:
        OnLinkToElement();
        return true;
    case EditLinksCommand:
        OnEditElementLinks();
        return true;
    case CopyLinksCommand:
        OnCopyLinksFromElement();
        return true;
    case ImportEPlanCommand:
        if (editAllowed())
            OnImportEPlanData();
        return true;
    case ChangeSymbolCommand:
        if (editAllowed())
            OnChangeElementSymbol();
        return true;
    case DataMappingCommand:
        if (editAllowed())
            OnDataMappingManager();
        return true;
    case ChangeProductImageCommand:
        OnChangeProductImage();
        return true;
    case DeleteAllLinksCommand:
        OnDeleteAllLinks();
        return true;
    case DeleteCommand:
        if (editAllowed())
            OnViewDelete();
        return true;
    case ValidationsDatabaseCommand:
        OnLoadValidationsLibrary();
        return true;
    default:
        return CLayoutViewBasic::OnViewCommand(command);
    }
}

void CMatrixView::MakeActive()
{
    CMovrekDoc* document = GetDocument();
    if (IDocumentFrame* frame = document ? document->GetFrame() : nullptr)
        frame->ActivateView(this);
}

void CMatrixView::OnLinkToElement()
{
    if (!editAllowed())
        return;
    MakeActive();
    SetTool(ToolLink);
    SetLinkType(CLayoutLink::SwitchedOnLink);
}

void CMatrixView::OnEditElementLinks()
{
    if (!editAllowed())
        return;
    MakeActive();
    OnViewElementLinks();
}

void CMatrixView::OnCopyLinksFromElement()
{
    CMovrekDoc* document = GetDocument();
    if (!ReqMatrixModule::EditAllowed(document))
        return;
    MakeActive();
    const CRuntimeClass* selectionClass = GetClassOfSelection();
    if (!selectionClass)
        return;
    const std::vector<CLayoutObject*> selected = GetTracker().GetTrackedObjects();
    if (selected.empty())
        return;
    if (document->CopyLinkFromElement(this, selectionClass, selected) > 0)
        SelectElement(selected.front(), 1, 1);
}

void CMatrixView::OnDeleteAllLinks()
{
    CMovrekDoc* document = GetDocument();
    if (!ReqMatrixModule::EditAllowed(document))
        return;
    const QString question = ReqMatrixModule::Text(
        ReqMatrixModule::RodeUi, QStringLiteral("MSG_ASKDELLALLLINKS"),
        QStringLiteral("Are you sure you want to delete all the links on the layout?\n\nNote: This will also delete "
                       "the Safety Function References and the Step by Step Validations"));
    if (ReqMatrixModule::MessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    document->DeleteAllLayoutLinks(this);
}

// ---------------------------------------------------------------- the view's own operations

void CMatrixView::OnDataMappingManager()
{
    if (editAllowed())
        ModuleLayoutView::RunDataMappingManager(*this, {});
}

QImage CMatrixView::PickProductImage(int elementType)
{
    CProductImagePickerDlg picker(elementType, this);
    if (ReqMatrixModule::RunModal(picker) != MsgBox::IDOK)
        return QImage();
    return picker.GetPicture();
}

void CMatrixView::OnChangeProductImage()
{
    CMovrekDoc* document = GetDocument();
    if (!ReqMatrixModule::EditAllowed(document) || GetSelectedCount() == 0)
        return;
    const auto* first = dynamic_cast<const CLayoutElement*>(GetSelectedItem());
    if (!first)
        return;
    const QImage picture = PickProductImage(first->GetType());
    if (picture.isNull())
        return;
    CLayoutObjectList selected;
    GetSelectedItems(selected);
    bool changed = false;
    for (CLayoutObject* object : selected) {
        auto* image = dynamic_cast<CElementImage*>(object);
        if (image && image->SetImage(picture)) {
            InvalidateElementRect(object);
            changed = true;
        }
    }
    if (changed)
        document->SetModifiedFlag(true);
}
