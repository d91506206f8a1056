#include "AppServicesFixture.h"
#include "ModuleFrameFixture.h"
#include "ModuleTabNameChecks.h"
#include "UpperPaneChecks.h"
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "modules/common/PaneFrame.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixFrame.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/CRuntimeClass.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CMyViewToolBar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QScreen>
#include <QSplitter>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ReqMatrixModuleTest {

std::optional<QRect> noScreen(const QWidget*)
{
    return std::nullopt;
}

std::optional<QRect> tallScreen(const QWidget*)
{
    return QRect(0, 40, 1600, 1040);
}

TEST(ReqMatrixModule, IdentityNamesTheRequirementsMatrixKind)
{
    EXPECT_EQ(GetModuleID(), 0xFEFACACEu);
    EXPECT_EQ(GetModuleID() ^ 0xFEFACACAu, 4u);
    EXPECT_EQ(QString::fromUtf16(GetModuleGUID()), QStringLiteral("d8498ee4-26c5-42f2-92ec-8f477c56cbec"));
    EXPECT_EQ(GetBmpResId(), 1000u);
    const QPixmap tabBitmap = ReqMatrixModule::Bitmap(int(GetBmpResId()));
    EXPECT_EQ(tabBitmap.size(), QSize(32, 32));
    EXPECT_EQ(ReqMatrixModule::Bitmap(CLayoutMatrixTabbedViews::ToolBarId).size(),
              QSize(CLayoutMatrixTabbedViews::ButtonSize * int(std::size(CLayoutMatrixTabbedViews::Buttons)), 24));

    const CRuntimeClass* mainClass = nullptr;
    EXPECT_EQ(InitZubModule(&mainClass), 0);
    ASSERT_NE(mainClass, nullptr);
    EXPECT_STREQ(mainClass->ClassName(), "TVisualFramework");
}

TEST(ReqMatrixModule, TheTabNameFollowsTheStoredLookupAndANullLookupIsRefused)
{
    ModuleTabNameChecks::ExpectTabNameFollowsTheLookup(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("SRS Layout Matrix"));
}

class ReqMatrixFrameTest : public ModuleFrameFixture
{
protected:
    void forgetPanes() override
    {
        g_pMatrixObj = nullptr;
        g_pTabsObj = nullptr;
    }
};

TEST_F(ReqMatrixFrameTest, ANullContextBuildsNothing)
{
    QWidget parent;
    EXPECT_EQ(CreateUIFrameWork(&parent, nullptr), nullptr);
    EXPECT_TRUE(parent.children().isEmpty());
    EXPECT_EQ(ReqMatrixModule::MatrixView(), nullptr);
    EXPECT_EQ(ReqMatrixModule::TabbedViews(), nullptr);
}

TEST_F(ReqMatrixFrameTest, TheMatrixViewStandsOverTheTabbedViewsOnTheContextsDocument)
{
    ASSERT_NE(build(noScreen), nullptr);
    auto* splitter = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    CMatrixView* matrix = ReqMatrixModule::MatrixView();
    CLayoutMatrixTabbedViews* tabs = ReqMatrixModule::TabbedViews();
    ASSERT_TRUE(matrix && tabs);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), matrix);
    EXPECT_EQ(splitter->widget(1), tabs);
    EXPECT_EQ(matrix->GetDocument(), &document);
    EXPECT_EQ(tabs->GetDocument(), &document);
    EXPECT_EQ(matrix->GetTabsView(), tabs);
    EXPECT_EQ(matrix->IsValidationAvailable(), 1);
    EXPECT_EQ(matrix->GetSelectedAccessPoint(), nullptr);

    RiskAssessmentUI::CMyViewToolBar* bar = tabs->GetViewToolBar();
    ASSERT_NE(bar, nullptr) << "the tabbed views' first update makes the toolbar";
    EXPECT_EQ(bar->objectName(), QStringLiteral("1080"));
    QList<int> commands;
    for (const QAction* button : bar->actions()) {
        commands << button->data().toInt();
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(commands, (QList<int>{32794, 32773, 32782, 32793, 32813, 32799, 32788, 32797, 32903, 32904, 32901,
                                    32798, 32804, 32812}));
    EXPECT_TRUE(tabs->CreateToolBar());
    EXPECT_EQ(bar->actions().size(), 14) << "made once";

    framework.reset();
    EXPECT_EQ(ReqMatrixModule::MatrixView(), nullptr) << "the module follows the windows";
    EXPECT_EQ(ReqMatrixModule::TabbedViews(), nullptr);
}

TEST_F(ReqMatrixFrameTest, TheMatrixPaneTakesThreeQuartersOfTheWorkAreaOr487WithoutAScreen)
{
    EXPECT_EQ(ReqMatrixFrame::MatrixPaneHeight(nullptr), 487) << "no screen: 650 x 0.75";
    ASSERT_NE(window.screen(), nullptr);
    EXPECT_EQ(ReqMatrixFrame::MatrixPaneHeight(&window), int(0.75 * window.screen()->availableGeometry().height()));
    PaneFrame::g_workArea = tallScreen;
    EXPECT_EQ(ReqMatrixFrame::MatrixPaneHeight(&window), 780);

    ASSERT_NE(build(noScreen), nullptr);
    EXPECT_EQ(ReqMatrixModule::MatrixView()->height(), 487);
    framework.reset();
    ASSERT_NE(build(tallScreen), nullptr);
    EXPECT_EQ(ReqMatrixModule::MatrixView()->height(), 780);

    // The tab grows below: the matrix keeps its height.
    window.resize(1400, 1600);
    framework->resize(1400, 1600);
    QCoreApplication::processEvents();
    EXPECT_EQ(ReqMatrixModule::MatrixView()->height(), 780);
}

TEST_F(ReqMatrixFrameTest, InAWindowTooShortForTheMatrixOverTheTabbedViewsTheyShareItsRoom3To1)
{
    ASSERT_NE(build(tallScreen, 700), nullptr);
    auto* split = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->widget(0), ReqMatrixModule::MatrixView());
    UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*split);
}

TEST_F(ReqMatrixFrameTest, ToolBarCommandsBeforeTheMatrixViewDoNothing)
{
    CLayoutMatrixTabbedViews tabs;
    tabs.SetDocument(&document);
    g_pTabsObj = &tabs;
    ASSERT_EQ(ReqMatrixModule::MatrixView(), nullptr);
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDYES};
    for (int command : CLayoutMatrixTabbedViews::Buttons) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(tabs.OnViewCommand(command)) << "the command is the tabbed views' even so";
        QAction probe;
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = &probe;
        EXPECT_TRUE(tabs.OnUpdateCommandUI(state));
        EXPECT_FALSE(probe.isEnabled());
    }
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ReqMatrixFrameTest, TheToolBarsButtonsRunTheMatrixViewsCommands)
{
    ASSERT_NE(build(noScreen), nullptr);
    CMatrixView* matrix = ReqMatrixModule::MatrixView();
    host->boxes.clear();
    matrix->SetTool(LayoutMatrixUI::CLayoutBase::ToolNone);
    // The buttons' states follow the empty project; the wiring is what counts here.
    QAction* select = ReqMatrixModule::TabbedViews()->GetViewToolBar()->actions().front();
    select->setEnabled(true);
    select->trigger();
    EXPECT_EQ(matrix->GetTool(), LayoutMatrixUI::CLayoutBase::ToolSelect);

    // The delete-all-links button asks its question, here answered No.
    host->boxAnswers = {MsgBox::IDNO};
    QAction* deleteLinks = ReqMatrixModule::TabbedViews()->GetViewToolBar()->actions()[4];
    deleteLinks->setEnabled(true);
    deleteLinks->trigger();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.contains(QStringLiteral("delete all the links")));
}

TEST(ReqMatrixModuleServices, AComboListIsAsWideAsItsLongestItem)
{
    QComboBox combo;
    ReqMatrixModule::SetComboDropWidth(combo);
    const int empty = combo.view()->minimumWidth();
    EXPECT_GT(empty, 0) << "the frame and the scroll bar";
    combo.addItems({QStringLiteral("AND"), QStringLiteral("a much longer operand name than the others")});
    ReqMatrixModule::SetComboDropWidth(combo);
    const QFontMetrics metrics(combo.font());
    EXPECT_EQ(combo.view()->minimumWidth(),
              empty + metrics.horizontalAdvance(combo.itemText(1)) + metrics.averageCharWidth());
}

} // namespace ReqMatrixModuleTest
