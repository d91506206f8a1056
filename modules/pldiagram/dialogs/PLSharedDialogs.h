#pragma once

#include <QPixmap>
#include <QString>

class QDialog;

// What the dialogs shared by the PL modules (the required-PL page and its measure chooser)
// take from the module that links them: each module defines LookupText and Bitmap over its
// own text lookup and pictures.
namespace PLSharedDialogs {

// The module's text of the key: replaces text and answers nonzero when the language database
// has it; text keeps the caller's default otherwise.
int LookupText(const QString& section, const QString& key, QString& text);
// The module's picture of that resource id; null when it has none.
QPixmap Bitmap(int id);

// The control's text replaced by the key's text when there is one.
template <class Control>
void SetTextByKey(Control* control, const QString& section, const QString& key)
{
    QString text = control->text();
    if (LookupText(section, key, text))
        control->setText(text);
}

// A dialog run modally through the program's services, so that tests script it: MsgBox::IDOK,
// MsgBox::IDCANCEL or its own code; Cancel outside the program.
int RunModal(QDialog& dialog);

} // namespace PLSharedDialogs
