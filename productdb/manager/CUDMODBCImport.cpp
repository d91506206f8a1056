#include "productdb/manager/CUDMODBCImport.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/EscapeWatch.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CODBCImportDlg.h"
#include "productdb/manager/UDMPageTools.h"
#include "serialization/SafeFormat.h"
#include "serialization/WinUtils.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>


namespace UniversalDbUI {

CUDMODBCImport::CUDMODBCImport(UniversalDb::CODBCImportDlg& dialog, QLabel& status, QProgressBar& progress)
    : m_dialog(dialog), m_status(status), m_progress(progress)
{
}

const QVariant* CUDMODBCImport::Value(const UniversalDb::ODBCRow& row, const QString& field) const
{
    const int index = m_dialog.FindDestinationField(field);
    if (index < 0 || size_t(index) >= row.size() || row[size_t(index)].isNull())
        return nullptr;
    return &row[size_t(index)];
}

std::optional<QString> CUDMODBCImport::Text(const UniversalDb::ODBCRow& row, const QString& field) const
{
    const QVariant* value = Value(row, field);
    return value ? std::optional<QString>(DBVariantToString(*value)) : std::nullopt;
}

std::optional<qint32> CUDMODBCImport::Number(const UniversalDb::ODBCRow& row, const QString& field) const
{
    const QVariant* value = Value(row, field);
    return value ? std::optional<qint32>(DBVariantToLong(*value)) : std::nullopt;
}

bool CUDMODBCImport::Run(UniversalDb::CProductDatabase& database, const QString& statusFormat,
                         const EscapeCheck& escape, const RowImport& import)
{
    UniversalDb::ODBCRows rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An Escape typed before the import must not stop it.
    FlushKeyboardMessages();
    m_dialog.ReadSourceRows(rows);
    QApplication::restoreOverrideCursor();
    if (rows.empty())
        return false;
    ShowProgressNow(m_progress, 0);
    try {
        database.BeginTransaction();
    } catch (const CppSQLite3Exception& e) {
        qDebug().noquote() << QStringLiteral("\nERROR: ODBC import could not begin its transaction: %1").arg(e.errorMessage());
        return false;
    }
    std::optional<EscapeWatch> watch;
    if (!escape)
        watch.emplace();
    const size_t count = rows.size();
    for (size_t position = 1; position <= count; ++position) {
        ShowStatusNow(m_status, SafeFormat(statusFormat, {qulonglong(position), qulonglong(count)}));
        try {
            Count(import(rows[position - 1]));
        } catch (const CppSQLite3Exception& e) {
            qDebug().noquote() << QStringLiteral("\nERROR: ODBC import of row %1: %2").arg(position).arg(e.errorMessage());
        }
        if (escape ? escape() : watch->PressedSinceLastAsk())
            break;
        ShowProgressNow(m_progress, int(double(position) * 100.0 / double(count)));
    }
    watch.reset();
    try {
        database.CommitTransaction();
    } catch (const CppSQLite3Exception& e) {
        qDebug().noquote() << QStringLiteral("\nERROR: ODBC import could not commit: %1").arg(e.errorMessage());
        database.RollBackTransaction();
        // Nothing of the run was kept.
        m_ids.clear();
        m_added = m_present = 0;
    }
    ShowProgressNow(m_progress, 0);
    ShowStatusNow(m_status, QString());
    return true;
}

void CUDMODBCImport::Count(const Outcome& outcome)
{
    switch (outcome.result) {
    case RowResult::AlreadyPresent: ++m_present; break;
    case RowResult::Added:
        if (outcome.id != 0 && m_ids.insert(outcome.id).second)
            ++m_added;
        break;
    case RowResult::Updated:
        if (outcome.id != 0) {
            m_ids.insert(outcome.id);
            ++m_present;
        }
        break;
    case RowResult::Dropped: break;
    }
}

bool CUDMODBCImport::ReportSummary() const
{
    if (m_ids.empty())
        return false;
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_UDMIMPORTSUCC"),
                                                           QStringLiteral("%d records imported successfully, %d "
                                                                          "records were already on the database!")),
                                     {m_added, m_present}),
                          MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return true;
}

} // namespace UniversalDbUI
