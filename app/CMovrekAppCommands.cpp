// The application's commands and its hooks into the event loop.

#include "app/CMovrekApp.h"

#include "app/CAboutDlg.h"
#include "app/CLanguageChange.h"
#include "app/CMainFrame.h"
#include "app/CModuleMessageFilter.h"
#include "app/CModulesInfoDlg.h"
#include "app/CProjectFileCommands.h"
#include "app/CRecentFileList.h"
#include "app/CWindowPlacement.h"
#include "app/ModuleVersionInfo.h"
#include "document/CMovrekDoc.h"
#include "riskui/CLanguagePickerDlg.h"
#include "riskui/CUserPathManagerDlg.h"

#include <QAbstractEventDispatcher>

#include <map>

void CMovrekApp::InstallMessageHooks()
{
    m_moduleMessages = std::make_unique<CModuleMessageFilter>(GetModuleManager(), [this] { return mainWindow(); });
    installEventFilter(m_moduleMessages.get());
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &CMovrekApp::OnIdle);
}

namespace {
using AppCommand = void (CMovrekApp::*)();
const std::map<int, AppCommand>& appCommands()
{
    static const std::map<int, AppCommand> table = {
        {57664, &CMovrekApp::OnAppAbout},
        {32867, &CMovrekApp::OnLoadedModules},
        {32870, &CMovrekApp::OnChangeLanguage},
        {32896, &CMovrekApp::OnManageFolders},
    };
    return table;
}
} // namespace

bool CMovrekApp::HandlesCommand(int command)
{
    return CProjectFileCommands::IsFileCommand(command) || appCommands().count(command) != 0;
}

void CMovrekApp::OnCommand(int command)
{
    if (m_fileCommands && m_fileCommands->OnCommand(command))
        return;
    if (const auto found = appCommands().find(command); found != appCommands().end())
        (this->*found->second)();
}

void CMovrekApp::OnIdle()
{
    if (m_frame)
        m_frame->UpdatePendingSRSLog();
}

bool CMovrekApp::LoadWindowPlacement(QRect& normalRect, int& flags, int& showCmd)
{
    return CWindowPlacement(m_settings).Load(normalRect, flags, showCmd);
}

void CMovrekApp::OnAppAbout()
{
    ModuleVersionInfo version;
    GetModuleVersionInfo(applicationFilePath(), version);
    CAboutDlg(*this, version.fileVersion, GetLoggedUserName(), mainWindow()).exec();
}

void CMovrekApp::OnLoadedModules()
{
    CModulesInfoDlg(GetModuleManager(), mainWindow()).exec();
}

void CMovrekApp::OnChangeLanguage()
{
    const auto pick = [this](const ZubLanguage& current, ZubLanguage& chosen) {
        RiskAssessmentUI::CLanguagePickerDlg picker(mainWindow());
        picker.SetDefLanguage(current);
        if (picker.DoModal() != QDialog::Accepted)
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
    RiskAssessmentUI::CUserPathManagerDlg(*this, mainWindow()).DoModal();
}
