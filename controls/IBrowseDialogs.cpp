#include "controls/IBrowseDialogs.h"

#include "app/CMovrekAppServices.h"
#include "controls/CInputDlg.h"

#include <QDir>
#include <QFileDialog>

namespace CustomUICtrls {

namespace {

QString askProgramFile(QWidget* parent, const IBrowseDialogs::FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.initialDirectory, CMovrekAppServices::QtFileFilter(request.filter));
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(request.defaultExtension);
    const QString current = QDir::currentPath();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!request.changeDirectory)
        QDir::setCurrent(current);
    else if (accepted)
        QDir::setCurrent(dialog.directory().absolutePath());
    return accepted ? dialog.selectedFiles().value(0) : QString();
}

class CProgramBrowseDialogs final : public IBrowseDialogs
{
public:
    QString AskOpenFile(QWidget* parent, const FileRequest& request) override
    {
        return askProgramFile(parent, request, QFileDialog::AcceptOpen);
    }

    QString AskFolder(QWidget* parent, const QString& start, const QString& prompt) override
    {
        return QFileDialog::getExistingDirectory(parent, prompt, start);
    }

    QString AskComputer(QWidget* parent, const QString& prompt) override
    {
        CInputDlg dialog(parent);
        dialog.m_title = prompt;
        dialog.m_prompt = prompt;
        return dialog.DoModal() == QDialog::Accepted ? dialog.m_inputText : QString();
    }
};

IBrowseDialogs* installedBrowseDialogs = nullptr;

} // namespace

QString IBrowseDialogs::AskSaveFile(QWidget* parent, const FileRequest& request)
{
    return askProgramFile(parent, request, QFileDialog::AcceptSave);
}

IBrowseDialogs& IBrowseDialogs::Current()
{
    static CProgramBrowseDialogs program;
    return installedBrowseDialogs ? *installedBrowseDialogs : program;
}

void IBrowseDialogs::Install(IBrowseDialogs* dialogs)
{
    installedBrowseDialogs = dialogs;
}

} // namespace CustomUICtrls
