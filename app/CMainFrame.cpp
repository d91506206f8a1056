#include "app/CMainFrame.h"

#include "app/CMenuResources.h"

#include "app/CCommandPictures.h"
#include "app/CFrameAccelerators.h"
#include "app/CFramePropertyPanes.h"
#include "app/CMovrekApp.h"
#include "app/CProgramResources.h"
#include "app/COutlookBar.h"
#include "app/CQentarModulesPane.h"
#include "app/CRecentFileList.h"
#include "app/CToolBarsCustomizeDialog.h"
#include "app/CUserToolBars.h"
#include "app/CWindowPlacement.h"
#include "document/IFrameDocument.h"
#include "app/LanguageSections.h"
#include "app/MenuTranslator.h"
#include "app/TVisualFramework.h"
#include "controls/CMultiTabDlg.h"
#include "layoutui/CDetailImgFinalPane.h"
#include "layoutui/CESDCatalogsPane.h"
#include "layoutui/CElementPropPane.h"
#include "layoutui/CElementsBasicAndComplexPane.h"
#include "layoutui/CGenericViewPane.h"
#include "layoutui/CLayoutBase.h"
#include "layoutui/CLogicPane.h"
#include "layoutui/COtherPane.h"
#include "layoutui/COutputElementsPane.h"
#include "layoutui/CTabbedPaneClose.h"
#include "layoutui/CUDMPane.h"
#include "layoutui/CVisualizationPane.h"
#include "layoutui/CZoneImgPane.h"
#include "layoutui/CPLPropPane.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "riskui/CProjectNotesDlg.h"
#include "riskui/measures/CMCTreePane.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtDebug>

namespace {
const QString LayoutUi = QStringLiteral("RODEDEZAV_UI");
const QString Workspace = QStringLiteral("Workspace");
constexpr int DefaultLook = 216;
constexpr int ToolTipLength = 255;
constexpr QSize MinimumPaneSize(160, 140);


// The main tool bar's buttons; 0 is a separator. Cut and the product database manager are
// in the resource but never shown.
const QSize ToolBarIconSize(16, 15);
const int ToolBarButtons[] = {57600, 57601, 57603, 0,     57634, 57637, 0,     32895, 32998, 33008, 0,
                              32916, 0,     32892, 32889, 32891, 0,     32772, 32774, 32781, 32776, 0,
                              32838, 0,     32915, 32927, 32928, 32929, 32931, 0,     33062};

struct PaneRow
{
    int id;
    const char* titleKey;
};
// Their titles are looked up one after the other into one text.
const PaneRow ImagePanes[] = {{CMainFrame::GeneralViewPaneId, "IDC_STATICGENERICIMG"},
                              {CMainFrame::ZoneSelectionPaneId, "IDC_STATICIMG"},
                              {CMainFrame::DetailPaneId, "IDC_STATICIMG2"},
                              {CMainFrame::FinalDetailPaneId, "IDC_STATICIMG3"},
                              {CMainFrame::MCTreePaneId, "IDC_PROJECTTREE"}};

// The element panes fill their lists, and load the lists' pictures, when first shown: the
// elements group starts hidden, and shows one tab at a time.
template <class Pane>
QWidget* makeDialogPane()
{
    auto* pane = new Pane;
    pane->CreateWhenShown();
    return pane;
}

// An element pane whose items drop onto the layout views.
template <class Pane>
QWidget* makeElementPane()
{
    auto* pane = static_cast<Pane*>(makeDialogPane<Pane>());
    QObject::connect(pane, &PropertyPanels::CPaneDialog::created, pane,
                     [pane] { pane->SetDropView(&LayoutMatrixUI::CLayoutBase::staticMetaObject); });
    return pane;
}

struct ElementPaneRow
{
    const char* titleKey;
    const char* defaultTitle;
    QWidget* (*make)();
};
// In the order the tab group shows them; Inputs is the active tab.
const ElementPaneRow ElementPanes[] = {
    {"PANE_INPUTE", "Inputs", &makeElementPane<PropertyPanels::CElementsBasicAndComplexPane>},
    {"PANE_LOGIC", "Logic", &makeElementPane<PropertyPanels::CLogicPane>},
    {"PANE_OUTPUTE", "Outputs", &makeElementPane<PropertyPanels::COutputElementsPane>},
    {"PANE_LOGICBLOCKS", "Other", &makeElementPane<PropertyPanels::COtherPane>},
    {"TABPANE_ESDANDESM", "ESD", &makeElementPane<PropertyPanels::CESDCatalogsPane>},
    {"TABPANE_UDM", "UDM Products", &makeDialogPane<PropertyPanels::CUDMPane>},
    {"PANE_VISUALIZATION", "Visualization", &makeDialogPane<PropertyPanels::CVisualizationPane>}};

struct StandardButton
{
    const char* labelKey;
    const char* defaultLabel;
    int bitmap;
    int command;
};
const StandardButton StandardButtons[] = {{"IDC_TABGENERALINFO", "General Info", 294, 10},
                                          {"IDC_TABRISKZONES", "Risk Zones", 291, 11},
                                          {"LABEL_RISKASSESSMENT", "Risk Assessment", 725, 12}};

// A module label or button text gets one space on each side.
QString spaced(const QString& label)
{
    return label.isEmpty() ? label : QLatin1Char(' ') + label + QLatin1Char(' ');
}

// The style's pictures the frame shows besides its module buttons': the outlook bar's tab and
// the docks' title buttons.
const QStyle::StandardPixmap FramePictures[] = {QStyle::SP_DesktopIcon, QStyle::SP_TitleBarCloseButton,
                                               QStyle::SP_TitleBarNormalButton};
const QSize ModuleButtonPictureSize(32, 32);

QImage standardButtonPicture(const StandardButton& button)
{
    return CProgramResources::LoadBitmap(button.bitmap, ModuleButtonPictureSize);
}
} // namespace

CMainFrame::CMainFrame(CMovrekAppServices& app, CSettingsStore& settings, CSecretStore& secrets, CMovrekDoc* document,
                       QWidget* parent)
    : QMainWindow(parent)
    , m_app(app)
    , m_settings(settings)
    , m_secrets(secrets)
    , m_viewDocument(document)
    , m_runTabDialog([](CustomUICtrls::CMultiTabDlg& dialog) { return dialog.DoModal(); })
{
    setWindowTitle(CMovrekApp::appName());
    resize(1280, 800);
    CWindowPlacement(m_settings).Restore(*this);
    OnCreate();
    CreateMainViews();
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(m_accelerators);
    delete m_apFramework.data();
    m_app.GetModuleManager().DestroyModuleViews();
}

// ---------------------------------------------------------------- creation

void CMainFrame::OnCreate()
{
    applyApplicationLook();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ActivateViewOfFocus(now); });
    m_propertyPanes = std::make_unique<CFramePropertyPanes>(*this);
    menuBar()->setNativeMenuBar(false);
    createToolBar();
    CExModuleManager& modules = m_app.GetModuleManager();
    if (modules.AreLibrariesLoaded())
        createModuleToolBars();
    else
        modules.WhenLibrariesLoaded(this, [this] {
            // Made hidden, as the start leaves them: the shown module's own is shown.
            createModuleToolBars();
            placeModuleToolBars();
            ShowModuleToolBars(false, m_app.GetModuleManager().GetModuleGUIDByCommandId(FirstViewCommand + m_shownView));
        });
    createStatusBar();
    createImagePanes();
    createElementPropPane();
    createOutlookBar();
    placeModuleToolBars();
    m_centre = new QStackedWidget(this);
    setCentralWidget(m_centre);
    setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    m_accelerators = new CFrameAccelerators(*this, [this] { return translatesKeys(); },
                                            [this](int command) { OnCommand(command); });
    m_userToolBars = std::make_unique<CUserToolBars>(*this, m_settings, [this](int command, QObject* parent) {
        auto* action = new QAction(CCommandPictures::Picture(command), commandText(command), parent);
        addCommandAction(action, command);
        return action;
    });
    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, &CMainFrame::OnDisplayChange);
    connect(qApp, &QGuiApplication::screenAdded, this, &CMainFrame::OnDisplayChange);
    m_userToolBars->Load();
    // The bars' context menu ends with the customisation of the tool bars, as a user finds it
    // over any tool bar.
    m_customizeAction = new QAction(
        m_app.Text(MovrekUi, QStringLiteral("LABEL_CUSTOMIZE"), QStringLiteral("Customize...")), this);
    addCommandAction(m_customizeAction, CustomizeCommand);
    // Menu items and buttons follow their commands' states while the program idles.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    idle->start(250);
}

void CMainFrame::applyApplicationLook()
{
    // The stored look names a colour style of the window; Qt's style serves every look
    // alike, and the value is written back so the setting is kept for the next run.
    const quint32 look = m_settings.GetInt(QString(), QStringLiteral("ApplicationLook"), DefaultLook);
    m_settings.WriteInt(QString(), QStringLiteral("ApplicationLook"), look);
}

void CMainFrame::addCommandAction(QAction* action, int command)
{
    MenuTranslator::SetCommandId(action, command);
    QString prompt;
    if (!m_app.GetUIStrById(command, prompt))
        prompt = CMenuResources::DefaultPrompt(command);
    // The text holds the status bar prompt, a line break and the short tip; the tool tip shows both.
    action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
    action->setToolTip(prompt.left(ToolTipLength));
    m_actions[command].removeIf([](const QPointer<QAction>& gone) { return gone.isNull(); });
    m_actions[command].append(action);
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
}

void CMainFrame::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("57600"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(ToolBarIconSize);
    for (int command : ToolBarButtons) {
        if (command == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_toolBar->addAction(CCommandPictures::Picture(command), QString());
        addCommandAction(action, command);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::ReadStylePictures()
{
    for (const int command : ToolBarButtons)
        if (command != 0 && !CCommandPictures::ThemeIconName(command).isEmpty())
            CCommandPictures::Picture(command).pixmap(ToolBarIconSize);
    for (const QStyle::StandardPixmap picture : FramePictures)
        QApplication::style()->standardIcon(picture);
}

void CMainFrame::PrepareToolBarPictures()
{
    for (const int command : ToolBarButtons)
        if (command != 0)
            CCommandPictures::Prepare(command, ToolBarIconSize);
}

void CMainFrame::PrepareModulePanePictures()
{
    for (const StandardButton& button : StandardButtons)
        standardButtonPicture(button);
}

void CMainFrame::createModuleToolBars()
{
    CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i) {
        if (!modules.HasModuleToolBar(i))
            continue;
        if (QToolBar* bar = modules.CreateModuleToolBar(i, this, FirstModuleToolBarId + m_moduleToolBars)) {
            bar->setAllowedAreas(Qt::AllToolBarAreas);
            ++m_moduleToolBars;
        }
    }
}

void CMainFrame::placeModuleToolBars()
{
    CExModuleManager& modules = m_app.GetModuleManager();
    QSize monitor;
    CMovrekAppServices::GetMonitorSize(monitor);
    int rowWidth = m_toolBar->sizeHint().width();
    QToolBar* previous = nullptr;
    for (int i = modules.GetModuleCount() - 1; i >= 0; --i) {
        QToolBar* bar = modules.GetModuleToolBar(i);
        if (!bar)
            continue;
        const int width = bar->sizeHint().width();
        if (!previous) {
            addToolBar(Qt::TopToolBarArea, bar);
            rowWidth += width;
        } else if (rowWidth >= monitor.width()) {
            addToolBarBreak(Qt::TopToolBarArea);
            addToolBar(Qt::TopToolBarArea, bar);
            rowWidth = 0;
        } else {
            insertToolBar(previous, bar);
            rowWidth += width;
        }
        previous = bar;
    }
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    m_messagePane = new QLabel(bar);
    m_messagePane->setObjectName(QStringLiteral("0"));
    bar->addWidget(m_messagePane, 1);
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QString::number(ProgressPaneId));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(400);
    bar->addPermanentWidget(m_progress);
    const auto addPane = [this, bar](int id, const QString& text, const QString& sizedBy) {
        auto* pane = new QLabel(text, bar);
        pane->setObjectName(QString::number(id));
        pane->setMinimumWidth(sizedBy.isEmpty() ? 16 : pane->fontMetrics().horizontalAdvance(sizedBy));
        bar->addPermanentWidget(pane);
    };
    addPane(LanguagePaneId, m_app.GetLanguageCode(), QString());
    addPane(CoordinatesPaneId, QString(), QStringLiteral("0000,0000"));
    addPane(PercentPaneId, QString(), QStringLiteral("9999.99%"));
    // The lock keys' states cannot be read portably; their panes keep their places.
    addPane(59137, QString(), QStringLiteral("CAP"));
    addPane(59138, QString(), QStringLiteral("NUM"));
    addPane(59139, QString(), QStringLiteral("SCRL"));
}

QDockWidget* CMainFrame::createPane(int paneId, const QString& title)
{
    auto* pane = new QDockWidget(title, this);
    pane->setObjectName(QString::number(paneId));
    pane->setWidget(new QWidget(pane));
    pane->hide();
    m_panes[paneId] = pane;
    return pane;
}

void CMainFrame::createImagePanes()
{
    QString title = QStringLiteral("General View:");
    for (const PaneRow& row : ImagePanes) {
        m_app.GetUICtrlTxt(MovrekUi, QLatin1String(row.titleKey), title);
        QDockWidget* pane = createPane(row.id, title);
        // Picture panes docked with an empty page would shrink to their title.
        if (row.id != MCTreePaneId)
            pane->widget()->setMinimumSize(MinimumPaneSize);
        connect(pane, &QDockWidget::visibilityChanged, this, [this, id = row.id](bool visible) {
            if (visible)
                buildPanePage(id);
        });
    }
    QRect workArea = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    m_panes[FinalDetailPaneId]->resize(workArea.width() / 3, workArea.height() / 3);
    // After the page is made: a general view shown for the first time draws what the project
    // has by then.
    connect(m_panes[GeneralViewPaneId], &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && m_generalViewOutOfDate)
            UpdateGenericZoneImg();
    });

    addDockWidget(Qt::BottomDockWidgetArea, m_panes[MCTreePaneId]);
    addDockWidget(Qt::TopDockWidgetArea, m_panes[ZoneSelectionPaneId]);
    splitDockWidget(m_panes[ZoneSelectionPaneId], m_panes[GeneralViewPaneId], Qt::Horizontal);
    splitDockWidget(m_panes[GeneralViewPaneId], m_panes[DetailPaneId], Qt::Horizontal);
    splitDockWidget(m_panes[GeneralViewPaneId], m_panes[FinalDetailPaneId], Qt::Horizontal);
    for (const PaneRow& row : ImagePanes)
        m_panes[row.id]->hide();
}

template <class Pane, class Page>
bool CMainFrame::buildPicturePane(int paneId, Page*& page)
{
    if (page)
        return false;
    page = new Pane;
    page->setMinimumSize(MinimumPaneSize);
    putPanePage(paneId, page);
    page->Create();
    return true;
}

void CMainFrame::buildPanePage(int paneId)
{
    switch (paneId) {
    case GeneralViewPaneId:
        // Made now, it has drawn the drawing as it is.
        if (buildPicturePane<PropertyPanels::CGenericViewPane>(paneId, m_generalViewPane))
            m_generalViewOutOfDate = false;
        break;
    case ZoneSelectionPaneId:
        buildPicturePane<PropertyPanels::CZoneImgPane>(paneId, m_zonePane);
        break;
    case DetailPaneId:
        buildPicturePane<PropertyPanels::CDetailImgPane>(paneId, m_detailPane);
        break;
    case FinalDetailPaneId:
        buildPicturePane<PropertyPanels::CDetailImgFinalPane>(paneId, m_finalDetailPane);
        break;
    case MCTreePaneId:
        buildMCTreePane();
        break;
    default:
        break;
    }
}

void CMainFrame::buildMCTreePane()
{
    if (m_mcTreePane)
        return;
    m_mcTreePane = new RiskAssessmentUI::CMCTreePane;
    putPanePage(MCTreePaneId, m_mcTreePane);
    // The tree missed every change of the project so far: it takes the project as it is now,
    // its filter lists first.
    m_mcTreePane->SetDocument(m_viewDocument);
    m_mcTreePane->PopulateTree();
}

void CMainFrame::putPanePage(int paneId, QWidget* page)
{
    QDockWidget* dock = m_panes.at(paneId);
    const std::unique_ptr<QWidget> empty(dock->widget());
    dock->setWidget(page);
    // A page put into a shown pane would otherwise show only once the events are next handled.
    if (dock->isVisible())
        page->show();
}

PropertyPanels::CGenericViewPane* CMainFrame::GetGeneralViewPane() const
{
    const_cast<CMainFrame*>(this)->buildPanePage(GeneralViewPaneId);
    return m_generalViewPane;
}

PropertyPanels::CZoneImgPane* CMainFrame::GetZoneImagePane() const
{
    const_cast<CMainFrame*>(this)->buildPanePage(ZoneSelectionPaneId);
    return m_zonePane;
}

PropertyPanels::CDetailImgPane* CMainFrame::GetDetailImagePane() const
{
    const_cast<CMainFrame*>(this)->buildPanePage(DetailPaneId);
    return m_detailPane;
}

PropertyPanels::CDetailImgPane* CMainFrame::GetFinalDetailImagePane() const
{
    const_cast<CMainFrame*>(this)->buildPanePage(FinalDetailPaneId);
    return m_finalDetailPane;
}

RiskAssessmentUI::CMCTreePane* CMainFrame::GetMCTreePane() const
{
    const_cast<CMainFrame*>(this)->buildPanePage(MCTreePaneId);
    return m_mcTreePane;
}

void CMainFrame::createElementPropPane()
{
    QString title = m_panes[MCTreePaneId]->windowTitle();
    m_app.GetUICtrlTxt(MovrekUi, QStringLiteral("PANE_ELEMENTPROP"), title);
    m_propertyPanes->CreateElementPropPane(title);
}

void CMainFrame::createOutlookBar()
{
    m_outlookBar = new COutlookBar(this);
    m_modulesPane = new CQentarModulesPane;
    connect(m_modulesPane, &CQentarModulesPane::commandTriggered, this, &CMainFrame::OnCommand);
    for (const StandardButton& button : StandardButtons) {
        const QString label = m_app.Text(MovrekUi, QLatin1String(button.labelKey), QLatin1String(button.defaultLabel));
        m_modulesPane->AddButton(standardButtonPicture(button), spaced(label), button.command);
    }
    m_outlookBar->AddTab(m_modulesPane, m_app.Text(MovrekUi, QStringLiteral("LABEL_STMODULES"),
                                                   QStringLiteral("Standard Modules")),
                         style()->standardIcon(FramePictures[0]));
    addExtendedModuleButtons();
    addDockWidget(Qt::LeftDockWidgetArea, m_outlookBar);
}

void CMainFrame::addExtendedModuleButtons()
{
    struct Insertion
    {
        int position;
        const char* failure;
    };
    static const std::map<uint32_t, Insertion> insertions = {
        {CExModuleManager::KindPLTree, {3, nullptr}},
        {CExModuleManager::KindRequirementsMatrix, {3, "Failed to insert SRS Module"}},
        {CExModuleManager::KindValidation, {6, "Failed to insert Validation Module"}},
        {CExModuleManager::KindPLDiagram, {5, "Failed to insert PL Diagram Module"}},
    };
    CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i) {
        const int command = FirstModuleCommand + i;
        modules.SetModuleCommandId(i, command);
        const uint32_t kind = modules.GetModuleKind(i);
        if (kind == 0 || kind == 5)
            continue;
        const auto found = insertions.find(kind);
        const int position = found == insertions.end() ? -1 : found->second.position;
        const int index = m_modulesPane->AddButton(modules.GetModuleBitmap(i), spaced(modules.GetModuleTabName(i)),
                                                   command, position);
        if (position >= 0 && index != position && found->second.failure)
            qDebug().noquote() << found->second.failure;
    }
}

void CMainFrame::CreateElementPanes()
{
    if (m_elementsPane)
        return;
    auto* tabbed = new PropertyPanels::CTabbedPaneClose(
        m_app.Text(LayoutUi, QStringLiteral("TABPANE_ELEMENTS"), QStringLiteral("Elements")), this);
    tabbed->SetAttachFlag(0);
    m_elementsPane = tabbed;
    m_elementTabs = tabbed->GetTabs();
    for (const ElementPaneRow& row : ElementPanes) {
        QWidget* pane = row.make();
        pane->setObjectName(QLatin1String(row.titleKey));
        m_elementTabs->addTab(pane, m_app.Text(LayoutUi, QLatin1String(row.titleKey), QLatin1String(row.defaultTitle)));
    }
    m_visualizationPane = m_elementTabs->findChild<PropertyPanels::CVisualizationPane*>(QStringLiteral("PANE_VISUALIZATION"));
    m_elementsPane->setObjectName(QStringLiteral("-1"));
    // The group may be hidden but not closed: a layout module's tab brings it back.
    m_elementsPane->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_elementsPane->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_elementsPane->setMinimumSize(200, 300);
    addDockWidget(Qt::RightDockWidgetArea, m_elementsPane);
    // Hidden first: a pane made floating while not hidden is shown as a window of its own, which
    // would show its first page and make it.
    m_elementsPane->hide();
    m_elementsPane->setFloating(true);
    m_elementsPane->setGeometry(QRect(QPoint(200, 200), QPoint(420, 720)));
}

void CMainFrame::adoptMenu(QWidget* menu)
{
    if (!menu)
        return;
    // A menu opens with its items' states as they are now, not as the last idle update left them.
    if (auto* popup = qobject_cast<QMenu*>(menu))
        connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    for (QAction* action : menu->actions()) {
        const int command = MenuTranslator::CommandId(action);
        if (command > 0)
            addCommandAction(action, command);
        else if (command < 0)
            adoptMenu(action->menu());
    }
}

// ---------------------------------------------------------------- operations

QDockWidget* CMainFrame::GetPane(int paneId) const
{
    const auto found = m_panes.find(paneId);
    return found == m_panes.end() ? nullptr : found->second;
}

void CMainFrame::SetProgressBar(int position)
{
    m_progress->setValue(position);
    statusBar()->repaint();
}

void CMainFrame::SetStatusBarText(const QString& text)
{
    m_messagePane->setText(text);
}

void CMainFrame::ShowImagePanes(bool show)
{
    for (int id : {GeneralViewPaneId, DetailPaneId, FinalDetailPaneId, ZoneSelectionPaneId, MCTreePaneId})
        m_panes[id]->setVisible(show);
    if (show)
        sizeImagePanes();
}

void CMainFrame::sizeImagePanes()
{
    // The picture panes share a third of the frame's height above the view, the detail pane
    // a third of the width beside the modules pane; the tree takes a quarter below.
    const int freeWidth = width() - (m_outlookBar->isVisible() ? m_outlookBar->width() : 0);
    resizeDocks({m_panes[ZoneSelectionPaneId]}, {height() / 3}, Qt::Vertical);
    resizeDocks({m_panes[MCTreePaneId]}, {height() / 4}, Qt::Vertical);
    resizeDocks({m_panes[DetailPaneId]}, {freeWidth / 3}, Qt::Horizontal);
}

PropertyPanels::CESDCatalogsPane* CMainFrame::GetESDCatalogsPane() const
{
    auto* pane = m_elementTabs ? m_elementTabs->findChild<PropertyPanels::CESDCatalogsPane*>() : nullptr;
    if (pane)
        pane->Create();
    return pane;
}

PropertyPanels::CElementPropPane* CMainFrame::GetElementPropPane() const
{
    return m_propertyPanes->GetElementPropPane();
}

PropertyPanels::CPLPropPane* CMainFrame::GetPLPropPane() const
{
    return m_propertyPanes->GetPLPropPane();
}

void CMainFrame::NotifyElementSelected(LayoutMatrixSpace::CLayoutObject* object, int flags)
{
    m_propertyPanes->NotifyElementSelected(object, flags);
}

void CMainFrame::NotifyElementDeleted(const LayoutMatrixSpace::CLayoutObject* object)
{
    m_propertyPanes->NotifyElementDeleted(object);
}

void CMainFrame::UnSelectLayoutElement()
{
    m_propertyPanes->UnSelectLayoutElement();
}

void CMainFrame::InvalidateLastPopulatedPLC()
{
    m_propertyPanes->InvalidateLastPopulatedPLC();
}

// ---------------------------------------------------------------- recent files

void CMainFrame::SetRecentFileList(CRecentFileList* files)
{
    m_recentFiles = files;
    if (files)
        connect(files, &CRecentFileList::changed, this, &CMainFrame::rebuildRecentFilesMenu);
    rebuildRecentFilesMenu();
}

void CMainFrame::rebuildRecentFilesMenu()
{
    qDeleteAll(m_recentFileActions);
    m_recentFileActions.clear();
    const QList<QAction*> exits = GetCommandActions(57665);
    QMenu* fileMenu = exits.isEmpty() ? nullptr : qobject_cast<QMenu*>(exits.front()->parent());
    if (!fileMenu || !m_recentFiles)
        return;
    // The entries and a separator of their own go right above Exit.
    QAction* before = exits.front();
    const QStringList files = m_recentFiles->GetFiles();
    for (int i = 0; i < files.size(); ++i) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()), fileMenu);
        fileMenu->insertAction(before, action);
        addCommandAction(action, CRecentFileList::FirstCommand + i);
        action->setStatusTip(files[i]);
        m_recentFileActions << action;
    }
    if (!files.isEmpty())
        m_recentFileActions << fileMenu->insertSeparator(before);
}

// ---------------------------------------------------------------- tool bar customisation

QMenu* CMainFrame::createPopupMenu()
{
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    menu->addAction(m_customizeAction);
    return menu;
}

QString CMainFrame::commandText(int command) const
{
    for (const QAction* action : GetCommandActions(command))
        if (!action->text().isEmpty())
            return QString(action->text()).remove(QLatin1Char('&'));
    return QString::number(command);
}

void CMainFrame::OnCustomize()
{
    std::map<int, QString> commands;
    for (const auto& entry : m_actions)
        if (const int command = entry.first; command < CRecentFileList::FirstCommand || command > CRecentFileList::LastCommand)
            if (const QString text = commandText(command); text != QString::number(command))
                commands[command] = text;
    QList<QToolBar*> programBars = {m_toolBar};
    CExModuleManager& modules = m_app.GetModuleManager();
    for (int i = 0; i < modules.GetModuleCount(); ++i)
        if (QToolBar* bar = modules.GetModuleToolBar(i))
            programBars << bar;
    auto* dialog = new CToolBarsCustomizeDialog(*m_userToolBars, programBars, commands, this);
    dialog->setObjectName(QStringLiteral("126"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void CMainFrame::ActivateFrame(bool maximized)
{
    if (!m_app.IsStartupFinished())
        return;
    updateShownButtons();
    if (maximized)
        showMaximized();
    else
        show();
    raise();
    activateWindow();
}

void CMainFrame::OnClose()
{
    close();
}

void CMainFrame::CloseMainWindow()
{
    // Queued: the command that asks is still running on the document.
    QMetaObject::invokeMethod(this, &CMainFrame::OnClose, Qt::QueuedConnection);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Until start-up has finished the frame stays, and nothing is asked or dropped.
    if (!m_app.IsStartupFinished()) {
        event->ignore();
        return;
    }
    m_propertyPanes->UnSelectLayoutElement();
    if (m_notes)
        m_notes->close();
    if (m_document && !m_document->SaveModified()) {
        event->ignore();
        return;
    }
    m_settings.WriteBinary(Workspace, QStringLiteral("State"), saveState());
    CWindowPlacement(m_settings).Store(*this);
    event->accept();
}
