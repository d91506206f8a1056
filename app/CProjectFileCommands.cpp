#include "app/CProjectFileCommands.h"

#include "app/CRecentFileList.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFileInfo>

namespace {
void reportMissingFile(const QString& path)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(SafeFormat(app->Text(MovrekUi, QStringLiteral("MSG_RECENTFILENOTFOUND"),
                                               QStringLiteral("The file '%s' was not found. It is removed from the "
                                                              "list of recent files.")),
                                     {QDir::toNativeSeparators(path)}),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}
} // namespace

CProjectFileCommands::CProjectFileCommands(CMovrekDoc& document, IDocumentDialogs& dialogs,
                                           CRecentFileList& recentFiles, std::function<QString()> projectsFolder)
    : m_document(document), m_dialogs(dialogs), m_recentFiles(recentFiles), m_projectsFolder(std::move(projectsFolder))
{
}

bool CProjectFileCommands::IsFileCommand(int command)
{
    return (command >= CRecentFileList::FirstCommand && command <= CRecentFileList::LastCommand) || command == 57600
           || command == 57601 || command == 57603 || command == 57604;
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
    // A file that is gone is named before anything is asked about the open project.
    m_recentFiles.OpenFile(index, [this](const QString& path) {
        if (QFileInfo::exists(path))
            return OpenDocumentFile(path, true);
        reportMissingFile(path);
        return false;
    });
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
    // Greyed for a user who may only read, but a key of the frame's table still reaches it.
    if (const IAppInterface* app = IAppInterface::instance(); !app || !app->UserCanEdit())
        return;
    if (m_document.IsCertified()) {
        m_document.ShowCertifiedMsg();
        return;
    }
    if (askName ? m_document.DoSave(QString()) : m_document.DoFileSave())
        m_recentFiles.Add(m_document.GetPathName());
}
