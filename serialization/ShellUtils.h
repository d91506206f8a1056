#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// Outside programs: the desktop's default application for a file type (the freedesktop.org
// associations, asked through xdg-mime) and opening files and URLs with it.

// The program of the default application for files with the extension (".xls" or "xls").
bool GetAssociatedExecutable(QString& path, const QString& extension);
bool FindExcelExecutable(QString& path);
// The program for ".rtf", else for ".doc".
bool GetAssociatedWordProgram(QString& path);
QString FindSISTEMAExecutable();
// Whether a spreadsheet program is at hand: the ".xls" association or LibreOffice.
bool IsExcelInstalled();

// Asks the question first when there is one (Yes, No, Cancel); an answer other than Yes
// gives false for the spreadsheet and true for the word processor, which then opens nothing.
// The spreadsheet opens with the desktop's default application for the file's type, else with
// LibreOffice; without either the user is told, and the result is false.
bool ShellOpenWithExcel(const QString& filePath, const QString& question);
bool ShellOpenWithWord(const QString& filePath, const QString& question);
// Opens the local file with the desktop's application for its type. The desktop's opener
// (xdg-open) tells that no application took the file only by its exit status, after it
// returned: `failed` is then called from the event loop, while `owner` lives. False at once
// when nothing could be handed the file.
bool ShellOpenDocument(const QString& filePath, QObject* owner, const std::function<void()>& failed);
// Opens a URL with the desktop's handler; false for a text that is not a URL. The desktop
// hands back no process, so there is nothing to wait for: the time-out has no effect.
bool ShellOpenAndWait(QWidget* parent, const QString& url, int timeoutMs);
// Opens a web link (http or https) with the desktop's handler. A link of any other scheme
// (file:, a program's own) is not opened: the user is told so. True when it was handed over.
bool OpenWebLink(const QString& link);

// There are no automation servers on Linux: always null, callers go their other way.
QObject* GetAutomationObject(const QString& progId);
