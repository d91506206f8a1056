#pragma once

#include "document/IDocumentFrame.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CFrameAccelerators;
class CFramePropertyPanes;
class CMovrekAppServices;
class COutlookBar;
class CProjectNotesDlg;
class CQentarModulesPane;
class CRecentFileList;
class CSecretStore;
class CSettingsStore;
class CMovrekDoc;
namespace UniversalDbUI {
class CUDMDlg;
}
class IFrameDocument;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QStackedWidget;
class QToolBar;
class TVisualFramework;
class CUserToolBars;
namespace LayoutMatrixSpace {
class CLayoutObject;
}
namespace LayoutMatrixUI {
class CLayoutBase;
}
namespace PropertyPanels {
class CDetailImgPane;
class CElementPropPane;
class CESDCatalogsPane;
class CGenericViewPane;
class CPLPropPane;
class CVisualizationPane;
class CZoneImgPane;
} // namespace PropertyPanels
namespace CustomUICtrls {
class CMultiTabDlg;
}
namespace RiskAssessmentUI {
class CAnalisysView;
class CMCTreePane;
}

// The main window: menu bar, main and module tool bars, status bar, the docking panes and
// the outlook bar around one main view at a time (project information, access points, risk
// analysis, one per plug-in module). It routes the program's commands: those it does not
// handle itself go out through commandTriggered for the application and the document.
class CMainFrame : public QMainWindow, public IDocumentFrame
{
    Q_OBJECT
public:
    // Status bar indicators besides the message pane 0.
    static constexpr int ProgressPaneId = 17;
    static constexpr int LanguagePaneId = 130;
    static constexpr int CoordinatesPaneId = 131;
    static constexpr int PercentPaneId = 129;
    // Image panes and the corrective measure tree are named by their control ids, which are
    // also the commands that toggle them.
    static constexpr int GeneralViewPaneId = 21;
    static constexpr int ZoneSelectionPaneId = 32771;
    static constexpr int DetailPaneId = 20;
    static constexpr int FinalDetailPaneId = 32888;
    static constexpr int MCTreePaneId = 22;
    static constexpr int FirstViewCommand = 10;
    static constexpr int LastViewCommand = 18;
    static constexpr int FirstModuleCommand = 13;
    // Opens the review of every corrective measure of the project.
    static constexpr int MeasuresReviewCommand = 33008;
    // Opens the PLC database manager.
    static constexpr int PLCsDatabaseCommand = 33072;
    // Opens the customisation of the tool bars.
    static constexpr int CustomizeCommand = 126;
    static constexpr unsigned FirstModuleToolBarId = 59432;
    // The plug-in modules the frame knows by their GUIDs (compared without regard to case).
    static constexpr const char* PLTreeGUID = "a9b3ca8e-44be-481e-9598-88ea28e1953d";
    static constexpr const char* ReqMatrixGUID = "d8498ee4-26c5-42f2-92ec-8f477c56cbec";
    static constexpr const char* ValidationGUID = "0333df37-4b78-4447-8766-ba16c0dc1bdb";
    static constexpr const char* PLDiagramGUID = "edae8eac-77d4-42cc-8905-6375834dda56";
    static constexpr const char* AuditGUID = "96C88981-755F-42B1-B048-AB3C2C91D93E";

    // What a command's update gives: a command the frame does not rule stays as it is.
    struct CommandState
    {
        bool ruled = false;
        bool enabled = true;
        bool checkable = false;
        bool checked = false;
    };

    // The document, when given, is the project the module tabs' views show from their building on.
    CMainFrame(CMovrekAppServices& app, CSettingsStore& settings, CSecretStore& secrets,
               CMovrekDoc* document = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;
    // Draws the standard tool bar's own pictures on any thread, for the bar to show them
    // without reading their files.
    static void PrepareToolBarPictures();
    // Draws the pictures of the standard views' buttons of the modules pane on any thread.
    static void PrepareModulePanePictures();
    // Reads the pictures the frame takes from the icon theme and the style: the standard actions'
    // of its tool bar and its docks' title buttons. Qt gives them on the GUI thread only; they
    // need no font.
    static void ReadStylePictures();

    // ---- the project document; null while none is open
    void SetActiveDocument(IFrameDocument* document) { m_document = document; }
    IFrameDocument* GetActiveDocument() const { return m_document; }

    // ---- what the document asks of the frame (CMainFrameDocument.cpp); the other steps it
    // takes are the frame's own operations of the same names
    void RefreshElementPropertyPane() override;
    void ClearMCTree() override;
    void UpdateDocumentViews(QWidget* sender, qintptr hint) override;
    void UpdateElementPropPane() override;
    void UpdateZoneViewReport() override;
    void RedrawLayoutViews() override;
    void EnableDrawAccessPointsOnLayoutViews(int enable) override;
    void RepaintAllViews() override { RedrawAllViews(); }
    void DestroyZoneDrawPropertyDlg() override;
    QWidget* GetInfoFrm() const override;
    void FocusInfoFormControl(int controlId) override;
    int ShowHazardGridMenu(const std::map<int, bool>& enabled, QWidget* window, const QPoint& point) override;
    void UpdateVisualizationPaneChecks() override;
    QImage CreateImageFromZoneRect(const RisksAssessmentSpace::CRiskZone& point) override;
    QSize AccessPointDrawingSize() const override;
    void CloseMainWindow() override;
    QImage DrawAccessPoint(const QSize& pixels) override;
    QImage DrawLayoutPage() override;
    void ShowAccessPointPreview(const RisksAssessmentSpace::CRiskZone* point) override;
    void MarkSRSLogOutOfDate(QWidget* view) override;
    // The idle step: the requirements log of the active layout view, when marked out of date,
    // is verified anew.
    void UpdatePendingSRSLog();
    void UpdateLayoutViewTabs(QWidget* view) override;
    void InvalidateLayoutRect(QWidget* view, const QRect& rect) override;
    void InvalidateView(QWidget* view) override;
    void PopulateMCTree() override;
    bool IsMCTreeEmpty() const override;
    void DeleteSFFromMCTree(long id) override;
    bool IsLayoutView(QWidget* view) const override;
    void ActivateView(QWidget* view) override { SetActiveView(view); }
    QPoint LayoutClientToDoc(QWidget* view, const QPoint& point) const override;
    QSize LayoutPageSize(QWidget* view) const override;
    QPoint LayoutViewCentreOnScreen(QWidget* view) const override;
    QPoint ScreenToClient(QWidget* view, const QPoint& point) const override;
    void SelectLayoutObject(QWidget* view, LayoutMatrixSpace::CLayoutObject* object, int add, int notify) override;
    void ReturnToSelectTool(QWidget* view) override;
    void EditLayoutElement(QWidget* view, LayoutMatrixSpace::CLayoutElement* element) override;
    void AnnounceLayoutObjectDeletion(QWidget* view, const LayoutMatrixSpace::CLayoutObject* object) override;
    void UpdateLayoutLinks(QWidget* view, const std::list<LayoutMatrixSpace::CLayoutObject*>& links) override;
    void ClearElementPropertyPane() override { UnSelectLayoutElement(); }
    // The document's refresh of its PL views goes to the form view of the model the project uses.
    void RefreshPLDiagramView(qintptr hint) override { RefreshPLModuleView(hint); }
    // Posts WM_APP+1 with the hint to the form view of the project's PL module.
    void RefreshPLModuleView(qintptr hint);
    void AddAccessPointToMCTree(RisksAssessmentSpace::CRiskZone& point) override;
    void AddModeToMCTree(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode) override;
    void DeleteModeFromMCTree(RisksAssessmentSpace::ModeData& mode) override;
    void UpdateMCTreeModeList() override;
    void ClearHazardDetailPanes() override;
    void ShowHazardDetailPanes(const RisksAssessmentSpace::RiskGenData* hazard) override;
    void UpdateGenericZoneImg() override;
    void UpdateZoneReportViewSize() override;
    bool IsMCTreeVisible() const override;
    void SelectMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                            const RisksAssessmentSpace::RiskData* hazard) override;
    void UpdateMCTreeHazard(const RisksAssessmentSpace::ModeData* mode,
                            const RisksAssessmentSpace::RiskData* hazard) override;
    void RebuildMCTree() override;
    void ShowAnalysisTabs(int assessmentType) override;
    void FocusFrame() override { setFocus(); }
    void FocusProjectNotesPane() override;
    // The report's charts and body pictures, drawn off screen by the controls that show them.
    QImage DrawChart(const ReportChart& chart, const QSize& pixels) override;
    QImage DrawBodyPart(int region) override;

    // ---- bars and panes
    void SetProgressBar(int position) override;
    void SetStatusBarText(const QString& text) override;
    int SaveModuleWorkbook(int kind, const QString& path, const std::set<long>& accessPoints,
                           CPrintWorkBase* work) override;
    void ShowImagePanes(bool show);
    // A docking pane by its control id; null for none.
    QDockWidget* GetPane(int paneId) const;
    QWidget* GetVisualizationPane() const;
    // The image panes' pages; asking for one makes it when its pane has not shown yet.
    PropertyPanels::CGenericViewPane* GetGeneralViewPane() const;
    PropertyPanels::CZoneImgPane* GetZoneImagePane() const;
    PropertyPanels::CDetailImgPane* GetDetailImagePane() const;
    PropertyPanels::CDetailImgPane* GetFinalDetailImagePane() const;
    QDockWidget* GetElementsPane() const { return m_elementsPane; }
    // The catalogs page of the elements group with its catalog read, even while never shown.
    PropertyPanels::CESDCatalogsPane* GetESDCatalogsPane() const;
    PropertyPanels::CElementPropPane* GetElementPropPane() const;
    PropertyPanels::CPLPropPane* GetPLPropPane() const;
    COutlookBar* GetOutlookBar() const { return m_outlookBar; }
    CQentarModulesPane* GetModulesPane() const { return m_modulesPane; }
    QToolBar* GetMainToolBar() const { return m_toolBar; }
    void ShowProjectNotes(const QString& text, bool show) override;
    void ShowDocumentTitle(const QString& title, const QString& path, bool modified) override;
    // Shows and raises the frame, maximised when asked; nothing before start-up has
    // finished, so no document opened during start-up shows a half-built window.
    void ActivateFrame(bool maximized);
    // The close order: the property panes drop their elements, the notes dialog ends, the
    // document may save or keep the frame open. Before start-up has finished nothing closes.
    void OnClose();

    // ---- property panes
    void NotifyElementSelected(LayoutMatrixSpace::CLayoutObject* object, int flags);
    void NotifyElementDeleted(const LayoutMatrixSpace::CLayoutObject* object);
    void UnSelectLayoutElement();
    void InvalidateLastPopulatedPLC();

    // ---- recent files of the File menu; the application owns the list
    void SetRecentFileList(CRecentFileList* files);
    CUserToolBars& GetUserToolBars() const { return *m_userToolBars; }

    // ---- main views
    int GetMainViewCount() const { return int(m_mainViews.size()); }
    // The entry of the list: a view or a view framework; null for an entry without one.
    QWidget* GetMainView(int index) const;
    int GetShownViewIndex() const { return m_shownView; }
    QWidget* GetActiveView() const { return m_activeView; }
    void SetActiveView(QWidget* view);
    // A click or a tab into a view of the shown view framework makes it the active view, as
    // activating a pane of a splitter does: the innermost view with command rules around the
    // focused window.
    void ActivateViewOfFocus(QWidget* focused);
    QWidget* GetActiveViewOfClass(const QMetaObject& viewClass) const;
    // The program's main frame among the top-level windows; null while there is none.
    static CMainFrame* FindMainFrame();
    // The access points' views, made when first asked for.
    QWidget* GetZoneDrawView() const override;
    QWidget* GetZoneViewFrm() const;
    std::set<long> GetSelectedAccessPointIds() const override;
    RiskAssessmentUI::CAnalisysView* GetAnalisysView() const;
    // The measure tree pane's page, made on the frame's project when first asked for.
    RiskAssessmentUI::CMCTreePane* GetMCTreePane() const;
    // The hazards or the tasks tab of the analysis view; false without one.
    bool ShowAssessmentFirstSubView();
    bool ShowAssessmentSecondSubView();
    void UpdateAssessmentTypeView() override;
    QWidget* FindModuleView(const QMetaObject& viewClass, const QString& guid) const;
    QWidget* GetPLDiagramLayoutView() const;
    QWidget* GetPLDiagramFormView() const;
    QWidget* GetPLTreeFormView() const;
    QWidget* GetReqMatrixView() const;
    QWidget* GetCheckMatrixView() const;
    QWidget* GetAuditFormView() const;
    // The layout views of the validation, requirements matrix and PL diagram modules built so
    // far (null for one not built).
    std::vector<QWidget*> GetModuleLayoutViews() const;
    void UpdateModuleViews(QWidget* sender, qintptr hint, bool mainViewsToo) override;
    void SendMessageToModuleViews(qintptr lParam);
    void SendMessageToAllViews(int message, qintptr lParam) override;
    void NotifyViewsOfReset(qintptr lParam) override;
    void NotifyMainViews(qintptr lParam) override;
    void RedrawAllViews();
    void ActivateStartView() override;
    void OnSelectView(int command);
    // The display's size or resolution changed: the grids refit their columns.
    void OnDisplayChange();

    // ---- commands
    CommandState GetCommandState(int command) const;
    // Applies every command's state to its menu items and buttons.
    void UpdateCommandUI();
    void OnCommand(int command);
    // The commands of the frame's own table.
    static std::vector<int> FrameCommands();
    // The menu items and buttons of a command.
    QList<QAction*> GetCommandActions(int command) const;
    // 1 when the preferences were kept and the program goes on, 0 otherwise.
    int ShowEditPredeferencesDlg(bool hazardTable, bool webcam, bool general, bool webImageSearch);

    // Runs a modal tab dialog and gives the button's id; the program shows it to the user.
    using TabDialogRunner = std::function<int(CustomUICtrls::CMultiTabDlg&)>;
    void SetTabDialogRunner(TabDialogRunner runner) { m_runTabDialog = std::move(runner); }

signals:
    // A command for the application or the document.
    void commandTriggered(int command);

public:
    // Shows the one product database manager window, made when there is none.
    void OnShowProductDatabaseManager();
    // Null while the window is not open.
    UniversalDbUI::CUDMDlg* GetProductDatabaseManager() const;

protected:
    bool event(QEvent* event) override;
    // The bars and panes to show or hide, then the customisation of the tool bars.
    QMenu* createPopupMenu() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The place of the access points' framework among the main views.
    static constexpr int AccessPointViewIndex = 1;
    struct MainView
    {
        QPointer<QWidget> window;
        bool framework = false;
        // A module whose framework is built when first asked for; its place holds an empty page
        // until then. -1 once built, and for every other view.
        int pendingModule = -1;
        // The analysis view, made the same way when first shown or asked for.
        bool pendingAnalysis = false;
        // The access points' drawing and list, made in their framework when first shown or asked for.
        bool pendingAccessPoints = false;
        // A plain view made so far: the messages for the plain views pass a place still waiting over.
        bool plain() const { return !framework && !pendingAnalysis; }
    };
    using Handler = void (CMainFrame::*)();

    // ---- creation (CMainFrame.cpp)
    void OnCreate();
    void applyApplicationLook();
    void createToolBar();
    void createModuleToolBars();
    void placeModuleToolBars();
    void createStatusBar();
    void createImagePanes();
    void createElementPropPane();
    void createOutlookBar();
    void addExtendedModuleButtons();
    void CreateElementPanes();
    // A module's view that is no framework, made from its class; null when it has none.
    QWidget* createPlainModuleView(int module);
    QDockWidget* createPane(int paneId, const QString& title);
    // The page of an image pane or of the measure tree is made the first time its pane shows or
    // something asks for it: most sessions never open them, and making them costs the start.
    void buildPanePage(int paneId);
    // True when made now.
    template <class Pane, class Page>
    bool buildPicturePane(int paneId, Page*& page);
    void buildMCTreePane();
    // The page takes the place of the empty one its pane had.
    void putPanePage(int paneId, QWidget* page);
    void sizeImagePanes();
    void rebuildRecentFilesMenu();
    // The command's menu text without its mnemonic; the number for a command without text.
    QString commandText(int command) const;
    // Whether the frame's accelerators run now: not while a framework's view takes the keys.
    bool translatesKeys() const;
    void addCommandAction(QAction* action, int command);
    void adoptMenu(QWidget* menu);

    // ---- views (CMainFrameViews.cpp)
    void CreateMainViews();
    // The empty framework of the access points' views, which takes its place among the main views.
    TVisualFramework* CreateAPViewFramework();
    // The access points' drawing over their list, in that framework, on the frame's project.
    void buildAPViews();
    // What start-up sends the main views, for views made after it.
    void sendStartUpdates(const QWidgetList& views);
    void InitModuleViews();
    void addMainView(QWidget* window, bool framework);
    // Builds the module framework or the view the entry waits for, in its place, and brings it up
    // to date with the document as start-up would have.
    void buildPendingView(std::size_t index);
    // The analysis view made so far; null while its place waits for it.
    RiskAssessmentUI::CAnalisysView* builtAnalisysView() const;
    // The module's view of the class in the framework built so far; null while not built.
    QWidget* builtModuleView(const QMetaObject& viewClass, const QString& guid) const;

    void ShowMainView(const MainView& entry, bool show);
    void ShowModuleToolBars(bool show, const QString& guid);
    void showElementsPaneForModule(const QString& guid);
    // After maximising: the PL tree module's framework lays its splitters out again.
    void OnSizeFrame();
    int moduleIndexByGUID(const QString& guid) const;
    QToolBar* moduleToolBar(const char* guid) const;
    // The windows of every module framework that are not splitters, and the plain module views.
    QWidgetList moduleViewWindows(bool plainViews) const;
    QWidgetList frameworkViewWindows(const QWidget* framework) const;
    const MainView* entryHolding(const QWidget* window) const;

    // ---- the document (CMainFrameDocument.cpp)
    // What the engineer types in the notes window becomes the project's notes at once.
    void StoreProjectNotes(const QString& notes);
    // Whether the project open now takes what is typed into its notes.
    bool notesEditAllowed() const;

    // ---- commands (CMainFrameCommands.cpp)
    static const std::map<int, Handler>& handlers();
    bool ruleOfImagePanesPreset() const;
    // The module is there to show a layout and the project has layout elements: its framework
    // need not be built yet.
    bool moduleLayoutViewReady(const char* guid) const;
    // The view that rules the command: the active view for the Edit commands; for the others
    // the active view or the view holding it, as the analysis view holds its tabs.
    QWidget* commandView(int command) const;
    // The state that view gives the command; none when the view has no handler for it.
    std::optional<CommandState> activeViewCommandState(int command) const;
    // Undo and the clipboard commands: the focused text box's, else the active view's.
    CommandState editCommandState(int command) const;
    // The states of the commands of the bars and buttons the frame shows.
    void updateShownButtons();
    static void applyCommandState(QAction* action, const CommandState& state);
    void updateModuleButtons();
    void runEditCommand(int command);
    // The modules' views that draw the layout.
    std::vector<LayoutMatrixUI::CLayoutBase*> layoutViews() const;
    void togglePane(int paneId);
    void toggleBar(QWidget* bar);
    void toggleModuleToolBar(const char* guid);
    void OnToggleOutlookBar();
    void OnToggleDetailPane();
    void OnToggleGeneralView();
    void OnViewMctreePane();
    void OnToggleZoneSelection();
    void OnToggleFinalDetail();
    void OnToggleToolBar();
    void OnToggleStatusBar();
    void OnTogglePLDiagramToolBar();
    void OnToggleReqMatrixToolBar();
    void OnToggleValidationToolBar();
    void OnPLTreeCommand();
    void OnPresetModulesOnly();
    void OnPresetNone();
    void OnPresetImagePanes();
    void OnManual();
    void OnQuickStartGuide();
    void OnWebSite();
    void OnMonitoringTool();
    void OnPreferences();
    void OnPLDataMapping();
    // The multi-tab dialog of the data mapping managers with the validation page or the
    // element data page alone.
    void OnValidationDataMapping();
    void OnElementDataMapping();
    void runDataMappingPage(bool elementData);
    void OnMigrateToPLDiagram();
    void OnVDMALibBrowser();
    void OnSpellCheckerLanguages();
    void OnSpeedCalculator();
    // The webcam window for recording; without a usable camera, a message.
    void OnCaptureVideo();
    // The PLC database manager on the application's PLC database.
    void OnPLCsDatabaseManager();
    // The review of the measures; a change it made reaches the PL view, rebuilt, the measure tree
    // and the active form view.
    void OnMeasuresReview();
    void OnCustomize();
    void OnExit();
    // ---- printing (CMainFrameCommands.cpp): the analysis view prints while it is shown with a
    // project open
    RiskAssessmentUI::CAnalisysView* printableView() const;
    void printWithAnalysisView(int command);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The print dialog's choices are kept for the analysis view's next prints; nothing prints.
    void OnFilePrintSetup();
    // The risk assessment written to a CSV file the user names.
    void OnExportToCSV();
    // Which version runs and, when the user wants, the web site where new ones are.
    void OnSearchForUpdates();
    // The PDF of the program folder opened with the desktop's viewer; the user is told, with
    // the file's path, when it is missing (the text of missingKey) or no program opens it.
    void openHelpDocument(const QString& fileName, const QString& missingKey, const QString& missingText);

    CMovrekAppServices& m_app;
    CSettingsStore& m_settings;
    CSecretStore& m_secrets;
    IFrameDocument* m_document = nullptr;
    CMovrekDoc* m_viewDocument;
    TabDialogRunner m_runTabDialog;

    // Made when the notes are first shown.
    CProjectNotesDlg* m_notes = nullptr;
    PropertyPanels::CVisualizationPane* m_visualizationPane = nullptr;
    // The pages of the image panes and of the measure tree; null until made.
    PropertyPanels::CGenericViewPane* m_generalViewPane = nullptr;
    // The project changed while the general view was hidden.
    bool m_generalViewOutOfDate = false;
    PropertyPanels::CZoneImgPane* m_zonePane = nullptr;
    PropertyPanels::CDetailImgPane* m_detailPane = nullptr;
    PropertyPanels::CDetailImgPane* m_finalDetailPane = nullptr;
    RiskAssessmentUI::CMCTreePane* m_mcTreePane = nullptr;
    QTabWidget* m_elementTabs = nullptr;
    QDockWidget* m_elementsPane = nullptr;
    std::unique_ptr<CFramePropertyPanes> m_propertyPanes;
    CFrameAccelerators* m_accelerators = nullptr;
    std::unique_ptr<CUserToolBars> m_userToolBars;
    QPointer<CRecentFileList> m_recentFiles;
    QList<QAction*> m_recentFileActions;
    QPointer<QWidget> m_zoneDrawView;
    QPointer<QWidget> m_zoneViewFrm;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    QProgressBar* m_progress = nullptr;
    std::map<int, QDockWidget*> m_panes;
    QPointer<TVisualFramework> m_apFramework;
    COutlookBar* m_outlookBar = nullptr;
    CQentarModulesPane* m_modulesPane = nullptr;
    int m_moduleToolBars = 0;
    std::vector<MainView> m_mainViews;
    int m_shownView = 0;
    QPointer<QWidget> m_currentView;
    QPointer<QWidget> m_activeView;
    QStackedWidget* m_centre = nullptr;
    // Buttons of user tool bars and recent file entries come and go; their places empty.
    std::map<int, QList<QPointer<QAction>>> m_actions;
    QPointer<UniversalDbUI::CUDMDlg> m_productDatabaseManager;
    QAction* m_customizeAction = nullptr;
};
