#include "platform/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteSurvivesADecodeAndAnEncode)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = fromWindows1252(all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x81), QChar(0x81));
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    bool ok = false;
    EXPECT_EQ(toWindows1252(text, &ok), all);
    EXPECT_TRUE(ok);
    EXPECT_EQ(toWindows1252(QStringLiteral("a\u6F22"), &ok), QByteArray("a?"));
    EXPECT_FALSE(ok);
}

TEST(Windows1252, UsedOnlyWhenTheTextIsNotUtf8)
{
    EXPECT_EQ(fromUtf8OrWindows1252("caf\xC3\xA9"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(fromUtf8OrWindows1252("caf\xE9"), QStringLiteral("caf\u00E9"));
    EXPECT_FALSE(isValidUtf8("\xC3"));
}

// A length computed from damaged input can come out negative; nothing is read for it.
TEST(Windows1252, NegativeLengthGivesNoText)
{
    const char text[] = "abc";
    EXPECT_TRUE(fromWindows1252(QByteArrayView(text, -8)).isEmpty());
}
