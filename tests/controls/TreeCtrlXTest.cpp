#include "controls/CTreeCtrlX.h"

#include <gtest/gtest.h>

using namespace CustomUICtrls;

namespace {

QTreeWidgetItem* addTreeItem(QTreeWidgetItem* parent, const QString& text, qulonglong data, int image)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setData(0, Qt::UserRole, data);
    item->setData(0, CTreeCtrlX::ImageRole, image);
    return item;
}

// Pixels of the item's row that are clearly red.
int redPixels(CTreeCtrlX& tree, QTreeWidgetItem* item)
{
    const QImage shot = tree.viewport()->grab().toImage();
    const QRect row = tree.visualItemRect(item);
    int count = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            count += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    return count;
}

struct SampleTree
{
    // a(1,0) { b(2,0) { c(1,0) } d(1,1) } e(1,0) { f(1,0) }
    SampleTree()
    {
        tree.resize(300, 300);
        a = addTreeItem(tree.invisibleRootItem(), "a", 1, 0);
        b = addTreeItem(a, "b", 2, 0);
        c = addTreeItem(b, "c", 1, 0);
        d = addTreeItem(a, "d", 1, 1);
        e = addTreeItem(tree.invisibleRootItem(), "e", 1, 0);
        f = addTreeItem(e, "f", 1, 0);
        tree.expandAll();
    }
    CTreeCtrlX tree;
    QTreeWidgetItem *a, *b, *c, *d, *e, *f;
};

} // namespace

TEST(TreeCtrlX, FindsItemsInPreOrderToTheEndOfTheTree)
{
    SampleTree t;
    std::vector<QTreeWidgetItem*> found{t.f};
    EXPECT_EQ(t.tree.FindItemsByDataAndImage(found, 1, 0), 4);
    EXPECT_EQ(found, (std::vector<QTreeWidgetItem*>{t.a, t.c, t.e, t.f}));
    // From a start item the walk goes on past its subtree.
    EXPECT_EQ(t.tree.FindItemsByDataAndImage(found, 1, 0, t.b), 3);
    EXPECT_EQ(found, (std::vector<QTreeWidgetItem*>{t.c, t.e, t.f}));
    EXPECT_EQ(t.tree.FindItemsByDataAndImage(found, 1, 1), 1);
    EXPECT_EQ(found, (std::vector<QTreeWidgetItem*>{t.d}));
    EXPECT_EQ(t.tree.FindItemsByDataAndImage(found, 3, 0), 0);
    EXPECT_TRUE(found.empty());
}

TEST(TreeCtrlX, DeletingAnItemForgetsTheColoursOfItsSubtree)
{
    SampleTree t;
    for (QTreeWidgetItem* item : {t.a, t.b, t.c, t.e})
        t.tree.SetItemColor(item, Qt::red);
    const QTreeWidgetItem* gone[] = {t.a, t.b, t.c};
    EXPECT_TRUE(t.tree.DeleteItemAndData(t.a));
    for (const QTreeWidgetItem* item : gone)
        EXPECT_EQ(t.tree.FindItemColor(item), nullptr);
    ASSERT_NE(t.tree.FindItemColor(t.e), nullptr);
    EXPECT_EQ(t.tree.topLevelItemCount(), 1);
    EXPECT_FALSE(t.tree.DeleteItemAndData(nullptr));

    EXPECT_TRUE(t.tree.DeleteAllItems());
    EXPECT_EQ(t.tree.FindItemColor(t.e), nullptr);
    EXPECT_EQ(t.tree.topLevelItemCount(), 0);
}

TEST(TreeCtrlX, ANewEntryStartsInTheWindowColours)
{
    SampleTree t;
    t.tree.SetItemFont(t.b, QFont(QStringLiteral("Serif"), 14));
    const CTreeCtrlX::Color_Font* entry = t.tree.FindItemColor(t.b);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text, t.tree.palette().color(QPalette::Text));
    EXPECT_EQ(entry->background, t.tree.palette().color(QPalette::Base));
    t.tree.SetItemColor(t.b, Qt::red);
    EXPECT_EQ(t.tree.FindItemColor(t.b)->text, QColor(Qt::red));
    EXPECT_EQ(t.tree.FindItemColor(t.b)->font->pointSize(), 14);
}

TEST(TreeCtrlX, AColouredItemShowsItsColourOnlyWhileNotSelected)
{
    SampleTree t;
    t.tree.show();
    EXPECT_EQ(redPixels(t.tree, t.b), 0);
    t.tree.SetItemColor(t.b, QColor(230, 0, 0));
    EXPECT_GT(redPixels(t.tree, t.b), 0);
    t.tree.setCurrentItem(t.b);
    ASSERT_TRUE(t.b->isSelected());
    EXPECT_EQ(redPixels(t.tree, t.b), 0);
    t.tree.setCurrentItem(t.c);
    EXPECT_GT(redPixels(t.tree, t.b), 0);
    // A colour entry with no colour leaves the tree's.
    t.tree.SetItemColor(t.b, QColor());
    EXPECT_EQ(redPixels(t.tree, t.b), 0);
}

TEST(TreeCtrlX, BoldIsKeptWhenTheItemIsColoured)
{
    SampleTree t;
    t.tree.show();
    t.tree.SetItemColor(t.b, QColor(230, 0, 0));
    const int plain = redPixels(t.tree, t.b);
    t.tree.SetItemBold(t.b, true);
    t.tree.SetItemColor(t.b, QColor(230, 0, 0));
    EXPECT_TRUE(CTreeCtrlX::IsItemBold(t.b));
    EXPECT_GT(redPixels(t.tree, t.b), plain);
    t.tree.SetItemBold(t.b, false);
    EXPECT_FALSE(CTreeCtrlX::IsItemBold(t.b));
    EXPECT_EQ(redPixels(t.tree, t.b), plain);
}
