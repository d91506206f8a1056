#include "LanguageDbFixture.h"

#include "app/ZubLanguage.h"

namespace {

class DistinctIntValues : public LanguageDbFixture
{
protected:
    void SetUp() override
    {
        LanguageDbFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [EN-13855_EN] (ID INTEGER, AlturaZona INTEGER, Nota TEXT);"));
        insert("EN-13855", {{1, 2600, "a"}, {2, 1000, "b"}, {3, 2600, "c"}, {4, QVariant(), "d"}, {5, 0, "e"},
                            {6, 1400, "f"}});
        ZubLanguage english;
        ASSERT_EQ(db.Open(english), 1);
    }
};

} // namespace

TEST_F(DistinctIntValues, AscendingOnceEachWithoutNulls)
{
    EXPECT_EQ(db.GetDistinctIntValues(QStringLiteral("EN-13855"), QStringLiteral("AlturaZona")),
              (std::vector<int>{0, 1000, 1400, 2600}));
}

TEST_F(DistinctIntValues, WhatCannotBeReadGivesNone)
{
    EXPECT_TRUE(db.GetDistinctIntValues(QStringLiteral("EN-13855]; DROP TABLE x; --"), QStringLiteral("ID")).empty());
    EXPECT_TRUE(db.GetDistinctIntValues(QStringLiteral("EN-13855"), QStringLiteral("ID] FROM x; --")).empty());
    EXPECT_TRUE(db.GetDistinctIntValues(QStringLiteral("EN-9999"), QStringLiteral("ID")).empty());
    db.Close();
    EXPECT_TRUE(db.GetDistinctIntValues(QStringLiteral("EN-13855"), QStringLiteral("ID")).empty());
}
