#pragma once

#include "app/IAppInterface.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <deque>

// Test host of the application interface: records every message box and option
// question, answers them from a script, and serves texts from a table.
class RecordingApp : public IAppInterface
{
public:
    struct ShownBox
    {
        QString prompt;
        unsigned style = 0;
    };
    struct TaskAnswer
    {
        int button = 1;
        int option = 1024;
    };

    // Texts served by GetUICtrlTxt, keyed by (section, key).
    QMap<QPair<QString, QString>, QString> texts;
    QString programFolder;

    std::vector<ShownBox> boxes;
    std::vector<TaskDialogRequest> questions;
    std::deque<int> boxAnswers;         // answers of the next message boxes; IDOK when empty
    std::deque<TaskAnswer> taskAnswers; // answers of the next questions; Cancel when empty

    int GetUICtrlTxt(const QString& section, const QString& key, QString& text) override;
    int DoMessageBox(const QString& prompt, unsigned style) override;
    int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request) override;
    QString GetProgramFolder() const override;
};
