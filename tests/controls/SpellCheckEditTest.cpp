#include "TestDictionaries.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CSpellingHighlighter.h"
#include "platform/CSpellChecker.h"
#include "platform/CSpellCheckingFactory.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace SpellCheckerAPI;
using CustomUICtrls::CSpellCheckEdit;
using CustomUICtrls::CSpellingHighlighter;

namespace {

struct Mark
{
    int start;
    int length;
    bool operator==(const Mark&) const = default;
    friend void PrintTo(const Mark& mark, std::ostream* out) { *out << mark.start << '+' << mark.length; }
};

// The red zigzags of each paragraph.
std::vector<std::vector<Mark>> marks(const QTextDocument& document)
{
    std::vector<std::vector<Mark>> all;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        std::vector<Mark>& paragraph = all.emplace_back();
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            EXPECT_EQ(range.format.underlineStyle(), QTextCharFormat::WaveUnderline);
            EXPECT_EQ(range.format.underlineColor(), QColor(Qt::red));
            paragraph.push_back({range.start, range.length});
        }
    }
    return all;
}

QAction* findAction(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = findAction(*action->menu(), text))
                return inner;
    }
    return nullptr;
}

} // namespace

// Edits sharing an English checker made from the test dictionaries.
class SpellCheckEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(factory.Initialize());
        ASSERT_TRUE(factory.CreateSpellChecker(QStringLiteral("en-US"), checker));
        CSpellCheckEdit::SetSpellChecker(&checker, &factory);
        edit.resize(400, 200);
        edit.show();
    }

    void TearDown() override { CSpellCheckEdit::SetSpellChecker(nullptr, nullptr); }

    // The menu of a right click on the character at the position.
    std::unique_ptr<QMenu> menuAt(int position)
    {
        QTextCursor cursor(edit.document());
        cursor.setPosition(position);
        return edit.CreatePopUpMenu(edit.cursorRect(cursor).center());
    }

    TestDictionaries dictionaries;
    CSpellCheckingFactory factory;
    CSpellChecker checker;
    CSpellCheckEdit edit;
};

TEST_F(SpellCheckEditTest, HighlighterMarksTheMisspeltWordsOfEachParagraph)
{
    QTextEdit textEdit;
    const CSpellChecker* current = &checker;
    new CSpellingHighlighter(textEdit.document(), [&current] { return current; });
    textEdit.setPlainText(QStringLiteral("The machnie is\nsaftey guard\n\nstop"));
    textEdit.show();

    EXPECT_EQ(marks(*textEdit.document()),
              (std::vector<std::vector<Mark>>{{{4, 7}}, {{0, 6}}, {}, {}}));

    textEdit.moveCursor(QTextCursor::End);
    textEdit.insertPlainText(QStringLiteral(" gaurd"));
    EXPECT_EQ(marks(*textEdit.document()).back(), (std::vector<Mark>{{5, 5}}));

    current = nullptr;
    textEdit.setPlainText(QStringLiteral("The machnie"));
    EXPECT_EQ(marks(*textEdit.document()), (std::vector<std::vector<Mark>>{{}}));
}

TEST_F(SpellCheckEditTest, WithoutACheckerTheEditIsPlain)
{
    CSpellCheckEdit::SetSpellChecker(nullptr, &factory);
    edit.setPlainText(QStringLiteral("The machnie"));
    EXPECT_EQ(marks(*edit.document()), (std::vector<std::vector<Mark>>{{}}));
    EXPECT_FALSE(menuAt(6));

    CSpellCheckEdit::SetSpellChecker(&checker, &factory);
    edit.setReadOnly(true);
    EXPECT_FALSE(menuAt(6)) << "a read-only edit keeps its standard menu";
}

TEST_F(SpellCheckEditTest, ReplacesAMisspeltWordWithASuggestion)
{
    edit.setPlainText(QStringLiteral("The machnie is on"));
    EXPECT_EQ(marks(*edit.document()), (std::vector<std::vector<Mark>>{{{4, 7}, {15, 2}}}));

    const std::unique_ptr<QMenu> menu = menuAt(6);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(findAction(*menu, QStringLiteral("Suggestions")));
    QAction* suggestion = findAction(*menu, QStringLiteral("machine"));
    ASSERT_TRUE(suggestion);
    suggestion->trigger();

    EXPECT_EQ(edit.toPlainText(), QStringLiteral("The machine is on"));
    EXPECT_EQ(marks(*edit.document()), (std::vector<std::vector<Mark>>{{{15, 2}}}));
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("The machnie is on"));
}

TEST_F(SpellCheckEditTest, AddingAWordRemovesEveryEditsMarks)
{
    CSpellCheckEdit other;
    other.setPlainText(QStringLiteral("Qentar"));
    edit.setPlainText(QStringLiteral("the Qentar"));
    factory.SetPopupMenuString(CSpellCheckingFactory::mnuAdd, QStringLiteral("Añadir"));

    const std::unique_ptr<QMenu> menu = menuAt(6);
    ASSERT_TRUE(menu);
    QAction* add = findAction(*menu, QStringLiteral("Añadir"));
    ASSERT_TRUE(add);
    add->trigger();

    EXPECT_EQ(marks(*edit.document()), (std::vector<std::vector<Mark>>{{}}));
    EXPECT_EQ(marks(*other.document()), (std::vector<std::vector<Mark>>{{}}));
}

TEST_F(SpellCheckEditTest, OffersTheInstalledLanguagesAndSwitchesAllEdits)
{
    edit.setPlainText(QStringLiteral("la máquina"));
    EXPECT_EQ(marks(*edit.document()).front().size(), 2u);

    const std::unique_ptr<QMenu> menu = menuAt(0);
    ASSERT_TRUE(menu);
    QAction* language = findAction(*menu, QStringLiteral("Spell checking language"));
    ASSERT_TRUE(language && language->menu());
    const QList<QAction*> languages = language->menu()->actions();
    ASSERT_EQ(languages.size(), 2);
    EXPECT_TRUE(languages[0]->isChecked());
    EXPECT_FALSE(languages[1]->isChecked());
    languages[1]->trigger();

    EXPECT_EQ(checker.GetLanguageTag(), QStringLiteral("es-ES"));
    EXPECT_EQ(marks(*edit.document()), (std::vector<std::vector<Mark>>{{}}));
    EXPECT_EQ(CSpellCheckEdit::ChangeSpellChecker(0x0409), 1);
    EXPECT_EQ(checker.GetLanguageTag(), QStringLiteral("en-US"));
    EXPECT_EQ(CSpellCheckEdit::ChangeSpellChecker(0x0407), 0);
    EXPECT_EQ(checker.GetLanguageTag(), QStringLiteral("en-US")) << "a failed change keeps the checker";
}

TEST_F(SpellCheckEditTest, SaysSoWhenNoLanguageIsInstalled)
{
    QTemporaryDir empty;
    dictionaries.use(empty.path());
    CSpellCheckingFactory noLanguages;
    ASSERT_TRUE(noLanguages.Initialize());
    CSpellCheckEdit::SetSpellChecker(&checker, &noLanguages);
    edit.setPlainText(QStringLiteral("stop"));

    const std::unique_ptr<QMenu> menu = menuAt(1);
    ASSERT_TRUE(menu);
    QAction* none = findAction(*menu, QStringLiteral("No Languages installed"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->isEnabled());
    EXPECT_FALSE(findAction(*menu, QStringLiteral("Suggestions"))) << "a correct word has no suggestions";
}
