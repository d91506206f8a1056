// The layout's context menu: built, translated, enabled by the selection and run.
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "app/CMenuResources.h"
#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "modules/common/ModuleContextMenu.h"
#include "modules/common/ModuleLayoutView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "platform/MessageBoxStyles.h"

#include <QMenu>

using namespace LayoutMatrixSpace;

namespace {

const ModuleContextMenu::Bitmap MenuBitmaps[] = {
    {32794, 15}, {32786, 14}, {32782, 0},  {32773, 0},  {32785, 8},  {32915, 42}, {32811, 6},  {32823, 9},
    {32783, 11}, {32784, 16}, {32778, 19}, {32777, 20}, {32795, 21}, {32776, 22}, {32775, 23}};

} // namespace

std::unique_ptr<QMenu> CPLDiagramLayout::BuildContextMenu()
{
    auto context = std::make_unique<QMenu>(QStringLiteral("Context"));
    CMenuResources::AddItems(context->addMenu(QStringLiteral("Link")), {{LinkCommand, "Link to element"}});
    CMenuResources::AddItems(context.get(), {{SelectLinkCommand, "Select link"},
                             {0, ""},
                             {AssignSFCommand, "Assign Safety Function"},
                             {AssignMultipleSFCommand, "Assign Multiple Safety Functions"},
                             {PairWithTemplateCommand, "Pair elements with template"},
                             {0, ""},
                             {CopySelectionCommand, "Copy Selection"},
                             {PasteSelectionCommand, "Paste Selection"},
                             {SameSizeCommand, "Make same size"},
                             {0, ""},
                             {SelectToolCommand, "Change To Select Tool"},
                             {SelectZoneCommand, "Select Zone"},
                             {0, ""},
                             {EditLinksCommand, "Edit Links"},
                             {0, ""},
                             {EditPLCommand, "Edit PL Properties"},
                             {DeleteCommand, "Delete"},
                             {0, ""},
                             {ChangeLayoutImageCommand, "Load background image..."},
                             {0, ""},
                             {SafetyMatrixMenuCommand, "Generate Safety Matrix"},
                             {GenerateLayoutMenuCommand, "Generate Layout"}});
    return context;
}

int CPLDiagramLayout::CreateContextMenu()
{
    if (m_menuContext)
        return 0;
    CMovrekAppServices* services = PLDiagram::Services();
    if (!services)
        return 0;
    std::unique_ptr<QMenu> context = ModuleContextMenu::Translate(*services, QStringLiteral("PLGFX_MNU"),
                                                                  BuildContextMenu(), ContextMenuId, MenuBitmaps);
    if (!context)
        return 0;
    m_menuContext = std::move(context);
    return 1;
}

bool CPLDiagramLayout::selectedElementHasSubsystem() const
{
    const auto* element = GetSelectedCount() == 1 ? dynamic_cast<const CLayoutElement*>(GetSelectedItem()) : nullptr;
    const CIdRefList* references = element && element->CouldBeSubsystem() ? element->GetSBRefs() : nullptr;
    return references && references->IdRefGetcount() > 0;
}

bool CPLDiagramLayout::contextItemApplies(int command, int selectedCount, const CLayoutElement* element) const
{
    switch (command) {
    case LinkCommand:
        return element && (element->CanBeLinked() || element->IsContainer());
    case SelectLinkCommand:
        return IsInputSelected() || IsOutputSelected() || IsIOModuleSelected();
    case AssignSFCommand:
        return IsSelectedElementSubsystem() && selectedElementHasSubsystem();
    case AssignMultipleSFCommand:
        return IsOutputSelected();
    case PairWithTemplateCommand:
        return selectedCount == 2;
    case CopySelectionCommand:
    case DeleteCommand:
        return selectedCount >= 1;
    case SameSizeCommand:
        return selectedCount >= 2;
    case SelectToolCommand:
    case SelectZoneCommand:
    case ChangeLayoutImageCommand:
        return true;
    case EditLinksCommand:
    case EditPLCommand:
        return IsLayoutElementSelected();
    default:
        return false;
    }
}

void CPLDiagramLayout::OnUpdateContextMenuItems(QMenu* menu, int selectedCount, CLayoutElement* element)
{
    if (!menu)
        return;
    const bool canEdit = userCanEdit();
    ModuleContextMenu::EnableItems(*menu, [&](int command) -> std::optional<bool> {
        // Paste and the layout document are offered whatever is selected and whoever looks.
        if (command == PasteSelectionCommand || command == GenerateLayoutMenuCommand)
            return std::nullopt;
        return canEdit && contextItemApplies(command, selectedCount, element);
    });
}

std::vector<CPLDiagramLayout::ContextCommand> CPLDiagramLayout::ContextCommands()
{
    // Looking, copying and the documents need no right to edit.
    return {
        {CopySelectionCommand, false, [this](const QPoint&) { CopySelectedElementsToClipBoard(); }},
        {SelectToolCommand, false, [this](const QPoint&) { SetTool(ToolSelect); }},
        {SelectZoneCommand, false, [this](const QPoint&) { ModuleLayoutView::SelectZone(*this); }},
        {SafetyMatrixMenuCommand, false, [this](const QPoint&) { OnGenerateSafetyMatrix(); }},
        {GenerateLayoutMenuCommand, false, [this](const QPoint&) { OnGenerateLayoutRTF(); }},
        {LinkCommand, true,
         [this](const QPoint&) {
             SetTool(ToolLink);
             SetLinkType(CLayoutLink::SwitchedOnLink);
         }},
        {SelectLinkCommand, true,
         [this](const QPoint&) {
             if (auto* element = dynamic_cast<CLayoutElement*>(GetSelectedItem()))
                 CLayoutViewBasic::OnSelectLink(element, this);
         }},
        {AssignSFCommand, true, [this](const QPoint&) { AssignSafetyFunction(this); }},
        {AssignMultipleSFCommand, true, [this](const QPoint&) { AssignMultipleSafetyFunctions(this); }},
        {PairWithTemplateCommand, true, [this](const QPoint&) { PairElementsWithTemplate(this); }},
        {PasteSelectionCommand, true, [this](const QPoint& point) { PasteElementsFromClipBoard(point); }},
        {SameSizeCommand, true, [this](const QPoint&) { MakeSelectedElementsSameSize(); }},
        {EditLinksCommand, true, [this](const QPoint&) { OnViewElementLinks(); }},
        {EditPLCommand, true, [this](const QPoint& point) { OnEditSelection(point); }},
        {DeleteCommand, true, [this](const QPoint&) { OnViewDelete(); }},
        {ChangeLayoutImageCommand, true, [this](const QPoint&) { OnFileChangeLayoutImage(); }},
    };
}

bool CPLDiagramLayout::ContextEditAllowed() const
{
    return PLDiagram::EditAllowed(GetDocument());
}
