#include "productdb/manager/UDMPageTools.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace UniversalDbUI {

using CustomUICtrls::CTableCtrlFindReplaceDialog;

UDMStatusBand AddStatusBand(QWidget& page, QVBoxLayout& layout, int statusId, int progressId)
{
    UDMStatusBand band;
    band.status = new QLabel(&page);
    band.status->setObjectName(QString::number(statusId));
    band.status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    band.status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    band.status->setMinimumWidth(220);
    band.progress = new QProgressBar(&page);
    band.progress->setObjectName(QString::number(progressId));
    band.progress->setRange(0, 100);
    band.progress->setValue(0);
    band.progress->setTextVisible(false);
    band.progress->setMaximumHeight(8);
    band.progress->setMinimumWidth(220);
    auto* state = new QVBoxLayout;
    state->setSpacing(1);
    state->addWidget(band.progress);
    state->addWidget(band.status);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addLayout(state);
    layout.insertLayout(1, row);
    return band;
}

void ShowProgressNow(QProgressBar& bar, int percent)
{
    bar.setValue(std::clamp(percent, 0, 100));
    bar.repaint();
}

void ShowStatusNow(QLabel& status, const QString& text)
{
    status.setText(text);
    status.repaint();
}

UniversalDb::CProductDatabase* ActiveOpenDatabase()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* database = services ? services->GetUDMActiveDb() : nullptr;
    return database && database->IsOpened() ? database : nullptr;
}

bool ActiveUserCanEdit()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services && services->UserCanEdit();
}

UniversalDb::CProductDatabase* EditableActiveDatabase(
    const std::function<bool(UniversalDb::CProductDatabase&)>& allows)
{
    UniversalDb::CProductDatabase* database = ActiveOpenDatabase();
    if (!database)
        return nullptr;
    if (!ActiveUserCanEdit() || !allows(*database)) {
        if (CMovrekAppServices* services = CMovrekAppServices::Instance())
            services->ShowLockedUDMDatabaseMsg();
        return nullptr;
    }
    return database;
}

int AskPageUser(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : MsgBox::IDCANCEL;
}

QString ClauseWithLiterals(const QString& text, const QVariantList& values)
{
    QString written;
    qsizetype next = 0;
    for (const QVariant& value : values) {
        const qsizetype mark = text.indexOf(QLatin1Char('?'), next);
        if (mark < 0)
            break;
        written += text.mid(next, mark - next);
        written += value.typeId() == QMetaType::QString
                       ? QLatin1Char('\'') + EscapeSQLQuotes(value.toString()) + QLatin1Char('\'')
                       : value.toString();
        next = mark + 1;
    }
    return written + text.mid(next);
}

CTableCtrlFindReplaceDialog* OpenColumnFindDialog(QWidget& owner, CustomUICtrls::CTableCtrl& grid, int position,
                                                  bool findOnly, const QString& start, const QString& untitledSearch,
                                                  CTableCtrlFindReplaceDialog::RequestHandler handler)
{
    auto* dialog = new CTableCtrlFindReplaceDialog(&owner);
    dialog->SetSearchColumn(position);
    dialog->SetRequestHandler(std::move(handler));
    if (!dialog->Create(findOnly, start, {}, CTableCtrlFindReplaceDialog::FR_DOWN, &owner)) {
        delete dialog;
        return nullptr;
    }
    const CustomUICtrls::base_cell_table* header = grid.GetCell(0, unsigned(position));
    dialog->setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_SEARCHON"), untitledSearch)
                           + QStringLiteral(" '%1'").arg(header ? header->GetText() : QString()));
    return dialog;
}

bool FindAndSelectRow(CTableCtrlFindReplaceDialog& dialog, CustomUICtrls::CTableCtrl& grid, long& row)
{
    if (dialog.FindNextInTable(row, &grid)) {
        grid.EnsureRowVisible(unsigned(row));
        grid.SelectRow(unsigned(row), true);
        return true;
    }
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_NOMOREMATCHES"),
                                                QStringLiteral("No more matches were found!")),
                          MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return false;
}

} // namespace UniversalDbUI
