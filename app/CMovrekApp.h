#pragma once

#include "app/CMovrekAppServices.h"
#include "app/CStartup.h"
#include "platform/CSettingsStore.h"

#include <QApplication>
#include <memory>

class CDocumentDialogs;
class CMainFrame;
class CProjectFileCommands;
class CMovrekDoc;
class CModuleMessageFilter;
class CRecentFileList;
class QRect;

// The application object: owns the run of the program and serves the application
// interface to the data layers, the component-library reader and the plug-in modules.
// Its services live in CMovrekAppServices; this class adds the Qt application, the
// message boxes and the option questions.
class CMovrekApp : public QApplication, public CMovrekAppServices
{
    Q_OBJECT
public:
    CMovrekApp(int& argc, char** argv);
    ~CMovrekApp() override;

    // The application's name, the caption of every message box.
    static QString appName() { return QStringLiteral("Qentar"); }

    // False when the program is not to run; ExitInstance is due in either case.
    bool InitInstance();
    // Closes the main window, then takes the services down.
    void ExitInstance();
    // The file named on the command line, for the project document to open.
    QString GetCommandLineFile() const { return m_startup.GetCommandLineFile(); }

    int DoMessageBox(const QString& prompt, unsigned style) override;
    int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request) override;

    // The stored placement of the main window; the show command is always hidden, so the
    // frame stays invisible until start-up shows it.
    bool LoadWindowPlacement(QRect& normalRect, int& flags, int& showCmd);
    // The one project document, made with the main frame; null before.
    CMovrekDoc* GetDocument() const { return m_document.get(); }
    // The work done whenever the event loop is about to wait for events.
    void OnIdle();

    // Whether OnCommand runs the command: the frame hands on only what it does not run itself.
    static bool HandlesCommand(int command);

public slots:
    // The application's share of the main frame's commands; others are ignored here.
    void OnCommand(int command);
    void OnAppAbout();
    void OnLoadedModules();
    void OnChangeLanguage();
    void OnManageFolders();

protected:
    QWidget* mainWindow() const override;
    CMovrekDoc* projectDocument() const override { return m_document.get(); }

private:
    void InstallMessageHooks();
    // The main frame with the project document it shows, a new project in it.
    CMainFrame* CreateMainFrame();

    CSettingsStore m_settings;
    std::unique_ptr<CRecentFileList> m_recentFiles;
    std::unique_ptr<CMovrekDoc> m_document;
    std::unique_ptr<CDocumentDialogs> m_documentDialogs;
    std::unique_ptr<CProjectFileCommands> m_fileCommands;
    std::unique_ptr<CMainFrame> m_frame;
    CStartup m_startup;
    std::unique_ptr<CModuleMessageFilter> m_moduleMessages;
};
