#include "../riskui/LayoutTabsFixture.h"
#include "app/dbUserData.h"
#include "controls/CModelessWithMenu.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "riskui/CMyViewToolBar.h"

#include <QAction>
#include <gtest/gtest.h>

#include <vector>

namespace {

using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutOutputElement;

// A layout view that notes what reaches it from the tabbed view.
class CommandRecordingLayout : public CPLDiagramLayout
{
public:
    std::vector<int> commands;
    int elementsPaneShown = 0;
    bool paneUpdateAsked = false;

    bool OnViewCommand(int command) override
    {
        commands.push_back(command);
        return true;
    }
    void OnShowElementsPane() override { ++elementsPaneShown; }
    void OnShowElementsPaneUpdate(CCmdUI& state) override
    {
        paneUpdateAsked = true;
        state.SetCheck(1);
    }
};

class PLGfxTabbedViewTest : public LayoutTabsFixture
{
protected:
    void SetUp() override
    {
        LayoutTabsFixture::SetUp();
        tabbed.SetDocument(&document);
        tabbed.OnInitialUpdate();
    }

    void TearDown() override
    {
        g_pLayoutObj = nullptr;
        LayoutTabsFixture::TearDown();
    }

    QAction* button(int command) const
    {
        for (QAction* action : tabbed.GetViewToolBar()->actions())
            if (CModelessWithMenu::ItemId(action) == command)
                return action;
        return nullptr;
    }

    // The button's state as the view rules it.
    bool enabled(int command)
    {
        QAction* action = button(command);
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = action;
        EXPECT_TRUE(tabbed.OnUpdateCommandUI(state)) << command;
        return action->isEnabled();
    }

    void readOnly() const
    {
        dbUserData reader;
        reader.Perfil = 2;
        host->SetLoggedUser(reader, true);
    }

    CPLGfxTabbedView tabbed;
};

TEST_F(PLGfxTabbedViewTest, TheToolBarHoldsTheLayoutsCommandsWithTheirPictures)
{
    RiskAssessmentUI::CMyViewToolBar* bar = tabbed.GetViewToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetOwner(), &tabbed);
    std::vector<int> commands;
    for (QAction* action : bar->actions()) {
        commands.push_back(CModelessWithMenu::ItemId(action));
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << commands.back();
        }
    }
    EXPECT_EQ(commands, (std::vector<int>{32794, 0, 32914, 32912, 32919, 0, 32797, 32920, 33061, 32897}));
    EXPECT_TRUE(tabbed.CreateToolBar());
    EXPECT_EQ(bar->actions().size(), 10) << "a second call makes no second set of buttons";
}

TEST_F(PLGfxTabbedViewTest, ButtonsAndCommandsReachTheLayoutViewOrNothingWithoutOne)
{
    for (int command : {32794, 32914, 33061})
        EXPECT_TRUE(tabbed.OnViewCommand(command)) << "handled, though there is no layout to run it";

    CommandRecordingLayout layout;
    g_pLayoutObj = &layout;
    for (int command : {32794, 32914, 32912, 32919, 32920, 33061, 32797})
        button(command)->trigger();
    EXPECT_EQ(layout.commands, (std::vector<int>{32794, 32914, 32912, 32919, 32920, 33061}));
    EXPECT_EQ(layout.elementsPaneShown, 1);
    EXPECT_FALSE(tabbed.OnViewCommand(32903)) << "a command of no toolbar button is not the layout's";
    EXPECT_EQ(layout.commands.size(), 6u);

    QAction* pane = button(32797);
    pane->setCheckable(true);
    EXPECT_TRUE(enabled(32797));
    EXPECT_TRUE(layout.paneUpdateAsked);
    EXPECT_TRUE(pane->isChecked());
    g_pLayoutObj = nullptr;
    EXPECT_FALSE(enabled(32797));
}

TEST_F(PLGfxTabbedViewTest, ResetOfAnArchitectureNeedsAnEditorAndTheGraphicModel)
{
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    EXPECT_TRUE(enabled(33061));
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_FALSE(enabled(33061));
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    readOnly();
    EXPECT_FALSE(enabled(33061));
}

TEST_F(PLGfxTabbedViewTest, AutomaticArchitectureNeedsAnEditorASafetyFunctionAndALink)
{
    auto& input = layout.place<CLayoutInputElement>(1001, FixtureTypes::Input);
    auto& output = layout.place<CLayoutOutputElement>(2001, FixtureTypes::Output);
    EXPECT_FALSE(enabled(32920)) << "no function, no link";
    layout.subsystem(1, true, {&input});
    layout.safetyFunction(3, {1});
    EXPECT_FALSE(enabled(32920)) << "no link";
    layout.link(input, output);
    EXPECT_TRUE(enabled(32920));
    readOnly();
    EXPECT_FALSE(enabled(32920));
}

TEST_F(PLGfxTabbedViewTest, TheExportToSistemaIsTheDocumentsCommand)
{
    EXPECT_TRUE(enabled(32897));
    tabbed.SetDocument(nullptr);
    EXPECT_FALSE(enabled(32897));
    EXPECT_FALSE(enabled(33061));
    EXPECT_FALSE(enabled(32920));
    EXPECT_FALSE(tabbed.OnViewCommand(32897)) << "no document to run it";
}

} // namespace
