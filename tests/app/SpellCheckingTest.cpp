#include "RecordingApp.h"
#include "TestDictionaries.h"
#include "TraceRecorder.h"
#include "app/CAppSpellChecking.h"
#include "controls/CSpellCheckEdit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using SpellCheckerAPI::CSpellCheckingFactory;
using CustomUICtrls::CSpellCheckEdit;

// The application's spell checking over the dictionaries of the test data.
class SpellCheckingTest : public ::testing::Test
{
protected:
    TestDictionaries dictionaries;
    RecordingApp app;
    TraceRecorder traces;
    CAppSpellChecking spelling;
};

TEST_F(SpellCheckingTest, MakesTheCheckerOfTheUsersLanguageAndHandsItToTheEdits)
{
    ASSERT_TRUE(spelling.Init(app, QStringLiteral("ES")));

    ASSERT_TRUE(spelling.GetDefaultChecker());
    EXPECT_EQ(spelling.GetDefaultChecker()->GetLanguageTag(), QStringLiteral("es-ES"));
    EXPECT_EQ(CSpellCheckEdit::GetSpellChecker(), spelling.GetDefaultChecker());
    EXPECT_EQ(CSpellCheckEdit::GetSpellCheckingFactory(), spelling.GetFactory());
    EXPECT_EQ(spelling.GetSupportedLanguages(), (QStringList{QStringLiteral("en-US"), QStringLiteral("es-ES")}));
    EXPECT_TRUE(traces.lines().contains(QStringLiteral("\nSpellchecker created.")));
    EXPECT_EQ(traces.lines().last(), QStringLiteral("\nSpellchecking initialization completed Ok."));
}

TEST_F(SpellCheckingTest, TranslatesTheMenuTexts)
{
    const QString ui = QStringLiteral("MOVREK_UI");
    app.texts[{ui, QStringLiteral("IDC_ADD")}] = QStringLiteral("Añadir");
    app.texts[{ui, QStringLiteral("LABEL_SPELLCHKLANGUAGE")}] = QStringLiteral("Idioma: de corrección:");
    ASSERT_TRUE(spelling.Init(app, QStringLiteral("EN")));

    const CSpellCheckingFactory& factory = *spelling.GetFactory();
    EXPECT_EQ(factory.GetPopupMenuString(CSpellCheckingFactory::mnuAdd), QStringLiteral("Añadir"));
    EXPECT_EQ(factory.GetPopupMenuString(CSpellCheckingFactory::mnuSpellCheckLanguage),
              QStringLiteral("Idioma de corrección"));
    for (int index = CSpellCheckingFactory::mnuIgnore; index < CSpellCheckingFactory::mnuOptionCount; ++index) {
        if (index != CSpellCheckingFactory::mnuSpellCheckLanguage) {
            EXPECT_EQ(factory.GetPopupMenuString(index), CSpellCheckingFactory::DefaultPopupMenuString(index));
        }
    }
    EXPECT_EQ(factory.GetPopupMenuString(CSpellCheckingFactory::mnuNoSuggestions),
              QStringLiteral("No suggestions available"));
}

TEST_F(SpellCheckingTest, AnUninstalledLanguageLeavesOnlyTheFactory)
{
    ASSERT_TRUE(spelling.Init(app, QStringLiteral("DE")));

    EXPECT_FALSE(spelling.GetDefaultChecker());
    ASSERT_TRUE(spelling.GetFactory());
    EXPECT_EQ(CSpellCheckEdit::GetSpellChecker(), nullptr);
    EXPECT_EQ(CSpellCheckEdit::GetSpellCheckingFactory(), spelling.GetFactory());
    EXPECT_FALSE(traces.lines().contains(QStringLiteral("\nSpellchecker created.")));
    EXPECT_TRUE(app.boxes.empty()) << "a missing dictionary is no error";
}

TEST_F(SpellCheckingTest, TakesAnotherDictionaryOfTheSameLanguage)
{
    QTemporaryDir british;
    for (const char* suffix : {".aff", ".dic"})
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("spell/en_US")) + QLatin1String(suffix),
                                british.filePath(QStringLiteral("en_GB")) + QLatin1String(suffix)));
    dictionaries.use(british.path());

    ASSERT_TRUE(spelling.Init(app, QStringLiteral("EN")));
    ASSERT_TRUE(spelling.GetDefaultChecker());
    EXPECT_EQ(spelling.GetDefaultChecker()->GetLanguageTag(), QStringLiteral("en-GB"));
}

TEST_F(SpellCheckingTest, WithoutDictionariesSpellCheckingStaysOff)
{
    dictionaries.use(dictionaries.userWordsFolder() + QStringLiteral("/no-such-folder"));

    EXPECT_FALSE(spelling.Init(app, QStringLiteral("EN")));

    EXPECT_FALSE(spelling.GetFactory());
    EXPECT_FALSE(spelling.GetDefaultChecker());
    EXPECT_EQ(CSpellCheckEdit::GetSpellChecker(), nullptr);
    EXPECT_EQ(CSpellCheckEdit::GetSpellCheckingFactory(), nullptr);
    EXPECT_TRUE(traces.lines().contains(QStringLiteral("\nWARNING: Spell checking is not available on this computer.")));
    EXPECT_EQ(traces.lines().last(), QStringLiteral("\nSpellchecking initialization completed with errors."));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(SpellCheckingTest, ReleasingEmptiesTheEditsPairAndDestructionTakesItBack)
{
    {
        CAppSpellChecking shortLived;
        ASSERT_TRUE(shortLived.Init(app, QStringLiteral("EN")));
        shortLived.Release();
        EXPECT_FALSE(shortLived.GetFactory());
        ASSERT_TRUE(CSpellCheckEdit::GetSpellChecker());
        EXPECT_FALSE(CSpellCheckEdit::GetSpellChecker()->IsValid()) << "the edits see an empty checker";
    }
    EXPECT_EQ(CSpellCheckEdit::GetSpellChecker(), nullptr);
    EXPECT_EQ(CSpellCheckEdit::GetSpellCheckingFactory(), nullptr);
}

TEST(SpellCheckingLanguageTest, MapsInterfaceLanguagesToDictionaries)
{
    const std::pair<const char*, const char*> cases[] = {
        {"EN", "en-US"}, {"ES", "es-ES"}, {"de", "de-DE"}, {"PT", "pt-PT"}, {"NO", "nb-NO"}, {"SV", "sv-SE"}};
    for (const auto& [code, tag] : cases)
        EXPECT_EQ(CAppSpellChecking::LanguageTagForCode(QLatin1String(code)), QLatin1String(tag)) << code;
}
