#include "modules/pldiagram/CPLGfxTabbedView.h"

#include "app/CMovrekAppServices.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "modules/common/ModuleToolBar.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

namespace {
// The layout's commands that it runs as its own menu's: the toolbar hands them on unchanged.
bool isLayoutToolCommand(int command)
{
    switch (command) {
    case CPLGfxTabbedView::SelectToolCommand:
    case CPLDiagramLayout::DataMappingCommand:
    case CPLDiagramLayout::SavePLAsXMLCommand:
    case CPLDiagramLayout::BillOfMaterialsCommand:
    case CPLDiagramLayout::AutoArchitectureCommand:
    case CPLDiagramLayout::ResetArchitectureCommand:
        return true;
    default:
        return false;
    }
}

bool userCanEdit()
{
    const CMovrekAppServices* services = PLDiagram::Services();
    return services && services->UserCanEdit();
}
} // namespace

CPLGfxTabbedView::CPLGfxTabbedView(QWidget* parent) : CTabbedViewView(parent)
{
    SetToolBarResourceId(ToolBarId);
}

bool CPLGfxTabbedView::CreateToolBar()
{
    if (GetViewToolBar())
        return true;
    ModuleToolBar::Fill(CreateViewToolBar(), ToolBarId, PLDiagram::Bitmap(ToolBarId), ButtonSize, Buttons,
                        [this](int command) { OnViewCommand(command); });
    return true;
}

bool CPLGfxTabbedView::OnUpdateCommandUI(CCmdUI& state)
{
    CMovrekDoc* document = GetDocument();
    switch (state.m_nID) {
    case ElementsPaneCommand:
        if (CPLDiagramLayout* layout = PLDiagram::LayoutView())
            layout->OnShowElementsPaneUpdate(state);
        else
            state.Enable(false);
        return true;
    case CPLDiagramLayout::ResetArchitectureCommand:
        state.Enable(userCanEdit() && document &&
                     document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel);
        return true;
    case CPLDiagramLayout::AutoArchitectureCommand:
        state.Enable(userCanEdit() && document && document->GetPLGfxData().GetSFCount() > 0 &&
                     !document->GetLayoutLinkLst().empty());
        return true;
    case CMovrekDoc::ExportToSISTEMACommand:
        state.Enable(document && document->GetCommandEnabled(state.m_nID) > 0);
        return true;
    default:
        break;
    }
    if (state.m_nID != EditCopyCommand && !isLayoutToolCommand(state.m_nID))
        return CTabbedViewView::OnUpdateCommandUI(state);
    // The layout view runs them: its own rule where it has one, else offered while it has a
    // window (the data mapping only to whoever may edit, as its handler asks).
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (!layout || !layout->OnUpdateCommandUI(state))
        state.Enable(layout && (state.m_nID != CPLDiagramLayout::DataMappingCommand || userCanEdit()));
    return true;
}

bool CPLGfxTabbedView::OnViewCommand(int command)
{
    if (command == EditCopyCommand || command == ElementsPaneCommand || isLayoutToolCommand(command)) {
        // Without a layout window the command does nothing, yet it is this view's.
        if (CPLDiagramLayout* layout = PLDiagram::LayoutView()) {
            if (command == EditCopyCommand)
                layout->OnEditCopy();
            else if (command == ElementsPaneCommand)
                layout->OnShowElementsPane();
            else
                layout->OnViewCommand(command);
        }
        return true;
    }
    if (command == CMovrekDoc::ExportToSISTEMACommand)
        return GetDocument() && GetDocument()->OnCommand(command);
    return CTabbedViewView::OnViewCommand(command);
}
