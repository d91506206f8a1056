#include "AppServicesFixture.h"
#include "app/MenuTranslator.h"
#include "productdb/manager/CUDMTabs.h"
#include "productdb/manager/CUDMToolbarDlg.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using UniversalDbUI::CUDMTabs;
using UniversalDbUI::CUDMToolbarDlg;

namespace {

// A dialog that offers the commands it is given and enables those it is told.
class OfferingDialog : public CUDMToolbarDlg
{
public:
    OfferingDialog(std::set<int> offered, bool multiSelect, QWidget* parent = nullptr)
        : CUDMToolbarDlg(451, parent), offered(std::move(offered)), multiSelect(multiSelect)
    {
        DialogLayout()->addWidget(new QPushButton(this));
        findChild<QPushButton*>()->setObjectName(QStringLiteral("1"));
    }
    bool IsButtonIdNotUsed(int command) const override { return !offered.count(command); }
    bool IsMultiSelectMode() const override { return multiSelect; }
    bool IsCommandEnabled(int command) const override { return enabled.count(command) > 0; }
    void OnToolBarCommand(int command) override { run.push_back(command); }

    std::set<int> offered;
    bool multiSelect;
    std::set<int> enabled;
    std::vector<int> run;
};

// The tool bar's entries: command ids, 0 for a separator.
std::vector<int> entries(const CUDMToolbarDlg& dialog)
{
    std::vector<int> shown;
    for (const QAction* action : dialog.GetToolBar()->actions())
        shown.push_back(action->isSeparator() ? 0 : MenuTranslator::CommandId(action));
    return shown;
}

class UdmToolbar : public AppServicesFixture
{
};

TEST_F(UdmToolbar, KeepsTheOfferedCommandsInTheSharedOrder)
{
    const struct
    {
        std::set<int> offered;
        bool multiSelect;
        std::vector<int> expected;
    } cases[] = {
        // Every command: the whole strip with its separators.
        {{CUDMToolbarDlg::ToolBarCommands.begin(), CUDMToolbarDlg::ToolBarCommands.end()},
         false,
         {CUDMToolbarDlg::ToolBarCommands.begin(), CUDMToolbarDlg::ToolBarCommands.end()}},
        // The browser's two fitting commands, without the separators of the dropped ones.
        {{32994, 32995}, false, {32994, 32995}},
        // Multiple selection keeps the three selection commands even when they are not offered.
        {{32994, 33070}, true, {33043, 33057, 33041, 0, 32994, 0, 33070}},
        {{33043, 33041, 33057}, false, {33043, 33057, 33041}},
        {{}, false, {}},
    };
    for (const auto& toolbarCase : cases) {
        OfferingDialog dialog(toolbarCase.offered, toolbarCase.multiSelect);
        ASSERT_TRUE(dialog.CreateToolBar());
        EXPECT_EQ(entries(dialog), toolbarCase.expected);
        ASSERT_TRUE(dialog.CreateToolBar()) << "built once";
        EXPECT_EQ(entries(dialog), toolbarCase.expected);
    }
    EXPECT_EQ(OfferingDialog({}, false).GetToolBar()->objectName(), "655");
}

TEST_F(UdmToolbar, EveryCommandOfTheStripHasItsPicture)
{
    OfferingDialog dialog({CUDMToolbarDlg::ToolBarCommands.begin(), CUDMToolbarDlg::ToolBarCommands.end()}, false);
    dialog.CreateToolBar();
    for (const int command : CUDMToolbarDlg::ToolBarCommands) {
        if (command == 0)
            continue;
        EXPECT_FALSE(dialog.GetToolBarAction(command)->icon().pixmap(CUDMToolbarDlg::ButtonSize).isNull()) << command;
    }
}

TEST_F(UdmToolbar, ButtonsFollowTheDialogsRuleAndRunItsCommands)
{
    OfferingDialog dialog({32994, 32995}, false);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("1"))->text(), "Ok");
    QAction* fitColumns = dialog.GetToolBarAction(32994);
    QAction* fitRows = dialog.GetToolBarAction(32995);
    ASSERT_TRUE(fitColumns && fitRows);
    EXPECT_FALSE(fitColumns->isEnabled()) << "a command the dialog does not enable stays off";
    dialog.enabled = {32995};
    dialog.OnIdleUpdateCmdUI();
    EXPECT_FALSE(fitColumns->isEnabled());
    EXPECT_TRUE(fitRows->isEnabled());
    fitRows->trigger();
    EXPECT_EQ(dialog.run, std::vector<int>{32995});
}

TEST_F(UdmToolbar, TipsComeFromTheLanguageDatabaseElseTheNumber)
{
    insert("MOVREK_STRTABLE", {{32994, "Fit columns"}, {32995, QString(300, QLatin1Char('r'))}});
    host->LoadReferenceCaches();
    EXPECT_EQ(CUDMToolbarDlg::ToolTipText(32994), "Fit columns");
    EXPECT_EQ(CUDMToolbarDlg::ToolTipText(32995), QString(255, QLatin1Char('r')));
    EXPECT_EQ(CUDMToolbarDlg::ToolTipText(33070), "#33070");
    OfferingDialog dialog({32994, 33070}, false);
    dialog.CreateToolBar();
    EXPECT_EQ(dialog.GetToolBarAction(32994)->toolTip(), "Fit columns");
    EXPECT_EQ(dialog.GetToolBarAction(33070)->toolTip(), "#33070");
}

// ---------------------------------------------------------------- tabs

class UdmTabs : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        window.resize(600, 400);
        placeholder = new QWidget(&window);
        placeholder->setObjectName(QStringLiteral("1250"));
        placeholder->setGeometry(10, 40, 500, 200);
    }

    static CUDMTabs::PageMaker page(std::vector<QPointer<QWidget>>& made)
    {
        return [&made](QWidget* parent) {
            auto dialog = std::make_unique<OfferingDialog>(std::set<int>{}, false, parent);
            made.emplace_back(dialog.get());
            return dialog;
        };
    }

    QWidget window;
    QWidget* placeholder = nullptr;
};

TEST_F(UdmTabs, TakeThePlaceholdersPlaceWithTheirPagesInOrder)
{
    std::vector<QPointer<QWidget>> made;
    CUDMTabs tabs(CUDMTabs::PageMakers{page(made), page(made), page(made)});
    QPointer<QWidget> replaced = placeholder;
    ASSERT_TRUE(tabs.CreateTabs(&window, 1250, false));
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(tabs.parentWidget(), &window);
    EXPECT_EQ(tabs.objectName(), "1250");
    EXPECT_EQ(tabs.geometry(), QRect(10, 40, 500, 200));
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), "Products");
    EXPECT_EQ(tabs.tabText(1), "Accessories");
    EXPECT_EQ(tabs.tabText(2), "Lists of Accessories");
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(tabs.GetProductsTab(), made[0].data());
    EXPECT_EQ(tabs.GetAccessoriesTab(), made[1].data());
    EXPECT_EQ(tabs.GetAccessoryListsTab(), made[2].data());
    EXPECT_FALSE(tabs.GetProductsTab()->isWindow());
    EXPECT_FALSE(tabs.IsProductsGridEditing());

    EXPECT_FALSE(tabs.CreateTabs(&window, 1250, false)) << "twice";
    EXPECT_EQ(tabs.count(), 3);
}

TEST_F(UdmTabs, StretchToTheBottomOnlyWhenAskedAndNeverShrink)
{
    CUDMTabs stretched;
    ASSERT_TRUE(stretched.CreateTabs(&window, 1250, true));
    EXPECT_EQ(stretched.geometry(), QRect(QPoint(10, 40), QPoint(509, window.rect().bottom())));

    auto* tall = new QWidget(&window);
    tall->setObjectName(QStringLiteral("1251"));
    tall->setGeometry(0, 100, 100, 500);
    CUDMTabs kept;
    ASSERT_TRUE(kept.CreateTabs(&window, 1251, true));
    EXPECT_EQ(kept.geometry(), QRect(0, 100, 100, 500));
}

TEST_F(UdmTabs, RefuseWithoutParentOrPlaceholderAndSkipMissingPages)
{
    CUDMTabs tabs;
    EXPECT_FALSE(tabs.CreateTabs(nullptr, 1250, false));
    EXPECT_FALSE(tabs.CreateTabs(&window, 9999, false));
    EXPECT_EQ(tabs.count(), 0);

    std::vector<QPointer<QWidget>> made;
    CUDMTabs partial(CUDMTabs::PageMakers{nullptr, page(made), nullptr});
    ASSERT_TRUE(partial.CreateTabs(&window, 1250, false));
    ASSERT_EQ(partial.count(), 1);
    EXPECT_EQ(partial.tabText(0), "Accessories");
    EXPECT_EQ(partial.GetProductsTab(), nullptr);
    EXPECT_EQ(partial.GetAccessoriesTab(), made[0].data());
}

TEST_F(UdmTabs, ReplaceThePlaceholderInItsLayout)
{
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(placeholder);
    CUDMTabs tabs;
    ASSERT_TRUE(tabs.CreateTabs(&window, 1250, false));
    EXPECT_EQ(layout->indexOf(&tabs), 0);
}

TEST_F(UdmTabs, KeepOneStaleFlagPerPage)
{
    CUDMTabs tabs;
    EXPECT_FALSE(tabs.ProductsNeedRefresh());
    EXPECT_FALSE(tabs.AccessoriesNeedRefresh());
    tabs.SetProductsNeedRefresh(true);
    EXPECT_TRUE(tabs.ProductsNeedRefresh());
    EXPECT_FALSE(tabs.AccessoriesNeedRefresh());
    tabs.SetAccessoriesNeedRefresh(true);
    tabs.SetProductsNeedRefresh(false);
    EXPECT_FALSE(tabs.ProductsNeedRefresh());
    EXPECT_TRUE(tabs.AccessoriesNeedRefresh());
}

} // namespace
