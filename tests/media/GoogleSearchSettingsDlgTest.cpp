#include "DesktopLinkRecorder.h"
#include "RecordingApp.h"
#include "TraceRecorder.h"
#include "media/dialogs/CGoogleSearchSettingsDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTest>

using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;

namespace {

const QString Key = QStringLiteral("AIzaSy-Test_Key 42");

class GoogleSearchSettingsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preferences.SetGoogleAPIKey(QStringLiteral("old-key"));
        preferences.SetSearchEngineID(QStringLiteral("engine:1"));
    }

    template <class Control>
    Control* pageControl(CGoogleSearchSettingsDlg& page, int id)
    {
        auto* control = page.findChild<Control*>(QString::number(id));
        EXPECT_TRUE(control) << "control " << id;
        return control;
    }

    // Types the text into the edit key by key: after each key the preferences hold what the
    // edit shows.
    void typeInto(QLineEdit* edit, const QString& text, QString (Preferences::*get)() const)
    {
        edit->setFocus();
        for (const QChar c : text) {
            QTest::keyClick(edit, c.toLatin1());
            EXPECT_EQ((preferences.*get)(), edit->text());
        }
    }

    RecordingApp app;
    Preferences preferences;
};

} // namespace

TEST_F(GoogleSearchSettingsDlgTest, OpensWithThePreferencesValuesAndTheKeyMasked)
{
    CGoogleSearchSettingsDlg page(&preferences, nullptr);
    page.show();
    EXPECT_EQ(page.objectName(), QStringLiteral("4005"));
    auto* key = pageControl<QLineEdit>(page, CGoogleSearchSettingsDlg::IDC_APIKEY);
    auto* engine = pageControl<QLineEdit>(page, CGoogleSearchSettingsDlg::IDC_ENGINEID);
    EXPECT_EQ(key->text(), QStringLiteral("old-key"));
    EXPECT_EQ(engine->text(), QStringLiteral("engine:1"));
    EXPECT_EQ(engine->displayText(), QStringLiteral("engine:1"));
    EXPECT_EQ(key->echoMode(), QLineEdit::PasswordEchoOnEdit);
    EXPECT_FALSE(key->displayText().contains(QLatin1String("old")));
    // Opening writes nothing back.
    EXPECT_EQ(preferences.GetGoogleAPIKey(), QStringLiteral("old-key"));
    EXPECT_EQ(pageControl<QLabel>(page, CGoogleSearchSettingsDlg::IDC_LBL_APIKEY)->text(), "Google API Key:");
    EXPECT_EQ(pageControl<QLabel>(page, CGoogleSearchSettingsDlg::IDC_LBL_ENGINEID)->text(), "Search Engine ID:");
    EXPECT_EQ(pageControl<QPushButton>(page, CGoogleSearchSettingsDlg::IDC_GETKEYANDID)->text(), "Get the Key and Id");
}

TEST_F(GoogleSearchSettingsDlgTest, LabelsTakeTheLanguageTexts)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_GOOGLEAPIKEY")}] = QStringLiteral("API-Schlüssel:");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_SEARCHENGINEID")}] = QStringLiteral("Suchmaschinen-ID:");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_GETKEYANDID")}] = QStringLiteral("Schlüssel holen");
    CGoogleSearchSettingsDlg page(&preferences, nullptr);
    EXPECT_EQ(pageControl<QLabel>(page, CGoogleSearchSettingsDlg::IDC_LBL_APIKEY)->text(), "API-Schlüssel:");
    EXPECT_EQ(pageControl<QLabel>(page, CGoogleSearchSettingsDlg::IDC_LBL_ENGINEID)->text(), "Suchmaschinen-ID:");
    EXPECT_EQ(pageControl<QPushButton>(page, CGoogleSearchSettingsDlg::IDC_GETKEYANDID)->text(), "Schlüssel holen");
}

TEST_F(GoogleSearchSettingsDlgTest, EveryKeystrokeUpdatesTheWorkingCopyAndTheKeyIsNeverTraced)
{
    // Every category on, so that whatever the page or Qt would say about the key is seen.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    const TraceRecorder recorder;
    {
        CGoogleSearchSettingsDlg page(&preferences, nullptr);
        page.show();
        QApplication::setActiveWindow(&page);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        auto* key = pageControl<QLineEdit>(page, CGoogleSearchSettingsDlg::IDC_APIKEY);
        auto* engine = pageControl<QLineEdit>(page, CGoogleSearchSettingsDlg::IDC_ENGINEID);
        key->clear();
        EXPECT_EQ(preferences.GetGoogleAPIKey(), QStringLiteral("old-key")); // not typed
        typeInto(key, Key, &Preferences::GetGoogleAPIKey);
        EXPECT_EQ(preferences.GetGoogleAPIKey(), Key); // blanks kept as typed
        // While the key is being edited it is shown; once the edit loses the focus, masked again.
        EXPECT_EQ(key->displayText(), Key);
        typeInto(engine, QStringLiteral(" cx "), &Preferences::GetSearchEngineID);
        EXPECT_EQ(preferences.GetSearchEngineID(), QStringLiteral("engine:1 cx "));
        EXPECT_FALSE(key->displayText().contains(QLatin1String("AIza")));

        // Emptying the key stores an empty key.
        key->setFocus();
        key->selectAll();
        QTest::keyClick(key, Qt::Key_Delete);
        EXPECT_TRUE(preferences.GetGoogleAPIKey().isEmpty());
        typeInto(key, Key, &Preferences::GetGoogleAPIKey);
    }
    QLoggingCategory::setFilterRules(QString());
    for (const QString& line : TraceRecorder::lines())
        EXPECT_FALSE(line.contains(QLatin1String("Test_Key"))) << qPrintable(line);
}

TEST_F(GoogleSearchSettingsDlgTest, TheButtonOpensTheProvidersPageOnTheKeyAndId)
{
    const DesktopLinkRecorder links({QStringLiteral("https")});
    CGoogleSearchSettingsDlg page(&preferences, nullptr);
    page.show();
    QTest::mouseClick(pageControl<QPushButton>(page, CGoogleSearchSettingsDlg::IDC_GETKEYANDID), Qt::LeftButton);
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl(QLatin1String(CGoogleSearchSettingsDlg::KeyAndIdHelpUrl))});
    EXPECT_TRUE(app.boxes.empty());
}
