#include "modules/reqmatrix/ReqMatrixFrame.h"

#include "app/TVisualFramework.h"
#include "modules/common/PaneFrame.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"

#include <optional>

namespace ReqMatrixFrame {

namespace {
// The work area's height taken when no screen shows the main window.
constexpr int NoScreenHeight = 650;
constexpr double MatrixShare = 0.75;
} // namespace

int MatrixPaneHeight(const QWidget* mainWindow)
{
    const std::optional<QRect> area = PaneFrame::g_workArea(mainWindow);
    return int(MatrixShare * (area ? area->height() : NoScreenHeight));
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
