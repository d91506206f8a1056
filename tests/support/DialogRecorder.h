#pragma once

#include "platform/GuiThreadDialog.h"
#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QThread>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

// The dialogs of a test host: records every message box and option question and answers
// them from a script. Hosts show them through showBox and askQuestion, which take them to the
// GUI thread as the program does; one recorded on another thread fails the test (and so the
// recorder needs no lock).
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

    int showBox(const QString& prompt, unsigned style)
    {
        return GuiThreadDialog::ShowBox(m_guiThread, style, [this, prompt, style] { return recordBox(prompt, style); });
    }

    int askQuestion(int& selectedOption, const TaskDialogRequest& request)
    {
        return GuiThreadDialog::Ask(m_guiThread, [&] { return recordQuestion(selectedOption, request); });
    }

    // The texts of the message boxes shown, in order.
    std::vector<QString> prompts() const
    {
        std::vector<QString> shown;
        for (const ShownBox& box : boxes)
            shown.push_back(box.prompt);
        return shown;
    }

private:
    int recordBox(const QString& prompt, unsigned style)
    {
        expectGuiThread(prompt);
        boxes.push_back({prompt, style});
        if (boxAnswers.empty())
            return MsgBox::IDOK;
        const int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    int recordQuestion(int& selectedOption, const TaskDialogRequest& request)
    {
        expectGuiThread(request.mainInstruction);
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

    static void expectGuiThread(const QString& what)
    {
        const QCoreApplication* app = QCoreApplication::instance();
        EXPECT_TRUE(app && QThread::currentThread() == app->thread())
            << "dialog asked for off the GUI thread: " << what.toStdString();
    }

    QObject m_guiThread;
};
