// The project's to-do list pane: what it sends its owner to store, and when.
#include "riskui/CProjectNotesDlg.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct NotesPane
{
    NotesPane()
    {
        pane.SetNotes(QStringLiteral("Check the guards"));
        pane.show();
    }
    QPlainTextEdit* edit() const { return pane.findChild<QPlainTextEdit*>(QStringLiteral("1087")); }
    QStringList sent() const
    {
        QStringList texts;
        for (const QList<QVariant>& call : spy)
            texts << call.at(0).toString();
        return texts;
    }

    CProjectNotesDlg pane;
    QSignalSpy spy{&pane, &CProjectNotesDlg::notesEdited};
};

} // namespace

TEST(ProjectNotesPane, EveryEditIsSentAndClosingSendsTheTextOnceMore)
{
    NotesPane notes;
    EXPECT_TRUE(notes.sent().isEmpty()) << "the project's own notes are no edit";
    notes.edit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes.edit(), QStringLiteral("!"));
    QTest::keyClick(notes.edit(), Qt::Key_Return);
    EXPECT_EQ(notes.sent(), (QStringList{"Check the guards!", "Check the guards!\n"}));
    notes.pane.close();
    EXPECT_FALSE(notes.pane.isVisible());
    EXPECT_EQ(notes.sent().size(), 3);
    EXPECT_EQ(notes.sent().last(), QStringLiteral("Check the guards!\n"));
}

TEST(ProjectNotesPane, AReadOnlyPaneSendsNothingEvenWhenItCloses)
{
    NotesPane notes;
    notes.pane.SetEditable(false);
    EXPECT_TRUE(notes.edit()->isReadOnly());
    QTest::keyClicks(notes.edit(), QStringLiteral("x"));
    notes.edit()->setPlainText(QStringLiteral("Changed behind the user's back"));
    QTest::keyClick(&notes.pane, Qt::Key_Escape);
    EXPECT_FALSE(notes.pane.isVisible());
    EXPECT_TRUE(notes.sent().isEmpty());
}

TEST(ProjectNotesPane, NotesSetBeforeTheWindowShowsAreShownAtTheEnd)
{
    CProjectNotesDlg pane;
    pane.SetNotes(QStringLiteral("one\ntwo"));
    pane.show();
    const QPlainTextEdit* edit = pane.findChild<QPlainTextEdit*>(QStringLiteral("1087"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(edit->textCursor().position(), 7);
    EXPECT_FALSE(edit->textCursor().hasSelection());
}
