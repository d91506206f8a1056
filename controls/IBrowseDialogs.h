#pragma once

#include <QString>

class QWidget;

namespace CustomUICtrls {

// The file, folder and computer choosers the edits with buttons open. One service is current
// for the program; tests install one that answers from a script.
class IBrowseDialogs
{
public:
    struct FileRequest
    {
        QString title;
        QString initialDirectory;
        QString defaultExtension;
        // A filter as the language database keeps it: "description|patterns|...".
        QString filter;
        // Whether the dialog may change the program's current folder.
        bool changeDirectory = false;
    };

    virtual ~IBrowseDialogs() = default;

    // An existing file to open; empty on Cancel.
    virtual QString AskOpenFile(QWidget* parent, const FileRequest& request) = 0;
    // A file to write, the overwrite of an existing one confirmed; empty on Cancel.
    virtual QString AskSaveFile(QWidget* parent, const FileRequest& request);
    // An existing folder, starting at start; empty on Cancel.
    virtual QString AskFolder(QWidget* parent, const QString& start, const QString& prompt) = 0;
    // A computer's name, without leading backslashes; empty on Cancel.
    virtual QString AskComputer(QWidget* parent, const QString& prompt) = 0;

    // The current service: the installed one, else the program's dialogs.
    static IBrowseDialogs& Current();
    // Null puts the program's dialogs back; the caller keeps ownership.
    static void Install(IBrowseDialogs* dialogs);
};

} // namespace CustomUICtrls
