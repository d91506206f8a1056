#include "document/WorkbookHandOver.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

QString SaveWorkbookToTempFolder(const ExcelWorkbook& workbook, const QString& name)
{
    IAppInterface* app = IAppInterface::instance();
    const QString folder = app ? app->GetTempFolder() : QString();
    if (folder.isEmpty())
        return {};
    QString base = name;
    SanitizeFileName(base, false);
    // A name of its own, so that a workbook still open in the spreadsheet program stays.
    QTemporaryFile reserved(QDir(folder).filePath(base + QStringLiteral("-XXXXXX.xlsx")));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        return {};
    const QString path = reserved.fileName();
    reserved.close();
    if (workbook.SaveAs(path))
        return path;
    QFile::remove(path);
    return {};
}

bool HandOverWorkbook(const ExcelWorkbook& workbook, const QString& name)
{
    const QString path = SaveWorkbookToTempFolder(workbook, name);
    if (path.isEmpty())
        return false;
    if (IAppInterface::instance()->OpenFileWithExcel(path, false))
        return true;
    QFile::remove(path);
    return false;
}

void ReportWorkbookNotWritten()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_FILESAVE"),
                                    QStringLiteral("Could not open file for writing, check you've writting permissions")),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}
