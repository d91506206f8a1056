#include "../controls/grid/GridTestSupport.h"
#include "HazardsGridPopulateFixture.h"
#include "RecordingApp.h"
#include "document/CMovrekDoc.h"
#include "platform/CImageList.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using RiskAssessmentUI::CHazardsGrid;
using RisksAssessmentSpace::mapOfFactors;
using RisksAssessmentSpace::userDefHRN;

namespace {

struct ExpectedColumn
{
    int id;
    QString header;
    int factorId;
};

// A project whose scoring template has the given factors, named "Name<id>" with abbreviation
// "A<id>" and values 1 and 2.
class HazardsGridColumns : public ::testing::Test
{
protected:
    HazardsGridColumns() { SetFactorCount(3); }

    void SetFactorCount(int count)
    {
        userDefHRN& scoring = document.GetHRNFactorsObj();
        scoring.DeleteFactors();
        HazardsGridTest::AddTwoValueFactors(scoring, count);
    }

    std::vector<ExpectedColumn> Columns() const
    {
        std::vector<ExpectedColumn> columns;
        for (const auto& [id, column] : grid.GetColumns())
            columns.push_back({id, column.header, column.factorId});
        return columns;
    }

    static QString FactorLabel(int id) { return QStringLiteral("A%1 - Name%1").arg(id); }

    const ScopedTableLook savedLook;
    RecordingApp app;
    CMovrekDoc document;
    CHazardsGrid grid;
};

bool operator==(const ExpectedColumn& a, const ExpectedColumn& b)
{
    return a.id == b.id && a.header == b.header && a.factorId == b.factorId;
}

void PrintTo(const ExpectedColumn& column, std::ostream* out)
{
    *out << column.id << " " << column.header.toStdString() << " " << column.factorId;
}

TEST_F(HazardsGridColumns, EachModeBuildsItsColumnsAroundTheFactors)
{
    const QString hazard = QStringLiteral("Hazard");
    const QString description = QStringLiteral("Description");
    const QString applicable = QStringLiteral("Applicable");
    struct Case
    {
        CHazardsGrid::gridMode mode;
        int factors;
        std::vector<ExpectedColumn> columns;
        int hrn, initialImage, finalImage, gapImage, measures;
        std::vector<float> shares;
    };
    const float i3 = 66.0f / 5, f3 = 70.0f / 6, g3 = 70.0f / 6;
    const std::vector<Case> cases = {
        {CHazardsGrid::HRNi_Tasks, 3,
         {{1, hazard, 0}, {2, description, 0}, {3, applicable, 0}, {4, FactorLabel(1), 1}, {5, FactorLabel(2), 2},
          {6, FactorLabel(3), 3}, {7, "HRNi", 0}, {8, "Initial Image", 0}},
         7, 8, -1, -1, -1, {15, 15, 4, i3, i3, i3, i3, i3}},
        {CHazardsGrid::HRNf_Hazards, 3,
         {{1, hazard, 0}, {2, description, 0}, {3, FactorLabel(1), 1}, {4, FactorLabel(2), 2}, {5, FactorLabel(3), 3},
          {6, "HRNf", 0}, {7, "Corrective Measures", 0}, {8, "Final Image", 0}},
         6, -1, 8, -1, 7, {15, 15, f3, f3, f3, f3, f3, f3}},
        {CHazardsGrid::HRNGap_Tasks, 3,
         {{1, hazard, 0}, {2, description, 0}, {3, applicable, 0}, {4, FactorLabel(1), 1}, {5, FactorLabel(2), 2},
          {6, FactorLabel(3), 3}, {7, "HRNg", 0}, {8, "Current Measures", 0}, {9, "Initial GAP Image", 0}},
         7, -1, -1, 9, -1, {12.5, 12.5, 5, g3, g3, g3, g3, g3, g3}},
        {CHazardsGrid::HRNi_Hazards, 0,
         {{1, hazard, 0}, {2, description, 0}, {3, applicable, 0}, {4, "HRNi", 0}, {5, "Initial Image", 0}},
         4, 5, -1, -1, -1, {15, 15, 4, 33, 33}},
        {CHazardsGrid::HRNf_Tasks, 0,
         {{1, hazard, 0}, {2, description, 0}, {3, "HRNf", 0}, {4, "Corrective Measures", 0}, {5, "Final Image", 0}},
         3, -1, 5, -1, 4, {15, 15, 70.0f / 3, 70.0f / 3, 70.0f / 3}},
        {CHazardsGrid::HRNGap_Hazards, 0,
         {{1, hazard, 0}, {2, description, 0}, {3, applicable, 0}, {4, "HRNg", 0}, {5, "Current Measures", 0},
          {6, "Initial GAP Image", 0}},
         4, -1, -1, 6, -1, {12.5, 12.5, 5, 70.0f / 3, 70.0f / 3, 70.0f / 3}},
    };
    grid.SetDocument(&document);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.factors << " factors");
        SetFactorCount(c.factors);
        grid.SetGridMode(c.mode);
        grid.UpdateScoring();
        EXPECT_EQ(Columns(), c.columns);
        EXPECT_EQ(grid.GetHRNColId(), c.hrn);
        EXPECT_EQ(grid.GetImageColId(), std::max({c.initialImage, c.finalImage, c.gapImage}));
        EXPECT_EQ(grid.GetCorrectiveMeasuresCol(), c.measures);
        EXPECT_EQ(grid.GetCurrentSafeGuardsCol(), c.hrn + 1);
        std::vector<float> shares;
        for (const auto& entry : grid.GetColumns()) {
            shares.push_back(entry.second.widthPercent);
            EXPECT_EQ(grid.GetColumnIndexById(entry.first), entry.first - 1);
        }
        ASSERT_EQ(shares.size(), c.shares.size());
        for (size_t i = 0; i < shares.size(); ++i)
            EXPECT_FLOAT_EQ(shares[i], c.shares[i]) << "column " << i + 1;
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0f), 100.0f, 1e-4);
    }
}

TEST_F(HazardsGridColumns, WithoutADocumentNothingIsBuiltAndAModeChangeStillEmptiesTheTable)
{
    EXPECT_EQ(grid.GetGridMode(), -1);
    EXPECT_EQ(grid.BuildColumnMap(CHazardsGrid::HRNi_Hazards), 0u);
    grid.SetTableSizes(80, 20, 3, 2, true, true, 0);
    ASSERT_GT(grid.GetRowCount(), 0);
    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_TRUE(grid.GetColumns().empty());
    EXPECT_EQ(grid.GetFactorColId(1), -1);
    EXPECT_TRUE(grid.GetCbArrayForFactorId(1).empty());
    EXPECT_EQ(grid.GetHRNScoring(), nullptr);

    // The same mode again keeps the rows.
    grid.SetTableSizes(80, 20, 3, 2, true, true, 0);
    const int rows = grid.GetRowCount();
    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    EXPECT_EQ(grid.GetRowCount(), rows);

    // A document brings its scoring; a later document keeps the map built for the first.
    grid.SetDocument(&document);
    EXPECT_EQ(grid.GetColumns().size(), 8u);
    EXPECT_EQ(grid.GetHRNScoring(), &document.GetHRNFactorsObj());
    EXPECT_EQ(grid.BuildColumnMap(7), 0u);
    EXPECT_TRUE(grid.GetColumns().empty());
    grid.SetDocument(nullptr);
    grid.UpdateScoring();
    EXPECT_TRUE(grid.GetColumns().empty());
    EXPECT_EQ(grid.GetColumnIndexById(1), -1);
}

TEST_F(HazardsGridColumns, FactorLookups)
{
    grid.SetDocument(&document);
    grid.SetGridMode(CHazardsGrid::HRNGap_Hazards);
    EXPECT_EQ(grid.GetFactorColId(2), 5);
    EXPECT_EQ(grid.GetFactorColId(4), -1);
    EXPECT_EQ(grid.GetFirstVisibleFactorColId(), 4);
    EXPECT_EQ(grid.GetCbArrayForFactorId(2), (std::vector<int>{1, 2}));
    grid.HideColumnById(4, true);
    EXPECT_EQ(grid.GetFirstVisibleFactorColId(), 5);
    SetFactorCount(0);
    grid.UpdateScoring();
    EXPECT_EQ(grid.GetFirstVisibleFactorColId(), -1);
}

TEST_F(HazardsGridColumns, HidingReindexesAndSpreadsTheHiddenShareAtTheNextFit)
{
    grid.resize(1000, 300);
    grid.show();
    QApplication::processEvents();
    grid.SetDocument(&document);
    grid.SetGridMode(CHazardsGrid::HRNi_Hazards);
    EXPECT_EQ(grid.HideColumnById(3, false), 0);
    EXPECT_EQ(grid.HideColumnById(99, true), 0);
    ASSERT_EQ(grid.HideColumnById(3, true), 1);
    EXPECT_EQ(grid.HideColumnById(3, true), 0);
    EXPECT_FALSE(grid.IsColumnIdVisible(3));
    EXPECT_EQ(grid.GetColumnIndexById(3), -1);
    EXPECT_EQ(grid.GetColumnIndexById(4), 2);
    EXPECT_EQ(grid.GetColumnIndexById(8), 6);
    EXPECT_EQ(grid.GetVisibleColumnCount(), 7u);
    EXPECT_EQ(grid.GetHiddenColumnCount(), 1u);
    EXPECT_FLOAT_EQ(grid.GetDefaultHiddenColumnsWidthPercent(), 4.0f);

    // The hazard column is the table's header column.
    grid.SetTableSizes(50, 20, 2, 6, true, true, 0);
    const int client = grid.viewport()->width();
    EXPECT_EQ(grid.AutoFitColumnsToClientWidth(0), 1);
    // Hazard 15 % plus a seventh of the hidden 4 %.
    EXPECT_NEAR(grid.GetColWidth(0), client * (15.0 + 4.0 / 7) / 100, 1.0);
    EXPECT_NEAR(grid.GetColWidth(2), client * (66.0 / 5 + 4.0 / 7) / 100, 1.0);

    ASSERT_EQ(grid.HideColumnById(3, false), 1);
    grid.SetTableSizes(50, 20, 2, 7, true, true, 0);
    grid.AutoFitColumnsToClientWidth(0);
    EXPECT_NEAR(grid.GetColWidth(2), client * 4.0 / 100, 1.0);
    // A rebuild shows every column again.
    grid.HideColumnById(5, true);
    grid.UpdateScoring();
    EXPECT_EQ(grid.GetHiddenColumnCount(), 0u);
}

// Titles that wrap in narrow columns are read whole: the header grows to the tallest.
TEST_F(HazardsGridColumns, TheHeaderRowIsAsTallAsItsTallestTitle)
{
    ASSERT_TRUE(grid.Init(CHazardsGrid::HRNi_Hazards));
    grid.resize(420, 300);
    grid.show();
    QApplication::processEvents();
    grid.SetDocument(&document);
    grid.SetGridMode(CHazardsGrid::HRNi_Hazards);
    grid.SetTableSizes(40, 20, 2, grid.GetVisibleColumnCount() - 1, true, true, 0);
    grid.PrepareColumnHeaders();
    grid.AutoFitColumnsToClientWidth(0);
    const long tallest = long(grid.GetMaxColHeight(0));
    ASSERT_GT(tallest, grid.GetDefaultRowHeight()) << "a title wraps in its column";
    EXPECT_EQ(grid.GetRowHeight(0), tallest);
    // Wider columns take the titles in one line again.
    grid.resize(4000, 300);
    QApplication::processEvents();
    grid.AutoFitColumnsToClientWidth(0);
    EXPECT_EQ(grid.GetRowHeight(0), std::max(long(grid.GetMaxColHeight(0)), long(grid.GetDefaultRowHeight())));
    EXPECT_LT(grid.GetRowHeight(0), tallest);
}

TEST_F(HazardsGridColumns, InitSetsTheTableUpOnce)
{
    CustomUICtrls::CTableCtrl::m_colorSchema = 0xFF;
    ASSERT_TRUE(grid.Init(CHazardsGrid::HRNi_Hazards));
    EXPECT_TRUE(grid.IsInitiated());
    EXPECT_EQ(grid.GetGridMode(), CHazardsGrid::HRNi_Hazards);
    EXPECT_EQ(CustomUICtrls::CTableCtrl::m_colorSchema, 0);
    EXPECT_EQ(CustomUICtrls::base_cell_table::m_defaultImgWidth, 16u);
    EXPECT_EQ(grid.GetSelectionMode(), CustomUICtrls::CTableCtrl::selSingleRow);
    EXPECT_NE(grid.GetToolTip(), nullptr);
    EXPECT_GT(grid.GetDefaultRowHeight(), 0);
    EXPECT_TRUE(grid.GetBoldFont().bold());

    ASSERT_EQ(grid.GetIcons().size(), size_t(CHazardsGrid::IconCount));
    for (int index = 0; index < CHazardsGrid::IconCount - 1; ++index)
        EXPECT_FALSE(grid.GetIcons()[size_t(index)].isNull()) << index;
    EXPECT_TRUE(grid.GetIcons().back().isNull());
    ASSERT_NE(grid.GetImageList(), nullptr);
    EXPECT_EQ(grid.GetImageList()->GetImageCount(), 4);
    EXPECT_EQ(grid.GetKeyImgIndex(), 2);
    EXPECT_EQ(grid.GetCloneImgIndex(), 3);

    // Only hazard, description and (in the initial modes) applicable have header icons.
    EXPECT_EQ(grid.GetIconForColumnId(1).cacheKey(), grid.GetIcons()[1].cacheKey());
    EXPECT_EQ(grid.GetIconForColumnId(2).cacheKey(), grid.GetIcons()[10].cacheKey());
    EXPECT_EQ(grid.GetIconForColumnId(3).cacheKey(), grid.GetIcons()[2].cacheKey());
    grid.SetGridMode(CHazardsGrid::HRNGap_Hazards);
    EXPECT_TRUE(grid.GetIconForColumnId(3).isNull());
    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    EXPECT_TRUE(grid.GetIconForColumnId(3).isNull());

    CustomUICtrls::CTableCtrl::m_colorSchema = 1;
    EXPECT_TRUE(grid.Init(CHazardsGrid::HRNi_Tasks));
    EXPECT_EQ(grid.GetGridMode(), CHazardsGrid::HRNf_Hazards);
    EXPECT_EQ(CustomUICtrls::CTableCtrl::m_colorSchema, 1);
}

TEST_F(HazardsGridColumns, HeaderRowCarriesTextsIdsFactorsAndWidths)
{
    ASSERT_TRUE(grid.Init(CHazardsGrid::HRNi_Hazards));
    grid.SetDocument(&document);
    grid.HideColumnById(5, true);
    grid.SetTableSizes(40, 20, 2, grid.GetVisibleColumnCount() - 1, true, true, 0);
    const long factorWidth = grid.GetColWidth(3);
    grid.PrepareColumnHeaders();

    const std::vector<int> ids{1, 2, 3, 4, 6, 7, 8};
    for (int index = 0; index < int(ids.size()); ++index) {
        SCOPED_TRACE(index);
        const auto* header = grid.GetCell(0, unsigned(index));
        ASSERT_NE(header, nullptr);
        const auto& column = grid.GetColumns().at(ids[size_t(index)]);
        EXPECT_EQ(header->GetText(), column.header);
        EXPECT_EQ(header->GetItemData(), quint32(ids[size_t(index)]));
        EXPECT_EQ(grid.IsCustomFactorColumn(index), column.factorId != 0 ? 1 : 0);
    }
    EXPECT_FALSE(grid.GetCell(0, 0)->GetIcon().isNull());
    EXPECT_TRUE(grid.GetCell(0, 5)->GetIcon().isNull());
    EXPECT_EQ(grid.GetColWidth(0), 300);
    EXPECT_EQ(grid.GetColWidth(1), 450);
    EXPECT_EQ(grid.GetColWidth(2), 105);
    EXPECT_EQ(grid.GetColWidth(3), factorWidth);
    EXPECT_EQ(grid.GetColWidth(5), 96);
    EXPECT_EQ(grid.GetRowHeight(0), grid.GetDefaultRowHeight());
}

} // namespace
