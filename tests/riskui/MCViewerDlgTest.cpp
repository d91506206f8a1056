#include "riskui/measures/CMCViewerDlg.h"

#include "AppServicesFixture.h"
#include "PictureSamples.h"
#include "app/dbUserData.h"
#include "controls/CListCtrlEx.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "riskdata/RiskGraph.h"
#include "serialization/CPicture.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CMCViewerDlg;
using RisksAssessmentSpace::MCData;

namespace {

// A hazard with five measures: 0 "Guard" with a safety function, PLr d, a reference element,
// a path through an unknown option, a result and both texts and a picture; 1 without a path;
// 2 whose first option is unknown; 3 "Second root" without anything else; 4 "Fixed guard".
class MeasureViewer : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        hazard.AllocateMCArray(5);
        MCData& guard = *hazard.GetMCAt(0);
        guard.AddOption(1);
        guard.AddOption(99);
        guard.AddOption(2);
        guard.SetSFId(7);
        guard.SetPlrOrSIL(4, 0);
        guard.SetRefElement(QStringLiteral("-K1"));
        guard.SetResultStr(QStringLiteral("Distance 120 mm\r\n\r\nCategory 3"));
        guard.SetInfoStr(QStringLiteral("Bolted"));
        guard.SetManualInfoStr(QStringLiteral("Check monthly"));
        CPicture picture;
        ASSERT_TRUE(picture.CreateFromTrueColorBitmap(testBitmap(8, 6)));
        ASSERT_TRUE(guard.CopyToPicture2(&picture));
        hazard.GetMCAt(2)->AddOption(99);
        hazard.GetMCAt(3)->AddOption(4);
        hazard.GetMCAt(4)->AddOption(2);
        document.SetModifiedFlag(false);
    }

    // The dialog shown over the hazard, the measure at that position selected.
    std::unique_ptr<CMCViewerDlg> open(int position = RisksAssessmentSpace::RiskData::NullPosition)
    {
        auto dialog = std::make_unique<CMCViewerDlg>();
        EXPECT_TRUE(dialog->SetRiskData(&hazard));
        dialog->SetDocument(&document);
        dialog->m_positionToSelect = position;
        dialog->show();
        return dialog;
    }

    // As a click on the row does.
    static void select(CMCViewerDlg& dialog, int row)
    {
        CustomUICtrls::CListCtrlEx& list = *dialog.MeasureList();
        list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    RisksAssessmentSpace::RiskData hazard;
    CMovrekDoc document;
};

TEST_F(MeasureViewer, ListsTheMeasuresWhosePathStartsWithAKnownOption)
{
    const auto dialog = open();
    const CustomUICtrls::CListCtrlEx& list = *dialog->MeasureList();
    ASSERT_EQ(list.GetItemCount(), 3);
    const struct
    {
        const char* text;
        const char* plr;
        const char* reference;
        quintptr position;
    } rows[] = {{"Guard", "d", "-K1", 0}, {"Second root", "-", "", 3}, {"Fixed guard", "-", "", 4}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.GetItemText(row, CMCViewerDlg::ColumnMeasure), QString::fromLatin1(rows[row].text));
        EXPECT_EQ(list.GetItemText(row, CMCViewerDlg::ColumnPLr), QString::fromLatin1(rows[row].plr));
        EXPECT_EQ(list.GetItemText(row, CMCViewerDlg::ColumnRefElement), QString::fromLatin1(rows[row].reference));
        EXPECT_EQ(list.GetItemData(row), rows[row].position);
    }
    // Only the measure with a safety function shows its icon.
    EXPECT_FALSE(list.Model()->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(list.Model()->index(1, 0).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Correction Measures Viewer"));
}

// Under IEC 62061 the measure's stored letter is a SIL: SIL 4 must not read as PLr d.
TEST_F(MeasureViewer, UnderIEC62061TheLevelsReadAsSILs)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    const auto dialog = open();
    const CustomUICtrls::CListCtrlEx& list = *dialog->MeasureList();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, CMCViewerDlg::ColumnPLr), QStringLiteral("SIL 4"));
    EXPECT_EQ(list.GetItemText(1, CMCViewerDlg::ColumnPLr), QStringLiteral("-"));
}

TEST_F(MeasureViewer, SelectingAMeasureShowsItsPathResultPicturesAndTexts)
{
    const auto dialog = open(0);
    ASSERT_EQ(dialog->MeasureList()->GetSelectedRows(), QList<int>{0});
    EXPECT_EQ(dialog->ResultText()->toPlainText(),
              QStringLiteral("\n-Guard\n!! ERROR: ID not found!!\n-Fixed guard\n\nResult of MC:\n\n"
                             "Distance 120 mm\n\n\nCategory 3\n"));
    EXPECT_EQ(dialog->InfoEdit()->toPlainText(), QStringLiteral("Bolted"));
    EXPECT_EQ(dialog->ManualInfoEdit()->toPlainText(), QStringLiteral("Check monthly"));
    EXPECT_TRUE(dialog->Picture(0)->isHidden());
    EXPECT_FALSE(dialog->Picture(1)->isHidden());
    EXPECT_FALSE(dialog->Picture(1)->IsEmpty());
    EXPECT_TRUE(dialog->Picture(2)->isHidden());

    select(*dialog, 1);
    EXPECT_EQ(dialog->ResultText()->toPlainText(), QStringLiteral("\n-Second root"));
    EXPECT_TRUE(dialog->InfoEdit()->toPlainText().isEmpty());
    EXPECT_TRUE(dialog->Picture(1)->isHidden());
    EXPECT_TRUE(dialog->Picture(1)->IsEmpty());
    // Showing another measure changed nothing.
    EXPECT_EQ(hazard.GetMCAt(0)->GetInfoStr(), QStringLiteral("Bolted"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MeasureViewer, EditsReachTheSelectedMeasureAndMarkTheProjectChanged)
{
    const auto dialog = open();
    EXPECT_TRUE(dialog->InfoEdit()->isEnabled());
    select(*dialog, 2);
    QTest::keyClicks(dialog->InfoEdit(), QStringLiteral("Interlocked"));
    EXPECT_EQ(hazard.GetMCAt(4)->GetInfoStr(), QStringLiteral("Interlocked"));
    EXPECT_TRUE(document.IsModified());
    document.SetModifiedFlag(false);
    QTest::keyClicks(dialog->ManualInfoEdit(), QStringLiteral("Test weekly"));
    EXPECT_EQ(hazard.GetMCAt(4)->GetManualInfoStr(), QStringLiteral("Test weekly"));
    EXPECT_TRUE(document.IsModified());
    // The other measures keep theirs.
    EXPECT_EQ(hazard.GetMCAt(0)->GetInfoStr(), QStringLiteral("Bolted"));
    EXPECT_TRUE(hazard.GetMCAt(3)->GetInfoStr().isEmpty());

    // Without a selection the texts close.
    dialog->MeasureList()->SelectItem(-1, false);
    EXPECT_FALSE(dialog->InfoEdit()->isEnabled());
    EXPECT_FALSE(dialog->ManualInfoEdit()->isEnabled());
}

TEST_F(MeasureViewer, TheTextsStayReadOnlyForWhoMayNotEditTheProject)
{
    const struct
    {
        const char* name;
        bool reader;
        bool certified;
        bool document;
    } cases[] = {{"reader", true, false, true}, {"certified", false, true, true}, {"no project", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbUserData user;
        user.Perfil = c.reader ? 2 : 1;
        host->SetLoggedUser(user, true);
        document.GetCertificate().fingerprint[0] = c.certified ? 0x5A : 0;
        auto dialog = std::make_unique<CMCViewerDlg>();
        dialog->SetRiskData(&hazard);
        dialog->SetDocument(c.document ? &document : nullptr);
        dialog->show();
        EXPECT_FALSE(dialog->InfoEdit()->isEnabled());
        select(*dialog, 0);
        EXPECT_FALSE(dialog->InfoEdit()->isEnabled());
        EXPECT_FALSE(dialog->ManualInfoEdit()->isEnabled());
        EXPECT_EQ(dialog->InfoEdit()->toPlainText(), QStringLiteral("Bolted"));
        // Whatever reaches the edit is not stored.
        dialog->InfoEdit()->setPlainText(QStringLiteral("Changed"));
        EXPECT_EQ(hazard.GetMCAt(0)->GetInfoStr(), QStringLiteral("Bolted"));
        EXPECT_FALSE(document.IsModified());
    }
    document.GetCertificate().fingerprint[0] = 0;
}

TEST_F(MeasureViewer, TakesNoNullHazard)
{
    CMCViewerDlg dialog;
    EXPECT_FALSE(dialog.SetRiskData(nullptr));
    dialog.show();
    EXPECT_EQ(dialog.MeasureList()->GetItemCount(), 0);
}

} // namespace
