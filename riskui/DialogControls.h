#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class IDocumentDialogs;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace CustomUICtrls {
class CListCtrlEx;
}

namespace RiskAssessmentUI {

// What the small dialogs of the risk views share: their OK and Cancel pictures, controls
// named by their ids, and texts looked up by key.
inline constexpr int OkButtonBitmap = 228;
inline constexpr int CancelButtonBitmap = 229;

// The control, named by its id so that translations and tests find it.
template <class Control>
Control* WithControlId(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

// A place on a form given in dialog units of its 8-point font.
inline QRect FormDialogRect(int x, int y, int width, int height)
{
    return QRect(x * 3 / 2, y * 13 / 8, width * 3 / 2, height * 13 / 8);
}

// The row of a dialog's OK and Cancel buttons, at its right.
QHBoxLayout* OkCancelRow(QWidget* ok, QWidget* cancel);

// Runs the dialog's start-up once, as it is first shown and before it paints.
void RunOnFirstShow(QWidget* dialog, std::function<void()> startUp);

// Sets an edit's text without its change signals, so that filling it is no user's edit; a
// line edit shows it from its beginning.
void SetTextQuietly(QLineEdit* edit, const QString& text);
void SetTextQuietly(QPlainTextEdit* edit, const QString& text);

// Gives a control (a window: its caption) the text of a key of the language database; when
// the key has no text the control keeps its own. True when the text was replaced.
bool TranslateControl(QWidget* control, const QString& section, const QString& key);

// Enter ends the list's running cell edit taking it and Escape drops it, so that neither closes
// the dialog; true when the key was one of them and was taken. With onlyWhileEditing the keys are
// taken only while a cell edit is open, so that otherwise they reach the dialog and can close it.
bool EndCellEditByKey(QKeyEvent* event, CustomUICtrls::CListCtrlEx* list, bool onlyWhileEditing = false);

// The application's message box; Cancel without an application.
int AppMessageBox(const QString& text, unsigned style);
// The application's folder of validation libraries and databases; empty without one.
QString ValidationsFolder();

// The application's file filter of the key ("description|patterns|...||"), else the fallback.
QString AppFileFilter(const QString& key, const QString& fallback);

// A picture file the user picks, starting in the user's picture folder; empty on Cancel or
// without dialogs to ask through.
QString AskPictureFile(IDocumentDialogs* dialogs);

} // namespace RiskAssessmentUI
