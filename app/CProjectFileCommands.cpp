#include "app/CProjectFileCommands.h"

#include "app/CRecentFileList.h"
#include "app/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"

CProjectFileCommands::CProjectFileCommands(CMovrekDoc& document, IDocumentDialogs& dialogs,
                                           CRecentFileList& recentFiles, std::function<QString()> projectsFolder)
    : m_document(document), m_dialogs(dialogs), m_recentFiles(recentFiles), m_projectsFolder(std::move(projectsFolder))
{
}

bool CProjectFileCommands::OnCommand(int command)
{
    if (command >= CRecentFileList::FirstCommand && command <= CRecentFileList::LastCommand) {
        OnOpenRecentFile(command - CRecentFileList::FirstCommand);
        return true;
    }
    switch (command) {
    case 57600:
        OnFileNew();
        return true;
    case 57601:
        OnFileOpen();
        return true;
    case 57603:
    case 57604:
        OnFileSave(command == 57604);
        return true;
    default:
        return false;
    }
}

bool CProjectFileCommands::OpenDocumentFile(const QString& path, bool addToRecentFiles)
{
    if (!m_document.SaveModified() || !m_document.OnOpenDocument(path))
        return false;
    if (addToRecentFiles)
        m_recentFiles.Add(path);
    return true;
}

void CProjectFileCommands::OnOpenRecentFile(int index)
{
    m_recentFiles.OpenFile(index, [this](const QString& path) { return OpenDocumentFile(path, true); });
}

void CProjectFileCommands::OnFileNew()
{
    if (m_document.SaveModified())
        m_document.OnNewDocument();
}

void CProjectFileCommands::OnFileOpen()
{
    QString filter;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_QEN"));
    const QString path = m_dialogs.AskOpenFile(filter, m_projectsFolder ? m_projectsFolder() : QString());
    if (!path.isEmpty())
        OpenDocumentFile(path, true);
}

void CProjectFileCommands::OnFileSave(bool askName)
{
    if (m_document.IsCertified()) {
        m_document.ShowCertifiedMsg();
        return;
    }
    if (askName ? m_document.DoSave(QString()) : m_document.DoFileSave())
        m_recentFiles.Add(m_document.GetPathName());
}
