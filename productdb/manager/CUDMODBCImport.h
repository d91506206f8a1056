#pragma once

#include "productdb/CODBCDataSource.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <set>

class QLabel;
class QProgressBar;

namespace UniversalDb {
class CODBCImportDlg;
class CProductDatabase;
}

namespace UniversalDbUI {

// One import of the rows an ODBC import dialog read into a product database, shared by the
// products and the accessories pages: every row in one transaction, committed also when Escape
// ends the run, the position in the page's status line and progress bar, and the summary. The
// page turns each row into its own record.
class CUDMODBCImport
{
public:
    // Whether Escape was pressed since the last ask; empty watches the user's keys.
    using EscapeCheck = std::function<bool()>;
    enum class RowResult { AlreadyPresent, Added, Updated, Dropped };
    struct Outcome
    {
        RowResult result = RowResult::Dropped;
        qint64 id = 0;
    };
    using RowImport = std::function<Outcome(const UniversalDb::ODBCRow& row)>;

    CUDMODBCImport(UniversalDb::CODBCImportDlg& dialog, QLabel& status, QProgressBar& progress);

    // The row's value of the destination field as text or number; none when the dialog has no such
    // field, the row is shorter or the value is null.
    std::optional<QString> Text(const UniversalDb::ODBCRow& row, const QString& field) const;
    std::optional<qint32> Number(const UniversalDb::ODBCRow& row, const QString& field) const;

    // Reads the rows and imports each; false when no row was read or no transaction could begin.
    bool Run(UniversalDb::CProductDatabase& database, const QString& statusFormat, const EscapeCheck& escape,
             const RowImport& import);
    // The records added or updated.
    const std::set<qint64>& GetIds() const { return m_ids; }
    int GetAddedCount() const { return m_added; }
    // Rows skipped as present and records updated.
    int GetPresentCount() const { return m_present; }
    // Tells the counts when any record was written; false, with nothing shown, when none was.
    bool ReportSummary() const;

private:
    const QVariant* Value(const UniversalDb::ODBCRow& row, const QString& field) const;
    void Count(const Outcome& outcome);

    UniversalDb::CODBCImportDlg& m_dialog;
    QLabel& m_status;
    QProgressBar& m_progress;
    std::set<qint64> m_ids;
    int m_added = 0;
    int m_present = 0;
};

} // namespace UniversalDbUI
