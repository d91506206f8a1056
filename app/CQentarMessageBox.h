#pragma once

#include <QLocale>
#include <QMessageBox>
#include <memory>

// The program's message box: every box is captioned with the program's name, gets the
// icon its buttons call for when its style names none, and labels its buttons in the
// user's language rather than the system's.
class CQentarMessageBox
{
public:
    // A box for a message-box style (MsgBox::Style flags), not shown yet.
    static std::unique_ptr<QMessageBox> Create(QWidget* owner, const QString& prompt, unsigned style,
                                               const QLocale& language);
    // Shows the box modally; the pressed button as a MsgBox::Answer.
    static int Show(QWidget* owner, const QString& prompt, unsigned style, const QLocale& language);

    static QMessageBox::Icon IconFor(unsigned style);
};
