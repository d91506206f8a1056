#include "modules/checkmatrix/CValidationTabbedViews.h"

#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/common/ModuleToolBar.h"

CValidationTabbedViews::CValidationTabbedViews(QWidget* parent) : CTabbedViewView(parent)
{
    SetToolBarResourceId(ToolBarId);
}

bool CValidationTabbedViews::CreateToolBar()
{
    if (GetViewToolBar())
        return true;
    ModuleToolBar::Fill(CreateViewToolBar(), ToolBarId, CheckMatrixModule::Bitmap(ToolBarId), ButtonSize, Buttons,
                        [this](int command) { OnViewCommand(command); });
    return true;
}

bool CValidationTabbedViews::OnUpdateCommandUI(CCmdUI& state)
{
    if (!ModuleToolBar::Holds(Buttons, state.m_nID))
        return CTabbedViewView::OnUpdateCommandUI(state);
    // Without a validation view the buttons stay as they are.
    CValidationView* view = CheckMatrixModule::ValidationView();
    if (!view)
        return true;
    const CMovrekDoc* document = view->GetDocument();
    const bool hasAccessPoints = document && document->GetAccessPointsArray().GetSize() > 0;
    switch (state.m_nID) {
    case CValidationView::SelectCommand:
        view->CLayoutViewBasic::OnUpdateCommandUI(state);
        break;
    case CValidationView::RestartCommand:
        state.Enable(hasAccessPoints || (document && !document->GetLayoutElementLst().empty()));
        break;
    case CValidationView::ZoneMeasuresCommand:
    case CValidationView::MeasuresBulkEditCommand:
        state.Enable(hasAccessPoints);
        break;
    case CValidationView::ValidateSelectionCommand:
        state.Enable(document && view->GetSelectedCount() > 0);
        break;
    }
    return true;
}

bool CValidationTabbedViews::OnViewCommand(int command)
{
    if (!ModuleToolBar::Holds(Buttons, command))
        return CTabbedViewView::OnViewCommand(command);
    // Without a validation view the command does nothing, yet it is this view's.
    if (CValidationView* view = CheckMatrixModule::ValidationView())
        view->OnViewCommand(command);
    return true;
}
