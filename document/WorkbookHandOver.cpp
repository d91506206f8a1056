#include "document/WorkbookHandOver.h"

#include "app/IAppInterface.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

bool HandOverWorkbook(const ExcelWorkbook& workbook, const QString& name)
{
    IAppInterface* app = IAppInterface::instance();
    const QString folder = app ? app->GetTempFolder() : QString();
    if (folder.isEmpty())
        return false;
    QString base = name;
    SanitizeFileName(base, false);
    // A name of its own, so that a workbook still open in the spreadsheet program stays.
    QTemporaryFile reserved(QDir(folder).filePath(base + QStringLiteral("-XXXXXX.xlsx")));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        return false;
    const QString path = reserved.fileName();
    reserved.close();
    if (!workbook.SaveAs(path))
        return false;
    if (app->OpenFileWithExcel(path, false))
        return true;
    QFile::remove(path);
    return false;
}
