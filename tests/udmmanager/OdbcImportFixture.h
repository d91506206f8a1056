#pragma once

#include "DialogControl.h"
#include "NextModalDialog.h"
#include "OdbcDriverConfig.h"
#include "UdmManagerFixture.h"

#include "controls/CListCtrlEx.h"
#include "productdb/manager/CODBCImportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <sqlite3.h>

#include <utility>
#include <vector>

// The product database of the manager fixture and SQLite source files that the test writes, read
// through the SQLite ODBC driver of a driver list of the test's own.
class OdbcImportFixture : public UdmManagerFixture
{
public:
    static inline const QString SQLiteDriver = QStringLiteral("SQLite3 ODBC Driver");
    // Sorted: the driver that cannot load first.
    static inline const QString BrokenDriver = QStringLiteral("Alpha Driver");

    // The test program's driver list, in place before its first test (see the source file).
    static const OdbcDriverConfig& drivers();

protected:
    using Dlg = UniversalDb::CODBCImportDlg;

    void SetUp() override
    {
        ASSERT_FALSE(drivers().driverLibrary.isEmpty()) << "libsqlite3odbc.so not found: install libsqliteodbc";
        UdmManagerFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        logOnEditor();
    }


    // A new SQLite file made by the statements.
    QString source(const QByteArray& statements)
    {
        const QString path = dir.filePath(QStringLiteral("source%1.db").arg(++m_sources));
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statements.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return path;
    }

    // What the user chooses in the dialog.
    struct Form
    {
        QString file;
        std::vector<std::pair<QString, QString>> columns; // destination field, source column
        QString manufacturer;
        int existing = Dlg::DoNotImport;
        bool autoSelect = true;
        int elementType = -1; // the item data of the default element type chosen
        QString family;       // the default family chosen by its name; empty leaves the first
    };

    static void selectDriver(Dlg& dialog, const QString& description)
    {
        auto* drivers = DialogControl::control<QComboBox>(dialog, Dlg::IDC_DRIVER);
        drivers->setCurrentIndex(drivers->findText(description));
    }

    // The source column chosen in the cell editor of the destination field, as the user picks it.
    static void assign(Dlg& dialog, const QString& destination, const QString& column)
    {
        CustomUICtrls::CListCtrlEx* list = dialog.GetAssignmentList();
        const int row = dialog.FindDestinationField(destination);
        ASSERT_GE(row, 0) << destination.toStdString();
        ASSERT_TRUE(list->DisplayEditor(row, 1)) << destination.toStdString();
        auto* editor = qobject_cast<QComboBox*>(list->GetEditor());
        ASSERT_NE(editor, nullptr);
        const int item = editor->findText(column, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(item, 0) << column.toStdString() << " is not offered for " << destination.toStdString();
        editor->setCurrentIndex(item);
        list->HideEditor(1);
    }

    static void fill(Dlg& dialog, const Form& form)
    {
        selectDriver(dialog, SQLiteDriver);
        auto* file = DialogControl::control<QLineEdit>(dialog, Dlg::IDC_FILE);
        file->clear();
        file->setText(form.file);
        for (const auto& [destination, column] : form.columns)
            assign(dialog, destination, column);
        DialogControl::control<QLineEdit>(dialog, Dlg::IDC_MANUFACTURER)->setText(form.manufacturer);
        DialogControl::control<QRadioButton>(dialog, form.existing == Dlg::UpdateExisting ? Dlg::IDC_UPDATE
                                                                                           : Dlg::IDC_DONTIMPORT)
            ->setChecked(true);
        DialogControl::control<QCheckBox>(dialog, Dlg::IDC_AUTOSELECT)->setChecked(form.autoSelect);
        auto* types = DialogControl::control<QComboBox>(dialog, Dlg::IDC_ELEMENTTYPE);
        types->setCurrentIndex(types->findData(QVariant::fromValue<qint64>(form.elementType)));
        if (!form.family.isEmpty()) {
            auto* families = DialogControl::control<QComboBox>(dialog, Dlg::IDC_FAMILY);
            families->setCurrentIndex(families->findText(form.family));
        }
    }

    static void accept(Dlg& dialog, const Form& form)
    {
        fill(dialog, form);
        DialogControl::control<QPushButton>(dialog, Dlg::IDC_OK)->click();
    }

private:
    int m_sources = 0;
};
