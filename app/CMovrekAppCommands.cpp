// The application's commands and its hooks into the event loop.

#include "app/CMovrekApp.h"

#include "app/CAboutDlg.h"
#include "app/CLanguageChange.h"
#include "app/CMainFrame.h"
#include "app/CModuleMessageFilter.h"
#include "app/CModulesInfoDlg.h"
#include "app/CRecentFileList.h"
#include "app/CWindowPlacement.h"
#include "app/ModuleVersionInfo.h"
#include "document/CMovrekDoc.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CLanguagePickerDlg.h"
#include "riskui/CLogView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CUserPathManagerDlg.h"

#include <QAbstractEventDispatcher>
#include <QFileDialog>

void CMovrekApp::InstallMessageHooks()
{
    m_moduleMessages = std::make_unique<CModuleMessageFilter>(GetModuleManager(), [this] { return mainWindow(); });
    installEventFilter(m_moduleMessages.get());
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &CMovrekApp::OnIdle);
}

void CMovrekApp::OnCommand(int command)
{
    if (command >= CRecentFileList::FirstCommand && command <= CRecentFileList::LastCommand)
        return OnOpenRecentFile(command - CRecentFileList::FirstCommand);
    switch (command) {
    case 57664:
        return OnAppAbout();
    case 57600:
        return OnFileNew();
    case 57601:
        return OnFileOpen();
    case 57603:
        return OnFileSave(false);
    case 57604:
        return OnFileSave(true);
    case 32867:
        return OnLoadedModules();
    case 32870:
        return OnChangeLanguage();
    case 32896:
        return OnManageFolders();
    case 33071:
        return OnSearchForUpdates();
    default:
        return;
    }
}

void CMovrekApp::OnIdle()
{
    auto* view = m_frame ? qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(
                               m_frame->GetActiveViewOfClass(LayoutMatrixUI::CLayoutViewBasic::staticMetaObject))
                         : nullptr;
    RiskAssessmentUI::CTabbedViewView* tabs = view ? view->GetTabsView() : nullptr;
    RiskAssessmentUI::CLogView* log = tabs ? tabs->GetSRSLogView() : nullptr;
    if (log && log->IsRefreshPending())
        log->UpdateLog();
}

bool CMovrekApp::LoadWindowPlacement(QRect& normalRect, int& flags, int& showCmd)
{
    return CWindowPlacement(m_settings).Load(normalRect, flags, showCmd);
}

bool CMovrekApp::OpenDocumentFile(const QString& path, bool addToRecentFiles)
{
    // A file that did not open leaves the project there was, and stays out of the list.
    if (!m_document || !m_document->SaveModified() || !m_document->OnOpenDocument(path))
        return false;
    if (addToRecentFiles)
        m_recentFiles->Add(path);
    return true;
}

void CMovrekApp::OnOpenRecentFile(int index)
{
    m_recentFiles->OpenFile(index, [this](const QString& path) { return OpenDocumentFile(path, true); });
}

void CMovrekApp::OnAppAbout()
{
    ModuleVersionInfo version;
    GetModuleVersionInfo(applicationFilePath(), version);
    CAboutDlg(*this, version.fileVersion, GetLoggedUserName(), mainWindow()).exec();
}

void CMovrekApp::OnFileNew()
{
    if (m_document && m_document->SaveModified())
        m_document->OnNewDocument();
}

void CMovrekApp::OnFileSave(bool askName)
{
    if (!m_document)
        return;
    if (m_document->IsCertified()) {
        m_document->ShowCertifiedMsg();
        return;
    }
    if (askName ? m_document->DoSave(QString()) : m_document->DoFileSave())
        m_recentFiles->Add(m_document->GetPathName());
}

void CMovrekApp::OnFileOpen()
{
    QString filter;
    GetFileFilter(filter, QStringLiteral("FILE_FILTER_QEN"));
    const QString path = QFileDialog::getOpenFileName(mainWindow(), {}, GetProjectsPath(), QtFileFilter(filter));
    if (!path.isEmpty())
        OpenDocumentFile(path, true);
}

void CMovrekApp::OnLoadedModules()
{
    CModulesInfoDlg(GetModuleManager(), nullptr).exec();
}

void CMovrekApp::OnChangeLanguage()
{
    const auto pick = [this](const ZubLanguage& current, ZubLanguage& chosen) {
        std::vector<ZubLanguage> languages;
        GetLanguageSet(languages);
        RiskAssessmentUI::CLanguagePickerDlg picker(std::move(languages), mainWindow());
        picker.SetDefLanguage(current);
        if (picker.exec() != QDialog::Accepted)
            return false;
        chosen = picker.GetLanguage();
        return true;
    };
    // Closing the frame ends the event loop, and with it the program.
    const auto closeMainWindow = [this] {
        if (m_frame)
            m_frame->OnClose();
    };
    CLanguageChange(*this, m_settings, pick, m_frame ? m_frame->GetActiveDocument() : nullptr, closeMainWindow).Run();
}

void CMovrekApp::OnManageFolders()
{
    RiskAssessmentUI::CUserPathManagerDlg(GetLoggedUser(), mainWindow()).exec();
}

void CMovrekApp::OnSearchForUpdates()
{
    // What the search should do is not settled; the command only acknowledges the click.
    setOverrideCursor(Qt::WaitCursor);
    restoreOverrideCursor();
}
