#include "modules/pldiagram/PLDiagramFrame.h"

#include "app/TVisualFramework.h"
#include "modules/common/PaneFrame.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include <QTabWidget>

namespace PLDiagramFrame {

namespace {
constexpr QSize NoScreenWorkArea(275, 650);
constexpr int LogTabBitmap = 307;

// The log tab goes last and is shown first.
void addLogTab(CPLGfxTabbedView& tabbed)
{
    QTabWidget* tabs = tabbed.GetTabControl();
    const int index = tabs->addTab(new CPLLogView,
                                   PLDiagram::Text(QStringLiteral("PL_UI"), QStringLiteral("PL_TABLOGERR"),
                                                   QStringLiteral("PL Error Log")));
    tabs->setTabIcon(index, PLDiagram::Icon(LogTabBitmap));
    tabs->setCurrentIndex(index);
}
} // namespace

QSize WorkAreaSize(const QWidget* mainWindow)
{
    const std::optional<QRect> area = g_workArea(mainWindow);
    return area ? area->size() : NoScreenWorkArea;
}

int FormWidth(const QSize& workArea)
{
    return int(0.15 * workArea.width());
}

int LayoutHeight(const QSize& workArea)
{
    return int(0.75 * workArea.height());
}

TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context)
{
    if (!context)
        return nullptr;
    const QSize workArea = WorkAreaSize(parent);

    auto* form = new CPlDiagramForm;
    auto* layout = new CPLDiagramLayout;
    auto* tabbed = new CPLGfxTabbedView;
    TVisualFramework* framework =
        PaneFrame::BuildThreePanes(parent, form, layout, tabbed, FormWidth(workArea), LayoutHeight(workArea));

    g_pFormObj = form;
    g_pLayoutObj = layout;
    g_pTabbedObj = tabbed;
    addLogTab(*tabbed);

    form->SetDocument(context->document);
    layout->SetDocument(context->document);
    tabbed->SetDocument(context->document);
    form->OnInitialUpdate();
    layout->OnInitialUpdate();
    tabbed->OnInitialUpdate();
    return framework;
}

} // namespace PLDiagramFrame
