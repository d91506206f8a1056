#include "RecordingApp.h"
#include "TestDictionaries.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CSpellingHighlighter.h"
#include "platform/CSpellChecker.h"
#include "platform/CSpellCheckingFactory.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimerEvent>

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
using Marks = std::vector<std::vector<Mark>>;

// The red zigzags of each paragraph.
Marks marks(const QTextDocument& document)
{
    Marks all;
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

QStringList menuLayout(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// An edit on a clock that moves only when the test says so.
struct ClockedEdit
{
    ClockedEdit() { edit.SetTickSource([this] { return now; }); }

    // One tick of the check timer, as its period would deliver it.
    void tick()
    {
        if (const int id = edit.GetTimerId()) {
            QTimerEvent event(id);
            QCoreApplication::sendEvent(&edit, &event);
        }
    }
    void wait(uint64_t ms)
    {
        now += ms;
        tick();
    }
    // Leaves the text alone for longer than the check delay.
    void settle() { wait(CSpellCheckEdit::CheckDelayMs + 1); }

    uint64_t now = 5000;
    CSpellCheckEdit edit;
};

} // namespace

TEST(SpellingHighlighterTest, ShowsTheMarksItIsGivenInEachParagraph)
{
    QTextEdit textEdit;
    auto* highlighter = new CSpellingHighlighter(textEdit.document());
    textEdit.setPlainText(QStringLiteral("The machnie is\nsaftey guard\n\nstop"));
    EXPECT_EQ(marks(*textEdit.document()), (Marks{{}, {}, {}, {}})) << "nothing is checked by the highlighter";

    highlighter->SetMarks({{15, 6}, {4, 7}, {13, 5}});
    EXPECT_EQ(marks(*textEdit.document()), (Marks{{{4, 7}, {13, 1}}, {{0, 6}}, {}, {}}))
        << "a mark over a paragraph end is cut at it";

    highlighter->SetMarks({});
    EXPECT_EQ(marks(*textEdit.document()), (Marks{{}, {}, {}, {}}));
}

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
        // An edit holds its marks back while a mouse button is down, and a test before may have
        // pressed one on a window that closed before its release.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QGuiApplication::mouseButtons() & button)
                QTest::mouseRelease(edit.viewport(), button, {}, QPoint(1, 1));
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    }

    void TearDown() override { CSpellCheckEdit::SetSpellChecker(nullptr, nullptr); }

    void checkedText(const QString& text)
    {
        edit.setPlainText(text);
        clocked.settle();
    }

    // The menu of a right click on the character at the position.
    std::unique_ptr<QMenu> menuAt(int position)
    {
        QTextCursor cursor(edit.document());
        cursor.setPosition(position);
        return edit.CreatePopUpMenu(edit.cursorRect(cursor).center() + QPoint(2, 0));
    }

    TestDictionaries dictionaries;
    CSpellCheckingFactory factory;
    CSpellChecker checker;
    ClockedEdit clocked;
    CSpellCheckEdit& edit = clocked.edit;
};

TEST_F(SpellCheckEditTest, TypingShowsNoMarksUntilASecondAfterTheLastKey)
{
    edit.setFocus();
    for (const QChar c : QStringLiteral("The machnie is on")) {
        QTest::keyClick(&edit, c.toLatin1());
        clocked.wait(400);
        EXPECT_EQ(marks(*edit.document()), (Marks{{}})) << "after typing " << edit.toPlainText().toStdString();
    }
    clocked.wait(CSpellCheckEdit::CheckDelayMs - 400);
    EXPECT_FALSE(edit.IsChecked()) << "a second to the millisecond is not yet more than a second";
    EXPECT_EQ(marks(*edit.document()), (Marks{{}}));

    clocked.wait(1);
    EXPECT_TRUE(edit.IsChecked());
    EXPECT_EQ(marks(*edit.document()), (Marks{{{4, 7}, {15, 2}}}));
    EXPECT_EQ(edit.GetTimerId(), 0) << "a checked text needs no timer";

    QTest::keyPress(&edit, Qt::Key_End);
    EXPECT_EQ(marks(*edit.document()), (Marks{{}})) << "any key hides the marks";
    EXPECT_NE(edit.GetTimerId(), 0);
    clocked.settle();
    EXPECT_TRUE(edit.IsChecked());
    EXPECT_EQ(marks(*edit.document()), (Marks{{}})) << "no marks while the key is held";
    QTest::keyRelease(&edit, Qt::Key_End);
    EXPECT_EQ(marks(*edit.document()), (Marks{{{4, 7}, {15, 2}}}));
}

TEST_F(SpellCheckEditTest, AHeldMouseButtonHoldsTheMarksBackUntilItsRelease)
{
    edit.setPlainText(QStringLiteral("The machnie"));
    QTest::mousePress(edit.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    clocked.settle();
    EXPECT_TRUE(edit.IsChecked());
    EXPECT_EQ(marks(*edit.document()), (Marks{{}}));
    QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(marks(*edit.document()), (Marks{{{4, 7}}}));
}

TEST_F(SpellCheckEditTest, ChecksAgainOnlyAfterAChange)
{
    checkedText(QStringLiteral("machnie\nsaftey"));
    ASSERT_EQ(edit.GetErrors().size(), 2u);
    EXPECT_EQ(edit.GetErrors()[1].word, QStringLiteral("saftey"));
    EXPECT_EQ(edit.GetErrors()[1].start, 8);

    edit.setPlainText(QStringLiteral("safety gaurd"));
    EXPECT_FALSE(edit.IsChecked());
    EXPECT_TRUE(edit.GetErrors().empty());
    EXPECT_EQ(marks(*edit.document()), (Marks{{}})) << "a new text loses the marks of the old one at once";
    clocked.settle();
    EXPECT_EQ(marks(*edit.document()), (Marks{{{7, 5}}}));

    EXPECT_EQ(CSpellCheckEdit::InvalidateAllSpellChecking(), 1u);
    EXPECT_EQ(marks(*edit.document()), (Marks{{}}));
    clocked.settle();
    EXPECT_EQ(marks(*edit.document()), (Marks{{{7, 5}}}));
}

TEST_F(SpellCheckEditTest, TellsTheParentOfChangesUnlessSwitchedOff)
{
    QSignalSpy changes(&edit, &CSpellCheckEdit::changeNotified);
    QSignalSpy textChanges(&edit, &QPlainTextEdit::textChanged);
    edit.setPlainText(QStringLiteral("machnie"));
    clocked.settle();
    ASSERT_TRUE(edit.IsChecked());
    ASSERT_EQ(marks(*edit.document()), (Marks{{{0, 7}}}));
    EXPECT_EQ(changes.count(), 1) << "showing the marks is no change of the text";
    EXPECT_EQ(textChanges.count(), 1) << "nor to a form that stores the text on each change";

    edit.SetNotifyParentOnChage(false);
    edit.insertPlainText(QStringLiteral(" stop"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(edit.IsChecked()) << "the edit itself still follows the change";

    edit.SetNotifyParentOnChage(true);
    edit.insertPlainText(QStringLiteral("s"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(textChanges.count(), 3);
}

TEST_F(SpellCheckEditTest, WithoutACheckerOrMarkedWordItKeepsTheStandardMenu)
{
    CSpellCheckEdit::SetSpellChecker(nullptr, &factory);
    checkedText(QStringLiteral("The machnie"));
    EXPECT_EQ(marks(*edit.document()), (Marks{{}}));
    EXPECT_FALSE(menuAt(6));

    CSpellCheckEdit::SetSpellChecker(&checker, &factory);
    checkedText(QStringLiteral("The machine"));
    EXPECT_FALSE(menuAt(6)) << "a text without a misspelt word";

    checkedText(QStringLiteral("The machnie"));
    EXPECT_TRUE(menuAt(6));
    edit.setReadOnly(true);
    EXPECT_FALSE(menuAt(6)) << "a read-only edit";
}

TEST_F(SpellCheckEditTest, ReplacesAMisspeltWordWithASuggestion)
{
    checkedText(QStringLiteral("The machnie is on"));
    ASSERT_EQ(marks(*edit.document()), (Marks{{{4, 7}, {15, 2}}}));

    const std::unique_ptr<QMenu> menu = menuAt(6);
    ASSERT_TRUE(menu);
    QAction* suggestions = findAction(*menu, QStringLiteral("Suggestions"));
    ASSERT_TRUE(suggestions && suggestions->menu());
    EXPECT_EQ(menu->defaultAction(), suggestions);
    EXPECT_EQ(suggestions->menu()->defaultAction(), suggestions->menu()->actions().constFirst());
    QAction* suggestion = findAction(*menu, QStringLiteral("machine"));
    ASSERT_TRUE(suggestion);
    suggestion->trigger();

    EXPECT_EQ(edit.toPlainText(), QStringLiteral("The machine is on"));
    EXPECT_EQ(marks(*edit.document()), (Marks{{}}));
    clocked.settle();
    EXPECT_EQ(marks(*edit.document()), (Marks{{{15, 2}}})) << "the words left misspelt are marked again";
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("The machnie is on"));
}

TEST_F(SpellCheckEditTest, ARightClickAfterScrollingFindsTheWordUnderIt)
{
    QString text = QStringLiteral("stop\n").repeated(40) + QStringLiteral("stop saftey");
    checkedText(text);
    edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
    const int wordStart = int(text.size()) - 6;

    const std::unique_ptr<QMenu> menu = menuAt(wordStart + 1);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(findAction(*menu, QStringLiteral("safety")));
    QTextCursor cursor(edit.document());
    cursor.setPosition(wordStart - 3);
    EXPECT_EQ(edit.FindError(edit.cursorRect(cursor).center()), nullptr) << "the word before it";
}

TEST_F(SpellCheckEditTest, AClickBesideTheMarksOffersTheEditingCommandsOnly)
{
    factory.SetPopupMenuString(CSpellCheckingFactory::mnuPaste, QStringLiteral("Pegar"));
    checkedText(QStringLiteral("stop machnie"));
    const std::unique_ptr<QMenu> menu = menuAt(1);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuLayout(*menu), (QStringList{"Undo", "-", "Cut", "Copy", "-", "Pegar", "-", "Select All",
                                               "Spell checking language"}));
    EXPECT_FALSE(menu->actions()[2]->isEnabled()) << "cut without a selection";
}

TEST_F(SpellCheckEditTest, AddingAWordRemovesEveryEditsMarks)
{
    ClockedEdit other;
    other.edit.setPlainText(QStringLiteral("Qentar"));
    other.settle();
    checkedText(QStringLiteral("the Qentar"));
    ASSERT_EQ(marks(*other.edit.document()), (Marks{{{0, 6}}}));
    factory.SetPopupMenuString(CSpellCheckingFactory::mnuAdd, QStringLiteral("Añadir"));

    const std::unique_ptr<QMenu> menu = menuAt(6);
    ASSERT_TRUE(menu);
    QAction* add = findAction(*menu, QStringLiteral("Añadir"));
    ASSERT_TRUE(add);
    add->trigger();

    clocked.settle();
    other.settle();
    EXPECT_EQ(marks(*edit.document()), (Marks{{}}));
    EXPECT_EQ(marks(*other.edit.document()), (Marks{{}}));
}

TEST_F(SpellCheckEditTest, OffersTheInstalledLanguagesAndSwitchesAllEdits)
{
    ClockedEdit other;
    other.edit.setPlainText(QStringLiteral("la"));
    other.settle();
    checkedText(QStringLiteral("la máquina"));
    EXPECT_EQ(marks(*edit.document()).front().size(), 2u);

    const std::unique_ptr<QMenu> menu = menuAt(0);
    ASSERT_TRUE(menu);
    QAction* language = findAction(*menu, QStringLiteral("Spell checking language"));
    ASSERT_TRUE(language && language->menu());
    const QList<QAction*> languages = language->menu()->actions();
    ASSERT_EQ(languages.size(), 2);
    EXPECT_TRUE(languages[0]->isChecked());
    EXPECT_FALSE(languages[1]->isChecked());

    languages[0]->trigger();
    EXPECT_TRUE(edit.IsChecked()) << "the language in use checks nothing again";
    EXPECT_TRUE(other.edit.IsChecked());

    languages[1]->trigger();
    EXPECT_EQ(checker.GetLanguageTag(), QStringLiteral("es-ES"));
    EXPECT_FALSE(edit.IsChecked());
    EXPECT_FALSE(other.edit.IsChecked());
    clocked.settle();
    EXPECT_EQ(marks(*edit.document()), (Marks{{}}));

    EXPECT_EQ(CSpellCheckEdit::ChangeSpellChecker(0x0409), 1);
    EXPECT_EQ(checker.GetLanguageTag(), QStringLiteral("en-US"));
    EXPECT_EQ(CSpellCheckEdit::ChangeSpellChecker(0x0407), 0);
    EXPECT_EQ(checker.GetLanguageTag(), QStringLiteral("en-US")) << "a failed change keeps the checker";

    clocked.settle();
    edit.EnableMnuChangeLanguage(false);
    EXPECT_FALSE(edit.IsMnuChangeLanguage());
    const std::unique_ptr<QMenu> without = menuAt(0);
    ASSERT_TRUE(without);
    EXPECT_FALSE(findAction(*without, QStringLiteral("Spell checking language")));
}

TEST_F(SpellCheckEditTest, SaysSoWhenNoLanguageIsInstalled)
{
    QTemporaryDir empty;
    dictionaries.use(empty.path());
    CSpellCheckingFactory noLanguages;
    ASSERT_TRUE(noLanguages.Initialize());
    CSpellCheckEdit::SetSpellChecker(&checker, &noLanguages);
    checkedText(QStringLiteral("stop machnie"));

    const std::unique_ptr<QMenu> menu = menuAt(1);
    ASSERT_TRUE(menu);
    QAction* none = findAction(*menu, QStringLiteral("No Languages installed"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->isEnabled());
    EXPECT_FALSE(findAction(*menu, QStringLiteral("Suggestions"))) << "a correct word has no suggestions";
}

TEST_F(SpellCheckEditTest, AFailedLanguageChangeSaysSoAndKeepsTheChecker)
{
    RecordingApp app;
    checkedText(QStringLiteral("la máquina"));
    const std::unique_ptr<QMenu> menu = menuAt(0);
    ASSERT_TRUE(menu);
    QAction* language = findAction(*menu, QStringLiteral("Spell checking language"));
    ASSERT_TRUE(language && language->menu() && language->menu()->actions().size() == 2);

    factory.Release();
    language->menu()->actions()[1]->trigger();

    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Failed to change spell checker language."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    EXPECT_EQ(checker.GetLanguageTag(), QStringLiteral("en-US"));
    EXPECT_TRUE(edit.IsChecked());
    EXPECT_EQ(marks(*edit.document()).front().size(), 2u);
}
