#include "ScoredAudit.h"

#include "modules/audit/CLeyendaScore.h"
#include "modules/audit/ScoreLegendRows.h"

#include <QLabel>

namespace LeyendaScoreTest {

using Audit::CLeyendaScore;
using CustomUICtrls::CListCtrlEx;
using DialogControl::control;

const QString RangeTaken = QStringLiteral("Part of the priority range is already assigned.");

class LeyendaScore : public ScoredAudit
{
protected:
    CListCtrlEx& scores(CLeyendaScore& legend) { return *control<CListCtrlEx>(legend, CLeyendaScore::IDC_SCORES); }
    CListCtrlEx& priorities(CLeyendaScore& legend) { return *control<CListCtrlEx>(legend, CLeyendaScore::IDC_PRIORITIES); }
    static QStringList headings(const CListCtrlEx& list)
    {
        QStringList texts;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            texts << list.GetColumnHeading(column);
        return texts;
    }
};

TEST_F(LeyendaScore, ATemplateWithoutScoresShowsTwoEmptyListsWithTheirHeadings)
{
    Audit::AuditTemplate empty;
    CLeyendaScore legend(empty);
    EXPECT_EQ(scores(legend).GetItemCount(), 0);
    EXPECT_EQ(priorities(legend).GetItemCount(), 0);
    EXPECT_EQ(headings(scores(legend)),
              (QStringList{"Name", "Value", "Value Personnel", "Color", "Description"}));
    EXPECT_EQ(headings(priorities(legend)), (QStringList{"Name", "Minimum", "Maximum", "Color"}));
    EXPECT_EQ(legend.windowTitle(), QStringLiteral("Legend"));
    EXPECT_EQ(control<QLabel>(legend, CLeyendaScore::IDC_SCORE_LABEL)->text(), QStringLiteral("Score:"));
    EXPECT_EQ(control<QLabel>(legend, CLeyendaScore::IDC_PRIORITY_LABEL)->text(), QStringLiteral("Priority:"));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(LeyendaScore, ScoresAreListedInTheTemplatesOrderWithTheirColours)
{
    Audit::AuditTemplate scored;
    Score half(QStringLiteral("Half"), 2.5f, 1.25f, RGBValue(10, 20, 30), QStringLiteral("Partly done"));
    Score whole(QStringLiteral("Whole"), 3.0f, 4.0f, RGBValue(200, 100, 0), QString());
    scored.setScores({&half, &whole});
    CLeyendaScore legend(scored);

    CListCtrlEx& list = scores(legend);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(columnTexts(list, 0), (QStringList{"Half", "Whole"}));
    EXPECT_EQ(columnTexts(list, 1), (QStringList{"2.5", "3"}));
    EXPECT_EQ(columnTexts(list, 2), (QStringList{"1.25", "4"}));
    EXPECT_EQ(columnTexts(list, 3), (QStringList{"", ""}));
    EXPECT_EQ(columnTexts(list, 4), (QStringList{"Partly done", ""}));
    EXPECT_EQ(cellBackground(list, 0, 3), QColor(10, 20, 30));
    EXPECT_EQ(cellBackground(list, 1, 3), QColor(200, 100, 0));
    EXPECT_EQ(list.GetItemData(1), RGBValue(200, 100, 0));
}

TEST_F(LeyendaScore, NumbersFollowTheUsersLocale)
{
    ScopedDefaultLocale german{QLocale(QLocale::German, QLocale::Germany)};
    Audit::AuditTemplate scored;
    Score half(QStringLiteral("Half"), 2.5f, 0.0f, 0u, QString());
    Priorities low(QStringLiteral("Low"), 0.5f, 1.5f, 0u);
    scored.setScores({&half});
    scored.setPriorities({&low});
    CLeyendaScore legend(scored);
    EXPECT_EQ(scores(legend).GetItemText(0, 1), QStringLiteral("2,5"));
    EXPECT_EQ(priorities(legend).GetItemText(0, 1), QStringLiteral("0,5"));
    EXPECT_EQ(priorities(legend).GetItemText(0, 2), QStringLiteral("1,5"));
    EXPECT_EQ(Audit::ScoreLegendRows::NumberText(1000000.0f), QStringLiteral("1e+06"));
    EXPECT_EQ(Audit::ScoreLegendRows::ReadNumber(QStringLiteral("1e+06")), std::optional<float>(1000000.0f));
}

TEST_F(LeyendaScore, RangesMeetingAListedOneAreReportedAndLeftOut)
{
    struct Range
    {
        const char* name;
        float min, max;
    };
    const struct
    {
        const char* context;
        std::vector<Range> ranges;
        QStringList listed;
        int reports;
    } cases[] = {
        {"sharing the bound 10", {{"A", 0, 10}, {"B", 10, 20}}, {"A"}, 1},
        {"apart", {{"A", 0, 10}, {"B", 11, 20}}, {"A", "B"}, 0},
        {"enclosing a listed range", {{"A", 20, 30}, {"B", 0, 100}}, {"A"}, 1},
        {"inside a listed range", {{"A", 0, 100}, {"B", 20, 30}}, {"A"}, 1},
        // 12.3456789 is shown, and so compared, as 12.3457.
        {"meeting the shown bound", {{"A", 0, 12.3456789f}, {"B", 12.34568f, 20}}, {"A"}, 1},
        {"beyond the shown bound", {{"A", 0, 12.3456789f}, {"B", 12.3458f, 20}}, {"A", "B"}, 0},
        // The refused range is not listed, so the third meets nothing.
        {"meeting only a refused range", {{"A", 0, 10}, {"B", 5, 15}, {"C", 12, 20}}, {"A", "C"}, 1},
        {"each meeting the first", {{"A", 0, 10}, {"B", 5, 15}, {"C", -5, 0}}, {"A"}, 2},
    };
    for (const auto& each : cases) {
        host->boxes.clear();
        Audit::AuditTemplate ranged;
        std::vector<Priorities> ranges;
        for (const Range& range : each.ranges)
            ranges.emplace_back(QString::fromLatin1(range.name), range.min, range.max, RGBValue(1, 2, 3));
        std::list<Priorities*> pointers;
        for (Priorities& range : ranges)
            pointers.push_back(&range);
        ranged.setPriorities(pointers);

        CLeyendaScore legend(ranged);
        EXPECT_EQ(columnTexts(priorities(legend), 0), each.listed) << each.context;
        EXPECT_EQ(host->prompts(), std::vector<QString>(each.reports, RangeTaken)) << each.context;
        EXPECT_EQ(ranged.getPriorities().size(), each.ranges.size()) << each.context << ": the template keeps every range";
    }
}

TEST_F(LeyendaScore, ListedRangesShowTheirBoundsAndColour)
{
    Audit::AuditTemplate ranged;
    Priorities low(QStringLiteral("Low"), 0.0f, 12.3456789f, RGBValue(0, 255, 0));
    Priorities high(QStringLiteral("High"), 20.0f, 1000000.0f, RGBValue(255, 0, 0));
    ranged.setPriorities({&low, &high});
    CLeyendaScore legend(ranged);

    CListCtrlEx& list = priorities(legend);
    EXPECT_EQ(columnTexts(list, 1), (QStringList{"0", "20"}));
    EXPECT_EQ(columnTexts(list, 2), (QStringList{"12.3457", "1e+06"}));
    EXPECT_EQ(cellBackground(list, 1, 3), QColor(255, 0, 0));
    EXPECT_EQ(Audit::ScoreLegendRows::ReadNumber(QStringLiteral("1e+06")), std::optional<float>(1000000.0f)) << "shown numbers read back";
    EXPECT_EQ(list.GetItemData(0), RGBValue(0, 255, 0));
}

TEST_F(LeyendaScore, OkClosesTheLegend)
{
    Audit::AuditTemplate empty;
    CLeyendaScore legend(empty);
    legend.show();
    click(legend, CLeyendaScore::IDC_OK);
    EXPECT_EQ(legend.result(), int(MsgBox::IDOK));
    EXPECT_FALSE(legend.isVisible());
}

} // namespace LeyendaScoreTest
