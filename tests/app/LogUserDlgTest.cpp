#include "LogOnFixture.h"
#include "app/CLogUserDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using RiskAssessmentUI::CLogUserDlg;

namespace {
const QString Password = QLatin1String(SlapdServer::Password);
const QString BadDomain = QStringLiteral("Error in domain name.");
const QString BadBind = QStringLiteral("Connection Error: The supplied credential is invalid.");
const QString NoEntry = QStringLiteral("Connection Error: The distinguished name has an invalid syntax.");

QString notMember(const QString& user)
{
    return QStringLiteral("The user '%1' does not belong to the 'QentarUsers' group").arg(user);
}
} // namespace

class LogUserDlgTest : public LogOnFixture
{
protected:
    std::unique_ptr<CLogUserDlg> makeDialog(const QString& user, const QString& password, const QString& domain)
    {
        return std::make_unique<CLogUserDlg>(*host, vendorKey, resolver, nullptr, user, password, domain);
    }

    // Presses OK with the texts typed in; the prompt of the refusal, or empty when accepted.
    QString pressOk(const QString& domain, const QString& user, const QString& password)
    {
        auto dialog = makeDialog({}, {}, {});
        edit(*dialog, "1943")->setText(domain);
        edit(*dialog, "1012")->setText(user);
        edit(*dialog, "1013")->setText(password);
        host->boxes.clear();
        dialog->OnBnClickedOk();
        const bool accepted = dialog->result() == QDialog::Accepted;
        EXPECT_EQ(accepted, host->boxes.empty()) << qPrintable(user);
        if (accepted) {
            EXPECT_EQ(dialog->GetUserName(), user);
            EXPECT_EQ(dialog->GetPassword(), password);
            EXPECT_EQ(dialog->GetDomain(), domain);
            return {};
        }
        EXPECT_EQ(host->boxes.back().style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        EXPECT_TRUE(dialog->GetPassword().isEmpty());
        return host->boxes.back().prompt;
    }

    static QLineEdit* edit(const CLogUserDlg& dialog, const char* id)
    {
        return dialog.findChild<QLineEdit*>(QLatin1String(id));
    }
};

TEST_F(LogUserDlgTest, ControlsLimitsTextsAndFocus)
{
    insert("MOVREK_UI", {{"IDC_STATICUSER", "Usuario:"}, {"CANCEL_BUTTON", "Cancelar"}});
    auto dialog = makeDialog(QStringLiteral("ana"), QStringLiteral("remembered"), QStringLiteral("corp"));
    EXPECT_EQ(dialog->objectName(), QStringLiteral("106"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Qentar Login"));
    EXPECT_EQ(edit(*dialog, "1012")->maxLength(), 25);
    EXPECT_EQ(edit(*dialog, "1013")->maxLength(), 64);
    EXPECT_EQ(edit(*dialog, "1013")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit(*dialog, "1013")->text(), QStringLiteral("remembered"));
    EXPECT_EQ(edit(*dialog, "1943")->text(), QStringLiteral("corp"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("1344"))->text(), QStringLiteral("Usuario:"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("1345"))->text(), QStringLiteral("Password:"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("2"))->text(), QStringLiteral("Cancelar"));

    const struct
    {
        QString user, password, domain;
        const char* focus;
    } cases[] = {
        {QStringLiteral("ana"), QString(), QString(), "1943"},
        {QString(), QString(), QStringLiteral("corp"), "1012"},
        {QStringLiteral("ana"), QString(), QStringLiteral("corp"), "1013"},
    };
    for (const auto& c : cases) {
        auto shown = makeDialog(c.user, c.password, c.domain);
        shown->show();
        QApplication::processEvents();
        ASSERT_TRUE(shown->focusWidget());
        EXPECT_EQ(shown->focusWidget()->objectName(), QLatin1String(c.focus));
    }
}

TEST_F(LogUserDlgTest, TheDirectoryDecidesWhoMayEnter)
{
    if (!SlapdServer::Available())
        GTEST_SKIP() << "slapd is not installed";
    const QString domain = directoryDomain();
    const struct
    {
        QString user, password, refusal;
    } cases[] = {
        {QStringLiteral("ana"), Password, QString()},
        {QStringLiteral("olga"), Password, QString()},
        {QStringLiteral("a*b(c)\\"), Password, QString()},
        {QStringLiteral("ana"), QStringLiteral("wrong"), BadBind},
        {QStringLiteral("ana"), QString(), BadBind},
        {QStringLiteral("an*"), Password, NoEntry},
        {QStringLiteral("bob"), Password, notMember(QStringLiteral("bob"))},
        {QStringLiteral("old"), Password, QStringLiteral("The user account 'old' has expired.")},
    };
    for (const auto& c : cases) {
        const QString refusal = pressOk(domain, c.user, c.password);
        EXPECT_EQ(refusal.left(c.refusal.size()), c.refusal) << qPrintable(c.user) << ": " << qPrintable(refusal);
        EXPECT_EQ(refusal.isEmpty(), c.refusal.isEmpty()) << qPrintable(c.user);
    }
}

TEST_F(LogUserDlgTest, NobodyEntersWithoutTheGroup)
{
    if (!SlapdServer::Available())
        GTEST_SKIP() << "slapd is not installed";
    EXPECT_TRUE(pressOk(directoryDomain(false), QStringLiteral("ana"), Password).startsWith(notMember(QStringLiteral("ana"))));
}

TEST_F(LogUserDlgTest, UnknownOrUnreachableDomainsAreReported)
{
    EXPECT_TRUE(pressOk(QStringLiteral("no-such-host.invalid"), QStringLiteral("ana"), Password).startsWith(BadDomain));
    EXPECT_TRUE(pressOk(QString(), QStringLiteral("ana"), Password).startsWith(BadDomain));
    EXPECT_TRUE(pressOk(QStringLiteral("localhost:1"), QStringLiteral("ana"), Password)
                    .startsWith(QStringLiteral("Connection Error: Cannot contact the LDAP or Active Directory server.")));
    // The host is looked up without the port.
    EXPECT_EQ(resolver.asked, (QStringList{QStringLiteral("no-such-host.invalid"), QString(), QStringLiteral("localhost")}));
}
