#include "platform/IClock.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <ctime>

namespace {

// Sets the TZ variable while it lives, the previous one given back.
class ScopedTimeZoneVariable
{
public:
    explicit ScopedTimeZoneVariable(const QByteArray& zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZoneVariable()
    {
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZoneVariable(const ScopedTimeZoneVariable&) = delete;
    ScopedTimeZoneVariable& operator=(const ScopedTimeZoneVariable&) = delete;

private:
    bool m_had;
    QByteArray m_previous;
};

} // namespace

// Now in whole seconds, on the same wall clock as the system's local time of that second.
TEST(SystemClock, GivesNowInWholeSecondsOfTheLocalTime)
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QDateTime now = IClock::System().Now();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(now.isValid());
    EXPECT_GE(now.toSecsSinceEpoch(), before);
    EXPECT_LE(now.toSecsSinceEpoch(), after);
    EXPECT_EQ(now.time().msec(), 0);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch());
    EXPECT_EQ(now.date(), local.date());
    EXPECT_EQ(now.time(), local.time());
    EXPECT_EQ(now.offsetFromUtc(), local.offsetFromUtc());
}

// The zone is the one of the first call: a project's thousands of stamps do not each ask the
// system for it again.
TEST(SystemClock, KeepsTheTimeZoneItFirstRead)
{
    const int offset = IClock::System().Now().offsetFromUtc();
    // A zone never at the offset of the first.
    const QByteArray other = offset == 5 * 3600 + 45 * 60 ? "Pacific/Chatham" : "Asia/Kathmandu";
    ASSERT_TRUE(QTimeZone(other).isValid());
    const ScopedTimeZoneVariable zone(other);
    const QDateTime now = IClock::System().Now();
    EXPECT_EQ(now.offsetFromUtc(), offset);
    EXPECT_NE(QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch()).offsetFromUtc(), offset)
        << "the system's local time follows the variable";
}
