#include "../document/DocumentTestHost.h"
#include "HazardsGridPopulateFixture.h"
#include "TestData.h"
#include "controls/grid/calendar_cell_data.h"
#include "controls/grid/cell_progress_bar.h"
#include "controls/grid/checkbox_cell_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace HazardsGridTest;

namespace {

// The save-file dialog of the project: what it was asked and the file it "chooses".
struct SortExportDialogs : DocumentTestHost::ScriptedDialogs
{
    QString chosen;
    QStringList asked;
    QString AskSaveFileName(const QString& proposed, const QString& extension, const QString& filter) override
    {
        asked = {proposed, extension, filter};
        return chosen;
    }
};

// A window holding the table that counts the header clicks it hears of.
class SortExportParent : public QWidget, public CustomUICtrls::ITableNotifySink
{
public:
    int headerClicks = 0;
    long OnTableNotify(CustomUICtrls::NMTABLECELL&) override { return 0; }
    long OnTableHeaderClick(CustomUICtrls::NMHEADER&) override { return ++headerClicks; }
    void OnTableMenuCommand(unsigned, QMenu*) override {}
};

class HazardsGridSortExport : public PopulatedHazardsGrid
{
protected:
    void SetUp() override
    {
        PopulatedHazardsGrid::SetUp();
        grid.setParent(&parent);
        // Every hazard is shown in the final tables; the last one does not apply.
        for (const auto& mode : zone->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i)
                mode->GetAt(i)->SetHRNi(2);
        normal().GetAt(2)->SetApplied(0);
        normal().GetAt(0)->GetGapData().SetApplicable(0);
        document->SetDialogs(&dialogs);
    }
    void TearDown() override
    {
        grid.setParent(nullptr);
        PopulatedHazardsGrid::TearDown();
    }

    // The hazards of the rows, by their index in the mode.
    std::vector<int> RowOrder() const
    {
        std::vector<int> order;
        for (int row = 1; row < grid.GetRowCount(); ++row)
            order.push_back(int(normal().FindHazardIndex(
                static_cast<RiskData*>(grid.GetCell(unsigned(row), 0)->GetItemDataPtr()))));
        return order;
    }

    // A click on the header of the column with the sort mark of the given direction.
    long ClickHeader(int id, bool ascending)
    {
        const int col = grid.GetColumnIndexById(id);
        CustomUICtrls::base_cell_table* header = grid.GetCell(0, unsigned(col));
        header->SetImgIndx(ascending ? 0 : 1);
        CustomUICtrls::NMHEADER record;
        record.iItem = col;
        record.iButton = 2;
        record.item.mask = CustomUICtrls::HDITEM::HDI_LPARAM;
        record.item.lParam = header;
        return grid.NotifyParentHeaderClick(record);
    }

    SortExportParent parent;
    SortExportDialogs dialogs;
};

TEST_F(HazardsGridSortExport, HeaderClicksSortWhereTheModeAndColumnAllowIt)
{
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(Qt::green);
    zone->GetGenericRiskData()[1]->SetInitialDetailPicture(new CPicture(green));
    struct Case
    {
        CHazardsGrid::gridMode mode;
        int column; // 0 for the mode's HRN column, -1 for its picture column
        bool ascending;
        std::vector<int> order;
    };
    const int hrn = 0, picture = -1;
    const std::vector<Case> cases{
        // By the stored band; a hazard that does not apply has band 0.
        {CHazardsGrid::HRNf_Hazards, hrn, true, {2, 0, 1}},
        {CHazardsGrid::HRNf_Hazards, hrn, false, {1, 0, 2}},
        {CHazardsGrid::HRNf_Hazards, CHazardsGrid::colHazard, false, {2, 1, 0}},
        // The measure lists all sort as 0.
        {CHazardsGrid::HRNf_Hazards, 7, false, {0, 1, 2}},
        {CHazardsGrid::HRNf_Hazards, picture, true, {0, 2, 1}},
        {CHazardsGrid::HRNf_Hazards, picture, false, {1, 0, 2}},
        // The initial tables never sort.
        {CHazardsGrid::HRNi_Hazards, hrn, false, {0, 1, 2}},
        {CHazardsGrid::HRNi_Hazards, CHazardsGrid::colHazard, false, {0, 1, 2}},
        // The applicable column of the gap tables does not sort; a factor column sorts by text.
        {CHazardsGrid::HRNGap_Hazards, CHazardsGrid::colApplicable, false, {0, 1, 2}},
        {CHazardsGrid::HRNGap_Hazards, 4, false, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", column " << c.column << ", ascending "
                                        << c.ascending);
        grid.SetGridMode(c.mode);
        ASSERT_EQ(grid.Populate(0, -1, -1), 3u);
        ASSERT_EQ(RowOrder(), (std::vector<int>{0, 1, 2}));
        const int id = c.column == hrn ? grid.GetHRNColId() : c.column == picture ? grid.GetImageColId() : c.column;
        EXPECT_EQ(ClickHeader(id, c.ascending), 0);
        EXPECT_EQ(RowOrder(), c.order);
    }
    // The table handles its header clicks itself.
    EXPECT_EQ(parent.headerClicks, 0);
}

TEST_F(HazardsGridSortExport, ItemDataSortsAsUnsignedWithEmptyCellsLast)
{
    CustomUICtrls::cell_data big, small;
    big.SetItemData(0x80000000u);
    small.SetItemData(1);
    CustomUICtrls::checkbox_cell_data checked(0, 1);
    checked.SetItemData(7);
    CustomUICtrls::calendar_cell_data date;
    date.SetTime(0x100000005LL);
    EXPECT_TRUE(CHazardsGrid::SortAscByItemData(&small, &big));
    EXPECT_FALSE(CHazardsGrid::SortAscByItemData(&big, &small));
    EXPECT_TRUE(CHazardsGrid::SortDescByItemData(&big, &small));
    EXPECT_TRUE(CHazardsGrid::SortAscByItemData(&small, nullptr));
    EXPECT_FALSE(CHazardsGrid::SortAscByItemData(nullptr, &small));
    EXPECT_TRUE(CHazardsGrid::SortDescByItemData(&small, nullptr));
    EXPECT_FALSE(CHazardsGrid::SortDescByItemData(nullptr, &small));
    EXPECT_EQ(CHazardsGrid::GetSortValByClassType(&checked), 1u);
    EXPECT_EQ(CHazardsGrid::GetSortValByClassType(&date), 5u);
    EXPECT_EQ(CHazardsGrid::GetSortValByClassType(&big), 0x80000000u);
}

TEST_F(HazardsGridSortExport, RefreshRewritesTheVisibleFactorCellsOfARow)
{
    ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
    ASSERT_EQ(grid.HideColumnById(5, true), 1);
    RiskData& first = *normal().GetAt(0);
    first.SetFactorValue(userDefHRN::HRNInitial, 1, 2, nullptr, 0);
    first.SetFactorValue(userDefHRN::HRNInitial, 3, 2, nullptr, 0);
    EXPECT_EQ(text(1, 4), QStringLiteral("1 - low"));
    EXPECT_EQ(grid.RefreshScoringColumns(userDefHRN::HRNInitial, 1, first, 1), 1);
    EXPECT_EQ(text(1, 4), QStringLiteral("2 - high"));
    EXPECT_EQ(cellAt(1, 4)->GetItemData(), 2u);
    EXPECT_EQ(text(1, 6), QStringLiteral("2 - high"));
    // A row without its cells is not refreshed.
    EXPECT_EQ(grid.RefreshScoringColumns(userDefHRN::HRNInitial, 9, first, 1), 0);
    // Without a computed factor every column that shows no factor matches "none".
    EXPECT_EQ(grid.RefreshScoringColumns(userDefHRN::HRNInitial, 1, first, 0), 1);
}

TEST_F(HazardsGridSortExport, RefreshComputesTheFunctionFactorOfAMatrixTemplate)
{
    userDefHRN& scoring = document->GetHRNFactorsObj();
    ASSERT_EQ(scoring.SetFunctionFactor(3, QStringLiteral("A1*A2")), 1);
    userDefHRN::FuncRangeVector ranges;
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Rare"), 0, 2, 0));
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Often"), 2, 4, 0));
    ASSERT_TRUE(scoring.ReplaceFuncRanges(ranges));
    grid.UpdateScoring();
    ASSERT_EQ(grid.Populate(1, -1, -1), 2u);
    RiskData& first = *normal().GetAt(0);
    EXPECT_EQ(text(1, 6), QStringLiteral("Rare"));
    // Values changed without the hazard's own recalculation.
    first.SetFactorValue(userDefHRN::HRNInitial, 1, 2, nullptr, 0);
    first.SetFactorValue(userDefHRN::HRNInitial, 2, 2, nullptr, 0);
    EXPECT_EQ(grid.RefreshScoringColumns(userDefHRN::HRNInitial, 1, first, 1), 1);
    EXPECT_EQ(text(1, 6), QStringLiteral("Often"));
    EXPECT_EQ(cellAt(1, 6)->GetItemData(), 2u);
    EXPECT_EQ(grid.RefreshScoringColumns(userDefHRN::HRNInitial, 1, first, 0), 1);
}

TEST_F(HazardsGridSortExport, TheTableIsWrittenAsCsvToTheChosenFile)
{
    insert("MOVREK_UI", {{"FILE_FILTER_CSV", "CSV (*.csv)|*.csv||"}});
    host->LoadReferenceCaches();
    HazardTest::giveMeasures(*normal().GetAt(1), {HazardTest::measure({2}), HazardTest::measure({1})});
    normal().GetAt(0)->SetDescription(QStringLiteral("Rollers \"A\"\nand B"));
    grid.SetGridMode(CHazardsGrid::HRNf_Hazards);
    ASSERT_EQ(grid.Populate(0, -1, -1), 3u);
    document->SetPathName(QStringLiteral("/projects/Press line.zub"));
    QTemporaryDir folder;
    dialogs.chosen = folder.filePath(QStringLiteral("table.csv"));

    EXPECT_EQ(grid.OnSaveToCSV(), 1);
    EXPECT_EQ(dialogs.asked, (QStringList{QStringLiteral("/reports/Press line.csv"), QStringLiteral("*.csv"),
                                          QStringLiteral("CSV (*.csv)|*.csv||")}));
    EXPECT_EQ(fileBytes(dialogs.chosen), fileBytes(testDataPath(QStringLiteral("hazards/assessment.csv"))));
}

TEST_F(HazardsGridSortExport, NoFileIsWrittenWithoutAChoiceAndAFileThatCannotBeWrittenIsSaidToBe)
{
    grid.Populate(1, -1, -1);
    // An unsaved project proposes no name in the reports folder.
    EXPECT_EQ(grid.OnSaveToCSV(), 0);
    ASSERT_FALSE(dialogs.asked.isEmpty());
    EXPECT_EQ(dialogs.asked[0], QStringLiteral("/reports"));

    EXPECT_TRUE(host->boxes.empty()) << "no choice, nothing to tell";

    // A file that cannot be written is said to be so.
    insert("MOVREK_UI", {{"FILE_FILTER_CSV", "CSV (*.csv)|*.csv||"}});
    exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
    QTemporaryDir folder;
    for (const QString& chosen : {folder.filePath(QStringLiteral("missing/table.csv")), QStringLiteral("/dev/full")}) {
        host->boxes.clear();
        dialogs.chosen = chosen;
        EXPECT_EQ(grid.OnSaveToCSV(), 0) << qPrintable(chosen);
        ASSERT_EQ(host->boxes.size(), 1u) << qPrintable(chosen);
        EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Could not open file for writing, check you've writting permissions"));
        EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing/table.csv"))));

    CHazardsGrid lone;
    EXPECT_EQ(lone.OnSaveToCSV(), 0);
}

} // namespace
