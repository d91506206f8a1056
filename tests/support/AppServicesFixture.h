#pragma once

#include "DialogRecorder.h"
#include "LanguageDbFixture.h"
#include "app/CMovrekAppServices.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The application's services over a language database, their dialogs recorded.
class ServicesHost : public CMovrekAppServices, public DialogRecorder
{
public:
    using CMovrekAppServices::CMovrekAppServices;

    QString savePath; // the file the save dialog "chooses"; empty is a cancel
    QString openPath; // the file the open dialog "chooses"; empty is a cancel
    int openDialogs = 0;
    QString askedFolder, askedFilter, askedSuffix; // how the open dialog was asked
    // Drives a modal dialog of the services and gives its result; unset is a cancel.
    std::function<int(QDialog&)> modal;
    QString tempFolder; // the program's temporary folder; empty takes the system's

    QString GetTempFolder() const override { return tempFolder.isEmpty() ? CMovrekAppServices::GetTempFolder() : tempFolder; }
    // The open project the services' dialogs work on; none unless set.
    CMovrekDoc* document = nullptr;
    // The program's main window, through which the services reach its views; none unless set.
    QWidget* window = nullptr;

    int DoMessageBox(const QString& prompt, unsigned style) override { return showBox(prompt, style); }
    // The files offered to the word processor, none of them opened.
    QStringList openedWithWord;
    int OpenFileWithWord(const QString& path, bool) override
    {
        openedWithWord << path;
        return 1;
    }
    int ShowTaskDialog(QWidget*, int& selectedOption, const TaskDialogRequest& request) override
    {
        return askQuestion(selectedOption, request);
    }
    // The workbooks offered to the spreadsheet program, none of them opened.
    QStringList openedWithExcel;
    int OpenFileWithExcel(const QString& path, bool) override
    {
        openedWithExcel << path;
        return 1;
    }
    // The outside programs the services start, each with its arguments; none really starts.
    std::vector<QStringList> startedPrograms;

protected:
    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        startedPrograms.push_back(QStringList{program} + arguments);
        return true;
    }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return savePath; }
    int runModal(QDialog& dialog) override { return modal ? modal(dialog) : MsgBox::IDCANCEL; }
    CMovrekDoc* projectDocument() const override { return document; }
    QWidget* mainWindow() const override { return window; }
    QString askOpenFileName(const QString& folder, const QString& filter, const QString& suffix) override
    {
        ++openDialogs;
        askedFolder = folder;
        askedFilter = filter;
        askedSuffix = suffix;
        return openPath;
    }
};

// The small language database of LanguageDbFixture with the few tables the lists read,
// opened, and a services host over it with its caches filled.
class AppServicesFixture : public LanguageDbFixture
{
protected:
    void SetUp() override;

    // The build's program folder (resource bundles and shipped databases).
    static QString builtProgramFolder();
    // Copies a bundle of the build into the fixture's program folder.
    void copyBundle(const QString& name) const;
    // The program knows these element types and no others, as reading a project file asks:
    // each type's ids start at a thousand times its number.
    void knowOnlyElementTypes(const std::vector<qint16>& types) const;
    // A user with the editing profile is logged on, so the edit guard lets changes through.
    void logOnEditor() const;
    // A user with the viewing profile is logged on, so the edit guard refuses changes.
    void logOnViewer() const;
    // The project is not the user's to change: certified, with an editor logged on, or
    // otherwise with a viewer logged on.
    void lockProject(CMovrekDoc& document, bool certified) const;
    // Runs the attempt once for each who may not change the project: a user who may only
    // read, then an editor in the project once it is certified (which it stays).
    void asEachWhoMayNotEdit(CMovrekDoc& document, const std::function<void()>& attempt) const;

    std::unique_ptr<ServicesHost> host;
};
