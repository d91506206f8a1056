#include "PLTreeFormFixture.h"
#include "modules/plcalcmodule/CPLInfo.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/pldiagram/dialogs/CFuncPlrDlg.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace CPerformanceLevelTest {

using View = CPerformanceLevel;

// A plain page named after its slot, so a tab's page tells which slot made it.
QWidget* testPage(View::PageSlot slot, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("slot %1").arg(int(slot)));
    return page;
}

// The registered factories and deciders are put back after each test; every slot gets a test
// page unless the test says otherwise.
class CPerformanceLevelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int slot = 0; slot < View::PageSlotCount; ++slot) {
            savedFactories[size_t(slot)] = View::GetPageFactory(View::PageSlot(slot));
            savedDeciders[size_t(slot)] = View::GetTabsDecider(View::PageSlot(slot));
            View::SetPageFactory(View::PageSlot(slot), [slot](QWidget* parent) {
                return testPage(View::PageSlot(slot), parent);
            });
            View::SetTabsDecider(View::PageSlot(slot), nullptr);
        }
        view.resize(500, 400);
        view.OnInitialUpdate();
        view.show();
    }
    void TearDown() override
    {
        view.RemoveAllPages();
        for (int slot = 0; slot < View::PageSlotCount; ++slot) {
            View::SetPageFactory(View::PageSlot(slot), savedFactories[size_t(slot)]);
            View::SetTabsDecider(View::PageSlot(slot), savedDeciders[size_t(slot)]);
        }
        g_pfnUIGetCtrlText = nullptr;
    }

    CXPTabCtrl& tabs() const { return *view.GetTabCtrl(); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabs().count(); ++i)
            texts << tabs().tabText(i);
        return texts;
    }
    // The slot each tab's page came from.
    std::vector<int> tabOrigins() const
    {
        std::vector<int> origins;
        for (int i = 0; i < tabs().count(); ++i)
            origins.push_back(tabs().widget(i)->objectName().mid(5).toInt());
        return origins;
    }
    std::vector<int> imagedTabs() const
    {
        std::vector<int> imaged;
        for (int i = 0; i < tabs().count(); ++i)
            if (!tabs().tabIcon(i).isNull())
                imaged.push_back(i);
        return imaged;
    }

    std::array<View::PageFactory, View::PageSlotCount> savedFactories;
    std::array<View::TabsDecider, View::PageSlotCount> savedDeciders;
    CPerformanceLevel view;
};

struct NodeCase
{
    const char* node;
    std::function<int(View&)> build;
    std::vector<int> origins;
    QStringList texts;
    // The tab showing an image of the strip; -1 for none.
    int imaged;
};

TEST_F(CPerformanceLevelTest, EachNodeKindBuildsItsPagesInTableOrderOnce)
{
    EXPECT_EQ(tabs().GetImageCount(), 6) << "the module's strip holds six images";
    const NodeCase cases[] = {
        {"access point", &View::ShowAccessPointPage, {View::AccessPointPage}, {"Info"}, -1},
        {"safety function", &View::ShowSFPages, {View::SFInfoPage, View::PLrPage}, {"Info", "Info"}, 0},
        {"subsystem",
         &View::ShowSubsystemPages,
         {View::SBDocPage, View::SBPLPage, View::SBCategoryPage, View::SBMTTFdPage, View::SBDCAvgPage, View::SBCCFPage},
         {"Subsystem information", "PL", "Category", "MTTFd", "DCavg", "CCF"},
         0},
        {"channel", &View::ShowChannelPage, {View::ChannelPage}, {"Channel Information"}, 0},
        {"block", &View::ShowBlockPages, {View::BlockInfoPage, View::BlockMTTFdPage, View::BlockDCPage},
         {"Block Information", "MTTFd", "DC"}, 0},
        {"element", &View::ShowElementPages, {View::ElementDocPage, View::ElementMTTFdPage, View::ElementDCPage},
         {"Element Information", "MTTFd", "DC"}, 0},
    };
    for (const NodeCase& node : cases) {
        SCOPED_TRACE(node.node);
        view.RemoveAllPages();
        ASSERT_EQ(node.build(view), 1);
        EXPECT_EQ(tabOrigins(), node.origins);
        EXPECT_EQ(tabTexts(), node.texts);
        EXPECT_EQ(imagedTabs(), node.imaged < 0 ? std::vector<int>{} : std::vector<int>{node.imaged});
        EXPECT_EQ(tabs().currentIndex(), 0);
        EXPECT_TRUE(tabs().widget(0)->isVisible());
        for (int slot : node.origins)
            EXPECT_NE(view.GetPage(View::PageSlot(slot)), nullptr);

        // A second call keeps the pages and their tabs.
        QWidget* first = tabs().widget(0);
        EXPECT_EQ(node.build(view), 0);
        EXPECT_EQ(tabs().count(), int(node.origins.size()));
        EXPECT_EQ(tabs().widget(0), first);
    }
}

TEST_F(CPerformanceLevelTest, RemovingAllPagesDestroysThemAndEmptiesTheSlots)
{
    ASSERT_EQ(view.ShowSubsystemPages(), 1);
    std::vector<QPointer<QWidget>> pages;
    for (int i = 0; i < tabs().count(); ++i)
        pages.emplace_back(tabs().widget(i));
    view.RemoveAllPages();
    EXPECT_EQ(tabs().count(), 0);
    for (const QPointer<QWidget>& page : pages)
        EXPECT_FALSE(page && page->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& page : pages)
        EXPECT_EQ(page, nullptr);
    for (int slot = 0; slot < View::PageSlotCount; ++slot)
        EXPECT_EQ(view.GetPage(View::PageSlot(slot)), nullptr) << slot;
    EXPECT_EQ(view.ShowSubsystemPages(), 1) << "the next node builds again";
}

TEST_F(CPerformanceLevelTest, APageThatCannotBeMadeLeavesNoTabsAndTheMadePagesForRemoval)
{
    View::SetPageFactory(View::BlockDCPage, [](QWidget*) { return nullptr; });
    EXPECT_EQ(view.ShowBlockPages(), 0);
    EXPECT_EQ(tabs().count(), 0);
    QPointer<QWidget> info = view.GetPage(View::BlockInfoPage);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(view.ShowBlockPages(), 0) << "the pages made so far stand for the node's";
    view.RemoveAllPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(info, nullptr);
}

// A page's button whose handler changes the selection: the page outlives its handler.
TEST_F(CPerformanceLevelTest, APageMayRemoveThePagesFromItsOwnHandler)
{
    View::SetPageFactory(View::ChannelPage, [this](QWidget* parent) -> QWidget* {
        auto* page = new QPushButton(QStringLiteral("next node"), parent);
        QObject::connect(page, &QPushButton::clicked, page, [this, page] {
            view.RemoveAllPages();
            view.ShowBlockPages();
            page->setText(QStringLiteral("still here"));
        });
        return page;
    });
    ASSERT_EQ(view.ShowChannelPage(), 1);
    QPointer<QPushButton> page = qobject_cast<QPushButton*>(view.GetPage(View::ChannelPage));
    ASSERT_NE(page, nullptr);
    page->click();
    EXPECT_EQ(tabs().count(), 3);
    EXPECT_EQ(view.GetPage(View::ChannelPage), nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), QStringLiteral("still here"));
    EXPECT_FALSE(page->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page, nullptr);
}

TEST_F(CPerformanceLevelTest, ASlotWithoutPageLeavesItsTabOut)
{
    View::SetPageFactory(View::SBDocPage, nullptr);
    View::SetPageFactory(View::SBMTTFdPage, nullptr);
    ASSERT_EQ(view.ShowSubsystemPages(), 1);
    EXPECT_EQ(tabTexts(), (QStringList{"PL", "Category", "DCavg", "CCF"}));
    EXPECT_EQ(view.ShowSubsystemPages(), 0);
    EXPECT_EQ(tabs().count(), 4);
}

TEST_F(CPerformanceLevelTest, TheDecidingPagesEnableTheirNodesTabsOnceTheTabsExist)
{
    std::vector<int> decided;
    const auto disable = [&decided](View::PageSlot slot, int tab) {
        return [&decided, slot, tab](QWidget* page, CXPTabCtrl& tabs) {
            EXPECT_EQ(page->objectName(), QStringLiteral("slot %1").arg(int(slot)));
            decided.push_back(slot);
            tabs.EnableItem(tab, false);
        };
    };
    View::SetTabsDecider(View::SBPLPage, disable(View::SBPLPage, 5));
    View::SetTabsDecider(View::ElementDCPage, disable(View::ElementDCPage, 2));
    View::SetTabsDecider(View::ElementMTTFdPage, disable(View::ElementMTTFdPage, 1));
    // Deciders of other origins are not the view's to run.
    View::SetTabsDecider(View::BlockDCPage, disable(View::BlockDCPage, 0));

    ASSERT_EQ(view.ShowSubsystemPages(), 1);
    EXPECT_FALSE(tabs().IsItemEnabled(5));
    EXPECT_TRUE(tabs().IsItemEnabled(4));
    view.RemoveAllPages();
    ASSERT_EQ(view.ShowElementPages(), 1);
    EXPECT_EQ(decided, (std::vector<int>{View::SBPLPage, View::ElementDCPage, View::ElementMTTFdPage}));
    EXPECT_TRUE(tabs().IsItemEnabled(0));
    EXPECT_FALSE(tabs().IsItemEnabled(1));
    EXPECT_FALSE(tabs().IsItemEnabled(2));
    view.RemoveAllPages();
    ASSERT_EQ(view.ShowBlockPages(), 1);
    EXPECT_TRUE(tabs().IsItemEnabled(0));
}

int spanishTabs(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("PL_UI"))
        return 0;
    if (*key == QLatin1String("IDC_PL_TABFUNCINFOTXT")) {
        *text = QStringLiteral("Información");
        return 1;
    }
    if (*key == QLatin1String("IDC_PL_SUBSYSTEMMMTFD")) {
        *text = QStringLiteral("MTTFd (años)");
        return 1;
    }
    return 0;
}

TEST_F(CPerformanceLevelTest, TabTextsComeFromTheLanguageDatabaseWhenItHasThem)
{
    g_pfnUIGetCtrlText = spanishTabs;
    ASSERT_EQ(view.ShowSFPages(), 1);
    EXPECT_EQ(tabTexts(), (QStringList{QStringLiteral("Información"), "Info"}));
    view.RemoveAllPages();
    ASSERT_EQ(view.ShowElementPages(), 1);
    EXPECT_EQ(tabTexts(), (QStringList{"Element Information", QStringLiteral("MTTFd (años)"), "DC"}));
}

// The pages the module has, on a safety function selected in the tree.
TEST_F(PLTreeFormTest, TheNodeViewMakesTheModulesSafetyFunctionPages)
{
    QTreeWidgetItem* doorInterlock = item({0, 2});
    ASSERT_NE(doorInterlock, nullptr);
    ASSERT_EQ(form->FindNodeData(doorInterlock)->kind, PLTreeNodeData::NODE_ZONEFUNC);
    form->GetTree()->setCurrentItem(doorInterlock);
    nodeView->resize(500, 400);
    nodeView->show();
    nodeView->RemoveAllPages();
    ASSERT_EQ(nodeView->ShowSFPages(), 1);
    CXPTabCtrl& tabs = *nodeView->GetTabCtrl();
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_NE(qobject_cast<CPLInfo*>(tabs.widget(0)), nullptr);
    EXPECT_NE(qobject_cast<CFuncPlrDlg*>(tabs.widget(1)), nullptr);
    EXPECT_FALSE(tabs.widget(1)->isWindow()) << "a page lives inside the tab control";
    EXPECT_TRUE(tabs.widget(0)->isVisible());
    EXPECT_FALSE(tabs.widget(1)->isVisible());
    EXPECT_FALSE(tabs.tabIcon(0).isNull());
    EXPECT_TRUE(tabs.tabIcon(1).isNull());
}

TEST(PLTreePictures, TheModuleHoldsItsTabPicturesAndThoseOfThePagesItShares)
{
    EXPECT_EQ(PLTree::Bitmap(View::TabImagesBitmap).size(), QSize(6 * CXPTabCtrl::ImageSize, CXPTabCtrl::ImageSize));
    for (int id : {1052, CFuncPlrDlg::PictureBitmap, 228, 229})
        EXPECT_FALSE(PLTree::Bitmap(id).isNull()) << id;
}

} // namespace CPerformanceLevelTest
