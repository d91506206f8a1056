#pragma once

#include "controls/grid/CTableCtrlFindReplaceDialog.h"

#include <QString>
#include <QVariantList>

#include <functional>

class QLabel;
class QProgressBar;
class QVBoxLayout;
class QWidget;

namespace CustomUICtrls {
class CTableCtrl;
}
namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

// What the manager's grid pages share around their grids.

// The progress bar over the status text, at the right of the band below the page's tool bar.
struct UDMStatusBand
{
    QLabel* status = nullptr;
    QProgressBar* progress = nullptr;
};
UDMStatusBand AddStatusBand(QWidget& page, QVBoxLayout& layout, int statusId, int progressId);
// Shown at once, also while a long operation holds the event loop.
void ShowProgressNow(QProgressBar& bar, int percent);
void ShowStatusNow(QLabel& status, const QString& text);

// The active database when it is open.
UniversalDb::CProductDatabase* ActiveOpenDatabase();
bool ActiveUserCanEdit();
// The active open database when the user may edit and it takes the change allows asks for;
// else null, and the user is told of the lock when a database is open.
UniversalDb::CProductDatabase* EditableActiveDatabase(
    const std::function<bool(UniversalDb::CProductDatabase&)>& allows);
// The application's message box with the style; Cancel without an application.
int AskPageUser(const QString& text, unsigned style);

// The clause with its bound values written in as SQL literals.
QString ClauseWithLiterals(const QString& text, const QVariantList& values);

// A modeless find dialog on the column, searching down from the start text and titled after the
// column's header (the text of LABEL_SEARCHON, else untitledSearch, then the header in quotes);
// null when it could not be shown.
CustomUICtrls::CTableCtrlFindReplaceDialog* OpenColumnFindDialog(
    QWidget& owner, CustomUICtrls::CTableCtrl& grid, int position, bool findOnly, const QString& start,
    const QString& untitledSearch, CustomUICtrls::CTableCtrlFindReplaceDialog::RequestHandler handler);
// The dialog's search from the row: a row found is scrolled to and selected, else the user is
// told there are no more matches.
bool FindAndSelectRow(CustomUICtrls::CTableCtrlFindReplaceDialog& dialog, CustomUICtrls::CTableCtrl& grid,
                      long& row);

} // namespace UniversalDbUI
