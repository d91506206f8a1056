#include "ServicesDialogHost.h"
#include "app/CQentarLanguageDb.h"
#include "platform/CppSQLite3DB.h"
#include "riskui/CLanguageCombo.h"
#include "riskui/CLanguagePickerDlg.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CLanguageCombo;
using RiskAssessmentUI::CLanguagePickerDlg;

namespace {

class LanguagePickerTest : public ::testing::Test
{
protected:
    // A users database holding the language rows given.
    void openUsers(const QString& languageRows)
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("qentar.sqlite"));
        {
            CppSQLite3DB db;
            db.open(path);
            db.execDML(QStringLiteral("CREATE TABLE Usuarios (Usuario TEXT);"
                                      "CREATE TABLE Idiomas (Id INTEGER, Descripcion TEXT, Code TEXT, RTFId INTEGER,"
                                      " CodePage INTEGER);")
                       + languageRows);
        }
        ASSERT_EQ(host.GetUsersDb().Open(path), 1);
    }

    QTemporaryDir dir;
    CQentarLanguageDb languageDb;
    ServicesDialogHost host{&languageDb};
};

const QString PickerThreeLanguages = QStringLiteral("INSERT INTO Idiomas VALUES (9, 'English', 'EN', 1033, 1252);"
                                              "INSERT INTO Idiomas VALUES (10, 'Deutsch', 'DE', 1031, 1252);"
                                              "INSERT INTO Idiomas VALUES (11, 'Klingon', '', 1, 1);"
                                              "INSERT INTO Idiomas VALUES (12, 'Espa\u00f1ol', 'ES', 3082, 1252);");

} // namespace

TEST_F(LanguagePickerTest, TheComboOffersLanguagesWithACodeAndSelectsTheDefault)
{
    openUsers(PickerThreeLanguages);
    CLanguageCombo combo;
    combo.FillCombo();
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Deutsch"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("English"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Espa\u00f1ol"));
    EXPECT_EQ(combo.GetLanguageIndex(11), -1); // no code: not offered
    EXPECT_EQ(combo.GetLanguageIndex(12), 2);
    EXPECT_EQ(combo.currentIndex(), 1); // English by default

    ZubLanguage spanish;
    spanish.id = 12;
    combo.SetDefLanguage(spanish);
    EXPECT_EQ(combo.currentIndex(), 1); // only at the next filling
    combo.FillCombo();
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 2);
    ZubLanguage read;
    read.id = 0;
    ASSERT_TRUE(combo.GetSelectedLanguage(read));
    EXPECT_EQ(read.id, 12);
    EXPECT_EQ(read.code, QStringLiteral("ES"));
    EXPECT_EQ(read.rtfLanguageId, 3082);
    EXPECT_EQ(read.codePage, 1252);

    combo.setCurrentIndex(-1);
    ZubLanguage untouched;
    untouched.id = 77;
    EXPECT_FALSE(combo.GetSelectedLanguage(untouched));
    EXPECT_EQ(untouched.id, 77);
}

TEST_F(LanguagePickerTest, WithoutTheDefaultLanguageOkWaitsForAChoice)
{
    openUsers(QStringLiteral("INSERT INTO Idiomas VALUES (10, 'Deutsch', 'DE', 1031, 1252);"
                             "INSERT INTO Idiomas VALUES (12, 'Espa\u00f1ol', 'ES', 3082, 1252);"));
    CLanguagePickerDlg picker;
    picker.show();
    auto* combo = picker.findChild<CLanguageCombo*>(QStringLiteral("1443"));
    auto* ok = picker.findChild<QPushButton*>(QStringLiteral("1"));
    ASSERT_TRUE(combo && ok);
    EXPECT_EQ(combo->currentIndex(), -1);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Rejected);

    combo->setCurrentIndex(combo->GetLanguageIndex(10));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.GetLanguage().id, 10);
    EXPECT_EQ(picker.GetLanguage().code, QStringLiteral("DE"));
}

TEST_F(LanguagePickerTest, ThePickerOpensOnTheCurrentLanguageAndCancelChangesNothing)
{
    openUsers(PickerThreeLanguages);
    CLanguagePickerDlg picker;
    ZubLanguage german;
    german.id = 10;
    picker.SetDefLanguage(german);
    picker.show();
    auto* combo = picker.findChild<CLanguageCombo*>(QStringLiteral("1443"));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Deutsch"));
    combo->setCurrentIndex(combo->GetLanguageIndex(12));
    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(picker.GetLanguage().id, ZubLanguage().id);
}
