#pragma once

#include "DialogRecorder.h"
#include "app/CMovrekAppServices.h"

// The application's services with their message boxes and option questions recorded.
class ServicesDialogHost : public CMovrekAppServices, public DialogRecorder
{
public:
    using CMovrekAppServices::CMovrekAppServices;
    int DoMessageBox(const QString& prompt, unsigned style) override { return showBox(prompt, style); }
    int ShowTaskDialog(QWidget*, int& selectedOption, const TaskDialogRequest& request) override
    {
        return askQuestion(selectedOption, request);
    }
};
