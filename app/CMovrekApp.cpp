#include "app/CMovrekApp.h"

#include "app/CMainFrame.h"
#include "app/CModuleMessageFilter.h"
#include "app/CQentarMessageBox.h"
#include "app/CRecentFileList.h"
#include "app/CTaskDialog.h"
#include "platform/CSecretStore.h"
#include "platform/GuiThreadDialog.h"

#include <QMainWindow>

CMovrekApp::CMovrekApp(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_startup(*this, m_settings, CSecretStore::instance(), [this] {
        m_frame = std::make_unique<CMainFrame>(*this, m_settings, CSecretStore::instance());
        connect(m_frame.get(), &CMainFrame::commandTriggered, this, &CMovrekApp::OnCommand);
        m_frame->SetRecentFileList(m_recentFiles.get());
        return m_frame.get();
    })
{
    setApplicationName(appName());
    setOrganizationName(appName());
    m_recentFiles = std::make_unique<CRecentFileList>(m_settings, 4);
    InstallMessageHooks();
}

CMovrekApp::~CMovrekApp() = default;

bool CMovrekApp::InitInstance()
{
    return m_startup.InitInstance(arguments());
}

void CMovrekApp::ExitInstance()
{
    m_frame.reset();
    m_startup.ExitInstance();
}

int CMovrekApp::DoMessageBox(const QString& prompt, unsigned style)
{
    return GuiThreadDialog::ShowBox(*this, style, [this, prompt, style] {
        QWidget* owner = activeWindow() ? activeWindow() : mainWindow();
        return CQentarMessageBox::Show(owner, prompt, style, QLocale(GetUserLocaleName()));
    });
}

int CMovrekApp::ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request)
{
    return GuiThreadDialog::Ask(*this, [&] { return CTaskDialog::ask(parent, selectedOption, request, appName()); });
}

QWidget* CMovrekApp::mainWindow() const
{
    for (QWidget* window : topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}
