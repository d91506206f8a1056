#include "DropDownCellTestSupport.h"
#include "controls/grid/CInPlaceTree.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "controls/grid/tree_cell_data.h"
#include "RecordingApp.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <new>

using namespace CustomUICtrls;
using CTableCtrlsInplace::CInPlaceTree;

namespace {

struct TreeFillCall
{
    QTreeWidget* tree = nullptr;
    unsigned row = 0;
    unsigned col = 0;
    quint32 lastSelData = 0;
    int calls = 0;
};

// Two top-level items with data 10 and 20, the second with a child of data 21.
tree_cell_data::FillTree treeFill(TreeFillCall& call, QSize wanted = QSize(100, 5))
{
    return [&call, wanted](QTreeWidget* tree, unsigned row, unsigned col, quint32 lastSelData) {
        call = {tree, row, col, lastSelData, call.calls + 1};
        auto* first = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Alpha")});
        first->setData(0, Qt::UserRole, 10u);
        auto* second = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Beta")});
        second->setData(0, Qt::UserRole, 20u);
        auto* child = new QTreeWidgetItem(second, QStringList{QStringLiteral("Beta one")});
        child->setData(0, Qt::UserRole, 21u);
        tree->expandAll();
        return wanted;
    };
}

CInPlaceTree* openTree(DropDownHost& host, tree_cell_data* cell, int row = 1)
{
    EXPECT_EQ(host.Open(cell, row), 1);
    return qobject_cast<CInPlaceTree*>(host.Editor());
}

// The tree is gone only after the events are processed.
void clickTreeItem(CInPlaceTree& tree, const QTreeWidgetItem* item)
{
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(item).center());
}

} // namespace

TEST(TreeCell, OpensOnPressesAndWhenNotEditableButNotTwice)
{
    DropDownHost host;
    TreeFillCall call;
    auto* cell = host.Place(new tree_cell_data(QStringLiteral("Alpha"), 0, treeFill(call)));
    cell->EnableTxtEditing(0);
    cell->SetLastSelectedItemData(20);
    CInPlaceTree* tree = openTree(host, cell);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(call.calls, 1);
    EXPECT_EQ(call.tree, tree);
    EXPECT_EQ(call.row, 1u);
    EXPECT_EQ(call.col, 1u);
    EXPECT_EQ(call.lastSelData, 20u);
    EXPECT_TRUE(cell->IsEditing());
    EXPECT_EQ(cell->OnClick(1, host.table->GetCellRect(1, 1), CellPos{1, 1}, QPoint(), host.table), 0);
    EXPECT_EQ(call.calls, 1);
    EXPECT_EQ(tree->GetVisibleRows(), 5);
}

TEST(TreeCell, PlacementFollowsTheWantedLinesAndTheTablesRoom)
{
    DropDownHost host(420, 400);
    const int line = StatusFontHeight();
    const int offset = DropListOffset(host.table);
    const int available = host.table->viewport()->height() -
                          2 * host.table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, host.table);
    struct Case
    {
        int lines;
        int row;
        // Expected top and height; -1: computed below.
        const char* name;
    };
    for (const Case& c : {Case{3, 1, "a few lines below the cell's top"}, Case{200, 1, "cut to the table"},
                          Case{8, 4, "opens above the cell"}}) {
        TreeFillCall call;
        auto* cell = host.Place(new tree_cell_data(QString(), 0, treeFill(call, QSize(50, c.lines))), c.row);
        CInPlaceTree* tree = openTree(host, cell, c.row);
        ASSERT_NE(tree, nullptr) << c.name;
        const QRect cellRect = host.table->GetCellRect(c.row, 1);
        const QRect place = tree->geometry();
        const int top = cellRect.y() + offset;
        const int height = c.lines * line;
        if (top + height < available) {
            EXPECT_EQ(place.y(), top) << c.name;
            EXPECT_EQ(place.height(), height) << c.name;
        } else if (height <= available) {
            EXPECT_EQ(place.y(), std::max(top - height, 0)) << c.name;
            EXPECT_EQ(place.height(), height) << c.name;
        } else {
            EXPECT_EQ(place.y(), 0) << c.name;
            EXPECT_EQ(place.height(), available) << c.name;
        }
        EXPECT_EQ(place.width(), cellRect.width()) << c.name;
        tree->EndEdit();
        QApplication::processEvents();
    }
}

TEST(TreeCell, ClickOnAnItemEndsWithItsTextAndData)
{
    DropDownHost host;
    TreeFillCall call;
    auto* cell = host.Place(new tree_cell_data(QStringLiteral("Old"), 0, treeFill(call)));
    CInPlaceTree* tree = openTree(host, cell);
    ASSERT_NE(tree, nullptr);
    clickTreeItem(*tree, tree->topLevelItem(1)->child(0));
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(host.sink.records[0].hdr.code, TableNotify::CellEdited);
    EXPECT_EQ(host.sink.records[0].value, 21u);
    EXPECT_EQ(cell->GetText(), QStringLiteral("Beta one"));
    EXPECT_EQ(cell->GetLastSelectedItemData(), 21u);
    EXPECT_FALSE(cell->IsEditing());
    // A late end of the closing tree, as a second focus loss would bring, sends nothing more.
    tree->EndEdit();
    EXPECT_EQ(host.sink.records.size(), 1u);
    QApplication::processEvents();
    EXPECT_EQ(host.Editor(), nullptr);
}

TEST(TreeCell, RefusedChoiceKeepsTheOldTextAndLastChoice)
{
    DropDownHost host;
    TreeFillCall call;
    auto* cell = host.Place(new tree_cell_data(QStringLiteral("Old"), 0, treeFill(call)));
    cell->SetLastSelectedItemData(10);
    host.Refuse();
    CInPlaceTree* tree = openTree(host, cell);
    ASSERT_NE(tree, nullptr);
    clickTreeItem(*tree, tree->topLevelItem(1));
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(cell->GetText(), QStringLiteral("Old"));
    EXPECT_EQ(cell->GetLastSelectedItemData(), 10u);
    EXPECT_FALSE(cell->IsEditing());
}

TEST(TreeCell, DoubleClickOnEmptyAreaKeepsEditingAndFocusLossEndsWithNothing)
{
    DropDownHost host;
    TreeFillCall call;
    auto* cell = host.Place(new tree_cell_data(QStringLiteral("Old"), 0, treeFill(call, QSize(50, 12))));
    CInPlaceTree* tree = openTree(host, cell);
    ASSERT_NE(tree, nullptr);
    const QPoint empty(tree->viewport()->width() / 2, tree->viewport()->height() - 2);
    ASSERT_EQ(tree->itemAt(empty), nullptr);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    QApplication::processEvents();
    EXPECT_TRUE(cell->IsEditing());
    EXPECT_TRUE(host.sink.records.empty());

    tree->clearSelection();
    tree->setCurrentItem(nullptr);
    host.table->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(host.sink.records[0].value, 0u);
    EXPECT_EQ(cell->GetText(), QString());
    EXPECT_FALSE(cell->IsEditing());
}

TEST(TreeCell, EscapeKeepsTheOldValueAndEnterTakesTheSelection)
{
    DropDownHost host;
    TreeFillCall call;
    auto* cell = host.Place(new tree_cell_data(QStringLiteral("Old"), 0, treeFill(call)));
    CInPlaceTree* tree = openTree(host, cell);
    ASSERT_NE(tree, nullptr);
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(host.sink.records.empty());
    EXPECT_EQ(cell->GetText(), QStringLiteral("Old"));
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_EQ(host.Editor(), nullptr);

    tree = openTree(host, cell);
    ASSERT_NE(tree, nullptr);
    tree->setCurrentItem(tree->topLevelItem(1));
    QTest::keyClick(tree, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(cell->GetText(), QStringLiteral("Beta"));
    EXPECT_EQ(cell->GetLastSelectedItemData(), 20u);
}

TEST(TreeCell, ArrowsMoveInTheTreeAndWithCtrlEndTheEdit)
{
    DropDownHost host;
    TreeFillCall call;
    auto* cell = host.Place(new tree_cell_data(QStringLiteral("Old"), 0, treeFill(call)));
    CInPlaceTree* tree = openTree(host, cell);
    ASSERT_NE(tree, nullptr);
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_TRUE(cell->IsEditing());
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
    QTest::keyClick(tree, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_FALSE(cell->IsEditing());
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(host.sink.records[0].value, 20u);
    EXPECT_EQ(cell->GetText(), QStringLiteral("Beta"));
}

TEST(TreeCell, ExhaustedMemoryLeavesTheCellUsableAndSaysSo)
{
    RecordingApp app;
    DropDownHost host;
    auto* cell = host.Place(new tree_cell_data(
        QStringLiteral("Old"), 0, [](QTreeWidget*, unsigned, unsigned, quint32) -> QSize { throw std::bad_alloc(); }));
    EXPECT_EQ(host.Open(cell), 0);
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_EQ(cell->GetEditWnd(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(host.Editor(), nullptr);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Not enough memory to create inplace control!"));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONERROR));
}
