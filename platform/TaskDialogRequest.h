#pragma once

#include <QString>
#include <QStringList>

// An option question: the options become radio buttons numbered from
// MsgBox::FirstTaskOptionId, and the common buttons close it.
struct TaskDialogRequest
{
    QString mainInstruction;
    QString content;
    QStringList options;
    unsigned iconKind = 0;      // 16 error, 32 question, 48 warning, 64 information, else the program icon
    unsigned commonButtons = 0; // MsgBox::TaskButton flags
};
