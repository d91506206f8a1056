#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"

#include "controls/CModelessWithMenu.h"
#include "modules/common/ModuleToolBar.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"

CLayoutMatrixTabbedViews::CLayoutMatrixTabbedViews(QWidget* parent) : CTabbedViewView(parent)
{
    SetToolBarResourceId(ToolBarId);
}

bool CLayoutMatrixTabbedViews::CreateToolBar()
{
    if (GetViewToolBar())
        return true;
    ModuleToolBar::Fill(CreateViewToolBar(), ToolBarId, ReqMatrixModule::Bitmap(ToolBarId), ButtonSize, Buttons,
                        [this](int command) { OnViewCommand(command); });
    return true;
}

bool CLayoutMatrixTabbedViews::OnUpdateCommandUI(CCmdUI& state)
{
    if (!ModuleToolBar::Holds(Buttons, state.m_nID))
        return CTabbedViewView::OnUpdateCommandUI(state);
    CMatrixView* view = ReqMatrixModule::MatrixView();
    if (!view)
        state.Enable(false);
    else if (state.m_nID == CMatrixView::GridCommand)
        OnUpdateViewGrid(state);
    else
        view->OnUpdateCommandUI(state);
    return true;
}

bool CLayoutMatrixTabbedViews::OnViewCommand(int command)
{
    if (!ModuleToolBar::Holds(Buttons, command))
        return CTabbedViewView::OnViewCommand(command);
    // Without a matrix window the command does nothing, yet it is this view's.
    if (CMatrixView* view = ReqMatrixModule::MatrixView())
        view->OnViewCommand(command);
    return true;
}

void CLayoutMatrixTabbedViews::OnUpdateViewGrid(CCmdUI& state)
{
    if (CMatrixView* view = ReqMatrixModule::MatrixView())
        view->OnUpdateViewGrid(state);
    else
        state.Enable(false);
}
