#include "modules/plcalcmodule/CXPTabCtrl.h"

#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace CXPTabCtrlTest {

// A shown tab control with three plain pages.
class CXPTabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tabs.resize(400, 300);
        for (int i = 0; i < 3; ++i) {
            pages[i] = new QWidget;
            EXPECT_EQ(tabs.AddTab(pages[i], QStringLiteral("Tab %1").arg(i), -1), i);
        }
        tabs.show();
    }

    void click(int index) { QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center()); }
    // Which pages are on screen.
    std::vector<bool> shown() const { return {pages[0]->isVisible(), pages[1]->isVisible(), pages[2]->isVisible()}; }

    CXPTabCtrl tabs;
    QPointer<QWidget> pages[3];
};

TEST_F(CXPTabCtrlTest, ThreeTabsShowOnlyTheFirstPageUntilAnotherIsSelected)
{
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    click(2);
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(CXPTabCtrlTest, ADisabledTabRefusesClicksKeysAndSelection)
{
    ASSERT_TRUE(tabs.EnableItem(1, false));
    EXPECT_FALSE(tabs.IsItemEnabled(1));
    EXPECT_TRUE(tabs.IsItemEnabled(2));
    click(1);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(tabs.SelectTab(1));
    EXPECT_EQ(tabs.currentIndex(), 0);
    // The keyboard passes over the disabled tab.
    QTest::keyClick(tabs.tabBar(), Qt::Key_Right);
    EXPECT_EQ(tabs.currentIndex(), 2);

    ASSERT_TRUE(tabs.EnableItem(1, true));
    EXPECT_TRUE(tabs.SelectTab(1));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(CXPTabCtrlTest, DisablingTheCurrentTabKeepsItSelectedWithItsPage)
{
    int changes = 0;
    QObject::connect(&tabs, &QTabWidget::currentChanged, [&changes] { ++changes; });
    ASSERT_TRUE(tabs.EnableItem(0, false));
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_FALSE(tabs.IsItemEnabled(0));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(changes, 0);
    // The current tab answers true at once, enabled or not.
    EXPECT_TRUE(tabs.SelectTab(0));
    EXPECT_TRUE(tabs.SelectTab(2));
    EXPECT_FALSE(tabs.SelectTab(0));
}

TEST_F(CXPTabCtrlTest, IndexesOutOfRangeAnswerFalse)
{
    for (int index : {-1, 3, 100}) {
        EXPECT_FALSE(tabs.EnableItem(index, false)) << index;
        EXPECT_FALSE(tabs.IsItemEnabled(index)) << index;
        EXPECT_FALSE(tabs.SelectTab(index)) << index;
    }
    EXPECT_EQ(tabs.currentIndex(), 0);
}

TEST_F(CXPTabCtrlTest, DeletingAllItemsKeepsThePagesForTheirOwner)
{
    tabs.EnableItem(1, false);
    tabs.DeleteAllItems();
    EXPECT_EQ(tabs.count(), 0);
    EXPECT_FALSE(tabs.SelectTab(0));
    for (const QPointer<QWidget>& page : pages)
        EXPECT_NE(page, nullptr);
    // A new set of tabs starts enabled.
    tabs.AddTab(pages[1], QStringLiteral("again"), -1);
    EXPECT_TRUE(tabs.IsItemEnabled(0));
    for (const QPointer<QWidget>& page : pages)
        delete page.data();
}

// Taking the tabs away shows no page that was hidden: a page whose node is gone must not come
// on screen, whichever tab was in front.
TEST_F(CXPTabCtrlTest, DeletingAllItemsShowsNoHiddenPage)
{
    for (const int front : {0, 1, 2}) {
        for (int i = 0; i < 3; ++i)
            if (tabs.indexOf(pages[i]) < 0)
                tabs.AddTab(pages[i], QStringLiteral("Tab %1").arg(i), -1);
        click(front);
        ASSERT_EQ(tabs.currentIndex(), front);
        int shownLater = 0;
        struct ShowCounter : QObject
        {
            int* count;
            explicit ShowCounter(int* counter) : count(counter) {}
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    ++*count;
                return false;
            }
        } counter(&shownLater);
        for (int i = 0; i < 3; ++i)
            if (i != front)
                pages[i]->installEventFilter(&counter);
        tabs.DeleteAllItems();
        for (int i = 0; i < 3; ++i)
            pages[i]->removeEventFilter(&counter);
        EXPECT_EQ(tabs.count(), 0);
        EXPECT_EQ(shownLater, 0) << "front tab " << front;
    }
}

TEST(CXPTabCtrlImages, TheStripGivesOneImagePerWidthGreyShowingThrough)
{
    QPixmap strip(90, 15);
    strip.fill(QColor(192, 192, 192));
    {
        QPainter painter(&strip);
        painter.fillRect(QRect(32, 2, 11, 11), Qt::red);
    }
    CXPTabCtrl tabs;
    tabs.SetImageList(strip, CXPTabCtrl::ImageSize);
    EXPECT_EQ(tabs.GetImageCount(), 6);
    QWidget pages[4];
    tabs.AddTab(&pages[0], QStringLiteral("none"), -1);
    tabs.AddTab(&pages[1], QStringLiteral("third image"), 2);
    tabs.AddTab(&pages[2], QStringLiteral("beyond the strip"), 6);
    tabs.AddTab(&pages[3], QStringLiteral("first image"), 0);
    EXPECT_TRUE(tabs.tabIcon(0).isNull());
    EXPECT_TRUE(tabs.tabIcon(2).isNull());
    const QImage third = tabs.tabIcon(1).pixmap(15, 15).toImage();
    ASSERT_FALSE(third.isNull());
    EXPECT_EQ(third.pixelColor(7, 7), QColor(Qt::red));
    EXPECT_EQ(third.pixelColor(0, 0).alpha(), 0);
    const QImage first = tabs.tabIcon(3).pixmap(15, 15).toImage();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixelColor(7, 7).alpha(), 0);
    tabs.DeleteAllItems();
}

} // namespace CXPTabCtrlTest
