#include "GridTestSupport.h"
#include "controls/grid/CInPlaceEdit.h"
#include "controls/grid/CSpellCheckInPlaceEdit.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/cell_data.h"
#include "platform/CSpellChecker.h"
#include "platform/CSpellCheckingFactory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace CustomUICtrls;
using CTableCtrlsInplace::CInPlaceEdit;
using CTableCtrlsInplace::CSpellCheckInPlaceEdit;
using CTableCtrlsInplace::FirstCharClick;

namespace {

// Counts the edit ends its editors report.
class InPlaceCountingTable : public CTableCtrl
{
public:
    void OnEndEditCell(base_cell_table* cell, unsigned row, unsigned col, const QString& text, quint32 data) override
    {
        ++ends;
        CTableCtrl::OnEndEditCell(cell, row, col, text, data);
    }
    int ends = 0;
};

// A table with an editable text cell "old" at (1, 1), shown in a recording window.
struct InPlaceFixture
{
    InPlaceFixture() : held(2, 2)
    {
        cell = new cell_data;
        cell->SetText(QStringLiteral("old"));
        held.table->SetCell(1, 1, cell, 20, false);
    }
    InPlaceCountingTable& Table() { return *held.table; }
    // An editor over the cell as a typed key or a click opens it.
    CInPlaceEdit* Open(unsigned firstChar, const QString& text = QStringLiteral("old"))
    {
        cell->SetEditing(1);
        return new CInPlaceEdit(held.table, cell, Table().GetCellRect(1, 1), Qt::AlignLeft, 1, 1, text, firstChar);
    }
    SinkHeldTable<InPlaceCountingTable> held;
    cell_data* cell = nullptr;
};

// The text cell a click at its centre opens, as the table's dispatcher hands the click over.
QWidget* inPlaceClickOpen(InPlaceFixture& fixture)
{
    CTableCtrl& table = fixture.Table();
    const QPoint centre = table.GetCellRect(1, 1).center();
    EXPECT_EQ(table.StartCellEditing(fixture.cell, 0, CellPos{1, 1}, centre), 1);
    return fixture.cell->GetEditWnd();
}

struct FirstCharCase
{
    const char* name;
    unsigned firstChar;
    QString text;
    QString selected;
    int caret;
};

} // namespace

TEST(InPlaceEdit, TheFirstCharacterPlacesTheCaretOrReplacesTheText)
{
    const FirstCharCase cases[] = {
        {"a click keeps the text, caret at its end", FirstCharClick, QStringLiteral("old"), QString(), 3},
        {"Enter likewise", unsigned(Qt::Key_Return), QStringLiteral("old"), QString(), 3},
        {"Backspace removes the last character", unsigned(Qt::Key_Backspace), QStringLiteral("ol"), QString(), 2},
        {"Tab selects the text", unsigned(Qt::Key_Tab), QStringLiteral("old"), QStringLiteral("old"), 3},
        {"space selects the text", unsigned(Qt::Key_Space), QStringLiteral("old"), QStringLiteral("old"), 3},
        {"an arrow selects the text", unsigned(Qt::Key_Down), QStringLiteral("old"), QStringLiteral("old"), 3},
        {"Home selects the text", unsigned(Qt::Key_Home), QStringLiteral("old"), QStringLiteral("old"), 3},
        {"a letter replaces the text", unsigned('x'), QStringLiteral("x"), QString(), 1},
        {"a letter beyond ASCII too", 0xE9u, QStringLiteral("\u00E9"), QString(), 1},
        {"a character beyond the BMP too", 0x1F600u, QString::fromUcs4(U"\U0001F600", 1), QString(), 2},
    };
    for (const FirstCharCase& c : cases) {
        SCOPED_TRACE(c.name);
        InPlaceFixture fixture;
        CInPlaceEdit* editor = fixture.Open(c.firstChar);
        EXPECT_EQ(editor->toPlainText(), c.text);
        EXPECT_EQ(editor->textCursor().selectedText(), c.selected);
        EXPECT_EQ(editor->textCursor().position(), c.caret);
        EXPECT_EQ(editor->IsArrowsEnd(), c.firstChar != FirstCharClick);
        EXPECT_EQ(fixture.Table().GetInPlaceEditor(), editor);
    }
}

struct EndKeyCase
{
    const char* name;
    unsigned firstChar;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool ends;
    QString cellText;
};

TEST(InPlaceEdit, EndingKeysReportThemselvesAndMovingKeysEndOnlyWhenTheyMayLeave)
{
    const QString typed = QStringLiteral("oldnew");
    const EndKeyCase cases[] = {
        {"Tab commits", FirstCharClick, Qt::Key_Tab, Qt::NoModifier, true, typed},
        {"Enter commits", FirstCharClick, Qt::Key_Return, Qt::NoModifier, true, typed},
        {"keypad Enter commits", FirstCharClick, Qt::Key_Enter, Qt::NoModifier, true, typed},
        {"Escape keeps the old text", FirstCharClick, Qt::Key_Escape, Qt::NoModifier, true, QStringLiteral("old")},
        {"an arrow moves inside a clicked editor", FirstCharClick, Qt::Key_Left, Qt::NoModifier, false, QString()},
        {"Ctrl with an arrow leaves it", FirstCharClick, Qt::Key_Up, Qt::ControlModifier, true, typed},
        {"an arrow leaves a typed editor", unsigned(Qt::Key_Return), Qt::Key_Down, Qt::NoModifier, true, typed},
        {"a page key leaves a typed editor", unsigned(Qt::Key_Return), Qt::Key_PageUp, Qt::NoModifier, true, typed},
    };
    for (const EndKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        InPlaceFixture fixture;
        QPointer<CInPlaceEdit> editor = fixture.Open(c.firstChar);
        QTest::keyClicks(editor, QStringLiteral("new"));
        QTest::keyClick(editor, c.key, c.modifiers);
        if (!c.ends) {
            EXPECT_TRUE(fixture.cell->IsEditing());
            EXPECT_TRUE(fixture.Table().IsInPlaceEditActive());
            EXPECT_TRUE(fixture.held.sink.records.empty());
            continue;
        }
        EXPECT_EQ(editor->GetEndKey(), unsigned(c.key));
        EXPECT_FALSE(fixture.cell->IsEditing());
        EXPECT_FALSE(fixture.Table().IsInPlaceEditActive());
        EXPECT_EQ(fixture.cell->GetText(), c.cellText);
        // Escape ends without a word to the parent.
        EXPECT_EQ(fixture.held.sink.records.size(), c.key == Qt::Key_Escape ? 0u : 1u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
    }
}

TEST(InPlaceEdit, AClickOpensTheEditorOverTheCellAndItsRecordReachesTheParent)
{
    InPlaceFixture fixture;
    fixture.cell->SetTextFormat(DT_RIGHT);
    auto* editor = dynamic_cast<CInPlaceEdit*>(inPlaceClickOpen(fixture));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(fixture.cell->IsEditing());
    EXPECT_EQ(editor->geometry(), fixture.Table().GetCellRect(1, 1));
    EXPECT_EQ(editor->document()->defaultTextOption().alignment(), Qt::AlignRight);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("old"));
    EXPECT_FALSE(editor->IsArrowsEnd());
    // No second editor while one is open.
    const QPoint centre = fixture.Table().GetCellRect(1, 1).center();
    EXPECT_EQ(fixture.Table().StartCellEditing(fixture.cell, 0, CellPos{1, 1}, centre), 0);

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(fixture.held.sink.records.size(), 1u);
    const NMTABLECELL& edited = fixture.held.sink.records[0];
    EXPECT_EQ(edited.hdr.code, TableNotify::CellEdited);
    EXPECT_EQ(edited.row, 1);
    EXPECT_EQ(edited.col, 1);
    EXPECT_EQ(fixture.cell->GetText(), QStringLiteral("typed"));
    EXPECT_EQ(fixture.cell->GetEditWnd(), nullptr);
}

TEST(InPlaceEdit, ARefusedEditGivesTheCellItsOldText)
{
    InPlaceFixture fixture;
    fixture.held.sink.answer = [](const NMTABLECELL&) { return -1L; };
    CInPlaceEdit* editor = fixture.Open(unsigned('z'));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(fixture.held.sink.records.size(), 1u);
    EXPECT_EQ(fixture.cell->GetText(), QStringLiteral("old"));
    EXPECT_FALSE(fixture.cell->IsEditing());
}

TEST(InPlaceEdit, LosingTheFocusEndsTheEditOnceEvenWhenTheParentMovesTheFocusMeanwhile)
{
    InPlaceFixture fixture;
    QPointer<CInPlaceEdit> editor = fixture.Open(unsigned('n'));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    fixture.held.sink.answer = [&](const NMTABLECELL&) {
        // The parent's handling takes the focus away again while the record is handled.
        QFocusEvent again(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(editor, &again);
        return 0L;
    };
    QApplication::sendEvent(editor, &focusOut);
    QApplication::sendEvent(editor, &focusOut);
    EXPECT_EQ(fixture.Table().ends, 1);
    EXPECT_EQ(fixture.held.sink.records.size(), 1u);
    EXPECT_EQ(fixture.cell->GetText(), QStringLiteral("n"));
    EXPECT_EQ(editor->GetEndKey(), 0u);
}

TEST(InPlaceEdit, TheCellEndsItsOpenEditorAsTheEditorsKeysWould)
{
    InPlaceFixture fixture;
    QWidget* editor = inPlaceClickOpen(fixture);
    ASSERT_NE(editor, nullptr);
    static_cast<CInPlaceEdit*>(editor)->setPlainText(QStringLiteral("ended"));
    fixture.cell->EndEdit();
    EXPECT_EQ(fixture.cell->GetText(), QStringLiteral("ended"));
    EXPECT_FALSE(fixture.cell->IsEditing());
    EXPECT_EQ(fixture.held.sink.records.size(), 1u);
    // Without an editor there is nothing to end.
    fixture.cell->EndEdit();
    EXPECT_EQ(fixture.held.sink.records.size(), 1u);
}

TEST(InPlaceEdit, AltWithALetterStaysInTheEditor)
{
    InPlaceFixture fixture;
    CInPlaceEdit* editor = fixture.Open(FirstCharClick);
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    shortcut.ignore();
    QApplication::sendEvent(editor, &shortcut);
    EXPECT_TRUE(shortcut.isAccepted());
    QTest::keyClick(editor, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("old"));
    EXPECT_TRUE(fixture.cell->IsEditing());
    // A plain letter is typed as usual.
    QKeyEvent plain(QEvent::ShortcutOverride, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
    plain.ignore();
    QApplication::sendEvent(editor, &plain);
    QTest::keyClick(editor, Qt::Key_F);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("oldf"));
}

TEST(InPlaceEdit, ATableThatChecksSpellingOpensTheSpellCheckingEditorWithoutChangeNotices)
{
    InPlaceFixture fixture;
    SpellCheckerAPI::CSpellChecker checker;
    SpellCheckerAPI::CSpellCheckingFactory factory;
    fixture.Table().SetDefaultSpellChecker(&checker);
    EXPECT_NE(dynamic_cast<CInPlaceEdit*>(inPlaceClickOpen(fixture)), nullptr);
    fixture.cell->EndEdit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fixture.Table().SetSpellCheckingFactory(&factory);
    auto* editor = dynamic_cast<CSpellCheckInPlaceEdit*>(inPlaceClickOpen(fixture));
    ASSERT_NE(editor, nullptr);
    QSignalSpy notices(editor, &CSpellCheckEdit::changeNotified);
    QTest::keyClicks(editor, QStringLiteral("ab"));
    EXPECT_EQ(notices.count(), 0);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(fixture.cell->GetText(), QStringLiteral("old"));
    EXPECT_FALSE(fixture.cell->IsEditing());
    EXPECT_TRUE(fixture.held.sink.records.empty());
}

TEST(InPlaceEdit, InADialogEnterAndEscapeEndTheEditNotTheDialog)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(int(key));
        QDialog dialog;
        auto* table = new CTableCtrl;
        table->Create(&dialog, QRect(0, 0, 300, 200), 4);
        dialog.show();
        QApplication::processEvents();
        table->SetTableSizes(80, 20, 2, 2, true, true, 0);
        auto* cell = new cell_data;
        table->SetCell(1, 1, cell, 20, false);
        ASSERT_EQ(table->StartCellEditing(cell, 0, CellPos{1, 1}, table->GetCellRect(1, 1).center()), 1);
        QTest::keyClick(cell->GetEditWnd(), key);
        EXPECT_FALSE(cell->IsEditing());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
    }
}
