#pragma once

#include "controls/IBrowseDialogs.h"

#include <deque>

// The program's file chooser while it lives: answers the open- and save-file requests from a script
// (Cancel once it is spent) and keeps the last request and their count.
struct ScriptedFileChooser : CustomUICtrls::IBrowseDialogs
{
    std::deque<QString> answers;
    FileRequest request;
    int asked = 0;

    ScriptedFileChooser() { Install(this); }
    ~ScriptedFileChooser() override { Install(nullptr); }
    ScriptedFileChooser(const ScriptedFileChooser&) = delete;
    ScriptedFileChooser& operator=(const ScriptedFileChooser&) = delete;

    QString AskOpenFile(QWidget*, const FileRequest& asked_) override { return next(asked_); }
    QString AskSaveFile(QWidget*, const FileRequest& asked_) override { return next(asked_); }
    QString AskFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString AskComputer(QWidget*, const QString&) override { return {}; }

private:
    QString next(const FileRequest& asked_)
    {
        ++asked;
        request = asked_;
        if (answers.empty())
            return {};
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
