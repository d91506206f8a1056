#include "productdb/manager/UDMGridCsvExport.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/IBrowseDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"

#include <QApplication>
#include <QFileInfo>

namespace UniversalDbUI {

namespace {

QString csvText(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromLatin1(english));
}

int csvBox(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

} // namespace

bool ExportGridToCSV(QWidget* parent, const CsvWriter& write)
{
    if (csvBox(csvText("MSG_UDMCSVLIMIT", "Due to CSV file format limitations, some information maybe be lost on the "
                                          "resulting file.\nDo you want to continue?"),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)
        != MsgBox::IDYES)
        return false;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    const UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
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
        csvBox(csvText("MSG_RPTEXPORTOK", "File exported successfully"), MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return written;
}

} // namespace UniversalDbUI
