#include "TreeCtrlPLFixture.h"

#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "modules/pldiagram/CMenuItemToolTip.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace TreeCtrlPLTest;

namespace {

using Tree = CTreeCtrlPL;

class TreeCtrlPLEdit : public TreeCtrlPLFixture
{
protected:
    void SetUp() override
    {
        TreeCtrlPLFixture::SetUp();
        build();
        tree.ExpandAllItems(nullptr, true);
        host->boxes.clear();
    }

    void logOnViewer() const
    {
        dbUserData user;
        user.Perfil = 2;
        host->SetLoggedUser(user, true);
    }

    QString selectedText() const { return tree.currentItem() ? tree.currentItem()->text(0) : QString(); }

    QLineEdit* openEditor(QTreeWidgetItem* item)
    {
        // A closed edit box is deleted later; let it go first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tree.setCurrentItem(item);
        QTest::keyClick(&tree, Qt::Key_F2);
        return tree.findChild<QLineEdit*>();
    }
};

TEST_F(TreeCtrlPLEdit, FindsDownUpWholeWordMatchCaseAndRoundTheEnd)
{
    struct Case
    {
        const char* from; // the selected node; none when empty
        const char* text;
        bool down, matchCase, wholeWord;
        const char* found; // the node selected after, none when the search fails
    };
    const Case cases[] = {
        {"", "valve", true, false, false, "12 - Valves"},
        {"12 - Valves", "valve", true, false, false, "04 (30) - Valve"},
        {"04 (30) - Valve", "valve", true, false, false, "12 - Valves"},         // the second function's node
        {"", "valve", false, false, false, "04 (30) - Valve"},                   // up from the end
        {"01 - Door monitoring", "GUARD LOCK", false, false, false, "03 - Guard lock"}, // up round the start
        {"", "valve", true, false, true, ""},                                    // no node is "valve" whole
        {"", "12 - valves", true, false, true, "12 - Valves"},
        {"", "12 - valves", true, true, true, ""},
        {"", "Valve)", true, true, false, ""},
        {"", "(30) - Valve", true, true, false, "04 (30) - Valve"},
        {"03 - Guard lock", "Guard lock", true, false, false, ""},               // only the selection matches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.text);
        tree.setCurrentItem(*c.from ? node(QLatin1String(c.from)) : nullptr);
        if (!*c.from)
            tree.clearSelection();
        host->boxes.clear();
        const bool found = tree.FindNext(QLatin1String(c.text), c.down, c.matchCase, c.wholeWord);
        EXPECT_EQ(found, *c.found != 0);
        EXPECT_EQ(g_strFindText, QLatin1String(c.text));
        if (*c.found) {
            EXPECT_EQ(selectedText(), QLatin1String(c.found));
            EXPECT_TRUE(host->boxes.empty());
        } else {
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("No more matches were found."));
            EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONINFORMATION, unsigned(MsgBox::MB_ICONINFORMATION));
        }
    }
    // Down from the second function's subsystem: the next "Valve" is its own element.
    tree.setCurrentItem(tree.FindItemByData(12, Tree::ImageSubsystem, node("02 - Feed stop")));
    ASSERT_TRUE(tree.FindNext(QStringLiteral("valve"), true, false, false));
    EXPECT_EQ(tree.RefOf(tree.currentItem()), (Tree::NodeRef{Tree::ImageElement, 4, 2}));
}

TEST_F(TreeCtrlPLEdit, TheFindDialogSearchesAndIsForgottenWhenClosed)
{
    g_strFindText = QStringLiteral("Switch");
    tree.OpenFindDialog();
    auto* dialog = qobject_cast<CustomUICtrls::CTableCtrlFindReplaceDialog*>(tree.GetFindDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetFindString(), QStringLiteral("Switch"));
    EXPECT_TRUE(dialog->SearchDown());
    tree.OpenFindDialog();
    EXPECT_EQ(tree.GetFindDialog(), dialog);

    auto* edit = dialog->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("switch b"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(selectedText(), QStringLiteral("02 (11) - Switch B"));
    EXPECT_EQ(g_strFindText, QStringLiteral("switch b"));

    dialog->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.GetFindDialog() == nullptr; }, 5000));
}

TEST_F(TreeCtrlPLEdit, EditsStartWithTheObjectsOwnText)
{
    struct Case
    {
        const char* node;
        bool editable;
        const char* text;
    };
    const Case cases[] = {
        {"A07 - Infeed", true, "Infeed"},          {"<Not Assigned>", false, ""},
        {"01 - Door monitoring", true, "Door monitoring"}, {"Input components", false, ""},
        {"10 - Door sensors", true, "Door sensors"}, {"Channel 1", false, ""},
        {"02 (11) - Switch B", true, "Switch B"},   {"Normal", false, ""},
        {"Fixed guard", false, ""},
    };
    for (const Case& c : cases) {
        QString text;
        EXPECT_EQ(tree.BeginLabelEdit(node(QLatin1String(c.node)), text), c.editable) << c.node;
        EXPECT_EQ(text, QLatin1String(c.text)) << c.node;
    }
    // An object gone from the model is not edited.
    model().GetMapOfElements().erase(2);
    QString text;
    EXPECT_FALSE(tree.BeginLabelEdit(node("02 (11) - Switch B"), text));
}

TEST_F(TreeCtrlPLEdit, EditedNamesReachTheModelAndEveryNode)
{
    document->SetModifiedFlag(false);
    const QString none;
    EXPECT_FALSE(tree.EndLabelEdit(node("01 - Door monitoring"), nullptr)); // cancelled
    EXPECT_FALSE(document->IsModified());

    const QString pumps = QStringLiteral("Pumps");
    ASSERT_TRUE(tree.EndLabelEdit(node("12 - Valves"), &pumps));
    EXPECT_EQ(tree.findItems("12 - Pumps", Qt::MatchExactly | Qt::MatchRecursive).size(), 2);
    EXPECT_EQ(model().GetSBById(12)->GetName(), pumps);
    EXPECT_TRUE(document->IsModified());

    ASSERT_TRUE(tree.EndLabelEdit(node("01 - Door monitoring"), &none)); // an empty name is taken
    EXPECT_EQ(model().GetSafetyFunctionById(1)->GetName(), QString());
    EXPECT_NE(node("01 - "), nullptr);

    const QString sensor = QStringLiteral("Sensor");
    ASSERT_TRUE(tree.EndLabelEdit(node("02 (11) - Switch B"), &sensor));
    EXPECT_EQ(model().GetElById(2)->GetName(), sensor);
    EXPECT_NE(node("02 - Sensor"), nullptr);

    // An access point keeps its description unless given one.
    EXPECT_FALSE(tree.EndLabelEdit(node("A07 - Infeed"), &none));
    EXPECT_EQ(infeed->GetDescription(), QStringLiteral("Infeed"));
    const QString feeder = QStringLiteral("Feeder");
    ASSERT_TRUE(tree.EndLabelEdit(node("A07 - Infeed"), &feeder));
    EXPECT_EQ(infeed->GetDescription(), feeder);
    EXPECT_NE(node("A07 - Feeder"), nullptr);
}

TEST_F(TreeCtrlPLEdit, TheEditBoxHoldsSixtyFourCharactersAndEscapeKeepsTheName)
{
    tree.show();
    QLineEdit* editor = openEditor(node("10 - Door sensors"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Door sensors"));
    EXPECT_EQ(editor->maxLength(), 64);
    editor->setText(QStringLiteral("Other"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(model().GetSBById(10)->GetName(), QStringLiteral("Door sensors"));
    EXPECT_NE(node("10 - Door sensors"), nullptr);

    editor = openEditor(node("10 - Door sensors"));
    ASSERT_NE(editor, nullptr);
    editor->setText(QString(80, QLatin1Char('x')));
    EXPECT_EQ(editor->text().size(), 64);
    QTest::keyClick(editor, Qt::Key_Return);
    // The edit box hands its text over once back in the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model().GetSBById(10)->GetName() == QString(64, QLatin1Char('x')); }, 5000));
    EXPECT_NE(node(QStringLiteral("10 - ") + QString(64, QLatin1Char('x'))), nullptr);
}

TEST_F(TreeCtrlPLEdit, AReadOnlyProjectKeepsSelectionAndFindButTakesNoEdit)
{
    logOnViewer();
    QString text;
    EXPECT_FALSE(tree.BeginLabelEdit(node("10 - Door sensors"), text));
    const QString name = QStringLiteral("Pumps");
    EXPECT_FALSE(tree.EndLabelEdit(node("12 - Valves"), &name));
    EXPECT_EQ(model().GetSBById(12)->GetName(), QStringLiteral("Valves"));
    tree.show();
    EXPECT_EQ(openEditor(node("10 - Door sensors")), nullptr);

    EXPECT_TRUE(tree.FindNext(QStringLiteral("Monitor"), true, false, false));
    EXPECT_EQ(selectedText(), QStringLiteral("05 (31) - Monitor"));
}

TEST_F(TreeCtrlPLEdit, F3ExpandsAndF4CollapsesTheSelectedSubtree)
{
    QTreeWidgetItem* function = node("01 - Door monitoring");
    tree.ExpandAllItems(nullptr, false);
    tree.ExpandAllItems(node("A07 - Infeed"), false);
    tree.setCurrentItem(function);
    QTest::keyClick(&tree, Qt::Key_F3);
    EXPECT_TRUE(function->isExpanded());
    EXPECT_TRUE(node("12 - Valves")->isExpanded());
    EXPECT_FALSE(node("02 - Feed stop")->isExpanded());
    QTest::keyClick(&tree, Qt::Key_F4);
    EXPECT_FALSE(function->isExpanded());
    EXPECT_FALSE(node("12 - Valves")->isExpanded());
    EXPECT_EQ(tree.currentItem(), function);
}

TEST(MenuItemToolTip, ShowsTheItemsTipBesideIt)
{
    QWidget owner;
    CMenuItemToolTip tip(&owner);
    QMenu menu;
    QAction* open = menu.addAction(QStringLiteral("Open"));
    open->setData(100);
    QAction* plain = menu.addAction(QStringLiteral("Plain"));
    plain->setData(101);
    QAction* blank = menu.addAction(QStringLiteral("Blank"));
    blank->setData(102);
    QMenu* sub = menu.addMenu(QStringLiteral("More"));
    menu.popup(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 5000));

    tip.OnMenuSelect(&menu, open); // no map: nothing
    EXPECT_FALSE(tip.IsShown());

    const std::map<int, QString> tips = {{100, QStringLiteral("Opens it")}, {102, QString()}};
    tip.SetToolTipMap(&tips);
    tip.OnMenuSelect(&menu, open);
    ASSERT_TRUE(tip.IsShown());
    const QRect item = menu.actionGeometry(open);
    EXPECT_EQ(tip.ShownAt(), menu.mapToGlobal(QPoint(item.right() + 10, item.top() + 2)));
    EXPECT_EQ(tip.ShownText(), QStringLiteral("Opens it"));

    tip.OnMenuSelect(&menu, plain); // no entry: the tip stays
    EXPECT_TRUE(tip.IsShown());
    EXPECT_EQ(tip.ShownText(), QStringLiteral("Opens it"));
    tip.OnMenuSelect(&menu, blank);
    EXPECT_EQ(tip.ShownText(), QStringLiteral("Tree Menu"));

    tip.OnMenuSelect(&menu, sub->menuAction());
    EXPECT_FALSE(tip.IsShown());
    EXPECT_EQ(tip.GetHighlightedSubmenu(), 3);

    tip.Watch(&menu);
    tip.OnMenuSelect(&menu, open);
    ASSERT_TRUE(tip.IsShown());
    menu.close();
    EXPECT_FALSE(tip.IsShown());
}

} // namespace

namespace {

// Records which node operation a click reached.
class RecordingTree : public CTreeCtrlPL
{
public:
    QStringList calls;
    void ShowAccessPointMenu(QTreeWidgetItem* item) override { calls << "ap menu " + item->text(0); }
    void ShowGroupMenu(QTreeWidgetItem* item, int image) override
    {
        calls << QStringLiteral("group menu %1 %2").arg(image).arg(item->text(0));
    }
    void ShowSubsystemMenu(QTreeWidgetItem* item) override { calls << "subsystem menu " + item->text(0); }
    void ShowSafetyFunctionMenu(QTreeWidgetItem* item) override { calls << "function menu " + item->text(0); }
    void ShowElementMenu(QTreeWidgetItem* item) override { calls << "element menu " + item->text(0); }
    void OnDblClkAccessPoint(QTreeWidgetItem* item) override { calls << "ap edit " + item->text(0); }
    void OnDblClkSubsystem(QTreeWidgetItem* item) override { calls << "subsystem edit " + item->text(0); }
    void OnDblClkSafetyFunction(QTreeWidgetItem* item) override { calls << "function edit " + item->text(0); }
    void OnDblClkElement(QTreeWidgetItem* item) override { calls << "element edit " + item->text(0); }
};

class TreeCtrlPLClicks : public TreeCtrlPLFixture
{
protected:
    void SetUp() override
    {
        TreeCtrlPLFixture::SetUp();
        clicked.SetData(document.get(), &model());
        for (int i = 0; i < document->GetAccessPointsArray().GetCount(); ++i)
            clicked.InsertAccessPoint(document->GetAccessPointsArray().GetAt(i), nullptr);
        clicked.ExpandAllItems(nullptr, true);
        clicked.ExpandAllItems(clicked.topLevelItem(1), true);
        clicked.resize(500, 1200);
        clicked.show();
    }

    QPoint placeOf(const char* text) const
    {
        const QTreeWidgetItem* item = clicked.findItems(QLatin1String(text), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        EXPECT_NE(item, nullptr) << text;
        return item ? clicked.visualItemRect(item).center() : QPoint();
    }

    void rightClick(const char* text)
    {
        const QPoint at = placeOf(text);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, clicked.viewport()->mapToGlobal(at));
        QApplication::sendEvent(clicked.viewport(), &event);
    }

    void doubleClick(const char* text) { QTest::mouseDClick(clicked.viewport(), Qt::LeftButton, {}, placeOf(text)); }

    RecordingTree clicked;
};

TEST_F(TreeCtrlPLClicks, RightAndDoubleClicksReachTheOperationOfTheKind)
{
    for (const char* text : {"A07 - Infeed", "01 - Door monitoring", "Output components", "10 - Door sensors",
                             "02 (11) - Switch B", "Channel 1", "Normal"})
        rightClick(text);
    EXPECT_EQ(clicked.calls, QStringList({"ap menu A07 - Infeed", "function menu 01 - Door monitoring",
                                          QStringLiteral("group menu %1 Output components").arg(Tree::ImageOutputGroup),
                                          "subsystem menu 10 - Door sensors", "element menu 02 (11) - Switch B"}));
    EXPECT_EQ(clicked.currentItem()->text(0), QStringLiteral("Normal"));

    clicked.calls.clear();
    for (const char* text : {"A03 - Outfeed", "03 - Guard lock", "13 - Weak", "05 (31) - Monitor", "Channel 2"})
        doubleClick(text);
    EXPECT_EQ(clicked.calls, QStringList({"ap edit A03 - Outfeed", "function edit 03 - Guard lock",
                                          "subsystem edit 13 - Weak", "element edit 05 (31) - Monitor"}));
}

TEST_F(TreeCtrlPLClicks, AReadOnlyProjectOpensNoMenuAndNoEditor)
{
    dbUserData viewer;
    viewer.Perfil = 2;
    host->SetLoggedUser(viewer, true);
    rightClick("10 - Door sensors");
    doubleClick("13 - Weak");
    EXPECT_TRUE(clicked.calls.isEmpty());
}

} // namespace
