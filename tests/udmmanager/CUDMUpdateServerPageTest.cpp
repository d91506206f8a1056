#include "DialogControl.h"
#include "RecordingApp.h"
#include "productdb/manager/CUDMUpdateServerPage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using DialogControl::control;
using UniversalDbUI::CUDMUpdateServerPage;

TEST(UpdateServerPage, OpensWithTheStoredAccountThePasswordNeverShownAndTypingWritesThrough)
{
    RecordingApp app;
    OnlineUpdateServer server{QStringLiteral("ftp.libraries.test"), QStringLiteral("updater"), QStringLiteral("old-Pass")};
    const OnlineUpdateServer stored = server;
    CUDMUpdateServerPage page(&server, nullptr);
    page.show();
    EXPECT_EQ(page.objectName(), QStringLiteral("4006"));
    auto* host = control<QLineEdit>(page, CUDMUpdateServerPage::IDC_HOST);
    auto* user = control<QLineEdit>(page, CUDMUpdateServerPage::IDC_USER);
    auto* password = control<QLineEdit>(page, CUDMUpdateServerPage::IDC_PASSWORD);
    ASSERT_TRUE(host && user && password);
    EXPECT_EQ(host->text(), stored.host);
    EXPECT_EQ(user->text(), stored.user);
    EXPECT_EQ(password->text(), stored.password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(password->displayText().contains(QLatin1String("Pass")));
    // Opening writes nothing back.
    EXPECT_EQ(server, stored);

    password->setFocus();
    password->selectAll();
    QTest::keyClicks(password, QStringLiteral("n3w"));
    QTest::keyClicks(host, QStringLiteral(":2121"));
    EXPECT_EQ(server.password, QStringLiteral("n3w"));
    EXPECT_EQ(server.host, QStringLiteral("ftp.libraries.test:2121"));
    EXPECT_EQ(server.user, stored.user);
    // Still masked while it is typed.
    EXPECT_FALSE(password->displayText().contains(QLatin1String("n3w")));
}

TEST(UpdateServerPage, TitleLabelsAndTheNoServerTextTakeTheLanguageTexts)
{
    RecordingApp app;
    const QString section = QStringLiteral("MOVREK_UI");
    app.texts[{section, QStringLiteral("TAB_ONLINEUPDATE")}] = QStringLiteral("Online-Aktualisierung");
    app.texts[{section, QStringLiteral("LABEL_UPDSERVERUSER")}] = QStringLiteral("Benutzername:");
    app.texts[{section, QStringLiteral("MSG_UDMUPDATENOSERVER")}] = QStringLiteral("Kein Server: Seite \"%s\".");
    OnlineUpdateServer server;
    CUDMUpdateServerPage page(&server, nullptr);
    EXPECT_EQ(CUDMUpdateServerPage::TabTitle(), QStringLiteral("Online-Aktualisierung"));
    EXPECT_EQ(control<QLabel>(page, CUDMUpdateServerPage::IDC_LBL_USER)->text(), QStringLiteral("Benutzername:"));
    EXPECT_EQ(control<QLabel>(page, CUDMUpdateServerPage::IDC_LBL_PASSWORD)->text(), QStringLiteral("Password:"));
    EXPECT_EQ(CUDMUpdateServerPage::NoServerText(), QStringLiteral("Kein Server: Seite \"Online-Aktualisierung\"."));
}
