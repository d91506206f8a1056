#include "modules/checkmatrix/ValidationFrame.h"

#include "app/TVisualFramework.h"
#include "layoutui/CComponentsGrid.h"
#include "modules/checkmatrix/CValDataForm.h"
#include "modules/checkmatrix/CValidationTabbedViews.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/common/PaneFrame.h"
#include "platform/CImageList.h"

#include <QTabWidget>

namespace ValidationFrame {

namespace {
constexpr int DataTabIcon = 244;
constexpr int TabbedViewsHeight = 64;
constexpr QRgb DataTabIconMask = 0xFFC0C0C0;

// The data form goes last and is the tab shown; the host's log and safety functions are not
// the validation's business.
void addDataFormTab(CValidationTabbedViews& tabbed, CMovrekDoc* document)
{
    tabbed.ShowSRSLogTabView(false, false, false);
    tabbed.ShowSFTabView(false, false, false);
    auto* form = new CValDataForm;
    form->SetDocument(document);
    QTabWidget* tabs = tabbed.GetTabControl();
    g_nValDataTab = tabs->addTab(form, CheckMatrixModule::Text(CheckMatrixModule::CheckMatrixUi,
                                                               QStringLiteral("TAB_VALIDATIONFRM"),
                                                               QStringLiteral("Validation View")));
    if (g_nValDataTab == -1)
        return;
    const QPixmap icon = CheckMatrixModule::Bitmap(DataTabIcon);
    if (!icon.isNull())
        tabs->setTabIcon(g_nValDataTab,
                         QIcon(QPixmap::fromImage(CImageList::ApplyMask(icon.toImage(), DataTabIconMask))));
    tabs->setCurrentIndex(g_nValDataTab);
}
} // namespace

int ViewPaneHeight(const QWidget* mainWindow)
{
    return PaneFrame::UpperPaneHeight(mainWindow);
}

TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context)
{
    if (!context)
        return nullptr;
    auto* view = new CValidationView;
    auto* tabbed = new CValidationTabbedViews;
    // The tabbed views may start lower than their toolbar and tabs need: they show what fits.
    tabbed->setMinimumHeight(TabbedViewsHeight);
    TVisualFramework* framework = PaneFrame::BuildTwoPanes(parent, view, tabbed, ViewPaneHeight(parent), TabbedViewsHeight);
    // The tabbed views exist before the view's first update refreshes them.
    g_pTabbedViewsPane = tabbed;
    g_pValidationViewPane = view;

    view->SetDocument(context->document);
    tabbed->SetDocument(context->document);
    addDataFormTab(*tabbed, context->document);
    if (CustomUICtrls::CComponentsGrid* grid = tabbed->GetComponentsGrid())
        grid->EnableValidationCheck(true);
    view->OnInitialUpdate();
    tabbed->OnInitialUpdate();
    if (CValDataForm* form = CheckMatrixModule::DataForm())
        form->OnInitialUpdate();
    return framework;
}

} // namespace ValidationFrame
