#include "SlapdServer.h"
#include "platform/CLdapConnection.h"

#include <gtest/gtest.h>

namespace {
const QString Password = QLatin1String(SlapdServer::Password);
const QString Special = QStringLiteral("a*b(c)\\");

CLdapConnection::Entry entryWith(const QString& attribute, const QString& value)
{
    CLdapConnection::Entry entry;
    entry.values[attribute] = QStringList{value};
    return entry;
}
} // namespace

TEST(LdapConnectionTest, BaseDnComesFromTheDomainsHost)
{
    const struct
    {
        QString domain, baseDN;
    } cases[] = {
        {QStringLiteral("a.b.c"), QStringLiteral("DC=a,DC=b,DC=c")},
        {QStringLiteral("corp"), QStringLiteral("DC=corp")},
        {QStringLiteral("corp.example.com:3268"), QStringLiteral("DC=corp,DC=example,DC=com")},
        {QStringLiteral("ldaps://dc1.corp.example.com"), QStringLiteral("DC=dc1,DC=corp,DC=example,DC=com")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLdapConnection::MakeBaseDN(c.domain), c.baseDN) << qPrintable(c.domain);
}

// A password goes to a directory without TLS only when no network lies between.
TEST(LdapConnectionTest, OnlyADirectoryOnThisMachineMayTakeAPasswordWithoutTls)
{
    const struct
    {
        const char* domain;
        bool local;
    } cases[] = {
        {"localhost:3890", true},
        {"LocalHost", true},
        {"ldap://127.0.0.1:389/", true},
        {"127.1.2.3", true},
        {"ldap://[::1]:389", true},
        {"corp.example.com", false},
        {"ldap://dc1.corp.example.com:389", false},
        {"10.0.0.5", false},
        {"127.0.0.1.example.com", false},
        {"localhost.example.com", false},
        {"127.0.0.256", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLdapConnection::IsOnThisMachine(QLatin1String(c.domain)), c.local) << c.domain;
}

TEST(LdapConnectionTest, FilterValuesAreEscaped)
{
    EXPECT_EQ(CLdapConnection::EscapeFilterValue(Special), QStringLiteral("a\\2ab\\28c\\29\\5c"));
    EXPECT_EQ(CLdapConnection::EscapeFilterValue(QStringLiteral("x") + QChar(0) + QStringLiteral("é")),
              QStringLiteral("x\\00é"));
}

TEST(LdapConnectionTest, ErrorTextsCoverServerAndClientCodes)
{
    EXPECT_EQ(CLdapConnection::LdapErrorText(2), QStringLiteral("Protocol error occurred."));
    EXPECT_EQ(CLdapConnection::LdapErrorText(49), QStringLiteral("The supplied credential is invalid."));
    for (const int unknown : {14, 99, -1})
        EXPECT_EQ(CLdapConnection::LdapErrorText(unknown), QStringLiteral("Unhandled LDAP error")) << unknown;

    // Nothing listens on port 1: the client's "server down" reads as the server-down text.
    CLdapConnection connection;
    ASSERT_TRUE(connection.Init(QStringLiteral("localhost:1")));
    EXPECT_FALSE(connection.Init(QStringLiteral("localhost:1")));
    EXPECT_FALSE(connection.Bind(QStringLiteral("ana"), Password));
    EXPECT_EQ(connection.GetLastErrorText(), QStringLiteral("Cannot contact the LDAP or Active Directory server."));
}

TEST(LdapConnectionTest, ExpiryReadsAccountExpiresAndShadowExpire)
{
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    const struct
    {
        QString attribute, value;
        bool expired;
    } cases[] = {
        {QStringLiteral("accountExpires"), QStringLiteral("0"), false},
        {QStringLiteral("accountExpires"), QStringLiteral("9223372036854775807"), false},
        {QStringLiteral("accountExpires"), QStringLiteral("125911584000000000"), true},  // 2000-01-01
        {QStringLiteral("accountExpires"), QStringLiteral("133617600000000000"), false}, // 2024-06-02
        {QStringLiteral("accountExpires"), QStringLiteral("12x"), false},
        {QStringLiteral("shadowExpire"), QStringLiteral("19875"), true}, // 2024-06-01
        {QStringLiteral("shadowExpire"), QStringLiteral("19876"), false},
        {QStringLiteral("shadowExpire"), QStringLiteral("-1"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLdapConnection::HasExpired(entryWith(c.attribute, c.value), now), c.expired)
            << qPrintable(c.attribute) << " " << qPrintable(c.value);
    EXPECT_FALSE(CLdapConnection::HasExpired({}, now));
}

// The client against the program's shared slapd.
class LdapDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!SlapdServer::Available())
            GTEST_SKIP() << "slapd is not installed";
        server = &SlapdServer::Shared();
        ASSERT_TRUE(server->IsRunning()) << qPrintable(server->Error());
        ASSERT_TRUE(connection.Init(server->Domain()));
    }

    const SlapdServer* server = nullptr;
    CLdapConnection connection;
};

TEST_F(LdapDirectoryTest, BindProvesThePasswordAndNeverBindsAnonymously)
{
    const struct
    {
        QString user, password;
        int error;
    } cases[] = {
        {QStringLiteral("ana"), Password, 0},
        {QStringLiteral("olga"), Password, 0},
        {Special, Password, 0},
        {QStringLiteral("ana"), QStringLiteral("wrong"), 49},
        {QStringLiteral("ana"), QString(), 49},
        // Unescaped, these would find ana's entry and bind to it; escaped they find no entry,
        // and the name@domain form of Active Directory is no DN to OpenLDAP.
        {QStringLiteral("an*"), Password, 34},
        {QStringLiteral("*"), Password, 34},
        {QStringLiteral("ana)(uid=*"), Password, 34},
    };
    for (const auto& c : cases) {
        CLdapConnection attempt;
        ASSERT_TRUE(attempt.Init(server->Domain()));
        EXPECT_EQ(attempt.Bind(c.user, c.password), c.error == 0) << qPrintable(c.user);
        EXPECT_EQ(attempt.GetLastError(), c.error) << qPrintable(c.user);
        QList<CLdapConnection::Entry> entries;
        EXPECT_EQ(attempt.Search(QStringLiteral("(uid=ana)"), {}, entries), c.error == 0 ? 0 : 91);
    }
}

TEST_F(LdapDirectoryTest, GroupMembershipByDnOrUid)
{
    ASSERT_TRUE(connection.Bind(QStringLiteral("ana"), Password));
    EXPECT_EQ(connection.GetBaseDN(), QStringLiteral("DC=localhost"));
    EXPECT_TRUE(connection.GroupExists(QStringLiteral("QentarUsers")));
    EXPECT_FALSE(connection.GroupExists(QStringLiteral("*")));
    EXPECT_FALSE(connection.GroupExists(QStringLiteral("Others")));
    const struct
    {
        QString user;
        bool member;
    } cases[] = {
        {QStringLiteral("ana"), true}, {QStringLiteral("olga"), true}, {Special, true},
        {QStringLiteral("bob"), false}, {QStringLiteral("*"), false}, {QStringLiteral("nobody"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(connection.IsUserInGroup(QStringLiteral("QentarUsers"), c.user) != 0, c.member) << qPrintable(c.user);
    EXPECT_EQ(connection.IsUserInGroup(QStringLiteral("Q*"), QStringLiteral("ana")), 0);
}

TEST_F(LdapDirectoryTest, ExpiredAndUnreadableAccountsCountAsExpired)
{
    ASSERT_TRUE(connection.Bind(QStringLiteral("bob"), Password));
    EXPECT_TRUE(connection.IsAccountExpired(QStringLiteral("old")));
    EXPECT_TRUE(connection.IsAccountExpired(QStringLiteral("nobody")));
    for (const QString& user : {QStringLiteral("ana"), QStringLiteral("bob"), QStringLiteral("olga"), Special})
        EXPECT_FALSE(connection.IsAccountExpired(user)) << qPrintable(user);
    EXPECT_TRUE(connection.Unbind());
    EXPECT_TRUE(connection.IsAccountExpired(QStringLiteral("ana")));
}
