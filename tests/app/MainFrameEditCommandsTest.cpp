// Undo and the clipboard commands of the main frame on the focused text box or the active view.
#include "MainFrameFixture.h"
#include "app/CEditCommands.h"
#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "riskui/IViewCommandUI.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>
#include <map>

namespace {
// A view with copy and paste of its own, as the hazard tables have.
class ClipboardView : public QWidget, public RiskAssessmentUI::IViewCommandUI
{
public:
    using QWidget::QWidget;
    std::map<int, bool> rules;
    std::vector<int> ran;
    bool OnUpdateCommandUI(CCmdUI& state) override
    {
        const auto found = rules.find(state.m_nID);
        if (found == rules.end())
            return false;
        state.Enable(found->second);
        return true;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Type(CViewMessage::Command))
            return QWidget::event(event);
        ran.push_back(static_cast<CViewMessage*>(event)->commandId());
        return true;
    }
};

// A text box of each kind the frame serves, holding the text given; the box takes the focus.
struct TextBoxKind
{
    const char* name;
    std::function<QWidget*(QWidget* parent, const QString& text)> make;
    // What the box shows.
    std::function<QString(QWidget*)> text;
    // Selects all of it.
    std::function<void(QWidget*)> selectAll;
};

const TextBoxKind TextBoxKinds[] = {
    {"line edit", [](QWidget* p, const QString& t) { return new QLineEdit(t, p); },
     [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }, [](QWidget* w) { static_cast<QLineEdit*>(w)->selectAll(); }},
    {"text edit", [](QWidget* p, const QString& t) { auto* e = new QTextEdit(p); e->setPlainText(t); return e; },
     [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); },
     [](QWidget* w) { static_cast<QTextEdit*>(w)->selectAll(); }},
    {"plain text edit", [](QWidget* p, const QString& t) { return new QPlainTextEdit(t, p); },
     [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); },
     [](QWidget* w) { static_cast<QPlainTextEdit*>(w)->selectAll(); }},
    {"spin box",
     [](QWidget* p, const QString& t) {
         auto* e = new QSpinBox(p);
         e->setRange(0, 99999);
         e->setValue(t.toInt());
         return e;
     },
     [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }, [](QWidget* w) { static_cast<QSpinBox*>(w)->selectAll(); }},
    {"editable combo box",
     [](QWidget* p, const QString& t) {
         auto* e = new QComboBox(p);
         e->setEditable(true);
         e->setEditText(t);
         return e;
     },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); },
     [](QWidget* w) { static_cast<QComboBox*>(w)->lineEdit()->selectAll(); }},
};
} // namespace

class MainFrameEditCommandsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrameWithMainMenu();
        frame->show();
        QApplication::setActiveWindow(frame.get());
        page = new QWidget(frame->GetMainView(0));
        page->setLayout(new QVBoxLayout);
        page->show();
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QApplication::clipboard()->clear();
        frame.reset();
        MainFrameFixture::TearDown();
    }

    QWidget* addTextBox(const TextBoxKind& kind, const QString& text)
    {
        QWidget* box = kind.make(page, text);
        page->layout()->addWidget(box);
        box->show();
        box->setFocus();
        return box;
    }
    // The command's item of the Edit menu.
    QAction* menuItem(int command) const
    {
        for (QAction* action : frame->GetCommandActions(command))
            if (qobject_cast<QMenu*>(action->parent()))
                return action;
        return nullptr;
    }
    // The command's button of the main tool bar; null when the tool bar has none.
    QAction* button(int command) const
    {
        for (QAction* action : frame->GetCommandActions(command))
            if (action->parent() == frame->GetMainToolBar())
                return action;
        return nullptr;
    }
    // The idle update's states of the four commands, read from the menu.
    std::map<int, bool> enabledItems()
    {
        frame->UpdateCommandUI();
        std::map<int, bool> states;
        for (int command : {CEditCommands::Undo, CEditCommands::Cut, CEditCommands::Copy, CEditCommands::Paste})
            states[command] = menuItem(command)->isEnabled();
        return states;
    }
    static std::map<int, bool> enabled(bool undo, bool cut, bool copy, bool paste)
    {
        return {{CEditCommands::Undo, undo}, {CEditCommands::Cut, cut}, {CEditCommands::Copy, copy}, {CEditCommands::Paste, paste}};
    }

    QWidget* page = nullptr;
};

TEST_F(MainFrameEditCommandsTest, CopyAndCutFollowTheSelectionOfTheFocusedTextBox)
{
    for (const TextBoxKind& kind : TextBoxKinds) {
        SCOPED_TRACE(kind.name);
        QApplication::clipboard()->clear();
        QWidget* box = addTextBox(kind, QStringLiteral("4711"));
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(enabledItems(), enabled(false, false, false, false)) << "nothing selected, nothing to paste";
        EXPECT_FALSE(button(CEditCommands::Copy)->isEnabled());

        kind.selectAll(box);
        EXPECT_EQ(enabledItems(), enabled(false, true, true, false));
        EXPECT_TRUE(button(CEditCommands::Copy)->isEnabled());
        button(CEditCommands::Copy)->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4711"));
        EXPECT_EQ(kind.text(box), QStringLiteral("4711"));

        menuItem(CEditCommands::Cut)->trigger();
        EXPECT_EQ(kind.text(box), QString());
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4711"));
        EXPECT_EQ(enabledItems(), enabled(true, false, false, true)) << "the cut can be undone and pasted back";
        delete box;
    }
}

TEST_F(MainFrameEditCommandsTest, UndoTakesBackWhatWasTyped)
{
    for (const TextBoxKind& kind : TextBoxKinds) {
        SCOPED_TRACE(kind.name);
        QWidget* box = addTextBox(kind, QStringLiteral("12"));
        EXPECT_FALSE(enabledItems()[CEditCommands::Undo]);
        kind.selectAll(box);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("34"));
        ASSERT_EQ(kind.text(box), QStringLiteral("34"));
        EXPECT_TRUE(enabledItems()[CEditCommands::Undo]);
        menuItem(CEditCommands::Undo)->trigger();
        EXPECT_EQ(kind.text(box), QStringLiteral("12"));
        delete box;
    }
}

TEST_F(MainFrameEditCommandsTest, PasteWantsTextOnTheClipboardAndAnEditableBox)
{
    auto* edit = static_cast<QLineEdit*>(addTextBox(TextBoxKinds[0], QStringLiteral("a")));
    edit->end(false);
    frame->UpdateCommandUI();
    EXPECT_FALSE(button(CEditCommands::Paste)->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("bc"));
    frame->UpdateCommandUI();
    ASSERT_TRUE(button(CEditCommands::Paste)->isEnabled());
    button(CEditCommands::Paste)->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));

    edit->setReadOnly(true);
    edit->selectAll();
    EXPECT_EQ(enabledItems(), enabled(false, false, true, false)) << "a read-only box only copies";
    edit->setReadOnly(false);
    edit->setEchoMode(QLineEdit::Password);
    edit->selectAll();
    EXPECT_EQ(enabledItems(), enabled(true, false, false, true)) << "a password box gives nothing to the clipboard";
}

TEST_F(MainFrameEditCommandsTest, TheEditMenuOpensWithTheStatesOfTheMoment)
{
    QWidget* box = addTextBox(TextBoxKinds[0], QStringLiteral("text"));
    frame->UpdateCommandUI();
    QAction* copy = menuItem(CEditCommands::Copy);
    auto* editMenu = qobject_cast<QMenu*>(copy->parent());
    ASSERT_TRUE(editMenu);
    ASSERT_FALSE(copy->isEnabled());
    TextBoxKinds[0].selectAll(box);
    editMenu->popup(frame->mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(copy->isEnabled());
    editMenu->hide();
}

TEST_F(MainFrameEditCommandsTest, WithoutAFocusedTextBoxTheActiveViewsCopyAndPasteRule)
{
    auto* view = new ClipboardView(page);
    page->layout()->addWidget(view);
    auto* other = new QPushButton(page);
    page->layout()->addWidget(other);
    other->setFocus();
    frame->SetActiveView(view);
    view->rules = {{CEditCommands::Copy, true}, {CEditCommands::Paste, false}};
    EXPECT_EQ(enabledItems(), enabled(false, false, true, false)) << "the commands the view has no rule for stay off";

    frame->OnCommand(CEditCommands::Copy);
    frame->OnCommand(CEditCommands::Paste);
    EXPECT_EQ(view->ran, std::vector<int>{CEditCommands::Copy}) << "a disabled command does not reach the view";

    // A focused text box comes first, even with nothing to copy.
    QWidget* box = addTextBox(TextBoxKinds[0], QStringLiteral("x"));
    EXPECT_FALSE(enabledItems()[CEditCommands::Copy]);
    frame->OnCommand(CEditCommands::Copy);
    EXPECT_EQ(view->ran.size(), 1u);
    delete box;

    frame->SetActiveView(frame->GetMainView(0));
    other->setFocus();
    EXPECT_EQ(enabledItems(), enabled(false, false, false, false)) << "a view without rules leaves nothing to do";
}
