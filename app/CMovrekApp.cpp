#include "app/CMovrekApp.h"

#include "app/CAppStyle.h"

#include "app/CDocumentDialogs.h"
#include "app/CMainFrame.h"
#include "app/CModuleMessageFilter.h"
#include "app/CProjectFileCommands.h"
#include "app/CQentarMessageBox.h"
#include "app/CRecentFileList.h"
#include "app/CSplashWindow.h"
#include "app/CTaskDialog.h"
#include "app/CUiProbe.h"
#include "document/CMovrekDoc.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "platform/CSecretStore.h"
#include "platform/GuiThreadDialog.h"

#include <QMainWindow>

CMovrekApp::CMovrekApp(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_startup(*this, m_settings, CSecretStore::instance(), [this] { return CreateMainFrame(); })
{
    setStyle(new CAppStyle);
    setApplicationName(appName());
    setOrganizationName(appName());
    m_recentFiles = std::make_unique<CRecentFileList>(m_settings, 4);
    InstallMessageHooks();
    CUiProbe::FromEnvironment(this);
}

CMovrekApp::~CMovrekApp() = default;

CMainFrame* CMovrekApp::CreateMainFrame()
{
    // Made now, when the language database gives the document its texts, and before the frame,
    // whose module tabs build their views on it.
    m_document = std::make_unique<CMovrekDoc>();
    m_frame = std::make_unique<CMainFrame>(*this, m_settings, CSecretStore::instance(), m_document.get());
    connect(m_frame.get(), &CMainFrame::commandTriggered, this, &CMovrekApp::OnCommand);
    m_frame->SetRecentFileList(m_recentFiles.get());
    m_documentDialogs = std::make_unique<CDocumentDialogs>([this] { return mainWindow(); });
    m_document->SetDialogs(m_documentDialogs.get());
    m_document->SetFrame(m_frame.get());
    m_frame->SetActiveDocument(m_document.get());
    if (auto* form = qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(m_frame->GetInfoFrm()))
        form->SetDocument(m_document.get());
    m_fileCommands = std::make_unique<CProjectFileCommands>(*m_document, *m_documentDialogs, *m_recentFiles,
                                                            [this] { return GetProjectsPath(); });
    m_document->OnNewDocument();
    if (const QString file = GetCommandLineFile(); !file.isEmpty())
        m_fileCommands->OpenDocumentFile(file, true);
    return m_frame.get();
}

bool CMovrekApp::InitInstance()
{
    return m_startup.InitInstance(arguments());
}

void CMovrekApp::ExitInstance()
{
    if (m_document)
        m_document->SetFrame(nullptr);
    m_frame.reset();
    m_startup.ExitInstance();
}

int CMovrekApp::DoMessageBox(const QString& prompt, unsigned style)
{
    return GuiThreadDialog::ShowBox(*this, style, [this, prompt, style] {
        QWidget* owner = activeWindow() ? activeWindow() : mainWindow();
        return CSplashWindow::HiddenWhile(IsSplashActive() ? GetSplashWindow() : nullptr, [&] {
            return CQentarMessageBox::Show(owner, prompt, style, QLocale(GetUserLocaleName()));
        });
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
