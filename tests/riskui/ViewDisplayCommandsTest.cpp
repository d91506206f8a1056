#include "../document/DocumentTestHost.h"
#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "layoutui/CLayoutViewBasic.h"
#include "riskui/CMovrekView.h"
#include "riskui/CMyViewToolBar.h"
#include "riskui/CZoneViewFrm.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CDocumentDrawingView;
using RiskAssessmentUI::CMyViewToolBar;

namespace {

// A drawing view whose grid the test switches and whose drawings it counts.
template <class View>
class DisplayCommandsView : public View
{
public:
    using View::View;
    void SetGrid(bool on) { this->EnableGrid(on); }
    int paints = 0;

protected:
    void OnDraw(QPainter* dc) override
    {
        ++paints;
        View::OnDraw(dc);
    }
};

QAction* displayCommandButton(CMyViewToolBar& bar, int command)
{
    QAction* action = bar.addAction(QStringLiteral("command %1").arg(command));
    action->setData(command);
    return action;
}

// The grid button of a toolbar owned by the window follows the view's grid.
template <class View>
void expectGridButtonFollows(QWidget& owner, DisplayCommandsView<View>& view)
{
    CMyViewToolBar bar(&owner);
    QAction* grid = displayCommandButton(bar, CDocumentDrawingView::ShowGridCommand);
    for (bool on : {true, false, true}) {
        view.SetGrid(on);
        bar.OnUpdateCmdUI(nullptr, true);
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_TRUE(grid->isCheckable());
        EXPECT_EQ(grid->isChecked(), on);
    }
}

template <class View>
void expectGridCheckOnViewAndZoneForm()
{
    DisplayCommandsView<View> view;
    expectGridButtonFollows(view, view);
    RiskAssessmentUI::CZoneViewFrm form;
    if constexpr (std::is_base_of_v<RiskAssessmentUI::CMovrekView, View>) {
        form.SetDrawView(&view);
        expectGridButtonFollows(form, view);
    }
}

// The grid command sent to the view, as the frame sends it, switches the grid on and off.
template <class View>
void expectGridCommandSwitchesTheGrid()
{
    DisplayCommandsView<View> view;
    CMyViewToolBar bar(&view);
    QAction* grid = displayCommandButton(bar, CDocumentDrawingView::ShowGridCommand);
    for (bool on : {true, false}) {
        CViewMessage::SendCommand(&view, CDocumentDrawingView::ShowGridCommand);
        bar.OnUpdateCmdUI(nullptr, true);
        EXPECT_EQ(grid->isChecked(), on);
    }
}

// The labels font command sent to the view, as the frame sends it: the dialog, then a drawing.
template <class View>
void expectLabelsFontThroughTheDocument()
{
    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    DocumentTestHost::ScriptedDialogs dialogs;
    CMovrekDoc document(&clock);
    document.SetDialogs(&dialogs);
    const CLogFont original = document.GetLabelsLogFont();

    DisplayCommandsView<View> view;
    CMyViewToolBar bar(&view);
    QAction* fontButton = displayCommandButton(bar, CDocumentDrawingView::LabelsFontCommand);
    bar.OnUpdateCmdUI(nullptr, true);
    EXPECT_FALSE(fontButton->isEnabled()); // no document to ask
    CViewMessage::SendCommand(&view, CDocumentDrawingView::LabelsFontCommand);
    EXPECT_EQ(dialogs.shown, 0);

    view.SetDocument(&document);
    bar.OnUpdateCmdUI(nullptr, true);
    EXPECT_TRUE(fontButton->isEnabled());
    view.resize(240, 160);
    // A layout view paints once its page has a size.
    view.SetScrollSizes(QZoomView::MapLoMetric, QSize(1900, 2970));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.paints > 0; }));
    QCoreApplication::processEvents();

    // Cancel keeps the font.
    CViewMessage::SendCommand(&view, CDocumentDrawingView::LabelsFontCommand);
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(document.GetLabelsLogFont(), original);
    EXPECT_FALSE(document.IsModified());

    CLogFont chosen;
    chosen.lfHeight = -30;
    chosen.lfWeight = 700;
    chosen.setFaceName(QStringLiteral("Courier New"));
    dialogs.choice = std::make_pair(chosen, quint32(0x00FF00));
    QCoreApplication::processEvents();
    const int paintsBefore = view.paints;
    CViewMessage::SendCommand(&view, CDocumentDrawingView::LabelsFontCommand);
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_EQ(document.GetLabelsLogFont(), chosen);
    EXPECT_EQ(document.GetLabelsColor(), 0x00FF00u);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.paints > paintsBefore; }));
}

} // namespace

TEST(ViewDisplayCommandsTest, TheGridItemIsCheckedByTheViewsGrid)
{
    expectGridCheckOnViewAndZoneForm<RiskAssessmentUI::CMovrekView>();
    expectGridCheckOnViewAndZoneForm<LayoutMatrixUI::CLayoutViewBasic>();
}

TEST(ViewDisplayCommandsTest, TheGridCommandSwitchesTheGrid)
{
    expectGridCommandSwitchesTheGrid<RiskAssessmentUI::CMovrekView>();
    expectGridCommandSwitchesTheGrid<LayoutMatrixUI::CLayoutViewBasic>();
}

TEST(ViewDisplayCommandsTest, TheLabelsFontIsChosenThroughTheDocumentAndTheViewRedrawn)
{
    expectLabelsFontThroughTheDocument<RiskAssessmentUI::CMovrekView>();
    expectLabelsFontThroughTheDocument<LayoutMatrixUI::CLayoutViewBasic>();
}

TEST(ViewDisplayCommandsTest, CommandsWithoutAHandlerAreLeftToTheFrame)
{
    RiskAssessmentUI::CZoneViewFrm form; // without its drawing
    RiskAssessmentUI::CMovrekView view;
    const std::pair<QWidget*, int> cases[] = {{&form, CDocumentDrawingView::ShowGridCommand},
                                              {&form, CDocumentDrawingView::LabelsFontCommand},
                                              {&view, 32855}};
    for (const auto& [owner, command] : cases) {
        CMyViewToolBar bar(owner);
        QAction* button = displayCommandButton(bar, command);
        bar.OnUpdateCmdUI(nullptr, true);
        EXPECT_FALSE(button->isEnabled()) << command;
    }
    EXPECT_FALSE(view.OnViewCommand(32855));
}
