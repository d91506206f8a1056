#pragma once

#include "platform/TaskDialogRequest.h"

#include <QDialog>

class QButtonGroup;

// An option question: radio options numbered from 1024 and the request's common buttons.
// The result is the id of the button that closed it (1 OK, 2 Cancel, 6 Yes, 7 No...).
class CTaskDialog : public QDialog
{
    Q_OBJECT
public:
    CTaskDialog(QWidget* parent, const TaskDialogRequest& request, const QString& title);

    int selectedOption() const;
    int pressedButton() const { return m_pressed; }

    // Shows the request modally; -1 when it has no options and nothing is shown.
    static int ask(QWidget* parent, int& selectedOption, const TaskDialogRequest& request, const QString& title);

private:
    void addButtons(unsigned commonButtons);

    QButtonGroup* m_options = nullptr;
    int m_pressed = 2;
};
