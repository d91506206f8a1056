#include "DropDownCellTestSupport.h"
#include "PopupMenuAnswer.h"
#include "app/MenuTranslator.h"
#include "controls/grid/CInPlaceMenuButton.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/mnubutton_cell_data.h"
#include "platform/ColorRef.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace CustomUICtrls;
using CTableCtrlsInplace::CInPlaceMenuButton;

namespace {

struct MenuCommandCall
{
    QMenu* menu = nullptr;
    quint16 command = 0;
    unsigned row = 0;
    unsigned col = 0;
    int calls = 0;
};

// "Open" (command 5), "Save" (command 7).
std::unique_ptr<QMenu> commandMenu()
{
    auto menu = std::make_unique<QMenu>();
    MenuTranslator::SetCommandId(menu->addAction(QStringLiteral("Open")), 5);
    menu->addSeparator();
    MenuTranslator::SetCommandId(menu->addAction(QStringLiteral("Save")), 7);
    return menu;
}

mnubutton_cell_data::OnCommand recordCommand(MenuCommandCall& call, int answer)
{
    return [&call, answer](QMenu* menu, quint16 command, unsigned row, unsigned col) {
        call = {menu, command, row, col, call.calls + 1};
        return answer;
    };
}

// Once the menu is up, picks the item of that command, or dismisses the menu for 0.
class MenuAnswer : public PopupMenuAnswer
{
public:
    explicit MenuAnswer(int command)
        : PopupMenuAnswer([command](const QAction& action) {
              return command != 0 && MenuTranslator::CommandId(&action) == command;
          })
    {
    }
};

} // namespace

TEST(MenuButtonCell, TakesTheFirstItemsTextAndTheMenuButtonColours)
{
    tableDisplayConfig colours;
    colours.menuButtonBkColor = RGBValue(1, 2, 3);
    const ScopedTableColors scoped(colours);
    auto menu = commandMenu();
    MenuCommandCall call;
    mnubutton_cell_data cell(menu.get(), recordCommand(call, 1), 0, DT_LEFT);
    EXPECT_EQ(cell.GetText(), QStringLiteral("Open"));
    EXPECT_EQ(cell.GetBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(cell.GetImgBkColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(cell.GetTextFormat(), quint32(DT_LEFT));
    EXPECT_FALSE(cell.GetIcon().isNull());
    EXPECT_TRUE(cell.IsTxtEditable());
    EXPECT_EQ(cell.GetMenu(), menu.get());

    mnubutton_cell_data plain;
    EXPECT_EQ(plain.GetTextFormat(), quint32(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX));
    EXPECT_EQ(plain.GetMenu(), nullptr);
    EXPECT_TRUE(plain.GetText().isEmpty());
}

TEST(MenuButtonCell, ChosenCommandGoesToTheCellThenToTheWindowWhenLeft)
{
    auto menu = commandMenu();
    for (const int answer : {1, 0}) {
        DropDownHost host;
        MenuCommandCall call;
        auto* cell = host.Place(new mnubutton_cell_data(menu.get(), recordCommand(call, answer), 0, DT_CENTER), 2, 2);
        cell->SetLastSelectedItemData(7);
        MenuAnswer answerer(7);
        ASSERT_EQ(host.Open(cell, 2, 2), 1);
        auto* button = qobject_cast<CInPlaceMenuButton*>(host.Editor());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("Open"));
        EXPECT_EQ(cell->GetIconWidth(), 0);
        QApplication::processEvents();
        EXPECT_EQ(answerer.shown, menu.get());
        ASSERT_NE(answerer.defaultAction, nullptr);
        EXPECT_EQ(MenuTranslator::CommandId(answerer.defaultAction), 7) << "the last choice is the default item";
        EXPECT_EQ(call.calls, 1);
        EXPECT_EQ(call.command, 7);
        EXPECT_EQ(call.menu, menu.get());
        EXPECT_EQ(call.row, 2u);
        EXPECT_EQ(call.col, 2u);
        if (answer == 0) {
            ASSERT_EQ(host.sink.menuCommands.size(), 1u);
            EXPECT_EQ(host.sink.menuCommands[0].first, 7u);
            EXPECT_EQ(host.sink.menuCommands[0].second, menu.get());
        } else {
            EXPECT_TRUE(host.sink.menuCommands.empty());
        }
        EXPECT_TRUE(host.sink.records.empty()) << "the menu button sends no edit record";
        EXPECT_FALSE(cell->IsEditing());
        EXPECT_EQ(cell->GetIconWidth(), 16);
        QApplication::processEvents();
        EXPECT_EQ(host.Editor(), nullptr);
    }
}

TEST(MenuButtonCell, DismissedMenuEndsWithoutACommand)
{
    auto menu = commandMenu();
    DropDownHost host;
    MenuCommandCall call;
    auto* cell = host.Place(new mnubutton_cell_data(menu.get(), recordCommand(call, 0), 0, DT_CENTER));
    MenuAnswer answerer(0);
    ASSERT_EQ(host.Open(cell), 1);
    QApplication::processEvents();
    EXPECT_EQ(answerer.shown, menu.get());
    EXPECT_EQ(call.calls, 0);
    EXPECT_TRUE(host.sink.menuCommands.empty());
    EXPECT_FALSE(cell->IsEditing());
}

TEST(MenuButtonCell, CommandWithoutAFunctionObjectGoesToTheWindow)
{
    auto menu = commandMenu();
    DropDownHost host;
    auto* cell = host.Place(new mnubutton_cell_data(menu.get(), {}, 0, DT_CENTER));
    MenuAnswer answerer(5);
    ASSERT_EQ(host.Open(cell), 1);
    QApplication::processEvents();
    ASSERT_EQ(host.sink.menuCommands.size(), 1u);
    EXPECT_EQ(host.sink.menuCommands[0].first, 5u);
    EXPECT_FALSE(cell->IsEditing());
}

TEST(MenuButtonCell, EscapeOnAButtonWithoutMenuEndsQuietly)
{
    DropDownHost host;
    auto* cell = host.Place(new mnubutton_cell_data);
    ASSERT_EQ(host.Open(cell), 1);
    QWidget* button = host.Editor();
    ASSERT_NE(button, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(cell->IsEditing()) << "without a menu the button waits";
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_TRUE(host.sink.records.empty());
    EXPECT_TRUE(host.sink.menuCommands.empty());
    QApplication::processEvents();
    EXPECT_EQ(host.Editor(), nullptr);
}

TEST(MenuButtonCell, EditorsOfThePopupCellsOnlyGrowOverTheirCell)
{
    QWidget parent;
    QWidget editor(&parent);
    struct Case
    {
        QRect editor;
        QRect cell;
        QRect expected;
    };
    const Case cases[] = {
        {QRect(10, 20, 50, 10), QRect(0, 0, 80, 30), QRect(10, 20, 80, 30)},
        {QRect(10, 20, 200, 100), QRect(0, 0, 80, 30), QRect(10, 20, 200, 100)},
        {QRect(10, 20, 200, 10), QRect(0, 0, 80, 30), QRect(10, 20, 200, 30)},
    };
    for (const Case& c : cases) {
        editor.setGeometry(c.editor);
        GrowEditorOverCell(&editor, c.cell);
        EXPECT_EQ(editor.geometry(), c.expected);
    }
}

TEST(MenuButtonCell, CopiesKeepMenuStyleAndFunctionAndPasteIsRefused)
{
    auto menu = commandMenu();
    MenuCommandCall call;
    mnubutton_cell_data cell(menu.get(), recordCommand(call, 1), 0, DT_CENTER);
    cell.SetStyle(3);
    cell.SetLastSelectedItemData(7);
    std::unique_ptr<base_cell_table> copy(cell.clone());
    auto* button = dynamic_cast<mnubutton_cell_data*>(copy.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetMenu(), menu.get());
    EXPECT_EQ(button->GetStyle(), 3u);
    EXPECT_EQ(button->GetLastSelectedItemData(), 0u);
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 0);
    EXPECT_EQ(cell.GetText(), QStringLiteral("Open"));
}
