#pragma once

#include "exchange/ExchangeXMLHeader.h"

#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class CMovrekAppServices;
class CMovrekDoc;
class CSecretStore;
class CSettingsStore;
class CSplashWindow;
class QMenu;
class QMenuBar;

// Brings the application's services up in their fixed order and takes them down again.
// It works on the services and stores it is given, so a test runs the whole sequence
// against a program folder of its own; every message reaches the user through the
// services' message box.
class IAppInterface;

class CStartup
{
public:
    // Makes the main window with its project document (a new project, or the file named on the
    // command line), owned by the caller; null when it could not be made.
    using MainWindowFactory = std::function<QWidget*()>;
    // The modifier keys held down now; without one, the keyboard is asked.
    using HeldModifiers = std::function<Qt::KeyboardModifiers()>;

    // Drops the window workspace saved by earlier runs, so every run starts from the
    // layout the main frame builds.
    CStartup(CMovrekAppServices& services, CSettingsStore& settings, CSecretStore& secrets,
             MainWindowFactory createMainWindow, HeldModifiers heldModifiers = {});
    ~CStartup();
    CStartup(const CStartup&) = delete;
    CStartup& operator=(const CStartup&) = delete;

    // Runs start-up with the program's command line (the program's path first); true when
    // the program is to run, with its main window shown.
    bool InitInstance(const QStringList& arguments);
    // Takes down what start-up brought up; also after a start-up that stopped half-way.
    void ExitInstance();

    // The file named on the command line, kept for the project document to open; empty
    // for none.
    QString GetCommandLineFile() const { return m_commandLineFile; }
    // The Corvane exchange stays in the main menu only where the tool is installed.
    static void OfferCorvaneExchange(QWidget* mainMenu, const IAppInterface& app);

private:
    bool runStartupTasks();
    void setProgramFolder(const QString& programPath);
    bool openUsersDb();
    bool openLanguage();
    void loadModules();
    // The main window factory is the document template: it makes the project document with
    // its frame and first view. Start-up cannot go on without one.
    bool registerDocumentTemplate();
    // The main menu and the drawing context menu in the user's language.
    void translateMenus();
    void startSplash();
    void loadLibraries();
    void splashStep(int position, const QString& text);
    // False when the exchange file named on the command line cannot be read.
    bool parseCommandLine(const QStringList& arguments);
    bool showMainWindow();
    // The new project the frame was made with takes the exchange header's name, description, least level and
    // category, and the name of the tool's project file as its title.
    static void startExchangeProject(CMovrekDoc& document, const ExchangeXMLHeader& header);
    // The library folder and update questions, the online update and the dependency check.
    void checkLibraries();
    bool userAsksForUpdates();
    void showOnlineUpdate();

    CMovrekAppServices& m_services;
    CSettingsStore& m_settings;
    CSecretStore& m_secrets;
    MainWindowFactory m_createMainWindow;
    HeldModifiers m_heldModifiers;
    std::future<void> m_fontDatabase;
    // Pictures of the first window that need no GUI thread, drawn beside the splash steps.
    std::future<void> m_firstWindowPictures;
    std::unique_ptr<CSplashWindow> m_splash;
    std::unique_ptr<QMenuBar> m_mainMenu;
    std::unique_ptr<QMenu> m_drawingMenu;
    QString m_commandLineFile;
    // A header whose category is none of B, 1 to 4 leaves the new project's own.
    static constexpr int KeepProjectCategory = -2;
    // The exchange header named on the command line; none for any other command line.
    std::optional<ExchangeXMLHeader> m_exchangeProject;
    // The element pictures wait for their first use (their bundle is there).
    bool m_picturesDeferred = false;
    // The start-up questions and dialogs stand over it.
    QPointer<QWidget> m_mainWindow;
};
