#include "TestDictionaries.h"
#include "platform/CEnumSpellingError.h"
#include "platform/CSpellChecker.h"
#include "platform/CSpellCheckingFactory.h"
#include "platform/HunspellChecker.h"
#include "platform/LocaleIds.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <thread>
#include <vector>

using namespace SpellCheckerAPI;

namespace {

struct Misspelt
{
    uint32_t start;
    uint32_t length;
    bool operator==(const Misspelt&) const = default;
    friend void PrintTo(const Misspelt& error, std::ostream* out) { *out << error.start << '+' << error.length; }
};

std::vector<Misspelt> misspelt(const CSpellChecker& checker, const QString& text)
{
    CEnumSpellingError errors;
    EXPECT_TRUE(checker.Check(text, errors));
    std::vector<Misspelt> found;
    CSpellingError error;
    while (errors.GetNext(error))
        found.push_back({error.GetStartIndex(), error.GetLength()});
    EXPECT_FALSE(error.IsValid()) << "the error is emptied when no further one is there";
    return found;
}

} // namespace

// A factory over the small English and Spanish dictionaries of the test data.
class SpellCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(factory.Initialize());
        ASSERT_TRUE(factory.CreateSpellChecker(QStringLiteral("en-US"), checker));
    }

    TestDictionaries dictionaries;
    CSpellCheckingFactory factory;
    CSpellChecker checker;
};

TEST_F(SpellCheckerTest, FindsTheMisspeltWordsOfAText)
{
    const struct
    {
        const char* text;
        std::vector<Misspelt> expected;
    } cases[] = {
        {"", {}},
        {"The machine guards stop the hazards.", {}},
        {"The machnie is saftey", {{4, 7}, {15, 6}}},
        {"Stop 2 machines, stop3 gaurds!", {{23, 6}}},
        {"EMERGENCY stop, risk: operator's", {{22, 10}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(misspelt(checker, QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST_F(SpellCheckerTest, ChecksWordsOutsideLatinOneInTheDictionarysEncoding)
{
    CSpellChecker spanish;
    ASSERT_TRUE(factory.CreateSpellChecker(QStringLiteral("es_ES"), spanish));
    EXPECT_EQ(spanish.GetLanguageTag(), QStringLiteral("es-ES"));
    EXPECT_EQ(misspelt(spanish, QStringLiteral("la máquina es peligro")), std::vector<Misspelt>{});
    EXPECT_EQ(misspelt(spanish, QStringLiteral("la senal")), (std::vector<Misspelt>{{3, 5}}));
    EXPECT_TRUE(spanish.Suggest(QStringLiteral("senal")).contains(QStringLiteral("señal")));
}

TEST_F(SpellCheckerTest, SuggestsDictionaryWords)
{
    EXPECT_TRUE(checker.Suggest(QStringLiteral("machnie")).contains(QStringLiteral("machine")));
    EXPECT_EQ(checker.Suggest(QStringLiteral("gaurd")).value(0), QStringLiteral("guard"));
    EXPECT_TRUE(checker.Suggest(QStringLiteral("xqzvw")).isEmpty());
}

TEST_F(SpellCheckerTest, IgnoredWordsCountForTheRunAndAddedWordsAreKept)
{
    ASSERT_TRUE(checker.Ignore(QStringLiteral("Qentar")));
    CSpellChecker copy = checker;
    EXPECT_TRUE(misspelt(copy, QStringLiteral("Qentar")).empty()) << "copies share the checker";

    ASSERT_TRUE(checker.Add(QStringLiteral("interlock")));
    EXPECT_TRUE(misspelt(checker, QStringLiteral("interlock")).empty());

    CSpellChecker later;
    ASSERT_TRUE(factory.CreateSpellChecker(QStringLiteral("en-US"), later));
    EXPECT_TRUE(misspelt(later, QStringLiteral("interlock")).empty()) << "added words are read back";
    EXPECT_EQ(misspelt(later, QStringLiteral("Qentar")).size(), 1u) << "ignoring ends with the checker";
}

// The dictionary is read on a thread of its own from the checker's making; whatever comes first,
// a check, an addition or the checker's end, waits for it.
TEST_F(SpellCheckerTest, TheFirstUseWaitsForTheDictionaryReadAside)
{
    for (int i = 0; i < 4; ++i) {
        CSpellChecker dropped;
        ASSERT_TRUE(factory.CreateSpellChecker(QStringLiteral("en-US"), dropped));
    }
    CSpellChecker fresh;
    ASSERT_TRUE(factory.CreateSpellChecker(QStringLiteral("en-US"), fresh));
    ASSERT_TRUE(fresh.Add(QStringLiteral("lockout")));
    EXPECT_EQ(misspelt(fresh, QStringLiteral("The machnie lockout")), (std::vector<Misspelt>{{4, 7}}));

    // Checkers made and used on several threads at once answer alike.
    std::vector<std::vector<Misspelt>> found(4);
    std::vector<std::thread> threads;
    for (std::vector<Misspelt>& result : found)
        threads.emplace_back([&] {
            CSpellChecker own;
            if (factory.CreateSpellChecker(QStringLiteral("en-US"), own))
                result = misspelt(own, QStringLiteral("The machnie is saftey"));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::vector<Misspelt>& result : found)
        EXPECT_EQ(result, (std::vector<Misspelt>{{4, 7}, {15, 6}}));
}

// A checker made while the program starts reads its dictionary when started or first used,
// whichever comes first, and only then: a word the file gained after the making counts, one it
// lost after the reading still does.
TEST_F(SpellCheckerTest, ACheckerMadeToWaitReadsItsDictionaryWhenStartedOrFirstUsed)
{
    QTemporaryDir folder;
    QFile words(dictionaries.useEnglishCopyIn(folder.path()));
    ASSERT_TRUE(words.open(QIODevice::ReadOnly));
    const QByteArray shipped = words.readAll();
    words.close();
    CSpellCheckingFactory copied;
    ASSERT_TRUE(copied.Initialize());
    CSpellChecker firstUsed, started;
    for (CSpellChecker* made : {&firstUsed, &started})
        ASSERT_TRUE(
            copied.CreateSpellChecker(QStringLiteral("en-US"), *made, HunspellChecker::Reading::WhenStarted));

    const auto writeWords = [&](const QByteArray& content) {
        ASSERT_TRUE(words.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(words.write(content), content.size());
        words.close();
    };
    writeWords(shipped + "Qentarish\n");
    started.StartReading();
    for (CSpellChecker* read : {&firstUsed, &started})
        EXPECT_TRUE(misspelt(*read, QStringLiteral("Qentarish machine")).empty()) << "read after the change";

    writeWords(shipped);
    for (CSpellChecker* read : {&firstUsed, &started}) {
        read->StartReading();
        EXPECT_TRUE(misspelt(*read, QStringLiteral("Qentarish")).empty()) << "read once";
    }
    CSpellChecker().StartReading();
}

TEST_F(SpellCheckerTest, ListsTheInstalledLanguagesWithTheirLocales)
{
    EXPECT_EQ(factory.GetSupportedLanguages(), (QStringList{QStringLiteral("en-US"), QStringLiteral("es-ES")}));
    EXPECT_TRUE(factory.IsSupported(QStringLiteral("EN_us")));
    EXPECT_FALSE(factory.IsSupported(QStringLiteral("de-DE")));
    const auto languages = factory.GetSupportedLanguagesInfo();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].lcid, 0x0409u);
    EXPECT_EQ(languages[1].lcid, 0x0C0Au);
    EXPECT_TRUE(languages[1].nativeName.startsWith(QStringLiteral("español"))) << qPrintable(languages[1].nativeName);

    CSpellChecker byLocale;
    ASSERT_TRUE(factory.CreateSpellChecker(uint32_t(0x0C0A), byLocale));
    EXPECT_EQ(byLocale.GetLocaleId(), 0x0C0Au);
}

TEST_F(SpellCheckerTest, AnUninstalledLanguageEmptiesTheChecker)
{
    EXPECT_FALSE(factory.CreateSpellChecker(QStringLiteral("de-DE"), checker));
    EXPECT_FALSE(checker.IsValid());
    ASSERT_TRUE(factory.CreateSpellChecker(QStringLiteral("en-US"), checker));
    EXPECT_FALSE(factory.CreateSpellChecker(uint32_t(0x0407), checker));
    EXPECT_FALSE(checker.IsValid());

    CEnumSpellingError errors;
    EXPECT_FALSE(checker.Check(QStringLiteral("machnie"), errors));
    EXPECT_FALSE(errors.IsValid());
    EXPECT_TRUE(checker.Suggest(QStringLiteral("machnie")).isEmpty());
    EXPECT_FALSE(checker.Add(QStringLiteral("machnie")));
    EXPECT_EQ(checker.GetLocaleId(), 0u);
}

TEST_F(SpellCheckerTest, MovingTakesTheCheckerOver)
{
    CSpellChecker moved = std::move(checker);
    EXPECT_TRUE(moved.IsValid());
    EXPECT_FALSE(checker.IsValid());
    moved.Release();
    EXPECT_FALSE(moved.IsValid());
}

TEST_F(SpellCheckerTest, KeepsElevenMenuTexts)
{
    EXPECT_TRUE(factory.GetPopupMenuString(CSpellCheckingFactory::mnuAdd).isEmpty());
    EXPECT_TRUE(factory.SetPopupMenuString(10, QStringLiteral("Alles")));
    EXPECT_FALSE(factory.SetPopupMenuString(11, QStringLiteral("x")));
    EXPECT_FALSE(factory.SetPopupMenuString(-1, QStringLiteral("x")));
    EXPECT_EQ(factory.GetPopupMenuString(10), QStringLiteral("Alles"));
    EXPECT_TRUE(factory.GetPopupMenuString(11).isEmpty());
    EXPECT_EQ(CSpellCheckingFactory(factory).GetPopupMenuString(10), QStringLiteral("Alles"));
}

TEST(SpellCheckingFactoryTest, WithoutDictionaryFolderThereIsNoFactory)
{
    TestDictionaries dictionaries;
    QTemporaryDir dir;
    dictionaries.use(dir.filePath(QStringLiteral("missing")));
    CSpellCheckingFactory factory;
    EXPECT_FALSE(CSpellCheckingFactory::IsAvailable());
    EXPECT_FALSE(factory.Initialize());
    EXPECT_FALSE(factory.IsValid());

    // A folder without dictionaries gives a factory that knows no language.
    dictionaries.use(dir.path());
    CSpellChecker checker;
    ASSERT_TRUE(factory.Initialize());
    EXPECT_TRUE(factory.GetSupportedLanguagesInfo().empty());
    EXPECT_FALSE(factory.CreateSpellChecker(QStringLiteral("en-US"), checker));
}

TEST(LocaleIdsTest, TranslatesBetweenNamesAndIdentifiers)
{
    EXPECT_EQ(LocaleIds::LocaleNameToLCID(QStringLiteral("en-US")), 0x0409u);
    EXPECT_EQ(LocaleIds::LocaleNameToLCID(QStringLiteral("es_es")), 0x0C0Au);
    EXPECT_EQ(LocaleIds::LocaleNameToLCID(QStringLiteral("es-ES_tradnl")), 0x040Au);
    EXPECT_EQ(LocaleIds::LocaleNameToLCID(QStringLiteral("xx-YY")), LocaleIds::CustomUnspecified);
    EXPECT_EQ(LocaleIds::LCIDToLocaleName(0x0407), QStringLiteral("de-DE"));
    EXPECT_TRUE(LocaleIds::LCIDToLocaleName(0x7777).isEmpty());
}
