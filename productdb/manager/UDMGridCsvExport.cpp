#include "productdb/manager/UDMGridCsvExport.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/IBrowseDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/UDMPageTools.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QFileInfo>

namespace UniversalDbUI {

namespace {

QString csvText(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromLatin1(english));
}

} // namespace

bool ExportGridToCSV(QWidget* parent, const CsvWriter& write)
{
    if (AskPageUser(csvText("MSG_UDMCSVLIMIT", "Due to CSV file format limitations, some information maybe be lost on the "
                                          "resulting file.\nDo you want to continue?"),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)
        != MsgBox::IDYES)
        return false;
    const UniversalDb::CProductDatabase* database = ActiveOpenDatabase();
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.filter = csvText("FILE_FILTER_CSV", "Database Files (*.csv)|*.csv|");
    request.defaultExtension = QStringLiteral("csv");
    request.initialDirectory = database ? QFileInfo(database->GetFileName()).completeBaseName() : QString();
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(parent, request);
    if (path.isEmpty())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = write(path, QStringLiteral(";"));
    QApplication::restoreOverrideCursor();
    if (written)
        AskPageUser(csvText("MSG_RPTEXPORTOK", "File exported successfully"), MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    else
        AskPageUser(SafeFormat(csvText("MSG_UDMCSVWRITEERR", "The file could not be written:\n%s"), {path}),
               MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    return written;
}

} // namespace UniversalDbUI
