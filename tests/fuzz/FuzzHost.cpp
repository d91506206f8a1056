#include "FuzzHost.h"

#include "app/CQentarLanguageDb.h"
#include "app/ZubLanguage.h"

bool FuzzHost::Start(const QString& programFolder)
{
    SetProgramFolder(programFolder);
    ZubLanguage english;
    if (!GetLanguageDb().Open(english))
        return false;
    LoadReferenceCaches();
    return true;
}

int FuzzHost::DoMessageBox(const QString&, unsigned)
{
    ++m_messagesShown;
    return MsgBox::IDYES;
}

int FuzzHost::ShowTaskDialog(QWidget*, int&, const TaskDialogRequest&)
{
    ++m_messagesShown;
    return -1;
}

int FuzzHost::runModal(QDialog&)
{
    return MsgBox::IDCANCEL;
}

QString FuzzHost::askOpenFileName(const QString&, const QString&, const QString&)
{
    return m_openFileAnswer;
}
