#include "../riskui/HazardEditorDialogs.h"
#include "MainFrameMCTreeFixture.h"
#include "NextModalDialog.h"
#include "app/CViewMessage.h"
#include "controls/CListCtrlEx.h"
#include "riskui/measures/CMCReviewDlg.h"

#include <gtest/gtest.h>

using RiskAssessmentUI::CMCReviewDlg;

// The review of the measures opened by the frame's command over a project of two access points,
// each with one measure, while the view by hazards is the active view.
class MainFrameMeasuresReviewTest : public MainFrameMCTreeFixture
{
protected:
    void SetUp() override
    {
        MainFrameMCTreeFixture::SetUp();
        document.SetDialogs(&dialogs);
        frame->SetActiveDocument(&document);
        view = showProjectByHazards();
        ASSERT_NE(view, nullptr);
        frame->ActivateView(view);
        document.SetModifiedFlag(false);
    }
    void TearDown() override
    {
        frame->GetAnalisysView()->SetDocument(nullptr);
        document.SetDialogs(nullptr);
        MainFrameMCTreeFixture::TearDown();
    }
    std::vector<QObject*> reviewedViews() const { return messages.receiversOf(CViewMessage::MeasuresReviewed); }

    HazardEditorDialogs dialogs;
    ViewMessageRecorder messages;
    QWidget* view = nullptr;
};

TEST_F(MainFrameMeasuresReviewTest, AnEditedMeasureReachesTheActiveViewOnce)
{
    dialogs.wizardOk = true;
    // Emptied here, the measure tree shows the project again only when the review rebuilds it.
    tree().clear();
    {
        NextModalDialog<CMCReviewDlg> review([](CMCReviewDlg& dialog) {
            EXPECT_EQ(dialog.ReviewList()->GetItemCount(), 2) << "the document's access points";
            dialog.OnListDblClk(1);
            dialog.accept();
        });
        frame->OnCommand(CMainFrame::MeasuresReviewCommand);
    }
    EXPECT_EQ(dialogs.measureSteps, QStringList{QStringLiteral("wizard 0")});
    EXPECT_EQ(reviewedViews(), std::vector<QObject*>{view});
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(tree().topLevelItemCount(), 2) << "one item per access point";
}

TEST_F(MainFrameMeasuresReviewTest, AReviewThatChangedNothingTellsNoViewWhateverTheModifiedMark)
{
    document.SetModifiedFlag(true);
    {
        NextModalDialog<CMCReviewDlg> review([](CMCReviewDlg& dialog) { dialog.accept(); });
        frame->OnCommand(CMainFrame::MeasuresReviewCommand);
    }
    dialogs.wizardOk = false;
    {
        NextModalDialog<CMCReviewDlg> review([](CMCReviewDlg& dialog) {
            dialog.OnListDblClk(0);
            dialog.accept();
        });
        frame->OnCommand(CMainFrame::MeasuresReviewCommand);
    }
    EXPECT_EQ(dialogs.measureSteps, QStringList{QStringLiteral("wizard 0")}) << "the wizard was cancelled";
    EXPECT_TRUE(reviewedViews().empty());
}

TEST_F(MainFrameMeasuresReviewTest, AUserWhoMayNotEditGetsNoReview)
{
    setUserCanEdit(false);
    {
        const NoModalDialog noReview;
        frame->OnCommand(CMainFrame::MeasuresReviewCommand);
    }
    EXPECT_FALSE(frame->GetCommandState(CMainFrame::MeasuresReviewCommand).enabled);
}
