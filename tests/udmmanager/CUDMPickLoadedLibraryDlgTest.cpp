#include "DialogControl.h"
#include "UdmManagerFixture.h"
#include "productdb/manager/CUDMPickLoadedLibraryDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using UniversalDbUI::CUDMPickLoadedLibraryDlg;

namespace {

class UdmPicker : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        ASSERT_NE(openDatabase(QStringLiteral("second.db")), nullptr);
        ASSERT_NE(openDatabase(QStringLiteral("third.db")), nullptr);
    }

    static QListWidget* list(CUDMPickLoadedLibraryDlg& picker)
    {
        return control<QListWidget>(picker, CUDMPickLoadedLibraryDlg::IDC_LIST);
    }
    static QString selectedText(CUDMPickLoadedLibraryDlg& picker)
    {
        const QList<QListWidgetItem*> selected = list(picker)->selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QString();
    }
};

TEST_F(UdmPicker, PreselectsTheNamedDatabaseElseTheFirst)
{
    const struct
    {
        const char* preselection;
        const char* selected;
    } cases[] = {
        {"third.db", "third.db"},
        {"second.db", "second.db"},
        {"missing.db", "products.db"},
        {"", "products.db"},
        // The list shows file names: a path matches no entry.
        {"/elsewhere/third.db", "products.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preselection);
        CUDMPickLoadedLibraryDlg picker(libManager(), false, QString::fromUtf8(c.preselection));
        ASSERT_EQ(list(picker)->count(), 3);
        EXPECT_EQ(list(picker)->item(0)->text(), "products.db");
        EXPECT_EQ(list(picker)->item(2)->data(Qt::UserRole).toInt(), 2);
        EXPECT_EQ(selectedText(picker), c.selected);
    }
}

TEST_F(UdmPicker, TheLabelNamesTheFolderAndTheFullPathFormListsPaths)
{
    insert(QStringLiteral("MOVREK_UI"), {{"LABEL_UDMDBSON", "Datenbanken in %s"}, {"DLG_UDMPICKLOADEDDB", "Wählen"}});
    const QString third = QDir(udmFolder()).filePath(QStringLiteral("third.db"));
    CUDMPickLoadedLibraryDlg picker(libManager(), true, third);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Wählen"));
    EXPECT_EQ(control<QLabel>(picker, CUDMPickLoadedLibraryDlg::IDC_FOLDERLABEL)->text(),
              QStringLiteral("Datenbanken in ") + QDir::toNativeSeparators(udmFolder()));
    EXPECT_EQ(selectedText(picker), third);
    QTest::mouseClick(control<QPushButton>(picker, CUDMPickLoadedLibraryDlg::IDC_OK), Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.GetSelectedLibraryPath(), third);
}

TEST_F(UdmPicker, ADoubleClickEndsWithTheEntryJoinedToTheFolder)
{
    CUDMPickLoadedLibraryDlg picker(libManager(), false, QStringLiteral("products.db"));
    picker.show();
    QListWidget* names = list(picker);
    QListWidgetItem* second = names->item(1);
    ASSERT_EQ(second->text(), "second.db");
    const QPoint centre = names->visualItemRect(second).center();
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.GetChosenName(), "second.db");
    EXPECT_EQ(picker.GetSelectedLibraryPath(), QDir(udmFolder()).filePath(QStringLiteral("second.db")));
}

TEST_F(UdmPicker, WithoutAnEntryOkKeepsTheDialogOpen)
{
    libManager().CloseAll();
    CUDMPickLoadedLibraryDlg picker(libManager(), false, QStringLiteral("products.db"));
    picker.show();
    EXPECT_EQ(list(picker)->count(), 0);
    QTest::mouseClick(control<QPushButton>(picker, CUDMPickLoadedLibraryDlg::IDC_OK), Qt::LeftButton);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_TRUE(picker.GetChosenName().isEmpty());
}

TEST_F(UdmPicker, TheApplicationPicksByFileNameUnlessTheFolderIsKept)
{
    EXPECT_FALSE(host->AreUDMLibrariesLoaded());
    QString path = QStringLiteral("stale");
    EXPECT_FALSE(host->DoPickUDMLibraryFromLoaded(path, false, QString()));
    EXPECT_TRUE(path.isEmpty());

    ASSERT_TRUE(host->LoadUDMLibraries(0, nullptr, 0));
    const QString third = QDir(udmFolder()).filePath(QStringLiteral("third.db"));
    const struct
    {
        bool keepFolder;
        const char* shown;
    } cases[] = {{false, "third.db"}, {true, "products.db"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepFolder);
        QString shown;
        host->modal = [&shown](QDialog& dialog) {
            auto& picker = dynamic_cast<CUDMPickLoadedLibraryDlg&>(dialog);
            shown = selectedText(picker);
            QTest::mouseClick(control<QPushButton>(picker, CUDMPickLoadedLibraryDlg::IDC_OK), Qt::LeftButton);
            return picker.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
        ASSERT_TRUE(host->DoPickUDMLibraryFromLoaded(path, c.keepFolder, third));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(path, QDir(udmFolder()).filePath(QString::fromUtf8(c.shown)));
    }
    host->modal = nullptr;
    EXPECT_FALSE(host->DoPickUDMLibraryFromLoaded(path, false, third));
    EXPECT_TRUE(path.isEmpty());
}

} // namespace
