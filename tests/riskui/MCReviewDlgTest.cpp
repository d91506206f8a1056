#include "riskui/measures/CMCReviewDlg.h"
#include "riskui/measures/CMCSummaryTabDlg.h"

#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "HazardEditorDialogs.h"
#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CListCtrlExModel.h"
#include "document/CMovrekDoc.h"
#include "platform/ColorRef.h"
#include "riskdata/CAccessPoints.h"
#include "riskui/measures/CMCReviewRefs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using RiskAssessmentUI::CMCReviewDlg;
using RiskAssessmentUI::CMCTabs;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

// The summary page as the review sees it: what it was given, in order.
class RecordingSummaryPage : public QWidget
{
public:
    using QWidget::QWidget;
    struct Shown
    {
        MCData* measure;
        int accessPointId;
        int hazardIndex;
        ModeData* mode;
        RiskData* hazard;
        bool operator==(const Shown&) const = default;
    };
    void SetDocument(CMovrekDoc* project) { document = project; }
    void SetMeasure(MCData* measure, int accessPointId, int hazardIndex, ModeData* mode, RiskData* hazard)
    {
        shown.push_back({measure, accessPointId, hazardIndex, mode, hazard});
    }
    CMovrekDoc* document = nullptr;
    std::vector<Shown> shown;
};

// Access point 7 ("A07", drawn in dark blue) of the standard zone: Normal's first hazard has a
// measure, one without options and another; Normal's second is the key of a group whose clone
// is Setting's second; Normal's third has its measure; Setting's first has one. Access point 8
// ("A08") has one hazard with a measure in Normal.
class MeasureReview : public AppServicesFixture
{
protected:
    static constexpr quint32 DarkBlue = 0x800000;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        auto infeed = ZoneTest::makeZone();
        infeed->SetAccessPointType(2);
        infeed->SetPenColor(DarkBlue);
        point = infeed.get();
        document.GetAccessPointsArray().Add(std::move(infeed));
        auto outfeed = ZoneTest::makeZone({{10, 1}});
        outfeed->SetID(8);
        outfeed->SetAccessPointType(2);
        outfeed->SetPenColor(0xFFFFFF);
        other = outfeed.get();
        document.GetAccessPointsArray().Add(std::move(outfeed));

        HazardTest::giveMeasures(hazard("Normal", 0),
                                 {HazardTest::measure({7}), HazardTest::measure({}), HazardTest::measure({5})});
        ZoneTest::linkGroup(hazard("Normal", 1), hazard("Setting", 1), 5);
        HazardTest::giveMeasures(hazard("Setting", 0), {HazardTest::measure({8})});
        document.SetDialogs(&dialogs);
        document.SetModifiedFlag(false);
    }
    void TearDown() override
    {
        document.SetDialogs(nullptr);
        AppServicesFixture::TearDown();
    }

    RiskData& hazard(const char* mode, int index, const CRiskZone* zone = nullptr) const
    {
        return *ZoneTest::modeNamed(zone ? *zone : *point, QString::fromLatin1(mode))->GetAt(index);
    }
    ModeData* mode(const char* name) const { return ZoneTest::modeNamed(*point, QString::fromLatin1(name)); }

    std::unique_ptr<CMCReviewDlg> open()
    {
        auto dialog = std::make_unique<CMCReviewDlg>(&document.GetAccessPointsArray());
        dialog->SetDocument(&document);
        dialog->SetSummaryPageFactory([this](QWidget* tabs, CMovrekDoc* project) {
            summary = new RecordingSummaryPage(tabs);
            return CMCTabs::SummaryPageOf(summary, project);
        });
        dialog->show();
        return dialog;
    }
    static QStringList rows(const CMCReviewDlg& dialog)
    {
        QStringList shown;
        const CustomUICtrls::CListCtrlEx& list = *dialog.ReviewList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            shown << list.GetItemText(row, 0) + QStringLiteral(" | ") + list.GetItemText(row, 1);
        return shown;
    }
    // As a click on the row does.
    static void select(const CMCReviewDlg& dialog, int row)
    {
        dialog.ReviewList()->setCurrentIndex(dialog.ReviewList()->model()->index(row, 0));
    }
    static int gridImage(int number) { return CMovrekAppServices::Instance()->GetGridImage(number); }

    HazardEditorDialogs dialogs;
    CMovrekDoc document;
    CRiskZone* point = nullptr;
    CRiskZone* other = nullptr;
    RecordingSummaryPage* summary = nullptr;
};

const QStringList AllRows = {
    QStringLiteral("MC01.A07.H01 | Normal"),  QStringLiteral("MC02.A07.H01 | Normal"),
    QStringLiteral("MC01.A07.H02 | Normal"),  QStringLiteral("MC01.A07.H03 | Normal"),
    QStringLiteral("MC01.A07.H01 | Setting"), QStringLiteral("MC01.A07.H02 | Setting"),
    QStringLiteral("MC01.A08.H01 | Normal")};

} // namespace

TEST_F(MeasureReview, CodesNumberTheMeasuresWithOptionsOfEachHazardAfreshInEveryModeAndAccessPoint)
{
    const auto dialog = open();
    EXPECT_EQ(rows(*dialog), AllRows);
    const CustomUICtrls::CListCtrlExModel& model = *dialog->ReviewList()->Model();
    const std::vector<int> images = {-1, -1, gridImage(5), -1, -1, gridImage(0), -1};
    for (int row = 0; row < model.ItemCount(); ++row)
        EXPECT_EQ(model.Image(row), images[size_t(row)]) << row;
    // The code cell wears the access point's colour with a text readable on it.
    const auto colours = [&](int row) {
        const QModelIndex cell = model.index(row, CMCReviewDlg::ColumnMeasure);
        return std::pair(model.data(cell, Qt::BackgroundRole).value<QBrush>().color(),
                         model.data(cell, Qt::ForegroundRole).value<QBrush>().color());
    };
    EXPECT_EQ(colours(0), std::pair(toQColor(DarkBlue), QColor(Qt::white)));
    EXPECT_EQ(colours(6), std::pair(QColor(Qt::white), QColor(Qt::black)));
}

TEST_F(MeasureReview, HidingClonesTakesTheirRowsAwayAndRenumbersNothing)
{
    const auto dialog = open();
    dialog->ShowClonedCheck()->click();
    QStringList withoutClone = AllRows;
    withoutClone.removeAt(5);
    EXPECT_EQ(rows(*dialog), withoutClone);
    dialog->ShowClonedCheck()->click();
    EXPECT_EQ(rows(*dialog), AllRows);
}

TEST_F(MeasureReview, TheAccessPointFilterOffersEveryAccessPointAfterViewAllAndKeepsTheCodes)
{
    const auto dialog = open();
    CustomUICtrls::CComboBoxImg& filter = *dialog->AccessPointFilter();
    ASSERT_EQ(filter.count(), 3);
    EXPECT_EQ(filter.itemText(0), QStringLiteral("<View All>"));
    EXPECT_EQ(filter.GetItemData(0), CMCReviewDlg::AllEntries);
    EXPECT_EQ(filter.itemText(1), QStringLiteral("A07 - Infeed"));
    EXPECT_EQ(filter.GetItemData(2), 8);

    const std::vector<std::pair<int, QStringList>> cases = {
        {2, {AllRows.last()}}, {1, AllRows.mid(0, 6)}, {0, AllRows}};
    for (const auto& [entry, expected] : cases) {
        filter.setCurrentIndex(entry);
        dialog->OnFilterChanged();
        EXPECT_EQ(rows(*dialog), expected) << entry;
        EXPECT_EQ(dialog->ReviewList()->GetSelectedRows(), QList<int>{0}) << "the first row is selected";
    }
    EXPECT_EQ(dialog->PopulateList(true, 7, 2), 2) << "the data model filters by mode too";
}

TEST_F(MeasureReview, WithoutAccessPointsOnlyViewAllIsOfferedAndTheListStaysEmpty)
{
    RisksAssessmentSpace::CAccessPoints none;
    CMCReviewDlg dialog(&none);
    dialog.show();
    EXPECT_EQ(dialog.AccessPointFilter()->count(), 1);
    EXPECT_EQ(dialog.ReviewList()->GetItemCount(), 0);
    EXPECT_TRUE(qobject_cast<RiskAssessmentUI::CMCSummaryTabDlg*>(dialog.Tabs()->GetSummaryPage()))
        << "the review shows the summary page of the program";
    EXPECT_EQ(dialog.Tabs()->tabText(0), QStringLiteral("Summary"));
    EXPECT_EQ(dialog.Tabs()->tabText(1), QStringLiteral("References"));
    EXPECT_EQ(dialog.ReviewList()->GetColumnHeading(CMCReviewDlg::ColumnMode), QStringLiteral("Mode/Step"));
}

TEST_F(MeasureReview, SelectingARowShowsItsMeasureOnBothPages)
{
    const auto dialog = open();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->document, &document);
    RiskData& first = hazard("Normal", 0);
    ASSERT_FALSE(summary->shown.empty()) << "the first row is shown when the dialog opens";
    EXPECT_EQ(summary->shown.back(), (RecordingSummaryPage::Shown{first.GetMCAt(0), 7, 0, mode("Normal"), &first}));

    select(*dialog, 4);
    RiskData& setting = hazard("Setting", 0);
    EXPECT_EQ(summary->shown.back(), (RecordingSummaryPage::Shown{setting.GetMCAt(0), 7, 0, mode("Setting"), &setting}));
    RiskAssessmentUI::CMCReviewRefs& references = *dialog->Tabs()->GetReferencesPage();
    EXPECT_EQ(references.AccessPointText()->text(), QStringLiteral("A07 - Infeed"));
    EXPECT_EQ(references.ModeText()->text(), QStringLiteral("Maintenance")) << "the language's name of mode 2";
    EXPECT_EQ(references.HazardText()->toPlainText(), QStringLiteral("1 - 7@Setting"));
    EXPECT_TRUE(references.TaskText()->text().isEmpty()) << "a mode outside tasks";
}

TEST_F(MeasureReview, ADoubleClickEditsTheMeasureWithTheWizardAndThenReestimatesItsHazard)
{
    struct Case
    {
        bool wizardOk;
        std::optional<int> hrn; // the re-estimation's HRN on OK, none for Cancel
        QStringList steps;
        std::vector<int> hrnSets;
        int finalHRN;
        bool changed;
    };
    const Case cases[] = {
        {false, 4, {QStringLiteral("wizard 2")}, {}, 0, false},
        {true, std::nullopt, {QStringLiteral("wizard 2")}, {1}, 0, true},
        {true, 0, {QStringLiteral("wizard 2")}, {1}, 0, true},
        {true, 4, {QStringLiteral("wizard 2")}, {1}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finalHRN + 10 * c.wizardOk);
        RiskData& edited = hazard("Normal", 0);
        edited.SetHRNf(0);
        document.SetModifiedFlag(false);
        dialogs.measureSteps.clear();
        dialogs.hrnSets.clear();
        dialogs.wizardOk = c.wizardOk;
        dialogs.hrn.reset();
        if (c.hrn)
            dialogs.hrn = std::pair(std::map<int, int>{}, *c.hrn);
        const auto dialog = open();
        select(*dialog, 1);
        const size_t shownBefore = summary->shown.size();
        dialog->OnListDblClk(1);
        EXPECT_EQ(dialogs.measureSteps, c.steps) << "the measure's own position in its hazard";
        EXPECT_EQ(dialogs.hrnSets, c.hrnSets);
        EXPECT_EQ(edited.GetHRNf(), c.finalHRN);
        EXPECT_EQ(dialog->HasChangedProject(), c.changed);
        EXPECT_EQ(document.IsModified(), c.changed);
        EXPECT_EQ(summary->shown.size() > shownBefore, c.changed) << "the edited row is shown again";
    }
}

TEST_F(MeasureReview, AProjectThatMayNotBeEditedOpensNoEditor)
{
    document.GetCertificate().fingerprint[0] = 0x5A;
    dialogs.wizardOk = true;
    const auto dialog = open();
    EXPECT_EQ(rows(*dialog), AllRows) << "the review itself stays open to read";
    dialog->OnListDblClk(0);
    EXPECT_TRUE(dialogs.measureSteps.isEmpty());
    EXPECT_FALSE(dialog->HasChangedProject());
    EXPECT_FALSE(document.IsModified());
    document.GetCertificate().fingerprint[0] = 0;
}

TEST_F(MeasureReview, EditingNeedsAHazardIndexTheAccessPointHas)
{
    dialogs.wizardOk = true;
    const auto dialog = open();
    RiskData& edited = hazard("Normal", 0);
    for (int index : {-1, 3})
        EXPECT_EQ(dialog->EditMeasure(point, edited.GetMCAt(0), &edited, index), 0) << index;
    EXPECT_EQ(dialog->EditMeasure(point, nullptr, &edited, 0), 0);
    EXPECT_TRUE(dialogs.measureSteps.isEmpty());
    EXPECT_FALSE(dialog->HasChangedProject());
}
