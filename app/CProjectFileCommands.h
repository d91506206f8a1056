#pragma once

#include <QString>
#include <functional>

class CMovrekDoc;
class CRecentFileList;
class IDocumentDialogs;

// The File menu's project commands: new, open (from the dialog, the recent-file list or the
// command line), save and save as. Each goes through the document's own paths, which ask to
// save changes first and report their failures; the recent-file list follows what opened or
// saved.
class CProjectFileCommands
{
public:
    // projectsFolder gives where the open dialog starts.
    CProjectFileCommands(CMovrekDoc& document, IDocumentDialogs& dialogs, CRecentFileList& recentFiles,
                         std::function<QString()> projectsFolder);

    // Runs the File menu command (new 57600, open 57601, save 57603, save as 57604, a recent
    // file); false for any other command.
    bool OnCommand(int command);
    // Whether OnCommand runs the command.
    static bool IsFileCommand(int command);

    // False when the file was not opened: the project there was stays, and the file stays
    // out of the list.
    bool OpenDocumentFile(const QString& path, bool addToRecentFiles);
    void OnOpenRecentFile(int index);
    void OnFileNew();
    void OnFileOpen();
    // Save asks a name only for a project never saved or whose file cannot be written; save
    // as always asks. A certified project is never saved.
    void OnFileSave(bool askName);

private:
    CMovrekDoc& m_document;
    IDocumentDialogs& m_dialogs;
    CRecentFileList& m_recentFiles;
    std::function<QString()> m_projectsFolder;
};
