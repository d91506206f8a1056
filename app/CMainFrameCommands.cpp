// The command table of the main frame: what each command does and when it is enabled.
#include "app/CMainFrame.h"

#include "layoutui/CDetailImgPane.h"

#include "app/CEditCommands.h"
#include "app/CFormView.h"
#include "layoutui/CLayoutViewBasic.h"
#include "app/CMovrekApp.h"
#include "app/COutlookBar.h"
#include "app/CProgramResources.h"
#include "app/CQentarModulesPane.h"
#include "app/CViewMessage.h"
#include "app/CViewPrinter.h"
#include "app/ModuleVersionInfo.h"
#include "document/CMovrekDoc.h"
#include "document/IFrameDocument.h"
#include "layoutui/CDetailImgPane.h"
#include "layoutui/CPLCsDbManager.h"
#include "media/dialogs/CCameraCaptureDlg.h"
#include "media/dialogs/CGoogleSearchSettingsDlg.h"
#include "app/LanguageSections.h"
#include "app/MenuTranslator.h"
#include "controls/CModelessWithMenu.h"
#include "controls/CMultiTabDlg.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "productdb/OnlineUpdateServer.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMUpdateServerPage.h"
#include "reports/workbooks/CRiskCsvExporter.h"
#include "platform/CSecretStore.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CCalculadoraAngularDlg.h"
#include "riskui/CGeneralAppSettings.h"
#include "riskui/CHazardGridCfgDlg.h"
#include "riskui/IFrameCommandView.h"
#include "riskui/measures/CMCReviewDlg.h"
#include "riskui/measures/CGenericaDataMappingDlg.h"
#include "riskui/CWebcamPreferencesDlg.h"
#include "serialization/SafeFormat.h"
#include "serialization/ShellUtils.h"
#include "serialization/WinUtils.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QProcess>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QtDebug>

namespace {
const QString WebSite = QStringLiteral("https://www.qentar.com");
const QString MonitoringTool = QStringLiteral("QentarRobotMonitor");

struct Page
{
    const char* titleKey;
    const char* defaultTitle;
    QStyle::StandardPixmap icon;
};
} // namespace

const std::map<int, CMainFrame::Handler>& CMainFrame::handlers()
{
    static const std::map<int, Handler> table = {
        {9, &CMainFrame::OnToggleOutlookBar},
        {20, &CMainFrame::OnToggleDetailPane},
        {21, &CMainFrame::OnToggleGeneralView},
        {22, &CMainFrame::OnViewMctreePane},
        {CustomizeCommand, &CMainFrame::OnCustomize},
        {32771, &CMainFrame::OnToggleZoneSelection},
        {32785, &CMainFrame::OnPLTreeCommand},
        {32795, &CMainFrame::OnShowProductDatabaseManager},
        {32888, &CMainFrame::OnToggleFinalDetail},
        {32889, &CMainFrame::OnPresetModulesOnly},
        {32891, &CMainFrame::OnPresetImagePanes},
        {32892, &CMainFrame::OnPresetNone},
        {32894, &CMainFrame::OnManual},
        {32930, &CMainFrame::OnWebSite},
        {32938, &CMainFrame::OnExportToCSV},
        {32932, &CMainFrame::OnVDMALibBrowser},
        {32934, &CMainFrame::OnMonitoringTool},
        {32944, &CMainFrame::OnPreferences},
        {32946, &CMainFrame::OnCaptureVideo},
        {32945, &CMainFrame::OnMigrateToPLDiagram},
        {32954, &CMainFrame::OnValidationDataMapping},
        {32961, &CMainFrame::OnElementDataMapping},
        {32971, &CMainFrame::OnTogglePLDiagramToolBar},
        {32972, &CMainFrame::OnToggleReqMatrixToolBar},
        {32973, &CMainFrame::OnToggleValidationToolBar},
        {32979, &CMainFrame::OnPLDataMapping},
        {32998, &CMainFrame::OnViewMctreePane},
        {33011, &CMainFrame::OnSpellCheckerLanguages},
        {33012, &CMainFrame::OnQuickStartGuide},
        {33008, &CMainFrame::OnMeasuresReview},
        {33067, &CMainFrame::OnSpeedCalculator},
        {PLCsDatabaseCommand, &CMainFrame::OnPLCsDatabaseManager},
        {33071, &CMainFrame::OnSearchForUpdates},
        {57606, &CMainFrame::OnFilePrintSetup},
        {57607, &CMainFrame::OnFilePrint},
        {57608, &CMainFrame::OnFilePrintDirect},
        {57609, &CMainFrame::OnFilePrintPreview},
        {57665, &CMainFrame::OnExit},
        {59392, &CMainFrame::OnToggleToolBar},
        {59393, &CMainFrame::OnToggleStatusBar},
    };
    return table;
}

void CMainFrame::OnCommand(int command)
{
    if (CEditCommands::IsEditCommand(command)) {
        runEditCommand(command);
        UpdateCommandUI();
        return;
    }
    if (const std::optional<CommandState> viewState = activeViewCommandState(command)) {
        if (viewState->enabled)
            CViewMessage::SendCommand(commandView(command), command);
        UpdateCommandUI();
        return;
    }
    if (command >= FirstViewCommand && command <= LastViewCommand)
        OnSelectView(command);
    else if (const auto handler = handlers().find(command); handler != handlers().end())
        (this->*handler->second)();
    else if (!m_document || !m_document->OnCommand(command))
        emit commandTriggered(command);
    UpdateCommandUI();
}

std::vector<int> CMainFrame::FrameCommands()
{
    std::vector<int> commands;
    for (const auto& entry : handlers())
        commands.push_back(entry.first);
    return commands;
}

RiskAssessmentUI::CAnalisysView* CMainFrame::printableView() const
{
    // Shown, it is made.
    RiskAssessmentUI::CAnalisysView* view = builtAnalisysView();
    return m_document && view && GetMainView(m_shownView) == view ? view : nullptr;
}

void CMainFrame::printWithAnalysisView(int command)
{
    if (RiskAssessmentUI::CAnalisysView* view = printableView())
        view->OnCommand(command);
}

void CMainFrame::OnFilePrint()
{
    printWithAnalysisView(RiskAssessmentUI::CAnalisysView::cmdFilePrint);
}

void CMainFrame::OnFilePrintDirect()
{
    printWithAnalysisView(RiskAssessmentUI::CAnalisysView::cmdFilePrintDirect);
}

void CMainFrame::OnFilePrintPreview()
{
    printWithAnalysisView(RiskAssessmentUI::CAnalisysView::cmdFilePrintPreview);
}

void CMainFrame::OnFilePrintSetup()
{
    // The analysis view is the one that prints: its printer keeps the choices for its prints.
    auto* document = dynamic_cast<CMovrekDoc*>(m_document);
    RiskAssessmentUI::CAnalisysView* view = GetAnalisysView();
    if (document && view)
        view->GetPrinter().Setup(this, document->GetDialogs());
}

QList<QAction*> CMainFrame::GetCommandActions(int command) const
{
    QList<QAction*> actions;
    if (const auto found = m_actions.find(command); found != m_actions.end())
        for (QAction* action : found->second)
            if (action)
                actions << action;
    return actions;
}

// ---------------------------------------------------------------- enabling

QWidget* CMainFrame::commandView(int command) const
{
    // The Edit commands are few: every view with command rules answers them, not only those
    // cheap enough to answer all.
    if (CEditCommands::IsEditCommand(command))
        return m_activeView;
    for (QWidget* window = m_activeView; window; window = window->parentWidget())
        if (dynamic_cast<RiskAssessmentUI::IFrameCommandView*>(window))
            return window;
    return nullptr;
}

std::optional<CMainFrame::CommandState> CMainFrame::activeViewCommandState(int command) const
{
    auto* view = dynamic_cast<RiskAssessmentUI::IViewCommandUI*>(commandView(command));
    if (!view)
        return std::nullopt;
    // The document's tools stay its own whatever view is active: a view's context command may
    // share an id with one (the zone drawing's copy of zone data shares the catalog editor's).
    if (CMovrekDoc::CommandEnabled(command, CMovrekDoc::CommandContext{}) >= 0)
        return std::nullopt;
    QAction probe;
    CCmdUI state;
    state.m_nID = command;
    state.m_pAction = &probe;
    if (!view->OnUpdateCommandUI(state))
        return std::nullopt;
    return CommandState{true, probe.isEnabled(), probe.isCheckable(), probe.isChecked()};
}

CMainFrame::CommandState CMainFrame::GetCommandState(int command) const
{
    if (CEditCommands::IsEditCommand(command))
        return editCommandState(command);
    // The active view rules the commands it has handlers for, before the frame and the document.
    if (const std::optional<CommandState> viewState = activeViewCommandState(command))
        return *viewState;
    const auto visible = [](const QWidget* widget) {
        return CommandState{true, true, true, widget && widget->isVisible()};
    };
    const auto moduleBar = [](const QWidget* bar) {
        return CommandState{true, bar != nullptr, true, bar && bar->isVisible()};
    };
    const auto enabledWhen = [](bool enabled) { return CommandState{true, enabled, false, false}; };
    const bool editable = m_app.UserCanEdit() != 0;
    const int accessPoints = m_document ? m_document->GetAccessPointCount() : 0;
    const int plModule = m_document ? m_document->GetPLCalculationModule() : -1;

    if (command >= FirstViewCommand && command <= LastViewCommand) {
        if (!m_document)
            return {};
        const uint32_t kind = m_app.GetModuleManager().GetModuleKindByCommandId(command);
        const bool enabled = kind == CExModuleManager::KindPLTree      ? plModule == 0
                             : kind == CExModuleManager::KindPLDiagram ? plModule == 1
                                                                       : true;
        return {true, enabled, true, enabled && command == FirstViewCommand + m_shownView};
    }
    switch (command) {
    case 9: return visible(m_outlookBar);
    case 20:
    case 21:
    case 22:
    case 32771:
    case 32888: return visible(GetPane(command));
    case 32998: return visible(GetPane(MCTreePaneId));
    case 59392: return visible(m_toolBar);
    case 59393: return visible(statusBar());
    case 32971: return moduleBar(moduleToolBar(PLDiagramGUID));
    case 32972: return moduleBar(moduleToolBar(ReqMatrixGUID));
    case 32973: return moduleBar(moduleToolBar(ValidationGUID));
    case 32785: {
        const QWidget* tree = builtModuleView(CFormView::staticMetaObject, QLatin1String(PLTreeGUID));
        return enabledWhen(m_activeView && m_activeView == tree);
    }
    // The manager opens without a database too: it is where the first one is made.
    case 32795: return enabledWhen(true);
    case 32932: return enabledWhen(m_app.AreVDMALibrariesLoaded() != 0);
    case 33011: return enabledWhen(m_app.GetSpellCheckingFactory() && m_app.IsSpellCheckEnabled());
    case 32891: return enabledWhen(ruleOfImagePanesPreset());
    case 32938: return enabledWhen(accessPoints > 0);
    case 32944:
    case 57603:
    case 57604: return enabledWhen(editable);
    case 32945: return enabledWhen(plModule == 0);
    case 32954: return enabledWhen(moduleLayoutViewReady(ValidationGUID));
    case 32961: return enabledWhen(moduleLayoutViewReady(ReqMatrixGUID));
    case 32979: return enabledWhen(moduleLayoutViewReady(PLDiagramGUID));
    case MeasuresReviewCommand: return enabledWhen(accessPoints > 0 && editable);
    case RiskAssessmentUI::CAnalisysView::cmdFilePrint:
    case RiskAssessmentUI::CAnalisysView::cmdFilePrintDirect:
    case RiskAssessmentUI::CAnalisysView::cmdFilePrintPreview: return enabledWhen(printableView() != nullptr);
    // The analysis view is there, made or to be made when the setup needs it.
    case 57606: return enabledWhen(m_document && GetMainViewCount() > 2);
    default: {
        const int enabled = m_document ? m_document->GetCommandEnabled(command) : -1;
        if (enabled >= 0)
            return enabledWhen(enabled != 0);
        // A command no one takes now is greyed, not left to do nothing: a view's command
        // while no view of that kind is active.
        if (handlers().count(command) || CMovrekApp::HandlesCommand(command))
            return {};
        return enabledWhen(false);
    }
    }
}

CMainFrame::CommandState CMainFrame::editCommandState(int command) const
{
    if (QWidget* textBox = CEditCommands::TextBox(QApplication::focusWidget()))
        return {true, CEditCommands::CanRun(textBox, command), false, false};
    const std::optional<CommandState> viewState = activeViewCommandState(command);
    return {true, viewState && viewState->enabled, false, false};
}

void CMainFrame::runEditCommand(int command)
{
    // The focused text box takes the command before the active view's own copy and paste.
    if (QWidget* textBox = CEditCommands::TextBox(QApplication::focusWidget()))
        CEditCommands::Run(textBox, command);
    else if (editCommandState(command).enabled)
        CViewMessage::SendCommand(m_activeView, command);
}

bool CMainFrame::moduleLayoutViewReady(const char* guid) const
{
    return m_document && moduleIndexByGUID(QLatin1String(guid)) >= 0 && m_document->GetLayoutElementCount() > 0;
}

bool CMainFrame::ruleOfImagePanesPreset() const
{
    // A module's view not built yet cannot be the active one.
    const QMetaObject& layout = LayoutMatrixUI::CLayoutViewBasic::staticMetaObject;
    const QWidget* views[] = {GetMainView(0),
                              builtModuleView(CFormView::staticMetaObject, QLatin1String(AuditGUID)),
                              m_zoneDrawView,
                              builtModuleView(layout, QLatin1String(PLDiagramGUID)),
                              builtModuleView(layout, QLatin1String(ValidationGUID)),
                              builtModuleView(layout, QLatin1String(ReqMatrixGUID)),
                              builtModuleView(CFormView::staticMetaObject, QLatin1String(PLTreeGUID))};
    for (const QWidget* view : views)
        if (view && view == m_activeView)
            return false;
    return true;
}

void CMainFrame::UpdateCommandUI()
{
    const CMovrekDoc::CommandPass pass(dynamic_cast<const CMovrekDoc*>(m_document));
    for (const auto& entry : m_actions) {
        const int command = entry.first;
        const CommandState state = GetCommandState(command);
        if (!state.ruled)
            continue;
        for (QAction* action : GetCommandActions(command))
            applyCommandState(action, state);
    }
    updateModuleButtons();
    // Their buttons follow the edit rights, which a log-on or a certification changes; panes
    // not made yet take them when made.
    for (PropertyPanels::CDetailImgPane* pane : {m_detailPane, m_finalDetailPane})
        if (pane)
            pane->OnUpdateButtons();
}

void CMainFrame::updateShownButtons()
{
    // The window is first painted before the program idles: the buttons it shows take their
    // states now, the menus' items when a menu opens or the program idles.
    const CMovrekDoc::CommandPass pass(dynamic_cast<const CMovrekDoc*>(m_document));
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        if (!bar->isVisibleTo(this))
            continue;
        for (QAction* action : bar->actions())
            if (const int command = MenuTranslator::CommandId(action); command > 0)
                if (const CommandState state = GetCommandState(command); state.ruled)
                    applyCommandState(action, state);
    }
    updateModuleButtons();
}

void CMainFrame::applyCommandState(QAction* action, const CommandState& state)
{
    action->setEnabled(state.enabled);
    action->setCheckable(state.checkable);
    action->setChecked(state.checked);
}

void CMainFrame::updateModuleButtons()
{
    for (int i = 0; i < m_modulesPane->GetCount(); ++i) {
        const int command = m_modulesPane->GetCommandId(i);
        const CommandState state = GetCommandState(command);
        if (!state.ruled)
            continue;
        QToolButton* button = m_modulesPane->GetButtonByCommand(command);
        button->setEnabled(state.enabled);
        button->setChecked(state.checked);
    }
}

// ---------------------------------------------------------------- toggles and presets

void CMainFrame::togglePane(int paneId)
{
    QDockWidget* pane = GetPane(paneId);
    pane->setVisible(!pane->isVisible());
    if (pane->isVisible())
        pane->raise();
}

void CMainFrame::toggleBar(QWidget* bar)
{
    if (bar)
        bar->setVisible(!bar->isVisible());
}

void CMainFrame::toggleModuleToolBar(const char* guid)
{
    toggleBar(moduleToolBar(guid));
}

void CMainFrame::OnToggleOutlookBar() { toggleBar(m_outlookBar); }
void CMainFrame::OnToggleDetailPane() { togglePane(DetailPaneId); }
void CMainFrame::OnToggleGeneralView() { togglePane(GeneralViewPaneId); }
void CMainFrame::OnViewMctreePane() { togglePane(MCTreePaneId); }
void CMainFrame::OnToggleZoneSelection() { togglePane(ZoneSelectionPaneId); }
void CMainFrame::OnToggleFinalDetail() { togglePane(FinalDetailPaneId); }
void CMainFrame::OnToggleToolBar() { toggleBar(m_toolBar); }
void CMainFrame::OnToggleStatusBar() { toggleBar(statusBar()); }
void CMainFrame::OnTogglePLDiagramToolBar() { toggleModuleToolBar(PLDiagramGUID); }
void CMainFrame::OnToggleReqMatrixToolBar() { toggleModuleToolBar(ReqMatrixGUID); }
void CMainFrame::OnToggleValidationToolBar() { toggleModuleToolBar(ValidationGUID); }

void CMainFrame::OnPLTreeCommand()
{
    CViewMessage::SendCommand(GetPLTreeFormView(), 32785);
}

void CMainFrame::OnPLDataMapping()
{
    CViewMessage::SendCommand(GetPLDiagramLayoutView(), 32914);
}

void CMainFrame::OnValidationDataMapping()
{
    runDataMappingPage(false);
}

void CMainFrame::OnElementDataMapping()
{
    runDataMappingPage(true);
}

void CMainFrame::runDataMappingPage(bool elementData)
{
    using namespace RiskAssessmentUI;
    auto* document = dynamic_cast<CMovrekDoc*>(m_document);
    IDocumentDialogs* files = document ? document->GetDialogs() : nullptr;
    CustomUICtrls::CMultiTabDlg dialog(this);
    dialog.SetTitle(
        m_app.Text(PlUi, QStringLiteral("DLG_GLOBALDATAMAP"), QStringLiteral("Global Template and Data Assignation Manager")));
    CValMappingManagerDlg* page = elementData ? new CGenericaDataMappingDlg(files) : new CValMappingManagerDlg(files);
    // The dialog's own OK and Cancel close the page.
    page->EnableOkCancelButtons(false);
    if (elementData)
        dialog.AddTabDialog(page, int(CGenericaDataMappingDlg::GetDlgResourceIDD()),
                            int(CGenericaDataMappingDlg::GetIconResId()), QString(),
                            m_app.Text(MovrekUi, QStringLiteral("TAB_GENELDATA"), QStringLiteral("Element Data")), true);
    else
        dialog.AddTabDialog(page, int(CValMappingManagerDlg::GetDlgResourceIDD()),
                            int(CValMappingManagerDlg::GetIconResId()), QString(),
                            m_app.Text(CheckMatrixUi, QStringLiteral("TAB_NAME"), QStringLiteral("Validation")), true);
    m_runTabDialog(dialog);
}

void CMainFrame::OnMigrateToPLDiagram()
{
    if (!m_document)
        return;
    int created = 0;
    int linked = 0;
    if (!m_document->GetPLGfxData().MigrateStandardPLToGraphicPL(1, created, linked))
        return;
    const QString format = m_app.Text(
        MovrekUi, QStringLiteral("MSG_PLSTDTOPLGFXSF"),
        QStringLiteral("Successfully migrated all PL standard safety functions to the PL Diagram Module.\n"
                       "N\u00ba of Created SFs: %d\nN\u00ba of SF Linked to Risk Assessment: %d"));
    m_app.DoMessageBox(SafeFormat(format, {created, linked}), MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    m_document->SetPLCalculationModule(1);
    m_document->UpdateAllViews(nullptr, 1);
    RebuildMCTree();
}

void CMainFrame::OnPresetModulesOnly()
{
    m_outlookBar->show();
    ShowImagePanes(false);
}

void CMainFrame::OnPresetNone()
{
    m_outlookBar->hide();
    ShowImagePanes(false);
}

void CMainFrame::OnPresetImagePanes()
{
    QWidget* active = m_activeView;
    if (!active)
        return;
    const bool formView = active->metaObject()->inherits(&RiskAssessmentUI::CAnalisysView::staticMetaObject)
                          || active->metaObject()->inherits(&CFormView::staticMetaObject);
    QDockWidget* zone = GetPane(ZoneSelectionPaneId);
    QDockWidget* general = GetPane(GeneralViewPaneId);
    QDockWidget* detail = GetPane(DetailPaneId);
    if (!formView || (zone->isVisible() && general->isVisible() && detail->isVisible()))
        return;
    OnPresetModulesOnly();
    addDockWidget(Qt::TopDockWidgetArea, zone);
    splitDockWidget(zone, general, Qt::Horizontal);
    splitDockWidget(general, detail, Qt::Horizontal);
    for (QDockWidget* pane : {zone, general, detail})
        pane->show();
    sizeImagePanes();
    resizeDocks({zone}, {(width() - m_outlookBar->width()) / 3}, Qt::Horizontal);
    SetActiveView(active);
}

void CMainFrame::OnExit()
{
    OnClose();
}

// ---------------------------------------------------------------- component libraries

void CMainFrame::OnShowProductDatabaseManager()
{
    if (!m_productDatabaseManager) {
        auto* manager = new UniversalDbUI::CUDMDlg(this);
        if (!manager->Create(UniversalDbUI::CUDMDlg::IDD, this)) {
            delete manager;
            return;
        }
        m_productDatabaseManager = manager;
    }
    m_productDatabaseManager->show();
    m_productDatabaseManager->raise();
    m_productDatabaseManager->activateWindow();
}

UniversalDbUI::CUDMDlg* CMainFrame::GetProductDatabaseManager() const
{
    return m_productDatabaseManager;
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == CModelessClosedEvent::EventType
        && static_cast<CModelessClosedEvent*>(event)->Dialog() == m_productDatabaseManager) {
        m_productDatabaseManager = nullptr;
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::OnVDMALibBrowser()
{
    m_app.ShowVDMALibBrowser();
}

// ---------------------------------------------------------------- help and outside programs

void CMainFrame::openHelpDocument(const QString& fileName, const QString& missingKey, const QString& missingText)
{
    const QString path = QDir(m_app.GetProgramFolder()).filePath(fileName);
    const auto tell = [this](const QString& message) {
        m_app.DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    };
    if (!QFileInfo(path).isFile()) {
        tell(m_app.Text(MovrekUi, missingKey, missingText) + QStringLiteral("\n\n") + QDir::toNativeSeparators(path));
        return;
    }
    const QString notOpened = SafeFormat(m_app.Text(MovrekUi, QStringLiteral("MSG_HELPDOCNOTOPENED"),
                                                    QStringLiteral("No program on this computer could open the "
                                                                   "document:\n\n%s\n\nInstall a PDF viewer, or set "
                                                                   "one as the desktop's default application for PDF "
                                                                   "files.")),
                                         {QDir::toNativeSeparators(path)});
    if (!ShellOpenDocument(path, this, [tell, notOpened] { tell(notOpened); }))
        tell(notOpened);
}

void CMainFrame::OnManual()
{
    openHelpDocument(QStringLiteral("Qentar User Manual v7.5.pdf"), QStringLiteral("MSG_MANUALNOTFOUND"),
                     QStringLiteral("The PDF manual for this version of Qentar is not present in the program folder. "
                                    "Failed to open the manual."));
}

void CMainFrame::OnQuickStartGuide()
{
    openHelpDocument(QStringLiteral("QentarQuickStartGuide.pdf"), QStringLiteral("MSG_QUICKSTARTNOTFOUND"),
                     QStringLiteral("Quick start guide file not found!"));
}

void CMainFrame::OnWebSite()
{
    ShellOpenAndWait(this, WebSite, 5000);
}

void CMainFrame::OnSearchForUpdates()
{
    // The program cannot update itself: it says which version runs and where new ones are.
    ModuleVersionInfo version;
    GetModuleVersionInfo(QCoreApplication::applicationFilePath(), version);
    const QString format = m_app.Text(MovrekUi, QStringLiteral("MSG_SEARCHUPDATES"),
                                      QStringLiteral("This is Qentar %s.\nNew versions are published on the Qentar "
                                                     "web site. Do you want to open it now?"));
    const QString running = version.fileVersion.isEmpty() ? QCoreApplication::applicationVersion() : version.fileVersion;
    QString text = SafeFormat(format, {running});
    // The libraries are updated from a server the user sets: without one, the user learns where.
    if (!OnlineUpdateServer::Load(m_settings, m_secrets).IsConfigured())
        text = UniversalDbUI::CUDMUpdateServerPage::NoServerText() + QStringLiteral("\n\n") + text;
    if (m_app.DoMessageBox(text, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES)
        OnWebSite();
}

void CMainFrame::OnMonitoringTool()
{
    qint64 processId = 0;
    if (FindRunningProcess(MonitoringTool, false, &processId)) {
        // Another program's window cannot be raised from here; the running tool is kept.
        qDebug().noquote() << QStringLiteral("\nThe monitoring tool runs already as process %1.").arg(processId);
        return;
    }
    const QString path = QDir(m_app.GetProgramFolder()).filePath(MonitoringTool);
    if (!QProcess::startDetached(path, {}))
        m_app.DoMessageBox(QStringLiteral("The robot monitoring tool was not found at:\n%1").arg(path),
                           MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CMainFrame::OnSpellCheckerLanguages()
{
    m_app.DoMessageBox(m_app.Text(MovrekUi, QStringLiteral("MSG_INFO_CHANGESPCLANG"),
                                  QStringLiteral("Spell checking uses the Hunspell dictionaries installed on the system; "
                                                 "there is no settings page to open.\nTo add a language, install its "
                                                 "dictionary package of the distribution (the hunspell-* packages, for "
                                                 "example hunspell-de-de) and restart Qentar.")),
                       MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    m_app.LaunchLanguageManagerAndWait();
}

void CMainFrame::OnSpeedCalculator()
{
    // A free tool: its result is for the user to read.
    RiskAssessmentUI::CCalculadoraAngularDlg(RiskAssessmentUI::CCalculadoraAngularDlg::AngularToLinear, true, this)
        .DoModal();
}

void CMainFrame::OnCaptureVideo()
{
    if (!CMovrekAppServices::OSCanUseCamera()) {
        m_app.DoMessageBox(m_app.Text(MovrekUi, QStringLiteral("MSG_NOCAMW80ORGR"),
                                      QStringLiteral("Video capture needs a camera supported by the operating system. "
                                                     "No usable camera was found.")),
                           MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    // A recording is a file of its own: nothing comes back into the program.
    CCameraCaptureDlg(CCameraCaptureDlg::VideoMask, this).DoModal();
}

void CMainFrame::OnPLCsDatabaseManager()
{
    // The parameters shown are for the user to read: no project is changed here.
    LayoutMatrixUI::CPLCsDbManager manager(this);
    manager.SetDatabase(m_app.GetPLCsDb());
    manager.DoModal();
}

void CMainFrame::OnMeasuresReview()
{
    auto* document = dynamic_cast<CMovrekDoc*>(m_document);
    if (!document || !GetCommandState(MeasuresReviewCommand).enabled)
        return;
    RiskAssessmentUI::CMCReviewDlg dialog(&document->GetAccessPointsArray(), this);
    dialog.SetDocument(document);
    dialog.DoModal();
    // The dialog's own word, not the modified mark that earlier edits may have set.
    if (!dialog.HasChangedProject())
        return;
    // As a change of structure: the PL tree keeps its items on any lighter hint, and an edited
    // measure would stay there as it was.
    RefreshPLModuleView(1);
    PopulateMCTree();
    if (QWidget* view = GetActiveViewOfClass(CFormView::staticMetaObject))
        CViewMessage::Send(view, CViewMessage::MeasuresReviewed, nullptr, 0);
}

// ---------------------------------------------------------------- exports

void CMainFrame::OnExportToCSV()
{
    auto* document = dynamic_cast<CMovrekDoc*>(m_document);
    if (!document || !GetCommandState(32938).enabled)
        return;
    const CRiskCsvExporter exporter(*document);
    const QString path = exporter.AskFileName();
    if (path.isEmpty())
        return;
    if (!exporter.WriteFile(path)) {
        m_app.DoMessageBox(m_app.Text(MovrekUi, QStringLiteral("MSG_ERR_FILESAVE"),
                                      QStringLiteral("ERROR: Could not open file for writing. Verify you've "
                                                     "permissions to open the file.")),
                           MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    m_app.ReportFileWritten(path);
}

// ---------------------------------------------------------------- preferences

void CMainFrame::OnPreferences()
{
    ShowEditPredeferencesDlg(true, true, true, true);
}

int CMainFrame::ShowEditPredeferencesDlg(bool hazardTable, bool webcam, bool general, bool webImageSearch)
{
    using namespace RiskAssessmentUI;
    CustomUICtrls::CMultiTabDlg dialog(this, 32);
    dialog.SetTitle(m_app.Text(MovrekUi, QStringLiteral("DLG_PREFERENCES"), QStringLiteral("Preferences")));
    const RisksAssessmentSpace::CPreferencesConfiguration reference = m_app.GetPreferences();
    RisksAssessmentSpace::CPreferencesConfiguration working = reference;
    const auto addPage = [&](QWidget* page, int templateId, const Page& row) {
        dialog.AddTabDialog(page, templateId, style()->standardIcon(row.icon),
                            m_app.Text(MovrekUi, QLatin1String(row.titleKey), QLatin1String(row.defaultTitle)));
    };
    if (hazardTable)
        addPage(new CHazardGridCfgDlg(&working, &dialog), 432,
                {"TAB_NAME_HGOPT", "Hazard's Table Display Options", QStyle::SP_FileDialogDetailedView});
    if (webcam) {
        auto* document = dynamic_cast<CMovrekDoc*>(m_document);
        addPage(new CWebcamPreferencesDlg(&working, &dialog, document ? document->GetDialogs() : nullptr), 434,
                {"TAB_NAME_WEBCAM", "Webcam", QStyle::SP_ComputerIcon});
    }
    if (general)
        addPage(new CGeneralAppSettings(&working, &dialog), 435, {"TAB_GENERAL", "General", QStyle::SP_DesktopIcon});
    // The search page's title is not translated: it is the service's name.
    if (webImageSearch)
        dialog.AddTabDialog(new CGoogleSearchSettingsDlg(&working, &dialog), CGoogleSearchSettingsDlg::IDD,
                            QPixmap::fromImage(CProgramResources::LoadIcon(709, QSize(32, 32))),
                            QStringLiteral("Google Search"));
    // The library update server's account comes beside the image search's: both are accounts
    // of online services, kept apart from the preferences record.
    const OnlineUpdateServer updateServer = OnlineUpdateServer::Load(m_settings, m_secrets);
    OnlineUpdateServer workingServer = updateServer;
    if (webImageSearch)
        dialog.AddTabDialog(new UniversalDbUI::CUDMUpdateServerPage(&workingServer, &dialog),
                            UniversalDbUI::CUDMUpdateServerPage::IDD, style()->standardIcon(QStyle::SP_DriveNetIcon),
                            UniversalDbUI::CUDMUpdateServerPage::TabTitle());
    if (m_runTabDialog(dialog) != MsgBox::IDOK)
        return 0;

    const auto save = [&] {
        m_app.SetPreferences(working);
        working.SaveToRegistry(m_settings, m_secrets);
        if (workingServer != updateServer)
            workingServer.Save(m_settings, m_secrets);
    };
    if (working.GetColorSchema() == reference.GetColorSchema() && working.GetIconType() == reference.GetIconType()
        && working.IsSpellCheckEnabled() == reference.IsSpellCheckEnabled()) {
        save();
        return 1;
    }
    m_app.DoMessageBox(QStringLiteral("The application will now exit, this is required for the changes to take effect"),
                       MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    if (m_document && m_document->IsModified()) {
        const int answer = m_app.DoMessageBox(
            QStringLiteral("The document was modified, click 'Yes' to save changes, 'No' to exit without saving. Cancel "
                           "to abort"),
            MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION);
        if (answer == MsgBox::IDCANCEL) {
            save();
            return 1;
        }
        if (answer == MsgBox::IDYES)
            m_document->DoFileSave();
        else
            m_document->SetModifiedFlag(false);
    }
    save();
    OnClose();
    return 0;
}
