#pragma once

#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"

#include <QString>
#include <deque>
#include <vector>

// The dialogs of a test host: records every message box and option question and answers
// them from a script.
struct DialogRecorder
{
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

    std::vector<ShownBox> boxes;
    std::vector<TaskDialogRequest> questions;
    std::deque<int> boxAnswers;         // answers of the next message boxes; IDOK when empty
    std::deque<TaskAnswer> taskAnswers; // answers of the next questions; Cancel when empty

    int recordBox(const QString& prompt, unsigned style)
    {
        boxes.push_back({prompt, style});
        if (boxAnswers.empty())
            return MsgBox::IDOK;
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    int recordQuestion(int& selectedOption, const TaskDialogRequest& request)
    {
        if (request.options.isEmpty())
            return -1;
        questions.push_back(request);
        if (taskAnswers.empty())
            return MsgBox::IDCANCEL;
        const TaskAnswer answer = taskAnswers.front();
        taskAnswers.pop_front();
        selectedOption = answer.option;
        return answer.button;
    }
};
