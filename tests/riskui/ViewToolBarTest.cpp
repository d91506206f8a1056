#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CMovrekView.h"
#include "riskui/CMyViewToolBar.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CZoneViewFrm.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using RiskAssessmentUI::CMyViewToolBar;

namespace {

constexpr int ToolBarEnabledCommand = 40001;
constexpr int ToolBarDisabledCommand = 40002;
constexpr int ToolBarUnhandledCommand = 40003;

// A view that rules two commands of its toolbar: one enabled and checked, one disabled.
class ToolBarOwnerView : public QWidget, public RiskAssessmentUI::IViewCommandUI
{
public:
    using QWidget::QWidget;
    bool OnUpdateCommandUI(CCmdUI& state) override
    {
        asked.push_back(state.m_nID);
        if (state.m_nID == ToolBarEnabledCommand) {
            state.Enable(true);
            state.SetCheck(1);
            return true;
        }
        if (state.m_nID == ToolBarDisabledCommand) {
            state.Enable(false);
            return true;
        }
        return false;
    }
    std::vector<int> asked;
};

QAction* toolBarButton(CMyViewToolBar& bar, int command, bool enabled)
{
    QAction* action = bar.addAction(QStringLiteral("command %1").arg(command));
    action->setData(command);
    action->setEnabled(enabled);
    return action;
}

// Notes the update messages a view class is given.
template <class View>
class UpdateRecordingView : public View
{
public:
    using View::View;
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override
    {
        updates.push_back({sender, hint, hintObject});
    }
    struct Update
    {
        QWidget* sender;
        qintptr hint;
        CObject* hintObject;
    };
    std::vector<Update> updates;
};

template <class View>
void expectUpdateMessageReachesOnUpdate()
{
    UpdateRecordingView<View> view;
    QWidget other;
    CViewMessage message(CViewMessage::UpdateView, &other, 42);
    message.ignore();
    EXPECT_TRUE(QCoreApplication::sendEvent(&view, &message));
    EXPECT_TRUE(message.isAccepted());
    ASSERT_EQ(view.updates.size(), 1u);
    EXPECT_EQ(view.updates[0].sender, nullptr); // the message's sender is not passed on
    EXPECT_EQ(view.updates[0].hint, 42);
    EXPECT_EQ(view.updates[0].hintObject, nullptr);

    CViewMessage deleted(CViewMessage::ContentsDeleted, nullptr, 7);
    QCoreApplication::sendEvent(&view, &deleted);
    EXPECT_EQ(view.updates.size(), 1u);
}

} // namespace

TEST(ViewToolBarTest, TheOwnerViewRulesTheButtonsWithoutAFrameHandler)
{
    QMainWindow frame; // has no handler for any of the commands
    ToolBarOwnerView view(&frame);
    CMyViewToolBar bar(&frame);
    bar.SetOwner(&view);
    QAction* enabled = toolBarButton(bar, ToolBarEnabledCommand, false);
    QAction* disabled = toolBarButton(bar, ToolBarDisabledCommand, true);
    bar.addSeparator();
    QAction* unhandled = toolBarButton(bar, ToolBarUnhandledCommand, true);

    bar.OnUpdateCmdUI(&frame, false);
    EXPECT_EQ(view.asked, (std::vector<int>{ToolBarEnabledCommand, ToolBarDisabledCommand, ToolBarUnhandledCommand}));
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_TRUE(enabled->isChecked());
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(unhandled->isEnabled());

    bar.OnUpdateCmdUI(&frame, true);
    EXPECT_FALSE(unhandled->isEnabled());
    EXPECT_TRUE(enabled->isEnabled());
}

TEST(ViewToolBarTest, WithoutAnOwnerTheParentRulesAndShowingUpdatesAtOnce)
{
    ToolBarOwnerView view;
    auto* bar = new CMyViewToolBar(&view);
    QAction* enabled = toolBarButton(*bar, ToolBarEnabledCommand, false);
    QAction* unhandled = toolBarButton(*bar, ToolBarUnhandledCommand, true);
    view.show();
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(unhandled->isEnabled());

    QWidget plain;
    CMyViewToolBar orphan(&plain);
    QAction* button = toolBarButton(orphan, ToolBarEnabledCommand, true);
    orphan.OnUpdateCmdUI(nullptr, true);
    EXPECT_FALSE(button->isEnabled()); // a parent without handlers disables
}

TEST(ViewToolBarTest, TheUpdateMessageCallsOnUpdateOfEveryViewKind)
{
    expectUpdateMessageReachesOnUpdate<RiskAssessmentUI::CMovrekView>();
    expectUpdateMessageReachesOnUpdate<RiskAssessmentUI::CZoneViewFrm>();
    expectUpdateMessageReachesOnUpdate<RiskAssessmentUI::CTabbedViewView>();
    expectUpdateMessageReachesOnUpdate<LayoutMatrixUI::CLayoutViewBasic>();
}

TEST(ViewToolBarTest, TheDrawingViewKeepsItsSwitches)
{
    RiskAssessmentUI::CMovrekView view;
    view.EnableDoubleBuffer(0);
    EXPECT_EQ(view.IsDoubleBufferEnabled(), 0);
    view.EnableDoubleBuffer(1);
    EXPECT_EQ(view.IsDoubleBufferEnabled(), 1);
}
