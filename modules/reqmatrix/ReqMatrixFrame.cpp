#include "modules/reqmatrix/ReqMatrixFrame.h"

#include "app/TVisualFramework.h"
#include "modules/common/PaneFrame.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"

namespace ReqMatrixFrame {

int MatrixPaneHeight(const QWidget* mainWindow)
{
    return PaneFrame::UpperPaneHeight(mainWindow);
}

TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context)
{
    if (!context)
        return nullptr;
    auto* matrix = new CMatrixView;
    auto* tabs = new CLayoutMatrixTabbedViews;
    TVisualFramework* framework = PaneFrame::BuildTwoPanes(parent, matrix, tabs, MatrixPaneHeight(parent));
    // The tabbed views exist before the matrix view's first update refreshes them.
    g_pTabsObj = tabs;
    g_pMatrixObj = matrix;

    matrix->SetDocument(context->document);
    tabs->SetDocument(context->document);
    matrix->OnInitialUpdate();
    tabs->OnInitialUpdate();
    return framework;
}

} // namespace ReqMatrixFrame
