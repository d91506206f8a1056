// The main views of the frame: their list, switching between them, finding views and
// broadcasting messages to them.
#include "app/CMainFrame.h"

#include "app/CFormView.h"
#include "app/CMovrekAppServices.h"
#include "app/COutlookBar.h"
#include "app/CQentarModulesPane.h"
#include "app/CViewMessage.h"
#include "document/IFrameDocument.h"
#include "app/TVisualFramework.h"
#include "app/Trace.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CRuntimeClass.h"
#include "reports/QentarPrint.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CMovrekView.h"
#include "riskui/CProjectNotesDlg.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "riskui/IFrameCommandView.h"

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int FirstPaneId = 0xE900;

bool isOfClass(const QWidget* window, const QMetaObject& viewClass)
{
    return window && window->metaObject()->inherits(&viewClass);
}

// The project's working access point, mode, task, step and hazard, given back when it goes if an
// access point was chosen: a view made later refills its selectors as its start updates reach it,
// and that moves them to its first entries, while what the user chose in the views made before is
// what it is to show.
class KeptWorkingSelection
{
public:
    explicit KeptWorkingSelection(CMovrekDoc* document)
        : m_document(document)
    {
        if (!document)
            return;
        m_point = document->GetWorkAccessPoint();
        m_mode = document->GetWorkMode();
        m_task = document->GetWorkTask();
        m_step = document->GetWorkStep();
        m_hazard = document->GetWorkHazard();
    }
    ~KeptWorkingSelection()
    {
        // With none chosen, the view's own first choice stands.
        if (!m_document || !m_point)
            return;
        m_document->SetWorkingAccessPoint(m_point);
        m_document->SetWorkingMode(m_mode);
        m_document->SetWorkingTask(m_task);
        m_document->SetWorkStep(m_step);
        m_document->SetWorkHazard(m_hazard);
    }
    KeptWorkingSelection(const KeptWorkingSelection&) = delete;
    KeptWorkingSelection& operator=(const KeptWorkingSelection&) = delete;

private:
    CMovrekDoc* m_document;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    int m_mode = -1;
    int m_task = -1;
    int m_step = -1;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
};
} // namespace

// ---------------------------------------------------------------- building the list

void CMainFrame::CreateMainViews()
{
    m_shownView = 0;
    addMainView(new RiskAssessmentUI::CZubProjectInfoFrm, false);
    // The access points' views are made when first shown or asked for; the framework holds their place.
    addMainView(CreateAPViewFramework(), true);
    m_mainViews.back().pendingAccessPoints = true;
    // Shown only when the user opens it: made then, or when anything asks for it.
    addMainView(new QWidget, false);
    m_mainViews.back().pendingAnalysis = true;
    InitModuleViews();
    trace(QStringLiteral("\nCreating main menubar..."));
    if (QWidget* menu = m_app.GetDefaultMenuHandle()) {
        menuBar()->addActions(menu->actions());
        adoptMenu(menu);
    }
    trace(QStringLiteral("\nCreating element panes..."));
    CreateElementPanes();
    ShowMainView(m_mainViews.front(), true);
}

void CMainFrame::addMainView(QWidget* window, bool framework)
{
    // An entry without a window keeps its place, so commands stay 10 plus the index.
    m_mainViews.push_back({window, framework});
    if (!window)
        return;
    m_centre->addWidget(window);
    window->hide();
}

TVisualFramework* CMainFrame::CreateAPViewFramework()
{
    trace(QStringLiteral("\nCreating framework for AP view..."));
    m_apFramework = new TVisualFramework;
    trace(QStringLiteral("\nDone!"));
    return m_apFramework;
}

void CMainFrame::buildAPViews()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() : 650;
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    auto* drawView = new RiskAssessmentUI::CMovrekView;
    auto* form = new RiskAssessmentUI::CZoneViewFrm;
    form->AttachTo(*drawView);
    m_zoneDrawView = drawView;
    m_zoneViewFrm = form;
    splitter->addWidget(drawView);
    splitter->addWidget(form);
    splitter->setSizes({int(height * 0.75), int(height * 0.25)});
    m_apFramework->SetRoot(splitter);
    // On the frame's project, as start-up gave it to them, then the drawing's first update.
    drawView->SetDocument(m_viewDocument);
    form->SetDocument(m_viewDocument);
    drawView->OnInitialUpdate();
}

void CMainFrame::InitModuleViews()
{
    trace(QStringLiteral("\nInitializing extended module views..."));
    CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i) {
        trace(QStringLiteral("\nClass Name: %1").arg(modules.GetModuleClassName(i)));
        trace(QStringLiteral("\nModule Tab Name: %1").arg(modules.GetModuleTabName(i)));
        // A module's framework costs the start more than any other view: it is built the first
        // time its tab is shown or anything asks for its views, and so is any module's view while
        // its library is not loaded yet.
        if (modules.IsModuleFramework(i) || !modules.AreLibrariesLoaded()) {
            addMainView(new QWidget, modules.IsModuleFramework(i));
            m_mainViews.back().pendingModule = i;
            continue;
        }
        addMainView(createPlainModuleView(i), false);
    }
}

QWidget* CMainFrame::createPlainModuleView(int module)
{
    CExModuleManager& modules = m_app.GetModuleManager();
    const CRuntimeClass* moduleClass = modules.GetModuleRuntimeClass(module);
    QWidget* view = moduleClass ? dynamic_cast<QWidget*>(moduleClass->CreateObject()) : nullptr;
    modules.SetModuleFrameWork(module, view);
    return view;
}

void CMainFrame::buildPendingView(std::size_t index)
{
    MainView& entry = m_mainViews[index];
    if (entry.pendingModule < 0 && !entry.pendingAnalysis && !entry.pendingAccessPoints)
        return;
    const KeptWorkingSelection chosen(m_viewDocument);
    // Cleared first: what the building asks of the frame finds the entry built.
    const int module = entry.pendingModule;
    const bool accessPoints = entry.pendingAccessPoints;
    entry.pendingModule = -1;
    entry.pendingAnalysis = false;
    entry.pendingAccessPoints = false;
    if (accessPoints) {
        // Nothing once the closing frame has deleted the framework: the views' getters give null then.
        if (m_apFramework) {
            buildAPViews();
            sendStartUpdates(frameworkViewWindows(m_apFramework));
        }
        return;
    }
    const std::unique_ptr<QWidget> page(entry.window.data());
    QWidget* built = nullptr;
    if (module >= 0 && !entry.framework) {
        built = createPlainModuleView(module);
    } else if (module >= 0) {
        // The entry's window is the first pane id plus its index.
        const ModuleCreateContext context{FirstPaneId + int(index), m_viewDocument};
        built = m_app.GetModuleManager().CreateModuleFrameWork(module, this, &context);
    } else {
        auto* analysis = new RiskAssessmentUI::CAnalisysView;
        analysis->SetDocument(m_viewDocument);
        built = analysis;
    }
    entry.window = built;
    if (!built)
        return;
    m_centre->insertWidget(m_centre->indexOf(page.get()), built);
    built->setVisible(page->isVisible());
    const QWidgetList views = entry.framework ? frameworkViewWindows(built) : QWidgetList{built};
    // The project's switch reached only the layout views built when it was set.
    if (m_viewDocument)
        for (QWidget* window : views)
            if (auto* layoutView = qobject_cast<LayoutMatrixUI::CLayoutBase*>(window))
                layoutView->EnableDisplayAccessPoints(m_viewDocument->GetDrawAccessPointsOnLayoutView());
    sendStartUpdates(views);
}

void CMainFrame::sendStartUpdates(const QWidgetList& views)
{
    // The views missed every update since the start: they take the project whole (a layout its
    // page from the picture loaded meanwhile), then its structure.
    for (QWidget* window : views) {
        CViewMessage::Send(window, CViewMessage::UpdateView, nullptr, 0);
        CViewMessage::Send(window, CViewMessage::UpdateView, nullptr, 1);
    }
}

QWidget* CMainFrame::GetMainView(int index) const
{
    if (index < 0 || index >= GetMainViewCount())
        return nullptr;
    // Asking for a module's view is what builds it; the frame is the same frame for it.
    const_cast<CMainFrame*>(this)->buildPendingView(size_t(index));
    return m_mainViews[size_t(index)].window.data();
}

// ---------------------------------------------------------------- switching

void CMainFrame::OnSelectView(int command)
{
    const int index = command - FirstViewCommand;
    if (index < 0 || index >= GetMainViewCount())
        return;
    buildPendingView(size_t(index));
    const MainView& entry = m_mainViews[size_t(index)];
    if (!m_currentView)
        m_currentView = m_activeView;
    if (!entry.window)
        return;
    const QString guid = m_app.GetModuleManager().GetModuleGUIDByCommandId(command);
    if (!guid.isEmpty()) {
        showElementsPaneForModule(guid);
        ShowModuleToolBars(false, guid);
    } else {
        if (command <= 12)
            ShowModuleToolBars(false, QString());
        m_elementsPane->hide();
    }
    if (!entry.framework && (!m_currentView || m_currentView == entry.window))
        return;
    if (const MainView* current = entryHolding(m_currentView))
        ShowMainView(*current, false);
    ShowMainView(entry, true);
    m_shownView = index;
    m_currentView = entry.window;
    entry.window->raise();
}

void CMainFrame::showElementsPaneForModule(const QString& guid)
{
    if (guid.compare(QLatin1String(ReqMatrixGUID), Qt::CaseInsensitive) != 0) {
        m_elementsPane->hide();
        return;
    }
    ShowImagePanes(false);
    if (!m_elementsPane->isVisible()) {
        m_elementsPane->setFloating(false);
        addDockWidget(Qt::RightDockWidgetArea, m_elementsPane);
        m_elementsPane->show();
    }
}

void CMainFrame::ShowMainView(const MainView& entry, bool show)
{
    if (!entry.window)
        return;
    if (!show) {
        entry.window->hide();
        return;
    }
    m_centre->setCurrentWidget(entry.window);
    entry.window->show();
    if (!entry.framework) {
        SetActiveView(entry.window);
        entry.window->update();
        return;
    }
    // The framework's last view stays active; a layout module's layout view takes over.
    for (QWidget* window : frameworkViewWindows(entry.window))
        SetActiveView(window);
    for (QWidget* window : frameworkViewWindows(entry.window))
        if (isOfClass(window, LayoutMatrixUI::CLayoutViewBasic::staticMetaObject)) {
            SetActiveView(window);
            break;
        }
}

void CMainFrame::ShowModuleToolBars(bool show, const QString& guid)
{
    CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i) {
        QToolBar* bar = modules.GetModuleToolBar(i);
        if (!bar)
            continue;
        const bool selected = !guid.isEmpty() && modules.GetModuleGUID(i).compare(guid, Qt::CaseInsensitive) == 0;
        bar->setVisible(selected ? !show : show);
    }
}

bool CMainFrame::translatesKeys() const
{
    const MainView* shown = m_shownView < GetMainViewCount() ? &m_mainViews[size_t(m_shownView)] : nullptr;
    if (!shown || !shown->framework || !shown->window)
        return true;
    // The framework's views take every key, the zone drawing excepted.
    const bool activeObject = m_activeView && m_activeView != shown->window && entryHolding(m_activeView) == shown;
    return !activeObject || m_activeView == m_zoneDrawView;
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        OnSizeFrame();
}

void CMainFrame::OnSizeFrame()
{
    if (!isMaximized() || !m_activeView)
        return;
    const int index = moduleIndexByGUID(QLatin1String(PLTreeGUID));
    const CExModuleManager& modules = m_app.GetModuleManager();
    QWidget* framework = index < 0 || !modules.IsModuleFramework(index) ? nullptr : modules.GetModuleView(index);
    if (!framework)
        return;
    for (QWidget* window : TVisualFramework::ObjectWindows(framework)) {
        if (auto* splitter = qobject_cast<QSplitter*>(window))
            splitter->refresh();
        window->show();
    }
}

void CMainFrame::OnDisplayChange()
{
    // A view made later fits its grids to the display as it is then.
    if (RiskAssessmentUI::CAnalisysView* view = builtAnalisysView())
        view->RefitHazardGrids();
    const CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i) {
        QWidget* moduleView = modules.GetModuleView(i);
        auto* tabs = qobject_cast<RiskAssessmentUI::CTabbedViewView*>(moduleView);
        if (!tabs && moduleView)
            tabs = moduleView->findChild<RiskAssessmentUI::CTabbedViewView*>();
        if (tabs)
            tabs->AutoFitComponentsGrid();
    }
}

void CMainFrame::SetActiveView(QWidget* view)
{
    // The access-point list is never the active view: the drawing above it, which runs the
    // list's tools and commands, is activated in its place.
    if (view && view == m_zoneViewFrm && m_zoneDrawView)
        view = m_zoneDrawView;
    QWidget* previous = m_activeView;
    m_activeView = view;
    // The analysis view hands the activation on to the tab of the project's assessment type.
    if (auto* analysis = qobject_cast<RiskAssessmentUI::CAnalisysView*>(view); analysis && view != previous)
        analysis->OnActivateView(true, view, previous);
    if (auto* form = qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(view))
        form->OnActivateView(true, view, previous);
    if (auto* layout = qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(view); layout && view != previous)
        layout->OnActivateView(true, view, previous);
    if (auto* drawing = qobject_cast<RiskAssessmentUI::CMovrekView*>(m_zoneDrawView); drawing && view != previous
        && (view == drawing || previous == drawing))
        drawing->OnActivateView(view == drawing, view, previous);
}

void CMainFrame::ActivateViewOfFocus(QWidget* focused)
{
    const MainView* shown = m_shownView < GetMainViewCount() ? &m_mainViews[size_t(m_shownView)] : nullptr;
    if (!focused || !shown || !shown->framework || !shown->window || !shown->window->isAncestorOf(focused))
        return;
    for (QWidget* window = focused; window && window != shown->window; window = window->parentWidget())
        if (dynamic_cast<RiskAssessmentUI::IFrameCommandView*>(window)) {
            if (window != m_activeView)
                SetActiveView(window);
            return;
        }
}

void CMainFrame::ActivateStartView()
{
    if (m_mainViews.empty())
        return;
    OnSelectView(FirstViewCommand);
    m_outlookBar->SetActiveTab(0);
    SetActiveView(GetMainView(0));
    if (m_activeView)
        m_activeView->setFocus();
}

// ---------------------------------------------------------------- finding views

const CMainFrame::MainView* CMainFrame::entryHolding(const QWidget* window) const
{
    for (const MainView& entry : m_mainViews)
        if (entry.window && window && (entry.window == window || entry.window->isAncestorOf(window)))
            return &entry;
    return nullptr;
}

QWidgetList CMainFrame::frameworkViewWindows(const QWidget* framework) const
{
    QWidgetList views;
    for (QWidget* window : TVisualFramework::ObjectWindows(framework))
        if (!TVisualFramework::IsSplitter(window))
            views.append(window);
    return views;
}

QWidget* CMainFrame::GetActiveViewOfClass(const QMetaObject& viewClass) const
{
    if (!m_activeView)
        return nullptr;
    if (isOfClass(m_activeView, viewClass))
        return m_activeView;
    // A view of the class in the same framework as the active view.
    const MainView* entry = entryHolding(m_activeView);
    if (!entry || !entry->framework)
        return nullptr;
    for (QWidget* window : TVisualFramework::ObjectWindows(entry->window))
        if (isOfClass(window, viewClass))
            return window;
    return nullptr;
}

QWidget* CMainFrame::GetZoneDrawView() const
{
    GetMainView(AccessPointViewIndex);
    return m_zoneDrawView;
}

QWidget* CMainFrame::GetZoneViewFrm() const
{
    GetMainView(AccessPointViewIndex);
    return m_zoneViewFrm;
}

std::set<long> CMainFrame::GetSelectedAccessPointIds() const
{
    const auto* list = qobject_cast<const RiskAssessmentUI::CZoneViewFrm*>(m_zoneViewFrm.data());
    return list ? list->GetSelectedAccessPointIds() : std::set<long>();
}

RiskAssessmentUI::CAnalisysView* CMainFrame::GetAnalisysView() const
{
    return qobject_cast<RiskAssessmentUI::CAnalisysView*>(GetMainView(2));
}

RiskAssessmentUI::CAnalisysView* CMainFrame::builtAnalisysView() const
{
    return GetMainViewCount() > 2 ? qobject_cast<RiskAssessmentUI::CAnalisysView*>(m_mainViews[2].window.data())
                                  : nullptr;
}

bool CMainFrame::ShowAssessmentFirstSubView()
{
    RiskAssessmentUI::CAnalisysView* view = GetAnalisysView();
    return view && view->ActivateHazardsTab();
}

bool CMainFrame::ShowAssessmentSecondSubView()
{
    RiskAssessmentUI::CAnalisysView* view = GetAnalisysView();
    return view && view->ActivateTasksTab();
}

void CMainFrame::UpdateAssessmentTypeView()
{
    // A view made later shows the tabs of the type the document has then.
    if (RiskAssessmentUI::CAnalisysView* view = builtAnalisysView(); view && m_document)
        view->ShowTabsForAssessmentType(m_document->GetAssessmentType(), false);
}

int CMainFrame::moduleIndexByGUID(const QString& guid) const
{
    const CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i)
        if (modules.GetModuleGUID(i).compare(guid, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QToolBar* CMainFrame::moduleToolBar(const char* guid) const
{
    return m_app.GetModuleManager().GetModuleToolBar(moduleIndexByGUID(QLatin1String(guid)));
}

QWidget* CMainFrame::FindModuleView(const QMetaObject& viewClass, const QString& guid) const
{
    const int index = moduleIndexByGUID(guid);
    if (index < 0)
        return nullptr;
    for (std::size_t entry = 0; entry < m_mainViews.size(); ++entry)
        if (m_mainViews[entry].pendingModule == index)
            GetMainView(int(entry));
    return builtModuleView(viewClass, guid);
}

QWidget* CMainFrame::builtModuleView(const QMetaObject& viewClass, const QString& guid) const
{
    const int index = moduleIndexByGUID(guid);
    if (index < 0)
        return nullptr;
    const CExModuleManager& modules = m_app.GetModuleManager();
    QWidget* view = modules.GetModuleView(index);
    if (!modules.IsModuleFramework(index))
        return view;
    for (QWidget* window : TVisualFramework::ObjectWindows(view))
        if (isOfClass(window, viewClass))
            return window;
    return nullptr;
}

QWidget* CMainFrame::GetPLDiagramLayoutView() const
{
    return FindModuleView(LayoutMatrixUI::CLayoutViewBasic::staticMetaObject, QLatin1String(PLDiagramGUID));
}

QWidget* CMainFrame::GetPLDiagramFormView() const
{
    return FindModuleView(CFormView::staticMetaObject, QLatin1String(PLDiagramGUID));
}

QWidget* CMainFrame::GetPLTreeFormView() const
{
    return FindModuleView(CFormView::staticMetaObject, QLatin1String(PLTreeGUID));
}

QWidget* CMainFrame::GetReqMatrixView() const
{
    return FindModuleView(LayoutMatrixUI::CLayoutViewBasic::staticMetaObject, QLatin1String(ReqMatrixGUID));
}

QWidget* CMainFrame::GetCheckMatrixView() const
{
    return FindModuleView(LayoutMatrixUI::CLayoutViewBasic::staticMetaObject, QLatin1String(ValidationGUID));
}

int CMainFrame::SaveModuleWorkbook(int kind, const QString& path, const std::set<long>& accessPoints,
                                   CPrintWorkBase* work)
{
    QWidget* found = kind == QentarPrint::MatrixWorkbook       ? GetReqMatrixView()
                     : kind == QentarPrint::ValidationWorkbook ? GetCheckMatrixView()
                                                               : nullptr;
    auto* view = qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(found);
    if (!view)
        return -1;
    return view->SaveViewDataExcel(path, accessPoints, work, 0) ? 1 : 0;
}

QWidget* CMainFrame::GetAuditFormView() const
{
    return FindModuleView(CFormView::staticMetaObject, QLatin1String(AuditGUID));
}

std::vector<QWidget*> CMainFrame::GetModuleLayoutViews() const
{
    // A framework not built yet has no view to tell: it takes the project whole when it is built.
    const QMetaObject& layout = LayoutMatrixUI::CLayoutViewBasic::staticMetaObject;
    return {builtModuleView(layout, QLatin1String(ValidationGUID)), builtModuleView(layout, QLatin1String(ReqMatrixGUID)),
            builtModuleView(layout, QLatin1String(PLDiagramGUID))};
}

CMainFrame* CMainFrame::FindMainFrame()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(window))
            return frame;
    return nullptr;
}

// ---------------------------------------------------------------- broadcasting

QWidgetList CMainFrame::moduleViewWindows(bool plainViews) const
{
    QWidgetList windows;
    const CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i) {
        QWidget* view = modules.GetModuleView(i);
        if (modules.IsModuleFramework(i))
            windows += frameworkViewWindows(view);
        else if (plainViews && view)
            windows.append(view);
    }
    return windows;
}

void CMainFrame::UpdateModuleViews(QWidget* sender, qintptr hint, bool mainViewsToo)
{
    for (QWidget* window : moduleViewWindows(false))
        CViewMessage::Send(window, CViewMessage::UpdateView, sender, hint);
    if (!mainViewsToo)
        return;
    for (const MainView& entry : m_mainViews)
        if (entry.window && entry.plain() && entry.window != sender)
            CViewMessage::Send(entry.window, CViewMessage::UpdateView, sender, hint);
    for (const MainView& entry : m_mainViews)
        if (entry.framework)
            for (QWidget* window : frameworkViewWindows(entry.window))
                CViewMessage::Send(window, CViewMessage::UpdateView, sender, hint);
}

void CMainFrame::SendMessageToModuleViews(qintptr lParam)
{
    for (QWidget* window : moduleViewWindows(false))
        CViewMessage::Send(window, CViewMessage::UpdateView, nullptr, lParam);
}

void CMainFrame::SendMessageToAllViews(int message, qintptr lParam)
{
    for (QWidget* window : moduleViewWindows(true))
        CViewMessage::Send(window, message, nullptr, lParam);
    for (int id : {FinalDetailPaneId, ZoneSelectionPaneId, GeneralViewPaneId, DetailPaneId})
        CViewMessage::Send(m_panes[id]->widget(), message, nullptr, lParam);
}

void CMainFrame::NotifyViewsOfReset(qintptr lParam)
{
    // The notes window stays where it is, without the notes of the project that went.
    if (m_notes)
        m_notes->SetNotes(QString());
    for (const MainView& entry : m_mainViews)
        if (entry.plain())
            CViewMessage::Send(entry.window, CViewMessage::ContentsDeleted, nullptr, lParam);
}

void CMainFrame::NotifyMainViews(qintptr lParam)
{
    for (const MainView& entry : m_mainViews)
        if (entry.plain())
            CViewMessage::Send(entry.window, CViewMessage::DocumentNotification, nullptr, lParam);
}

void CMainFrame::RedrawAllViews()
{
    for (const MainView& entry : m_mainViews) {
        if (!entry.window) {
            trace(QStringLiteral("CMainFrame::RedrawAllViews -> Warning missing view handle, maybe view was not created "
                                 "yet."));
            continue;
        }
        entry.window->repaint();
    }
}
