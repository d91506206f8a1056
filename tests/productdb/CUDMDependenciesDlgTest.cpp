#include "productdb/manager/CUDMDependenciesDlg.h"

#include "RecordingApp.h"
#include "platform/MessageBoxStyles.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

using UniversalDb::CProductDatabase;
using UniversalDbUI::CUDMDependenciesDlg;
using Source = CProductDatabase::uniquePLSource;

namespace {

const QColor CatalogBackground(32, 225, 255);

Source source(int kind, const char* file, const char* version)
{
    Source s;
    s.PLSource = static_cast<UniversalDb::PLSourceFrom>(kind);
    s.PLSourceName = QStringLiteral("Library of %1").arg(QLatin1String(file));
    s.PLSourceFileName = QString::fromLatin1(file);
    s.PLSourceVer = QString::fromLatin1(version);
    s.PLSourceCRC32 = 0x1234;
    return s;
}

class UDMDependenciesDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            const QString file = dir.filePath(QStringLiteral("udm%1.db").arg(i));
            ASSERT_TRUE(CProductDatabase::Create(file));
            databases[i] = std::make_unique<CProductDatabase>();
            ASSERT_TRUE(databases[i]->Open(file));
        }
    }

    QTreeWidget* list(CUDMDependenciesDlg& dlg) const { return dlg.findChild<QTreeWidget*>(QStringLiteral("2096")); }

    static QStringList row(const QTreeWidgetItem* item)
    {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << item->text(column);
        return cells;
    }

    QTemporaryDir dir;
    RecordingApp app;
    std::unique_ptr<CProductDatabase> databases[2];
};

TEST_F(UDMDependenciesDlg, RowsShowTheLastRecordOfTheLastDatabaseFirst)
{
    CUDMDependenciesDlg::MissingSources missing;
    missing[databases[0].get()] = {source(1, "first.xml", "1.0"), source(0, "none.xml", "9"),
                                   source(2, "cat.esc", "2.1"), source(3, "odd.xml", "9"),
                                   source(1, "second.xml", "1.1")};
    missing[databases[1].get()] = {source(2, "other.esc", "3.0")};
    CUDMDependenciesDlg dlg(missing);

    // The map orders its databases by key; rows come out reversed.
    QList<QStringList> expected;
    for (const auto& [database, sources] : missing) {
        const QString name = QFileInfo(database->GetFileName()).fileName();
        for (const Source& s : sources) {
            if (s.PLSource == 1 || s.PLSource == 2)
                expected.prepend({s.PLSourceFileName, s.PLSourceVer, s.PLSource == 2 ? "ESD" : "VDMA", name});
        }
    }
    QTreeWidget* rows = list(dlg);
    ASSERT_EQ(rows->topLevelItemCount(), 4);
    EXPECT_TRUE(rows->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row(rows->topLevelItem(i)), expected[i]) << i;

    // Within one database the record listed later stands higher.
    QStringList firstDatabaseFiles;
    for (int i = 0; i < 4; ++i) {
        if (rows->topLevelItem(i)->text(3) == QStringLiteral("udm0.db"))
            firstDatabaseFiles << rows->topLevelItem(i)->text(0);
    }
    EXPECT_EQ(firstDatabaseFiles, (QStringList{"second.xml", "cat.esc", "first.xml"}));
}

TEST_F(UDMDependenciesDlg, TypeAndDatabaseCellsAreColouredByKind)
{
    CUDMDependenciesDlg::MissingSources missing;
    missing[databases[0].get()] = {source(1, "lib.xml", "1"), source(2, "cat.esc", "2")};
    CUDMDependenciesDlg dlg(missing);
    QTreeWidget* rows = list(dlg);
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    const QTreeWidgetItem* catalog = rows->topLevelItem(0);
    const QTreeWidgetItem* library = rows->topLevelItem(1);
    const QPalette colours = rows->palette();
    EXPECT_EQ(catalog->background(2).color(), CatalogBackground);
    EXPECT_EQ(library->background(2).color(), colours.base().color());
    for (const QTreeWidgetItem* item : {catalog, library}) {
        EXPECT_EQ(item->background(3).color(), colours.toolTipBase().color());
        EXPECT_EQ(item->foreground(2).color(), colours.text().color());
        EXPECT_EQ(item->textAlignment(2) & Qt::AlignHCenter, Qt::AlignHCenter);
    }
}

TEST_F(UDMDependenciesDlg, WithoutRowsTheListIsDisabled)
{
    CUDMDependenciesDlg::MissingSources missing;
    missing[databases[0].get()] = {source(0, "none.xml", "1")};
    CUDMDependenciesDlg dlg(missing);
    EXPECT_EQ(list(dlg)->topLevelItemCount(), 0);
    EXPECT_FALSE(list(dlg)->isEnabled());
}

TEST_F(UDMDependenciesDlg, TextsWithoutAndWithTheLanguageDatabase)
{
    struct Case
    {
        bool translated;
        QString title, continueText, checkText, explanation, firstHeader;
    };
    const Case cases[] = {
        {false, "Universal database dependencies", "Continue Normally", "Check for updates", "", "Missing File"},
        {true, "Abhängigkeiten", "Weiter", "Prüfen", "Dateien fehlen", "Fehlende Datei"},
    };
    for (const Case& c : cases) {
        app.texts.clear();
        if (c.translated) {
            const QString section = QStringLiteral("MOVREK_UI");
            app.texts[{section, "DLG_UDMDEPENDSDLG"}] = c.title;
            app.texts[{section, "BT_CONTINUE"}] = c.continueText;
            app.texts[{section, "BT_CHECKAGAIN"}] = c.checkText;
            app.texts[{section, "LABEL_UDMMISSDEPENDS"}] = c.explanation;
            app.texts[{section, "COL_MFILE"}] = c.firstHeader;
        }
        CUDMDependenciesDlg dlg({});
        EXPECT_EQ(dlg.windowTitle(), c.title);
        EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("1"))->text(), c.continueText);
        EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("2"))->text(), c.checkText);
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("1232"))->text(), c.explanation);
        EXPECT_EQ(list(dlg)->headerItem()->text(0), c.firstHeader);
        EXPECT_EQ(list(dlg)->headerItem()->text(3), QStringLiteral("UDM Name"));
    }
}

TEST_F(UDMDependenciesDlg, ButtonsGiveContinueOrCheckForUpdates)
{
    const std::pair<const char*, int> cases[] = {{"1", MsgBox::IDOK}, {"2", MsgBox::IDCANCEL}};
    for (const auto& [button, result] : cases) {
        CUDMDependenciesDlg dlg({});
        QTimer::singleShot(0, &dlg, [&dlg, name = button] {
            dlg.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        });
        EXPECT_EQ(dlg.DoModal(), result) << button;
    }
}

} // namespace
