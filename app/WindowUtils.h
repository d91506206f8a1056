#pragma once

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

// Window helpers over Qt widgets and this thread's event queue.

// The first visible top-level window of this process. Windows of other processes are out of
// reach of a Qt program: null for any other id.
QWidget* FindProcessWindow(qint64 processId);

// Drop key events posted to this thread and not yet delivered. Input the window system has
// not handed to Qt yet is not reached.
void FlushKeyboardMessages();
// Drop posted events whose type lies in [first, last].
void FlushMessagesInRange(int first, int last);

// A frameless window without title, buttons or sizing border; a frame widget loses its frame.
void RemoveWindowFrame(QWidget* window);
// Widens the drop-down list to its widest item text.
void AdjustComboDropWidth(QComboBox* combo);

// A save-file dialog over parent starting at start (a folder or a proposed file), with a Qt
// name filter and a suffix added to names without one; the chosen path, empty on Cancel.
QString AskSaveFileName(QWidget* parent, const QString& start, const QString& filter, const QString& suffix);

// Asks for a text file and writes the list box's lines to it; false when the window is not a
// list box, the user cancels or the file cannot be written.
bool SaveListBoxToTextFile(QWidget* window, const QString& defaultFileName);
// Writes every line of the list, each ended by CR LF (UTF-8); a file that cannot be written
// whole is left as it was.
bool WriteListBoxToTextFile(const QListWidget& list, const QString& path);
