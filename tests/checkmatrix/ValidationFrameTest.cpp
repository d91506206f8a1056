#include "AppServicesFixture.h"
#include "ModuleFrameFixture.h"
#include "ModuleTabNameChecks.h"
#include "MouseInput.h"
#include "UpperPaneChecks.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layoutui/CComponentsGrid.h"
#include "modules/checkmatrix/CValDataForm.h"
#include "modules/checkmatrix/CValidationTabbedViews.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/ValidationFrame.h"
#include "modules/common/PaneFrame.h"
#include "platform/CRuntimeClass.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CLogView.h"
#include "riskui/CMyViewToolBar.h"
#include "riskui/CSFView.h"

#include <QAction>
#include <QSplitter>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ValidationFrameTest {

std::optional<QRect> noScreen(const QWidget*)
{
    return std::nullopt;
}

std::optional<QRect> tallScreen(const QWidget*)
{
    return QRect(0, 40, 1600, 1040);
}

TEST(CheckMatrixEntries, IdentityAndPictures)
{
    EXPECT_EQ(GetModuleID(), 0xFEFACACCu);
    EXPECT_EQ(GetModuleID() ^ 0xFEFACACAu, 6u);
    EXPECT_EQ(QString::fromUtf16(GetModuleGUID()), QStringLiteral("0333df37-4b78-4447-8766-ba16c0dc1bdb"));
    EXPECT_EQ(GetBmpResId(), 1000u);
    EXPECT_EQ(CheckMatrixModule::Bitmap(int(GetBmpResId())).size(), QSize(32, 32));
    EXPECT_EQ(CheckMatrixModule::Bitmap(CValidationTabbedViews::ToolBarId).size(),
              QSize(CValidationTabbedViews::ButtonSize * int(std::size(CValidationTabbedViews::Buttons)), 24));
    for (int id : {244, 1057, 1058, 224, 1027, 2005})
        EXPECT_FALSE(CheckMatrixModule::Bitmap(id).isNull()) << id;

    const CRuntimeClass* mainClass = nullptr;
    EXPECT_EQ(InitZubModule(&mainClass), 0);
    ASSERT_NE(mainClass, nullptr);
    EXPECT_STREQ(mainClass->ClassName(), "TVisualFramework");
}

TEST(CheckMatrixEntries, TheTabNameFollowsTheStoredLookupAndANullLookupIsRefused)
{
    ModuleTabNameChecks::ExpectTabNameFollowsTheLookup(QStringLiteral("CHECKMATRIX_UI"), QStringLiteral("Check Matrix"));
}

class ValidationFrameTest : public ModuleFrameFixture
{
protected:
    void forgetPanes() override
    {
        g_pValidationViewPane = nullptr;
        g_pTabbedViewsPane = nullptr;
        g_nValDataTab = -1;
    }
};

TEST_F(ValidationFrameTest, ANullContextBuildsNothing)
{
    QWidget parent;
    EXPECT_EQ(CreateUIFrameWork(&parent, nullptr), nullptr);
    EXPECT_TRUE(parent.children().isEmpty());
    EXPECT_EQ(CheckMatrixModule::ValidationView(), nullptr);
    EXPECT_EQ(CheckMatrixModule::TabbedViews(), nullptr);
    EXPECT_EQ(g_nValDataTab, -1);
}

TEST_F(ValidationFrameTest, TheViewStandsOverTheTabbedViewsWhoseLastTabIsTheActiveDataForm)
{
    ASSERT_NE(build(noScreen), nullptr);
    auto* splitter = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    CValidationView* view = CheckMatrixModule::ValidationView();
    CValidationTabbedViews* tabbed = CheckMatrixModule::TabbedViews();
    ASSERT_TRUE(view && tabbed);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), view);
    EXPECT_EQ(splitter->widget(1), tabbed);
    EXPECT_EQ(view->GetDocument(), &document);
    EXPECT_EQ(tabbed->GetDocument(), &document);
    EXPECT_EQ(view->GetTabsView(), tabbed);

    QTabWidget* tabs = tabbed->GetTabControl();
    EXPECT_EQ(g_nValDataTab, tabs->count() - 1);
    EXPECT_EQ(tabs->currentIndex(), g_nValDataTab);
    EXPECT_EQ(tabs->tabText(g_nValDataTab), QStringLiteral("Validation View"));
    EXPECT_FALSE(tabs->tabIcon(g_nValDataTab).isNull());
    CValDataForm* form = CheckMatrixModule::DataForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDocument(), &document);
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(tabbed->GetSRSLogView())));
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(tabbed->GetSFView())));
    ASSERT_NE(tabbed->GetComponentsGrid(), nullptr);
    EXPECT_TRUE(tabbed->GetComponentsGrid()->IsValidationChk());

    RiskAssessmentUI::CMyViewToolBar* bar = tabbed->GetViewToolBar();
    ASSERT_NE(bar, nullptr) << "the tabbed views' first update makes the toolbar";
    EXPECT_EQ(bar->objectName(), QStringLiteral("2048"));
    QList<int> commands;
    for (const QAction* button : bar->actions()) {
        commands << button->data().toInt();
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(commands, (QList<int>{32794, 32908, 32909, 33064, 32791}));
    EXPECT_TRUE(tabbed->CreateToolBar());
    EXPECT_EQ(bar->actions().size(), 5) << "made once";

    framework.reset();
    EXPECT_EQ(CheckMatrixModule::ValidationView(), nullptr) << "the module follows the windows";
    EXPECT_EQ(CheckMatrixModule::TabbedViews(), nullptr);
    EXPECT_EQ(CheckMatrixModule::DataForm(), nullptr);
}

TEST_F(ValidationFrameTest, TheViewTakesThreeQuartersOfTheWorkAreaOr487WithoutAScreen)
{
    EXPECT_EQ(ValidationFrame::ViewPaneHeight(nullptr), 487) << "no screen: 650 x 0.75";
    PaneFrame::g_workArea = tallScreen;
    EXPECT_EQ(ValidationFrame::ViewPaneHeight(&window), 780);

    ASSERT_NE(build(noScreen), nullptr);
    EXPECT_EQ(CheckMatrixModule::ValidationView()->height(), 487);
    framework.reset();
    ASSERT_NE(build(tallScreen), nullptr);
    EXPECT_EQ(CheckMatrixModule::ValidationView()->height(), 780);

    // The tab grows below: the view keeps its height.
    window.resize(1400, 1600);
    framework->resize(1400, 1600);
    QCoreApplication::processEvents();
    EXPECT_EQ(CheckMatrixModule::ValidationView()->height(), 780);
}

TEST_F(ValidationFrameTest, InAWindowTooShortForTheViewOverTheTabbedViewsTheyShareItsRoom3To1)
{
    ASSERT_NE(build(tallScreen), nullptr);
    // The tabbed views' toolbar and tabs take 64; their content needs more.
    const int needed = CheckMatrixModule::TabbedViews()->minimumSizeHint().height();
    ASSERT_GT(needed, 64);
    framework.reset();

    const int handle = QSplitter().handleWidth();
    const struct {
        int windowHeight;
        bool viewKeepsItsHeight;
    } cases[] = {{780 + handle + needed, true}, {780 + handle + needed - 1, false}, {780 + handle + 64, false},
                 {650, false}, {400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowHeight);
        ASSERT_NE(build(tallScreen, c.windowHeight), nullptr);
        auto* split = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
        ASSERT_NE(split, nullptr);
        if (c.viewKeepsItsHeight) {
            EXPECT_EQ(CheckMatrixModule::ValidationView()->height(), 780);
            EXPECT_EQ(CheckMatrixModule::TabbedViews()->height(), needed);
        } else {
            UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*split);
        }
        framework.reset();
    }
}

TEST_F(ValidationFrameTest, TheHeightTheUserDragsTheViewToStaysWhenTheTabComesBackTaller)
{
    ASSERT_NE(build(tallScreen, 700), nullptr);
    auto* split = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    ASSERT_NE(split, nullptr);
    UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*split);
    CValidationView* view = CheckMatrixModule::ValidationView();
    const int dragged = view->height() - 120;
    QSplitterHandle* handle = split->handle(1);
    DragMouse(handle, QPoint(handle->width() / 2, 0), QPoint(handle->width() / 2, -120));
    ASSERT_EQ(view->height(), dragged);

    // Another tab is shown meanwhile and the window grows.
    framework->hide();
    window.resize(1400, 1000);
    framework->resize(1400, 1000);
    framework->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->height(), dragged);
    EXPECT_EQ(CheckMatrixModule::TabbedViews()->height(), 1000 - split->handleWidth() - dragged);
}

TEST_F(ValidationFrameTest, AViewFirstShownShortTakesItsHeightWhenTheWindowGrowsAndSharesAgainWhenItShrinks)
{
    ASSERT_NE(build(tallScreen, 700), nullptr);
    auto* split = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    ASSERT_NE(split, nullptr);
    UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*split);

    // Maximized later, with nothing dragged.
    framework->hide();
    window.resize(1400, 1200);
    framework->resize(1400, 1200);
    framework->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(CheckMatrixModule::ValidationView()->height(), 780);
    EXPECT_EQ(CheckMatrixModule::TabbedViews()->height(), 1200 - split->handleWidth() - 780);

    window.resize(1400, 650);
    framework->resize(1400, 650);
    QCoreApplication::processEvents();
    UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*split);
}

// The state of a toolbar command as the tabbed views give it; the probe starts enabled or not.
bool stateOf(CValidationTabbedViews& tabbed, int command, bool startEnabled)
{
    QAction probe;
    probe.setEnabled(startEnabled);
    CCmdUI state;
    state.m_nID = command;
    state.m_pAction = &probe;
    EXPECT_TRUE(tabbed.OnUpdateCommandUI(state)) << command;
    return probe.isEnabled();
}

TEST_F(ValidationFrameTest, ToolBarCommandsBeforeTheViewDoNothingAndLeaveTheButtons)
{
    CValidationTabbedViews tabbed;
    tabbed.SetDocument(&document);
    g_pTabbedViewsPane = &tabbed;
    ASSERT_EQ(CheckMatrixModule::ValidationView(), nullptr);
    host->boxes.clear();
    int opened = 0;
    host->modal = [&opened](QDialog&) { return ++opened, int(MsgBox::IDCANCEL); };
    const auto bytes = [this] { return storedBytes([this](CArchive& ar) { document.Serialize(ar); }); };
    const QByteArray before = bytes();
    for (int command : CValidationTabbedViews::Buttons) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(tabbed.OnViewCommand(command)) << "the command is the tabbed views' even so";
        EXPECT_TRUE(stateOf(tabbed, command, true));
        EXPECT_FALSE(stateOf(tabbed, command, false));
    }
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(bytes(), before);
}

TEST_F(ValidationFrameTest, TheToolBarsStatesFollowTheProjectAndTheSelection)
{
    ASSERT_NE(build(noScreen), nullptr);
    CValidationTabbedViews& tabbed = *CheckMatrixModule::TabbedViews();
    CValidationView& view = *CheckMatrixModule::ValidationView();
    const auto states = [&] {
        QList<bool> enabled;
        for (int command : CValidationTabbedViews::Buttons)
            enabled << stateOf(tabbed, command, !enabled.isEmpty() && enabled.size() % 2 == 0);
        return enabled;
    };
    //                             select  restart  zones   bulk   validate
    EXPECT_EQ(states(), (QList<bool>{false, false, false, false, false})) << "an empty project";

    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<LayoutMatrixSpace::CLayoutInputElement>(3001, FixtureTypes::Input);
    EXPECT_EQ(states(), (QList<bool>{true, true, false, false, false})) << "an element";

    view.SelectElement(&input, 1, 0);
    EXPECT_EQ(states(), (QList<bool>{true, true, false, false, true})) << "a selection";

    view.UnSelectAll();
    document.GetLayoutElementLst().clear();
    layout.safetyFunction(1, {});
    EXPECT_EQ(states(), (QList<bool>{false, true, true, true, false})) << "an access point alone";
    delete &input;
}

TEST_F(ValidationFrameTest, TheSelectButtonRunsTheViewsSelectTool)
{
    ASSERT_NE(build(noScreen), nullptr);
    CValidationView* view = CheckMatrixModule::ValidationView();
    view->SetTool(LayoutMatrixUI::CLayoutBase::ToolNone);
    QAction* select = CheckMatrixModule::TabbedViews()->GetViewToolBar()->actions().front();
    // The button's state follows the empty project; the wiring is what counts here.
    select->setEnabled(true);
    select->trigger();
    EXPECT_EQ(view->GetTool(), LayoutMatrixUI::CLayoutBase::ToolSelect);
}

} // namespace ValidationFrameTest
