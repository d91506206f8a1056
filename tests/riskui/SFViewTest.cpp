#include "LayoutTabsFixture.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGraph.h"
#include "riskui/CSFView.h"

#include <QHeaderView>

using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::CSFView;
using RisksAssessmentSpace::CRiskZone;

namespace {

// The texts of the list, a row per line, the columns joined by "|".
QStringList rowsOf(const CSFView& view, std::initializer_list<int> columns)
{
    QStringList rows;
    for (int row = 0; row < view.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column : columns)
            cells << view.topLevelItem(row)->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

class SFViewTest : public LayoutTabsFixture
{
protected:
    void SetUp() override
    {
        LayoutTabsFixture::SetUp();
        insert("MOVREK_UI", {{"IDC_YES", "Yes"}, {"IDC_NO", "No"}});
        view = std::make_unique<CSFView>();
        view->SetDocument(&document);
    }

    CRiskZone& accessPoint(int id, const char* description)
    {
        auto point = std::make_unique<CRiskZone>();
        point->SetID(id);
        point->SetDescription(QString::fromLatin1(description));
        CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }

    // A function of the diagram model on an access point: name, type, PLr, category, Nop.
    FuncDataPLGfx& diagramFunction(long id, int accessPoint, const char* name, const char* type, char plr,
                                   int category, double nop)
    {
        FuncDataPLGfx& function = document.GetPLGfxData().GetSafetyFunctionMap()[id];
        function.SetAccessPointId(accessPoint);
        function.SetName(QString::fromLatin1(name));
        function.SetType(QString::fromLatin1(type));
        function.SetAnalisysPLr(plr);
        function.SetCategory(category);
        function.SetNop(nop);
        return function;
    }

    void diagramProject()
    {
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        accessPoint(1, "Press");
        accessPoint(2, "Robot");
        diagramFunction(1, 2, "Stop", "STO", 'd', 3, 1234567).SetCorrect(1);
        diagramFunction(2, 1, "Guard", "SS1", 'c', 0, 52.5);
        FuncDataPLGfx& warned = diagramFunction(3, 7, "Apron", "SLS", 'e', 4, 2e6);
        warned.SetCorrect(1);
        warned.SetWarnings(1);
    }

    std::unique_ptr<CSFView> view;
};

} // namespace

TEST_F(SFViewTest, ListsTheDiagramFunctionsInIdOrderWithTheirState)
{
    diagramProject();
    view->UpdateSFView();
    EXPECT_EQ(rowsOf(*view, {0, 1, 2, 3, 4, 5, 6, 7}),
              (QStringList{"1|Stop|A02 - Robot|STO|d|3|1234567|No", "2|Guard|A01 - Press|SS1|c|-|52.5|No",
                           "3|Apron|<Not assigned>|SLS|e|4|2000000|No"}));
    EXPECT_EQ(view->headerItem()->text(5), QStringLiteral("Category"));
    EXPECT_EQ(view->GetRowFunction(1), &document.GetPLGfxData().GetSafetyFunctionMap()[2]);
    EXPECT_EQ(view->GetRowFunction(3), nullptr);
}

// Under IEC 62061 the stored letter is a SIL: SIL 4 must not read as PLr d.
TEST_F(SFViewTest, TheRequiredLevelReadsAsTheProjectsNormNamesIt)
{
    diagramProject();
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    view->UpdateSFView();
    EXPECT_EQ(rowsOf(*view, {0, 4}), (QStringList{"1|SIL 4", "2|SIL 3", "3|e"}));
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::ANSIRIA);
    view->UpdateSFView();
    EXPECT_EQ(rowsOf(*view, {0, 4}), (QStringList{"1|d", "2|c", "3|e"}));
}

TEST_F(SFViewTest, ListsTheStandardFunctionsPerAccessPoint)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    for (auto [point, code, name] : {std::tuple{1, 4u, "Stop"}, std::tuple{1, 2u, "Guard"}, std::tuple{2, 9u, "Reset"}}) {
        CRiskZone* zone = document.GetAccesPointById(point);
        if (!zone)
            zone = &accessPoint(point, point == 1 ? "Press" : "Robot");
        auto function = std::make_unique<FuncData>();
        function->SetCode(code);
        function->SetName(QString::fromLatin1(name));
        function->SetCategory(int(code % 5));
        function->SetNop(code * 10.0);
        zone->GetSFList().push_back(std::move(function));
    }
    view->UpdateSFView();
    EXPECT_EQ(rowsOf(*view, {0, 1, 2, 5, 6, 7}),
              (QStringList{"4|Stop|A01 - Press|4|40|No", "2|Guard|A01 - Press|2|20|No", "9|Reset|A02 - Robot|4|90|No"}));
}

TEST_F(SFViewTest, OnlyHintsOfFunctionsAndHazardsRefillTheList)
{
    diagramProject();
    for (qintptr hint : {0, 3})
        view->OnUpdate(nullptr, hint, nullptr);
    EXPECT_EQ(view->topLevelItemCount(), 0);
    view->OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(view->topLevelItemCount(), 3);
    view->Clear();
    view->OnUpdate(nullptr, 2, nullptr);
    EXPECT_EQ(view->topLevelItemCount(), 3);
}

TEST_F(SFViewTest, HeaderClicksSortTheDiagramListBothWays)
{
    diagramProject();
    view->UpdateSFView();
    struct Click
    {
        int column;
        bool ascending;
        QString ids;
    };
    // Another column first, so that the first click on a column sorts it ascending whatever
    // an earlier test clicked.
    for (const Click& click : {Click{3, true, "3,2,1"}, Click{2, true, "2,1,3"}, Click{2, false, "3,1,2"},
                               Click{5, true, "2,1,3"}, Click{5, false, "3,1,2"}, Click{6, true, "2,1,3"},
                               Click{4, true, "2,1,3"}, Click{1, true, "3,2,1"}, Click{0, true, "1,2,3"}}) {
        view->OnHdnItemclick(click.column);
        EXPECT_EQ(CSFView::IsSortAscending(), click.ascending) << click.column;
        EXPECT_EQ(rowsOf(*view, {0}).join(QLatin1Char(',')), click.ids) << click.column;
    }
}

TEST_F(SFViewTest, HeaderClicksLeaveTheStandardListAsItIs)
{
    diagramProject();
    view->UpdateSFView();
    view->OnHdnItemclick(1);
    const QStringList sorted = rowsOf(*view, {0});
    const int column = CSFView::GetLastClickedColumn();
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    view->OnHdnItemclick(2);
    EXPECT_EQ(rowsOf(*view, {0}), sorted);
    EXPECT_EQ(CSFView::GetLastClickedColumn(), column);
}

TEST_F(SFViewTest, TheDeviceColumnsNameTheKnownTypes)
{
    PerformanceLevelCalculation::CommonSFData::ComponentList devices;
    QString text = QStringLiteral("stale");
    EXPECT_FALSE(CSFView::BuiltDeviceString(&devices, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(CSFView::BuiltDeviceString(nullptr, text));
    devices.push_back({FixtureTypes::Input, {}, {}});
    devices.push_back({99, {}, {}});
    devices.push_back({FixtureTypes::Output, {}, {}});
    EXPECT_TRUE(CSFView::BuiltDeviceString(&devices, text));
    EXPECT_EQ(text, QStringLiteral("Light curtain,Contactor"));

    diagramProject();
    *document.GetPLGfxData().GetSafetyFunctionMap()[1].GetCorvaneLogicDevices() = devices;
    view->UpdateSFView();
    EXPECT_EQ(rowsOf(*view, {8, 9, 10}).front(), QStringLiteral("|Light curtain,Contactor|"));
}

TEST_F(SFViewTest, EveryColumnHeadingReadsWhole)
{
    // A translation longer than the English heading as well.
    insert("MOVREK_UI", {{"LABEL_CATEGORY", "Kategorie"}});
    CSFView translated;
    for (const CSFView* shown : {view.get(), &translated}) {
        const QHeaderView& header = *shown->header();
        const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int column = 0; column < CSFView::ColumnCount; ++column) {
            const QString heading = shown->headerItem()->text(column);
            EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(heading) + margins)
                << qPrintable(heading);
        }
    }
}
