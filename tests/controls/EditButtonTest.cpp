#include "RecordingApp.h"
#include "controls/CBalloonTip.h"
#include "controls/CEditBrowseButton.h"
#include "controls/CEditBrowseFolderButton.h"
#include "controls/CEditClearButton.h"
#include "controls/CEditFolderBrowseButton.h"
#include "controls/CEditHelpButton.h"
#include "controls/CEditMenuButton.h"
#include "controls/CEditNumericButton.h"
#include "controls/IBrowseDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>

using namespace CustomUICtrls;

namespace {

// Answers the choosers from a script and records what they were asked.
struct ScriptedBrowseDialogs : IBrowseDialogs
{
    std::deque<QString> answers;
    QStringList asked;
    FileRequest lastFile;

    QString next(const QString& what)
    {
        asked << what;
        if (answers.empty())
            return {};
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString AskOpenFile(QWidget*, const FileRequest& request) override
    {
        lastFile = request;
        return next(QStringLiteral("file"));
    }
    QString AskFolder(QWidget*, const QString& start, const QString&) override
    {
        return next(QStringLiteral("folder from ") + start);
    }
    QString AskComputer(QWidget*, const QString& prompt) override { return next(QStringLiteral("computer: ") + prompt); }
};

class EditButtonTest : public ::testing::Test
{
protected:
    void SetUp() override { IBrowseDialogs::Install(&dialogs); }
    void TearDown() override { IBrowseDialogs::Install(nullptr); }

    static void press(CEditButton& edit)
    {
        edit.resize(200, 26);
        edit.show();
        QTest::mouseClick(edit.Button(), Qt::LeftButton, {}, edit.Button()->rect().center());
    }

    // How many changes the edit has posted once the posted events are delivered.
    static int notified(QSignalSpy& spy)
    {
        QCoreApplication::processEvents();
        return int(spy.count());
    }

    RecordingApp app;
    ScriptedBrowseDialogs dialogs;
};

} // namespace

TEST_F(EditButtonTest, ClearButtonClearsThenRestoresAndNotifiesEachTime)
{
    CEditClearButton edit;
    edit.setText(QStringLiteral("Motor 3"));
    QSignalSpy changes(&edit, &CEditButton::changeNotified);
    EXPECT_EQ(edit.GetStyleClass(), QStringLiteral("Window"));

    press(edit);
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(edit.GetStyleClass(), QStringLiteral("DragDrop"));
    EXPECT_FALSE(edit.GetStyleLook().noBackground);
    EXPECT_EQ(notified(changes), 1);

    press(edit);
    EXPECT_EQ(edit.text(), QStringLiteral("Motor 3"));
    EXPECT_EQ(edit.GetStyleClass(), QStringLiteral("Window"));
    EXPECT_EQ(edit.GetStyleLook().part, 20);
    EXPECT_EQ(notified(changes), 2);
}

TEST_F(EditButtonTest, ReleaseOutsideTheButtonDoesNothing)
{
    CEditClearButton edit;
    edit.setText(QStringLiteral("kept"));
    edit.resize(200, 26);
    edit.show();
    QWidget* button = edit.Button();
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, button->height() / 2));
    EXPECT_EQ(edit.text(), QStringLiteral("kept"));
}

TEST_F(EditButtonTest, DisabledButtonLeavesAPlainEdit)
{
    CEditClearButton edit;
    edit.resize(200, 26);
    edit.show();
    edit.setText(QStringLiteral("abc"));
    EXPECT_FALSE(edit.ButtonRect().isEmpty());
    EXPECT_GT(edit.textMargins().right(), 0);

    edit.EnableButton(false);
    EXPECT_TRUE(edit.ButtonRect().isEmpty());
    EXPECT_FALSE(edit.Button()->isVisible());
    EXPECT_EQ(edit.textMargins().right(), 0);
    edit.setCursorPosition(0);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
    EXPECT_EQ(edit.cursorPosition(), 3);

    edit.EnableButton(true);
    EXPECT_TRUE(edit.Button()->isVisible());
}

TEST_F(EditButtonTest, BrowsersTakeTheChoiceAndKeepTheTextOnCancel)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CEditButton>()> make;
        QString chosen;
        QString expectedText;
        QString expectedQuestion;
    };
    const std::vector<Case> cases = {
        {"file, cancelled", [] { return std::make_unique<CEditBrowseButton>(); }, {}, "old", "file"},
        {"file", [] { return std::make_unique<CEditBrowseButton>(); }, "/tmp/a.zub", "/tmp/a.zub", "file"},
        {"folder, cancelled", [] { return std::make_unique<CEditBrowseFolderButton>(); }, {}, "old", "folder from old"},
        {"folder", [] { return std::make_unique<CEditBrowseFolderButton>(); }, "/srv", "/srv", "folder from old"},
        {"computer", [] {
             auto edit = std::make_unique<CEditFolderBrowseButton>();
             edit->SetFolderBrowseOpt(true, QStringLiteral("Pick"), CEditFolderBrowseButton::BIF_BROWSEFORCOMPUTER);
             return edit;
         }, "plc-17", "\\\\plc-17", "computer: Pick"},
        {"computer, cancelled", [] {
             auto edit = std::make_unique<CEditFolderBrowseButton>();
             edit->SetFolderBrowseOpt(true, QStringLiteral("Pick"), CEditFolderBrowseButton::BIF_BROWSEFORCOMPUTER);
             return edit;
         }, {}, "old", "computer: Pick"},
        {"folder from the drives", [] { return std::make_unique<CEditFolderBrowseButton>(); }, "/home", "/home", "folder from /"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answers = {c.chosen};
        dialogs.asked.clear();
        std::unique_ptr<CEditButton> edit = c.make();
        edit->setText(QStringLiteral("old"));
        QSignalSpy changes(edit.get(), &CEditButton::changeNotified);
        press(*edit);
        EXPECT_EQ(edit->text(), c.expectedText);
        EXPECT_EQ(dialogs.asked, QStringList{c.expectedQuestion});
        EXPECT_EQ(notified(changes), c.chosen.isEmpty() ? 0 : 1);
    }
}

TEST_F(EditButtonTest, FileBrowserUsesTheStoredPropertiesAndKeepsThemForNullStrings)
{
    CEditBrowseButton edit;
    EXPECT_TRUE(edit.IsIconStyle());
    edit.SetFileDialogPropierties(QStringLiteral("Open"), QStringLiteral("/data"), QStringLiteral("zub"),
                                  QStringLiteral("Projects (*.zub)|*.zub||"), true);
    edit.SetFileDialogPropierties(QString(), QString(), QString(), QString(), false);
    press(edit);
    EXPECT_EQ(dialogs.lastFile.title, QStringLiteral("Open"));
    EXPECT_EQ(dialogs.lastFile.initialDirectory, QStringLiteral("/data"));
    EXPECT_EQ(dialogs.lastFile.defaultExtension, QStringLiteral("zub"));
    EXPECT_EQ(dialogs.lastFile.filter, QStringLiteral("Projects (*.zub)|*.zub||"));
    EXPECT_FALSE(dialogs.lastFile.changeDirectory);
    EXPECT_TRUE(edit.IsEmpty());
}

TEST_F(EditButtonTest, FolderBrowserStartsAtTheStoredFolderWhenEmpty)
{
    CEditBrowseFolderButton edit;
    edit.SetBrowserPropierties(QStringLiteral("/opt"));
    EXPECT_EQ(edit.text(), QStringLiteral("/opt"));
    edit.clear();
    press(edit);
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("folder from /opt")});
}

TEST_F(EditButtonTest, ServerSharePaths)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"\\\\server\\share", true}, {"\\\\server", false},        {"\\\\server\\share\\dir", false},
        {"\\\\\\share", false},      {"C:\\share", false},         {"", false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(CEditFolderBrowseButton::IsUNCServerShare(path), expected) << path.toStdString();
}

TEST_F(EditButtonTest, ComputerModeShowsTheComputerIcon)
{
    CEditFolderBrowseButton edit;
    edit.resize(200, 26);
    const QImage folder = edit.Button()->grab().toImage();
    edit.SetFolderBrowseOpt(false, {}, CEditFolderBrowseButton::BIF_BROWSEFORCOMPUTER);
    EXPECT_TRUE(edit.IsIconStyle());
    EXPECT_NE(edit.Button()->grab().toImage(), folder);
}

TEST_F(EditButtonTest, TabTakesTheOfferedCompletion)
{
    CEditFolderBrowseButton edit;
    edit.setText(QStringLiteral("/usr/lo"));
    edit.setSelection(5, 2);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_FALSE(edit.hasSelectedText());
    EXPECT_EQ(edit.cursorPosition(), 7);
}

TEST_F(EditButtonTest, HelpButtonShowsItsText)
{
    CEditHelpButton edit;
    edit.SetHelpText(QStringLiteral("Type the tag"));
    press(edit);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Type the tag"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONINFORMATION));
}

TEST_F(EditButtonTest, MenuChoiceFillsTheEditOrGoesToTheParent)
{
    for (const bool notifyParent : {false, true}) {
        SCOPED_TRACE(notifyParent);
        CEditMenuButton edit;
        edit.setText(QStringLiteral("before"));
        auto menu = std::make_unique<QMenu>();
        menu->addAction(QStringLiteral("&First"));
        QAction* second = menu->addAction(QStringLiteral("&Second"));
        QSignalSpy triggered(second, &QAction::triggered);
        ASSERT_TRUE(edit.SetDisplayMenu(std::move(menu), -1, notifyParent));
        QSignalSpy changes(&edit, &CEditButton::changeNotified);
        QTimer::singleShot(0, [second] {
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(open, nullptr);
            open->setActiveAction(second);
            QTest::keyClick(open, Qt::Key_Return);
        });
        press(edit);
        EXPECT_EQ(edit.text(), notifyParent ? QStringLiteral("before") : QStringLiteral("Second"));
        EXPECT_EQ(triggered.count(), notifyParent ? 1 : 0);
        EXPECT_EQ(notified(changes), notifyParent ? 0 : 1);
    }
}

TEST_F(EditButtonTest, MenuSetters)
{
    CEditMenuButton edit;
    EXPECT_FALSE(edit.SetDisplayMenu(static_cast<QMenu*>(nullptr), -1, false));
    QMenu outer;
    QMenu* sub = outer.addMenu(QStringLiteral("Sub"));
    EXPECT_TRUE(edit.SetDisplayMenu(&outer, 0, false));
    EXPECT_EQ(edit.GetDisplayMenu(), sub);
    EXPECT_FALSE(edit.SetDisplayMenu(&outer, 3, false));
    edit.DestroyDisplayMenu();
    EXPECT_EQ(outer.actions().size(), 1); // not owned: kept
    press(edit);                          // without a menu nothing happens
}

TEST_F(EditButtonTest, NumericButtonShowsItselfOnlyOutOfRange)
{
    CEditNumericButton edit;
    edit.resize(200, 26);
    edit.SetRange(0, 10);
    edit.SetHelpText(QStringLiteral("0 to 10"));
    EXPECT_EQ(edit.GetStatusIcon(), 161); // the look it starts with
    EXPECT_TRUE(edit.IsButtonEnabled());
    edit.SetValue(4);
    EXPECT_EQ(edit.GetStatusIcon(), 253);
    EXPECT_FALSE(edit.IsButtonEnabled());
    edit.SetValue(12.5f);
    EXPECT_EQ(edit.text(), QStringLiteral("12.5"));
    EXPECT_EQ(edit.GetStatusIcon(), 161);
    EXPECT_TRUE(edit.IsButtonEnabled());
    EXPECT_FLOAT_EQ(edit.GetValue(), 12.5f);
    press(edit);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("0 to 10"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
    edit.SetStatus(7);
    EXPECT_EQ(edit.GetStatusIcon(), 161);
    edit.SetStatus(0);
    EXPECT_FALSE(edit.IsButtonEnabled());
}

TEST_F(EditButtonTest, NumericButtonMessagesAndFormats)
{
    CEditNumericButton edit;
    edit.SetRange(0, 10);
    edit.ShowErrors(true);
    EXPECT_EQ(edit.IsValid(QStringLiteral("x")), 2);
    EXPECT_EQ(edit.IsValid(QStringLiteral("11")), 1);
    ASSERT_EQ(app.boxes.size(), 2u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Characters must be numeric.\n"));
    EXPECT_EQ(app.boxes[1].prompt, QStringLiteral("Given value is out of range.\n"));
    EXPECT_EQ(app.boxes[1].style, unsigned(MsgBox::MB_ICONERROR));
    edit.SetFormatString({});
    EXPECT_EQ(edit.GetFormat(), QStringLiteral("%G"));
    edit.SetFormatDecimals(3);
    EXPECT_EQ(edit.GetFormat(), QStringLiteral("%.3f"));
}

TEST_F(EditButtonTest, BalloonShowsWhileTheEditHasTheFocus)
{
    QWidget window;
    auto* first = new CEditClearButton(&window);
    auto* second = new CEditClearButton(&window);
    second->move(0, 40);
    first->SetBallonInfo(QStringLiteral("Tag"), QStringLiteral("Up to 8 characters"), 1);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    EXPECT_EQ(CustomUICtrls::CBalloonTip::ShownFor(), first);
    EXPECT_TRUE(CustomUICtrls::CBalloonTip::ShownText().contains(QStringLiteral("Up to 8 characters")));
    second->setFocus();
    EXPECT_EQ(CustomUICtrls::CBalloonTip::ShownFor(), nullptr);
}
