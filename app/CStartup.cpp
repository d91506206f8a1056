#include "app/CStartup.h"

#include "app/CMainFrame.h"
#include "app/CMenuResources.h"
#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/CSplashWindow.h"
#include "app/CUserLogOn.h"
#include "app/FirstPaintNotice.h"
#include "document/CMovrekDoc.h"
#include "app/SplashPicture.h"
#include "app/TableDisplaySetup.h"
#include "app/MenuTranslator.h"
#include "app/LanguageSections.h"
#include "app/Trace.h"
#include "platform/BuiltInPngPlugin.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/PLWarningTexts.h"
#include "plcalc/diagram/DiagramToolsPicture.h"
#include "productdb/OnlineUpdateServer.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "riskdata/CPreferencesConfiguration.h"
#include "riskui/CMachineLimitsTab.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "serialization/PathUtils.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/NormCalculators.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QWidget>

CStartup::CStartup(CMovrekAppServices& services, CSettingsStore& settings, CSecretStore& secrets,
                   MainWindowFactory createMainWindow, HeldModifiers heldModifiers)
    : m_services(services)
    , m_settings(settings)
    , m_secrets(secrets)
    , m_createMainWindow(std::move(createMainWindow))
    , m_heldModifiers(heldModifiers ? std::move(heldModifiers) : &QGuiApplication::queryKeyboardModifiers)
{
    m_settings.DeleteKey(QStringLiteral("Workspace"));
}

CStartup::~CStartup() = default;

bool CStartup::InitInstance(const QStringList& arguments)
{
    // Before the first picture is read, here or on a thread of start-up.
    BuiltInPngPlugin::Register();
    // The keyring's library and service take their time; the splash and start-up tasks do not
    // need them.
    m_secrets.Prefetch(RisksAssessmentSpace::CPreferencesConfiguration::SecretNames());
    // The first text the program draws waits for the desktop's font configuration to be read
    // and the font database set up: that is read here while the databases are opened.
    m_fontDatabase = std::async(std::launch::async, [] {
        QFontDatabase::families();
        // A thread's fonts are its own, but the fonts that stand in for the interface font's
        // missing characters are looked up once for all threads: the window's first texts find
        // them ready.
        QFontMetrics(QGuiApplication::font()).height();
    });
    m_splash = std::make_unique<CSplashWindow>();
    m_services.SetSplashWindow(m_splash.get());
    setProgramFolder(arguments.value(0));
    if (!runStartupTasks())
        return false;

    trace(QStringLiteral("\nReading preferences..."));
    RisksAssessmentSpace::CPreferencesConfiguration preferences;
    preferences.LoadFromRegistry(m_settings, m_secrets);
    m_services.SetPreferences(preferences);
    ApplySharedTableDisplayPreferences(m_services);

    if (!openUsersDb() || !openLanguage())
        return false;
    trace(QStringLiteral("\nTranslating PL verification warnings..."));
    PerformanceLevelCalculation::PLWarningTexts::LoadTranslations(m_services);
    NormativeDialogs::RegisterNormCalculators(NormativeDialogs::CalculatorRegistry::Instance());
    loadModules();
    if (!registerDocumentTemplate())
        return false;
    if (!CUserLogOn(m_services, m_settings, m_secrets).Run())
        return false;
    translateMenus();
    trace(QStringLiteral("\nLoading test validations..."));
    QStringList refused;
    if (m_services.GetTestsValidationsManager().LoadAllTemplates(&refused) == 0)
        trace(QStringLiteral("\nNo test validations templates were loaded..."));
    for (const QString& name : refused)
        trace(QStringLiteral("\nThe test validations template %1 could not be read and was left out.").arg(name));

    startSplash();
    loadLibraries();
    trace(QStringLiteral("\nCreating download image cache object..."));
    m_services.CreateDownloadImageCache();
    if (!parseCommandLine(arguments))
        return false;
    const bool running = showMainWindow();
    checkLibraries();
    trace(QStringLiteral("\nFinished Init instance..."));
    return running;
}

bool CStartup::runStartupTasks()
{
    trace(QStringLiteral("\nRunning start-up tasks..."));
    // The interface pictures and the grid list are drawn when first asked for.
    m_services.LoadUIBitmaps(16, 16, 32, 32);
    m_services.LoadUIIcons(16, 16);
    return m_services.LoadMeasureRes() != 0;
}

void CStartup::setProgramFolder(const QString& programPath)
{
    if (!programPath.isEmpty())
        m_services.SetProgramFolder(QFileInfo(programPath).absolutePath());
}

bool CStartup::openUsersDb()
{
    trace(QStringLiteral("\nOpening users database..."));
    CQentarUsersDb& users = m_services.GetUsersDb();
    // The program's own file is only the first state of the user's database.
    const QString path = m_services.GetUserDataStores().FileCopy(QStringLiteral("qentar.sqlite"));
    if (path.isEmpty())
        trace(QStringLiteral("\nCould not make the user's copy of the users database in '%1'.")
                  .arg(m_services.GetUserDataFolder()));
    if (!users.Open(path)) {
        m_services.DoMessageBox(
            QStringLiteral("ERROR: Could not read qentar config database, the application could not continue."),
            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }
    if (users.AllowChanges())
        m_services.DoMessageBox(QStringLiteral("WARNING: User's data base folder does not has WRITE permissions:\n'%1'"
                                               "\n\nQentar User's Management and configurations changes will be "
                                               "disabled.")
                                    .arg(path),
                                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    ZubLanguage language;
    if (!users.ReadZubCfgInfo(language)) {
        m_services.DoMessageBox(QStringLiteral("ERROR: Could not read initial configuration, the application will stop now."),
                                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }
    m_services.SetLanguage(language);
    return true;
}

bool CStartup::openLanguage()
{
    trace(QStringLiteral("\nOpening language database..."));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // The database falls back to English and then says so itself; the record follows it.
    ZubLanguage language = m_services.GetLanguage();
    if (!m_services.GetLanguageDb().Open(language))
        return false;
    m_services.SetLanguage(language);
    m_services.LoadReferenceCaches();
    m_picturesDeferred = m_services.DeferElementPictures();
    if (!m_picturesDeferred)
        m_services.LoadSharedResBitmaps();
    return true;
}

void CStartup::loadModules()
{
    trace(QStringLiteral("\nLoading extended modules..."));
    const QString folder = QDir(m_services.GetProgramFolder()).filePath(QStringLiteral("modulos"));
    // The record names the modules in the language's texts: it holds for the file they came from.
    const QString record = QDir(m_services.GetUserDataFolder()).filePath(QStringLiteral("modules.record"));
    if (!m_services.GetModuleManager().LoadModulesFromFolder(folder, record, m_services.GetLanguageDb().GetPath()))
        m_services.DoMessageBox(QStringLiteral("Failed to load extended modules."), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

bool CStartup::registerDocumentTemplate()
{
    trace(QStringLiteral("\nRegistering document template..."));
    if (m_createMainWindow)
        return true;
    trace(QStringLiteral("\nThe document template could not be created."));
    return false;
}

void CStartup::translateMenus()
{
    MenuTranslator translator(m_services.GetLanguageDb(), &m_services);
    m_mainMenu = CMenuResources::BuildMainMenu();
    translator.TranslateMenu(m_mainMenu.get(), CMenuResources::MainMenuId);
    OfferCorvaneExchange(m_mainMenu.get(), m_services);
    m_drawingMenu = CMenuResources::BuildDrawingMenu();
    translator.TranslateMenu(m_drawingMenu.get(), CMenuResources::DrawingMenuId);
    m_services.SetMenus(m_mainMenu.get(), m_drawingMenu.get());
}

void CStartup::OfferCorvaneExchange(QWidget* mainMenu, const IAppInterface& app)
{
    if (!app.IsCorvaneInstalled())
        CMenuResources::RemoveCommand(mainMenu, CMovrekDoc::CorvaneExportCommand);
}

void CStartup::startSplash()
{
    // The main window's pictures from the icon theme and the style, which the frame's bars then
    // find read.
    CMainFrame::ReadStylePictures();
    // A start that shows its window sooner needs no splash: nothing of it is read or drawn then.
    m_splash->StartAfter(CSplashWindow::ShowDelayMs, [] { return ReadSplashPicture(); }, 55, 36);
}

void CStartup::loadLibraries()
{
    // In the order the new project and its window ask for them.
    m_firstWindowPictures = std::async(std::launch::async, [this] {
        PerformanceLevelCalculation::DiagramToolsPicture();
        CMainFrame::PrepareToolBarPictures();
        CMainFrame::PrepareModulePanePictures();
        RiskAssessmentUI::CZubProjectInfoFrm::PreparePictures();
        m_services.PrepareUIIcons(RiskAssessmentUI::CMachineLimitsTab::TabIconKeys());
    });
    // With the bundle there, the pictures are drawn when first shown.
    splashStep(1, QStringLiteral("Loading default element pictures ..."));
    if (!m_picturesDeferred && !m_services.LoadElementPictures())
        trace(QStringLiteral("\nERROR: Could not load element pictures from database"));
    splashStep(3, QStringLiteral("Loading layout resources ..."));
    if (!m_picturesDeferred
        && !m_services.LoadLayoutElImages(QStringLiteral("SharedRes"), m_services.GetLayoutElementsImageList(), 0))
        trace(QStringLiteral("\nERROR: Could not load layout element pictures from database"));
    // The edition's pictures ship only with the editions that have them.
    const QString editionRes = QStringLiteral("EditionRes");
    if (!CDLLResourceCollection::LocateBundle(editionRes, m_services.GetProgramFolder()).isEmpty()) {
        splashStep(6, QStringLiteral("Loading vendors image resources ..."));
        if (!m_services.LoadLayoutElImagesFromDll(editionRes, m_services.GetTessmarkElementsImageList()))
            trace(QStringLiteral("\nERROR: Could not load Tessmark element images from resource dll."));
    }
    splashStep(10, QStringLiteral("Loading interface..."));
    m_services.SetInterfaceMenuBitmaps();
    // Ctrl held down starts the program without its libraries, for when one of them breaks it.
    const bool skipLibraries = m_heldModifiers().testFlag(Qt::ControlModifier);
    if (skipLibraries)
        splashStep(15, QStringLiteral("Skipping loading of UDM Libraries..."));
    else
        m_services.LoadUDMLibraries(15, m_splash.get(), 1);
    const RisksAssessmentSpace::CPreferencesConfiguration& preferences = m_services.GetPreferences();
    if (preferences.IsVDMALoadOnStartUp()) {
        if (skipLibraries)
            splashStep(15, QStringLiteral("Skipping loading of VDMA Libraries..."));
        else
            m_services.LoadVDMALibraries(15, m_splash.get(), 1);
    }
    if (preferences.IsSpellCheckEnabled())
        m_services.InitSpellChecking();
    splashStep(100, QStringLiteral("Loading Completed!"));
    trace(QStringLiteral("\nLoading completed!"));
    trace(QStringLiteral("\nHiding splash Window."));
    m_splash->Hide();
}

void CStartup::splashStep(int position, const QString& text)
{
    m_splash->SetStep(position, text);
    trace(QLatin1Char('\n') + text);
    // The loading runs on the main thread: let the splash window show the step.
    QCoreApplication::processEvents();
}

bool CStartup::parseCommandLine(const QStringList& arguments)
{
    trace(QStringLiteral("\nParsing command line...."));
    const QString file = arguments.value(1);
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        trace(QStringLiteral("\nFile specified on command line..."));
        if (IsExistingXMLFile(file)) {
            // The safety design tool starts us with an exchange header: a new project takes its values.
            ExchangeXMLHeader header;
            header.minimumCategory = KeepProjectCategory;
            if (!m_services.ReadExchangeXMLHeader(file, header.projectFile, header.projectName,
                                                  header.projectDescription, header.minimumLevel,
                                                  header.minimumCategory))
                return false;
            m_exchangeProject = header;
        } else {
            // The project document opens it once the main frame has made the document.
            m_commandLineFile = QFileInfo(file).absoluteFilePath();
        }
    }
    trace(QStringLiteral("\nFinished processing command line..."));
    return true;
}

bool CStartup::showMainWindow()
{
    // The window's texts in one read of the language file.
    const CQentarLanguageDb::ReadTogether texts(m_services.GetLanguageDb());
    QWidget* window = m_createMainWindow ? m_createMainWindow() : nullptr;
    m_mainWindow = window;
    if (!window) {
        trace(QStringLiteral("\nMain Window FAILED to be initialized."));
        return false;
    }
    auto* frame = qobject_cast<CMainFrame*>(window);
    auto* document = frame ? dynamic_cast<CMovrekDoc*>(frame->GetActiveDocument()) : nullptr;
    if (document && m_exchangeProject)
        startExchangeProject(*document, *m_exchangeProject);
    if (frame)
        frame->ActivateStartView();
    if (document)
        document->UpdateAllViews(nullptr, 1);
    m_services.SetStartupFinished(true);
    // What the user first sees of the program: the time to it is what a start-up costs.
    FirstPaintNotice::Watch(window, [&services = m_services] {
        trace(QStringLiteral("\nMain Window painted."));
        // Known from the last start's record, the modules were not needed to paint the window.
        services.GetModuleManager().LoadDeferredModules();
        // Read before, the dictionary would have taken a core from the first window.
        if (SpellCheckerAPI::CSpellChecker* checker = services.GetDefaultSpellChecker())
            checker->StartReading();
    });
    if (frame)
        frame->ActivateFrame(true);
    else
        window->showMaximized();
    trace(QStringLiteral("\nMain Window initialized."));
    return true;
}

void CStartup::startExchangeProject(CMovrekDoc& document, const ExchangeXMLHeader& header)
{
    trace(QStringLiteral("\nStarting a new project for the exchange file..."));
    document.SetPrjName(header.projectName);
    document.SetProjectDescription(header.projectDescription);
    document.SetMinimumPLorSIL(header.minimumLevel);
    if (header.minimumCategory != KeepProjectCategory)
        document.SetMinimumCat(header.minimumCategory);
    // The tool's project file names the project; it is never written without the user's choice,
    // so the new project keeps no path and its first save asks where.
    if (!header.projectFile.isEmpty())
        document.SetTitle(GetFileNameFromPath(header.projectFile, false));
    // What the header brought is stored nowhere yet.
    document.SetModifiedFlag(true);
}

void CStartup::checkLibraries()
{
    // Left Shift held down looks for updates whatever the questions gave.
    const bool shiftHeld = m_heldModifiers().testFlag(Qt::ShiftModifier);
    if (userAsksForUpdates() || shiftHeld)
        showOnlineUpdate();
    // Cancel in the dependencies dialog looks for the missing libraries on the server.
    while (m_services.CheckProductDependencies() == MsgBox::IDCANCEL)
        showOnlineUpdate();
}

bool CStartup::userAsksForUpdates()
{
    const auto foldersReady = [this] {
        const QString products = m_services.GetUserUDMFolder();
        const QString libraries = m_services.GetUserVDMAFolder();
        return !products.isEmpty() && !libraries.isEmpty() && QFileInfo(products).isDir()
            && QFileInfo(libraries).isDir();
    };
    const auto yes = [this](const char* key, const char* english) {
        return m_services.DoMessageBox(m_services.Text(MovrekUi, QLatin1String(key), QLatin1String(english)),
                                       MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
            == MsgBox::IDYES;
    };
    if (!foldersReady()) {
        if (!yes("MSG_ASKCFGUDMVDMA", "The UDM databases or the VDMA libraries are not loaded or not properly "
                                      "configured. Do you want to configure the folder locations right now?"))
            return false;
        UniversalDbUI::IUDMManagerDialogs::Current().ManageUserFolders(m_mainWindow.data());
        if (!foldersReady())
            return false;
    } else if (m_services.GetUDMLibraryManager().GetCount() != 0) {
        return false;
    }
    // Without an update server a Yes could only be told that there is none, at every start.
    if (!OnlineUpdateServer::Load(m_settings, m_secrets).IsConfigured())
        return false;
    return yes("MSG_ASKLIBUPDATE", "Do you want to check for product databases right now?");
}

void CStartup::showOnlineUpdate()
{
    UniversalDbUI::IUDMManagerDialogs::Current().CheckForDatabaseUpdates(m_mainWindow.data());
}

void CStartup::ExitInstance()
{
    CQentarUsersDb& users = m_services.GetUsersDb();
    if (users.IsOpened() && !users.AllowChanges()) {
        trace(QStringLiteral("\nStoring language settings..."));
        users.WriteZubCfgInfo(m_services.GetLanguage());
    }
    m_services.FreeUIBitmaps();
    m_services.FreeUIIcons();
    m_services.FreeElementPictures();
    m_services.DeleteDownloadImageCache();
    trace(QStringLiteral("\nClosing language database..."));
    m_services.GetLanguageDb().Close();
    m_services.SetMenus(nullptr, nullptr);
    m_mainMenu.reset();
    m_drawingMenu.reset();
    trace(QStringLiteral("\nUnloading extended modules..."));
    m_services.GetModuleManager().UnloadModules();
    m_services.ReleaseSpellChecking();
    m_services.SetSplashWindow(nullptr);
    m_splash.reset();
}
