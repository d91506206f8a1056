#include "HazardsGridPopulateFixture.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/checkbox_cell_data.h"
#include "riskdata/CPreferencesConfiguration.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace HazardsGridTest;

namespace {

class HazardsGridPopulate : public PopulatedHazardsGrid
{
};

TEST_F(HazardsGridPopulate, InitialRowsShowNumberedHazardsTheirFactorsAndBands)
{
    normal().GetAt(1)->SetKeyGroup(5);
    ASSERT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_TRUE(grid.IsEditable());

    const std::vector<QString> headers{"07.1 - Crushing", "07.2 - Shearing", "07.3 - Cutting"};
    // Product 8 lies above every band and takes the last one.
    const std::vector<QString> hrns{"1 - Negligible", "4 - Medium", "8 - High"};
    const std::vector<quint32> colours{PopulateGreen, PopulateYellow, PopulateRed};
    const std::vector<quint32> textColours{0x000000, 0x000000, 0xFFFFFF};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        RiskData* hazard = normal().GetAt(row - 1);
        EXPECT_EQ(header(row), headers[size_t(row - 1)]);
        EXPECT_EQ(grid.GetCell(unsigned(row), 0)->GetItemData(), quint32(19 + row));
        EXPECT_EQ(grid.GetCell(unsigned(row), 0)->GetItemDataPtr(), hazard);
        EXPECT_EQ(text(row, CHazardsGrid::colDescription), hazard->GetDescription());
        EXPECT_EQ(cellAt(row, CHazardsGrid::colDescription)->GetItemDataPtr(),
                  zone->GetGenericRiskData()[size_t(row - 1)].get());
        auto* check = dynamic_cast<CustomUICtrls::checkbox_cell_data*>(cellAt(row, CHazardsGrid::colApplicable));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->GetCheck(), 1);
        EXPECT_EQ(cellAt(row, 4)->GetItemData(), row == 1 ? 1u : 2u);
        EXPECT_EQ(text(row, 4), row == 1 ? QStringLiteral("1 - low") : QStringLiteral("2 - high"));
        EXPECT_TRUE(cellAt(row, 4)->IsTxtEditable());

        auto* hrn = dynamic_cast<CustomUICtrls::button_cell_data*>(cellAt(row, grid.GetHRNColId()));
        ASSERT_NE(hrn, nullptr);
        EXPECT_EQ(hrn->GetText(), hrns[size_t(row - 1)]);
        EXPECT_EQ(hrn->GetBkColor(), colours[size_t(row - 1)]);
        EXPECT_EQ(hrn->GetTextColor(), textColours[size_t(row - 1)]);
        EXPECT_EQ(hrn->GetItemData(), quint32(row));
        EXPECT_EQ(hazard->GetHRNi(), row);
    }
    // Key and clone marks come from the table's image list.
    EXPECT_EQ(cellAt(2, CHazardsGrid::colDescription)->GetImgIndx(), grid.GetKeyImgIndex());
    EXPECT_EQ(cellAt(1, CHazardsGrid::colDescription)->GetImgIndx(), -1);
    // Bands that changed mark the project modified; filling again changes none.
    EXPECT_TRUE(document->IsModified());
    document->SetModifiedFlag(false);
    grid.Populate(1, -1, -1);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(HazardsGridPopulate, HazardsThatDoNotApplyOrLackAValueShowGreyAndLoseTheirBand)
{
    struct Case
    {
        CHazardsGrid::gridMode mode;
        QString notApplied;
    };
    const std::vector<Case> cases{{CHazardsGrid::HRNi_Hazards, "Not assigned"},
                                  {CHazardsGrid::HRNGap_Hazards, "Not applied"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        score(*normal().GetAt(0), {1, 1, 1});
        normal().GetAt(0)->SetApplied(0);
        normal().GetAt(0)->GetGapData().SetApplicable(0);
        normal().GetAt(1)->SetFactorValue(userDefHRN::HRNInitial, 2, 0, nullptr, 0);
        normal().GetAt(1)->GetGapData().SetFactorValue(2, 0);
        normal().GetAt(0)->SetHRNi(3);
        normal().GetAt(0)->GetGapData().SetHRN(3);
        normal().GetAt(1)->SetHRNi(3);
        normal().GetAt(1)->GetGapData().SetHRN(3);
        grid.SetGridMode(c.mode);

        // Shown only when asked for: then it is not scored and cannot be.
        ASSERT_EQ(grid.Populate(0, -1, -1), 3u);
        EXPECT_EQ(header(1), QStringLiteral("07.1 - Crushing"));
        EXPECT_EQ(text(1, grid.GetHRNColId()), c.notApplied);
        EXPECT_EQ(cellAt(1, grid.GetHRNColId())->GetBkColor(), PopulateGrey);
        EXPECT_EQ(cellAt(1, grid.GetHRNColId())->GetItemData(), 0u);
        EXPECT_FALSE(cellAt(1, 4)->IsTxtEditable());
        EXPECT_EQ(dynamic_cast<CustomUICtrls::checkbox_cell_data*>(cellAt(1, CHazardsGrid::colApplicable))->GetCheck(), 0);
        EXPECT_EQ(text(2, grid.GetHRNColId()), QStringLiteral("Not computed"));
        EXPECT_EQ(cellAt(2, grid.GetHRNColId())->GetBkColor(), PopulateGrey);
        EXPECT_EQ(text(2, 5), QStringLiteral("Not assigned"));
        const bool gap = c.mode == CHazardsGrid::HRNGap_Hazards;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(gap ? normal().GetAt(i)->GetGapData().GetHRN() : normal().GetAt(i)->GetHRNi(), 0) << i;

        ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
        EXPECT_EQ(grid.GetRowCount(), 3);
        EXPECT_EQ(header(1), QStringLiteral("07.2 - Shearing"));
        EXPECT_TRUE(grid.GetHideNoAppliedState());
    }
}

TEST_F(HazardsGridPopulate, FinalRowsSkipNegligibleHazardsAndListTheMeasures)
{
    insert("MC_RIESGOS", {{30, 0, 1, 5, 0, 0, QVariant(), QVariant(), "Light curtain"}});
    host->LoadReferenceCaches();
    grid.Populate(1, -1, -1); // stores the initial bands
    RiskData& medium = *normal().GetAt(1);
    RiskData& high = *normal().GetAt(2);
    MCData linked = HazardTest::measure({30}, 0, 9);
    linked.SetRefElement(QStringLiteral("K1"));
    HazardTest::giveMeasures(medium, {HazardTest::measure({2}), HazardTest::measure({}), linked,
                                      HazardTest::measure({77})});
    HazardTest::giveMeasures(high, {HazardTest::measure({})});

    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    // The negligible hazard is never shown; showing all leaves its row empty at the end.
    ASSERT_EQ(grid.Populate(0, -1, -1), 2u);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(header(1), QStringLiteral("07.2 - Shearing"));
    EXPECT_EQ(grid.GetCell(3, 1), nullptr);
    const int measures = grid.GetCorrectiveMeasuresCol();
    EXPECT_EQ(text(1, measures), QStringLiteral("1-Fixed guard\n2-Light curtain (K1)\n3-ID no válido\n"));
    EXPECT_EQ(cellAt(1, measures)->GetBkColor(), 0xF0F0F0u);
    EXPECT_EQ(cellAt(1, measures)->GetIcon().cacheKey(), grid.GetIcons()[11].cacheKey());
    EXPECT_EQ(text(2, measures), QStringLiteral("Not Applied"));
    EXPECT_EQ(cellAt(2, measures)->GetBkColor(), PopulateGrey);
    EXPECT_EQ(cellAt(2, measures)->GetIcon().cacheKey(), grid.GetIcons()[1].cacheKey());
    EXPECT_EQ(text(2, grid.GetHRNColId()), QStringLiteral("8 - High"));
    EXPECT_EQ(high.GetHRNf(), 3);

    ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
    EXPECT_EQ(grid.GetRowCount(), 3);
}

// A template may hold its negligible band under another id than 1 (here the bands were made
// anew and the first deleted: Negligible is band 2). The final rows, and the count of rows
// the table is sized for, leave out the hazards of that band and only those.
TEST_F(HazardsGridPopulate, FinalRowsLeaveOutTheTemplatesNegligibleBandWhateverItsId)
{
    userDefHRN& scoring = document->GetHRNFactorsObj();
    scoring.ClearHRNMap();
    addBand(QStringLiteral("Removed"), 0, 0, PopulateGrey);
    addBand(QStringLiteral("Negligible"), 0, 1, PopulateGreen);
    addBand(QStringLiteral("Medium"), 2, 4, PopulateYellow);
    addBand(QStringLiteral("High"), 5, 6, PopulateRed);
    ASSERT_EQ(scoring.DeleteHRNRange(1), 1);
    grid.Populate(1, -1, -1); // stores the initial bands
    ASSERT_EQ(normal().GetAt(0)->GetHRNi(), 2);

    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
    EXPECT_EQ(grid.GetRowCount(), 3) << "a header row and the two hazards above negligible";
    EXPECT_EQ(header(1), QStringLiteral("07.2 - Shearing"));
    EXPECT_EQ(header(2), QStringLiteral("07.3 - Cutting"));
}

// The initial band a hazard holds is the one the initial rows last showed, stale once the
// values or the template have changed since. A hazard whose initial values now score above
// negligible is in the final rows whatever band it holds: it is not left out of the measures.
TEST_F(HazardsGridPopulate, FinalRowsTakeAHazardScoringAboveNegligibleWhateverItsStoredBand)
{
    normal().GetAt(0)->SetHRNi(1); // scores 1, negligible
    normal().GetAt(1)->SetHRNi(1); // scores 4, medium
    normal().GetAt(2)->SetHRNi(0); // scores 8, high

    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(header(1), QStringLiteral("07.2 - Shearing"));
    EXPECT_EQ(header(2), QStringLiteral("07.3 - Cutting"));
}

TEST_F(HazardsGridPopulate, GapRowsListTheCurrentMeasures)
{
    normal().GetAt(0)->GetGapData().AddStatus(QStringLiteral("Fence"));
    normal().GetAt(0)->GetGapData().AddStatus(QStringLiteral("Sign"));
    grid.SetGridMode(CHazardsGrid::HRNGap_Hazards);
    ASSERT_EQ(grid.Populate(1, -1, -1), 3u);
    const int current = grid.GetCurrentSafeGuardsCol();
    EXPECT_EQ(text(1, current), QStringLiteral("1 - Fence\n2 - Sign\n"));
    EXPECT_EQ(cellAt(1, current)->GetItemData(), 2u);
    EXPECT_EQ(text(2, current), QStringLiteral("Not Applied"));
    EXPECT_EQ(cellAt(2, current)->GetItemData(), 0u);
    EXPECT_EQ(text(3, grid.GetHRNColId()), QStringLiteral("8 - High"));
    EXPECT_EQ(normal().GetAt(2)->GetGapData().GetHRN(), 3);
}

TEST_F(HazardsGridPopulate, ByTasksRowsNumberTheStepAndNeedAStep)
{
    grid.SetGridMode(CHazardsGrid::HRNi_Tasks);
    ASSERT_EQ(grid.Populate(1, ZoneTest::StepTask, 0), 3u);
    EXPECT_EQ(header(1), QStringLiteral("07.1.0.1 - Crushing"));
    EXPECT_EQ(grid.GetCell(1, 0)->GetItemDataPtr(), stepMode().GetAt(0));

    // A by-tasks table while a mode of operation is current shows no hazard, and the reverse.
    document->SetWorkingTask(-1);
    EXPECT_EQ(grid.Populate(1, -1, 0), 0u);
    EXPECT_LE(grid.GetRowCount(), 1);
    EXPECT_FALSE(grid.IsEditable());
    document->SetWorkingMode(-1);
    grid.SetGridMode(CHazardsGrid::HRNi_Hazards);
    EXPECT_EQ(grid.Populate(1, -1, 0), 0u);
    EXPECT_LE(grid.GetRowCount(), 1);
}

// The unknown hazards the fills of a moment meet are named in one box once the event loop runs.
TEST_F(HazardsGridPopulate, AnUnknownHazardIsReportedAndItsRowTakesTheNext)
{
    zone->GetGenericRiskData()[0]->SetCode(99);
    ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
    EXPECT_EQ(header(1), QStringLiteral("07.2 - Shearing"));
    EXPECT_EQ(grid.GetCell(3, 1), nullptr);
    EXPECT_TRUE(host->boxes.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Hazard description not found on database : 99."));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONEXCLAMATION, unsigned(MsgBox::MB_ICONEXCLAMATION));

    // Two fills meeting two unknown hazards: one box names each once, in the order of the rows.
    zone->GetGenericRiskData()[2]->SetCode(98);
    host->boxes.clear();
    ASSERT_EQ(grid.Populate(1, -1, -1), 1u);
    ASSERT_EQ(grid.Populate(1, -1, -1), 1u);
    EXPECT_EQ(header(1), QStringLiteral("07.2 - Shearing"));
    QCoreApplication::processEvents();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Hazard description not found on database : 99, 98."));
    QCoreApplication::processEvents();
    EXPECT_EQ(host->boxes.size(), 1u);
}

TEST_F(HazardsGridPopulate, RightsAndOutOfStepRecordsDecideWhetherTheTableMayChange)
{
    logIn(2);
    EXPECT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_FALSE(grid.IsEditable());

    logIn(0);
    document->GetCertificate().fingerprint[3] = 1;
    EXPECT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_FALSE(grid.IsEditable());
    document->GetCertificate().fingerprint[3] = 0;
    EXPECT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_TRUE(grid.IsEditable());

    zone->GetGenericRiskData().push_back(std::make_unique<RiskGenData>(20, 1));
    EXPECT_EQ(grid.Populate(1, -1, -1), 0u);
    EXPECT_FALSE(grid.IsEditable());
    EXPECT_EQ(grid.GetCell(1, 1), nullptr);
}

TEST_F(HazardsGridPopulate, HidingAColumnRepopulatesAndARowCountsUnlessEveryFillFailed)
{
    grid.Populate(1, -1, -1);
    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
    ASSERT_EQ(grid.HideColumnById(4, true), 1);
    EXPECT_EQ(grid.GetColCount(), 7);
    EXPECT_EQ(text(1, 5), QStringLiteral("1 - low"));

    // Hidden columns make their fills fail; one visible column still lets the rows count.
    for (const int id : {2, 3, 5, 6, 7})
        grid.HideColumnById(id, true);
    ASSERT_EQ(grid.GetVisibleColumnCount(), 2u);
    EXPECT_EQ(grid.Populate(1, -1, -1), 2u);
    EXPECT_EQ(grid.GetCell(2, 1)->GetItemData(), 0u);
    grid.HideColumnById(8, true);
    EXPECT_EQ(grid.Populate(1, -1, -1), 0u);
    // Each hazard was written over the first row.
    EXPECT_EQ(header(1), QStringLiteral("07.3 - Cutting"));
}

TEST_F(HazardsGridPopulate, PictureCellsShowTheRecordsPictureAndWhetherItHasOne)
{
    RiskGenData& first = *zone->GetGenericRiskData()[0];
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    first.SetInitialDetailPicture(new CPicture(red));
    first.SetFinalDetailPicture(new CPicture(blue));
    struct Case
    {
        CHazardsGrid::gridMode mode;
        int usesInitial;
        QColor expected;
    };
    const std::vector<Case> cases{{CHazardsGrid::HRNi_Hazards, 0, Qt::red},
                                  {CHazardsGrid::HRNGap_Hazards, 1, Qt::red},
                                  {CHazardsGrid::HRNf_Tasks, 0, Qt::blue},
                                  {CHazardsGrid::HRNf_Tasks, 1, Qt::red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        first.SetUseInitialImg(c.usesInitial);
        first.SetGapUseInitialImg(c.usesInitial);
        // The final tables show only hazards above negligible.
        for (const auto& mode : zone->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i)
                mode->GetAt(i)->SetHRNi(2);
        grid.SetGridMode(c.mode);
        ASSERT_GT(grid.Populate(1, ZoneTest::StepTask, 0), 0u);
        auto* cell = dynamic_cast<CustomUICtrls::cell_cimg*>(cellAt(1, grid.GetImageColId()));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->GetImgHandle(), nullptr);
        EXPECT_EQ(cell->GetImgHandle()->pixelColor(0, 0), c.expected);
        EXPECT_EQ(cell->GetItemData(), 1u);
        EXPECT_EQ(cell->GetItemDataPtr(), &first);
        auto* empty = dynamic_cast<CustomUICtrls::cell_cimg*>(cellAt(2, grid.GetImageColId()));
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->GetItemData(), 0u);
    }
}

TEST_F(HazardsGridPopulate, AMatrixTemplateScoresThroughItsComputedFactor)
{
    userDefHRN& scoring = document->GetHRNFactorsObj();
    ASSERT_EQ(scoring.SetFunctionFactor(3, QStringLiteral("A1*A2")), 1);
    ASSERT_EQ(scoring.SetSeverityFactor(1), 1);
    userDefHRN::FuncRangeVector ranges;
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Rare"), 0, 2, 0));
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Often"), 2, 4, 0));
    ASSERT_TRUE(scoring.ReplaceFuncRanges(ranges));
    int code = 0;
    scoring.AddHRNMatrixValue(QStringLiteral("Acceptable"), code, PopulateGreen);
    scoring.AddHRNMatrixValue(QStringLiteral("Intolerable"), code, PopulateRed);
    const int cells[] = {1, 1, 1, 2};
    ASSERT_EQ(scoring.SetHRNMatrixValues(cells, 2, 2), 1);
    for (int i = 0; i < 3; ++i) {
        RiskData& hazard = *normal().GetAt(i);
        const int value = i == 0 ? 1 : 2;
        hazard.SetFactorValue(userDefHRN::HRNInitial, 1, value, &scoring, 1);
        hazard.SetFactorValue(userDefHRN::HRNInitial, 2, value, &scoring, 1);
    }
    grid.UpdateScoring();
    ASSERT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_EQ(text(1, grid.GetHRNColId()), QStringLiteral("1 - Acceptable"));
    EXPECT_EQ(text(3, grid.GetHRNColId()), QStringLiteral("2 - Intolerable"));
    EXPECT_EQ(cellAt(3, grid.GetHRNColId())->GetBkColor(), PopulateRed);
    // The computed factor shows its range, cannot be edited and stands out from its row.
    auto* computed = cellAt(3, 6);
    EXPECT_EQ(computed->GetText(), QStringLiteral("Often"));
    EXPECT_FALSE(computed->IsTxtEditable());
    EXPECT_NE(computed->GetBkColor(), cellAt(3, 4)->GetBkColor());
}

} // namespace

namespace {

TEST_F(HazardsGridPopulate, HeadersOfferDeletionAndSortingAsTheModeAllows)
{
    struct Case
    {
        CHazardsGrid::gridMode mode;
        bool deleteIcon, sortMark;
    };
    const std::vector<Case> cases{{CHazardsGrid::HRNi_Hazards, true, false},
                                  {CHazardsGrid::HRNf_Hazards, true, true},
                                  {CHazardsGrid::HRNGap_Tasks, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        for (const auto& mode : zone->GetModesLst())
            mode->GetAt(2)->SetHRNi(2);
        grid.SetGridMode(c.mode);
        ASSERT_GT(grid.Populate(1, ZoneTest::StepTask, 0), 0u);
        EXPECT_EQ(grid.GetCell(1, 0)->GetIcon().isNull(), !c.deleteIcon);
        EXPECT_EQ(grid.GetCell(0, 1)->GetImgIndx(), c.sortMark ? CustomUICtrls::CTableCtrl::HeaderImageIndex : -1);
        ASSERT_TRUE(grid.GetCell(0, 1)->GetFont().has_value());
        EXPECT_TRUE(grid.GetCell(0, 1)->GetFont()->bold());
        ASSERT_TRUE(grid.GetCell(1, 0)->GetFont().has_value());
        EXPECT_TRUE(grid.GetCell(1, 0)->GetFont()->bold());
        EXPECT_FALSE(grid.GetCell(1, 1)->GetFont().has_value());
    }
}

TEST_F(HazardsGridPopulate, RowsGrowToTheirContentsOnlyWhenThePreferenceSaysSo)
{
    QImage tall(10, 200, QImage::Format_RGB32);
    tall.fill(Qt::black);
    zone->GetGenericRiskData()[0]->SetInitialDetailPicture(new CPicture(tall));
    normal().GetAt(1)->SetDescription(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix"));
    CPreferencesConfiguration preferences = host->GetPreferences();
    preferences.SetAutoSizeHazardRows(false);
    host->SetPreferences(preferences);
    ASSERT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_EQ(grid.GetRowHeight(2), grid.GetRowHeight(3));

    preferences.SetAutoSizeHazardRows(true);
    preferences.SetForceImageHeight(true);
    preferences.SetFixedImageHeight(120);
    host->SetPreferences(preferences);
    ASSERT_EQ(grid.Populate(1, -1, -1), 3u);
    // The forced picture height holds the picture's row and is the least height of every row.
    EXPECT_EQ(dynamic_cast<CustomUICtrls::cell_cimg*>(cellAt(1, grid.GetImageColId()))->GetFixedHeight(), 120);
    EXPECT_GE(grid.GetRowHeight(1), 120);
    EXPECT_GE(grid.GetRowHeight(3), 120);

    preferences.SetForceImageHeight(false);
    host->SetPreferences(preferences);
    ASSERT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_LT(grid.GetRowHeight(3), 120);
    EXPECT_GT(grid.GetRowHeight(2), grid.GetRowHeight(3));
}

} // namespace

namespace {

TEST_F(HazardsGridPopulate, AnHrnOutsideEveryBandTakesTheNearestAndOneThatIsNoNumberNone)
{
    userDefHRN& scoring = document->GetHRNFactorsObj();
    scoring.SetHRNMinFactor(1, 1.5);
    // A value of a factor the template no longer has leaves the product undefined.
    normal().GetAt(1)->SetFactorValue(userDefHRN::HRNInitial, 9, 1, nullptr, 0);
    normal().GetAt(1)->SetHRNi(3);
    ASSERT_EQ(grid.Populate(1, -1, -1), 3u);
    EXPECT_EQ(text(1, grid.GetHRNColId()), QStringLiteral("1 - Negligible"));
    EXPECT_EQ(normal().GetAt(0)->GetHRNi(), 1);
    EXPECT_EQ(text(2, grid.GetHRNColId()), QString());
    EXPECT_EQ(cellAt(2, grid.GetHRNColId())->GetBkColor(), userDefHRN::White);
    EXPECT_EQ(cellAt(2, grid.GetHRNColId())->GetItemData(), 0u);
    EXPECT_EQ(normal().GetAt(1)->GetHRNi(), 0);
}

} // namespace
