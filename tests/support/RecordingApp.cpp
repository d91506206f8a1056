#include "RecordingApp.h"

int RecordingApp::GetUICtrlTxt(const QString& section, const QString& key, QString& text)
{
    const auto it = texts.constFind({section, key});
    if (it == texts.constEnd())
        return IAppInterface::GetUICtrlTxt(section, key, text);
    text = *it;
    return 1;
}

int RecordingApp::DoMessageBox(const QString& prompt, unsigned style)
{
    boxes.push_back({prompt, style});
    if (boxAnswers.empty())
        return MsgBox::IDOK;
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

int RecordingApp::ShowTaskDialog(QWidget*, int& selectedOption, const TaskDialogRequest& request)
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

QString RecordingApp::GetProgramFolder() const
{
    return programFolder.isEmpty() ? IAppInterface::GetProgramFolder() : programFolder;
}
