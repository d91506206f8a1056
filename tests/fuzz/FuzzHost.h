#pragma once

#include "app/CMovrekAppServices.h"

#include <QString>

// The application as the fuzz program runs it: the program's own services over the shipped
// language database, with its reference tables loaded as at start-up. Every question is
// answered yes, so a reader goes as deep as a file lets it; an open dialog answers with the
// file given; no window is shown.
class FuzzHost : public CMovrekAppServices
{
public:
    // Opens the English language database of the program folder and loads the reference
    // tables from it; false when the database cannot be opened.
    bool Start(const QString& programFolder);
    // The file the next open dialog chooses.
    void SetOpenFileAnswer(const QString& path) { m_openFileAnswer = path; }
    // Message boxes and task dialogs shown so far.
    int MessagesShown() const { return m_messagesShown; }

    int DoMessageBox(const QString& prompt, unsigned style) override;
    int ShowTaskDialog(QWidget* parent, int& selectedOption, const TaskDialogRequest& request) override;
    int runModal(QDialog& dialog) override;

protected:
    QString askOpenFileName(const QString& startFolder, const QString& filter, const QString& suffix) override;

private:
    QString m_openFileAnswer;
    int m_messagesShown = 0;
};
