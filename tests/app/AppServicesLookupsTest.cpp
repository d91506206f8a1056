// Lookups in the application's reference caches and the few that ask the language database.
#include "AppServicesFixture.h"

#include <QAction>
#include <QToolBar>
#include "app/MenuTranslator.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"

namespace {
QStringList descriptions(const CMovrekAppServices::IdTextList& entries)
{
    QStringList texts;
    for (const auto& entry : entries)
        texts << entry.second;
    return texts;
}
} // namespace

TEST_F(AppServicesFixture, TextLookupsGiveTheTextOrLeaveTheOutParameter)
{
    const struct
    {
        const char* what;
        std::function<int(QString&)> lookup;
        int result;
        QString text;
    } cases[] = {
        {"hazard", [&](QString& t) { return host->GetRiskDescByCode(10, t); }, 1, "O'Brien hazard"},
        {"unknown hazard", [&](QString& t) { return host->GetRiskDescByCode(99, t); }, 0, "unchanged"},
        {"hazard type", [&](QString& t) { return host->GetRiskTypeDescByCode(2, t); }, 1, "Mechanical"},
        {"measure", [&](QString& t) { return host->GetMCDescriptionByID(3, t); }, 1, "Hidden child"},
        {"norm", [&](QString& t) { return host->LookupTextById(2, t); }, 1, "ISO 14120"},
        {"unknown norm", [&](QString& t) { return host->LookupTextById(1, t); }, 0, "unchanged"},
        {"element name", [&](QString& t) { return host->GetLayoutElementNameByType(2, t); }, 1, "Contactor"},
        {"deprecated element", [&](QString& t) { return host->GetLayoutElementNameByType(3, t); }, 0, "unchanged"},
        {"ui string", [&](QString& t) { return host->GetUIStrById(33001, t); }, 1, "More buttons"},
        {"missing ui string", [&](QString& t) { return host->GetUIStrById(7, t); }, 0, "unchanged"},
        {"PL", [&](QString& t) { return host->GetPLrByCode(5, t); }, 1, "PL e"},
        {"unknown PL", [&](QString& t) { return host->GetPLrByCode(3, t); }, 0, "-"},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("unchanged");
        EXPECT_EQ(c.lookup(text), c.result) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST_F(AppServicesFixture, HazardTypeOfAnUnknownCodeIsMinusOneAndLeavesTheOutParameter)
{
    EXPECT_EQ(host->GetRiskTypeByCode(10), 1);
    EXPECT_EQ(host->GetRiskTypeByCode(99), -1);
    int type = 42;
    EXPECT_EQ(host->GetRiskTypeByCode(99, type), 0);
    EXPECT_EQ(type, 42);
    EXPECT_EQ(host->GetRiskTypeByCode(11, type), 1);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(host->GetRisksByDescription(QStringLiteral("o'brien")).size(), 1u);
    EXPECT_EQ(host->GetRisksByType(7).count(11), 1u);
}

TEST_F(AppServicesFixture, CCFMeasureIdNeedsTheSameTextAndPointsAndPrefersTheSmallestId)
{
    EXPECT_EQ(host->GetEN1394CCFId(QStringLiteral("Separation"), 15), 1u);
    EXPECT_EQ(host->GetEN1394CCFId(QStringLiteral("Separation"), 20), 3u);
    EXPECT_EQ(host->GetEN1394CCFId(QStringLiteral("Separation"), 99), 0u);
    EXPECT_EQ(host->GetEN1394CCFId(QStringLiteral("separation"), 15), 0u);

    IAppInterface::CCFMap measures{{77, {}}};
    EXPECT_EQ(host->GetEN1394CCFTypes(3, measures), 2u);
    EXPECT_EQ(measures.count(77), 0u);
    EXPECT_EQ(measures.count(1) + measures.count(3), 2u);

    EN1394_CCF measure;
    measure.Puntos = -5;
    EXPECT_EQ(host->GetEN1394CCFById(9, measure), 0);
    EXPECT_EQ(measure.Puntos, -5);
    EN1394_DCData dc;
    EXPECT_EQ(host->GetEN1394DCById(1, dc), 1);
    EXPECT_EQ(dc.DCEnd, 90);
    EXPECT_EQ(host->GetEN1394F1TypeDescriptionById(1), QStringLiteral("Diversity"));
    EXPECT_EQ(host->GetEN1394E1TypeDescriptionById(4), QString());
}

TEST_F(AppServicesFixture, MeasuresByOccurrenceAreFilteredAndSortedByText)
{
    EXPECT_EQ(descriptions(host->GetMCEntriesByOccurrence({}, false)),
              QStringList({"Fixed guard", "Guard", "Second root"}));
    EXPECT_EQ(descriptions(host->GetMCEntriesByOccurrence({}, true)), QStringList({"Fixed guard"}));
    EXPECT_EQ(descriptions(host->GetMCEntriesByOccurrence(QStringLiteral("GUARD"), false)),
              QStringList({"Fixed guard", "Guard"}));
    EXPECT_EQ(host->GetMCRootId(2), 1);
    EXPECT_EQ(host->GetMCRootId(3), -1); // hidden
    EXPECT_EQ(host->GetMCRootId(99), -1);
}

TEST_F(AppServicesFixture, LegendJoinsTheSymbolsAndFunctionCodesKeepTheFirstRow)
{
    EXPECT_EQ(host->GetPSMRSLegend(), QStringLiteral("A = x, B = y"));
    exec(QStringLiteral("DELETE FROM [PSMRS_SIMB_EN]"));
    EXPECT_EQ(host->GetPSMRSLegend(), QString());
    insert("PSMRS_CODES", {{12, "later row"}});
    EXPECT_EQ(host->GetPSMRSFuncCodes(), (std::map<int, QString>{{12, "Emergency stop"}}));
    std::map<int, QString> paths{{9, "stale"}};
    host->GetCategoryPathTexts(paths, true);
    EXPECT_EQ(paths, (std::map<int, QString>{{1, "ANSI path"}}));
}

TEST_F(AppServicesFixture, FileFilterUpTo259CharactersIsCopiedLongerOnesAreRefused)
{
    QString filter = QStringLiteral("before");
    EXPECT_EQ(host->GetFileFilter(filter, QStringLiteral("FILTER_259")), 1);
    EXPECT_EQ(filter.size(), 259);
    filter = QStringLiteral("before");
    EXPECT_EQ(host->GetFileFilter(filter, QStringLiteral("FILTER_260")), 1);
    EXPECT_EQ(filter, QStringLiteral("before"));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("ERROR: Invalid file filter length."));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(host->GetFileFilter(filter, QStringLiteral("MISSING")), 0);
    EXPECT_EQ(filter, QString());
}

TEST(AppServicesFilter, FilterTextsBecomeFileDialogFilters)
{
    const struct
    {
        QString filter;
        QString dialog;
    } cases[] = {
        {"PNG Image (*.png)|*.png||", "PNG Image (*.png)"},
        {"Pictures (*.png;*.jpg)|*.png;*.jpg|All Files (*.*)|*.*||", "Pictures (*.png *.jpg);;All Files (*.*)"},
        {"CSV Files|*.csv||", "CSV Files (*.csv)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMovrekAppServices::QtFileFilter(c.filter), c.dialog) << qPrintable(c.filter);
}

TEST_F(AppServicesFixture, ToolTipOfAButtonComesFromItsCommandAndTheMoreButtonFrom33001)
{
    QToolBar bar;
    MenuTranslator::SetCommandId(bar.addAction(QStringLiteral("a")), 2);
    bar.addAction(QStringLiteral("more"));
    MenuTranslator::SetCommandId(bar.addAction(QStringLiteral("long")), 40);
    MenuTranslator::SetCommandId(bar.addAction(QStringLiteral("none")), 41);
    const struct
    {
        int more;
        int index;
        int result;
        QString text;
    } cases[] = {
        {1, 0, 1, "two"}, {1, 1, 1, "More buttons"}, {0, 1, 0, "unchanged"},
        {1, 2, 1, QString(255, QLatin1Char('t'))}, {1, 3, 0, "unchanged"}, {1, 9, 0, "unchanged"},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("unchanged");
        EXPECT_EQ(host->GetToolTipTextForToolBar(&bar, c.more, c.index, text), c.result) << c.index;
        EXPECT_EQ(text, c.text) << c.index;
    }
}

TEST_F(AppServicesFixture, ElementTypesTellTheirKindAndWhetherAComponentLibraryCanFeedThem)
{
    const struct
    {
        int type;
        int function;
        bool input;
        int plSource;
    } cases[] = {{1, 0, true, 1}, {2, 1, false, 1}, {6, -1, false, 0}, {3, -1, false, 0}, {99, -1, false, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(host->GetLayoutElementFuncByTypeId(c.type), c.function) << c.type;
        EXPECT_EQ(host->IsElementTypeInput(c.type), c.input) << c.type;
        EXPECT_EQ(host->ElementTypeCouldHavePLSource(c.type), c.plSource) << c.type;
    }
}

TEST_F(AppServicesFixture, AStoredElementTypeRowIsWhatTheElementTypesTellNext)
{
    const IAppInterface& application = *host;
    ASSERT_NE(application.GetLayoutElementsMap().at(1).Codigo, 1500);
    EXPECT_EQ(host->UpdateMatrixElementData({1, 1500, 99, 0, QStringLiteral("Switch")}), 1);
    EXPECT_EQ(application.GetLayoutElementsMap().at(1).Codigo, 1500);
    EXPECT_EQ(host->UpdateMatrixElementData({42, 1600, 99, 0, QStringLiteral("nobody")}), 0);
    EXPECT_EQ(host->GetLayoutElementsMap().at(1).Codigo, 1500);
}

TEST_F(AppServicesFixture, ColoursOfElementTypesKeepTheFirstRowAndNeedAnOpenDatabase)
{
    insert("MATRIX_ELEMENTS", {{1, 100, 99, 0, 501, 0, "Switch again", "S"}});
    std::map<int16_t, uint32_t> colours;
    EXPECT_EQ(host->GetLayoutElementsColorMapping(colours), 1);
    EXPECT_EQ(colours, (std::map<int16_t, uint32_t>{{0, 16}, {1, 11}, {2, 12}}));
    db.Close();
    std::map<int16_t, uint32_t> untouched{{5, 5}};
    EXPECT_EQ(host->GetLayoutElementsColorMapping(untouched), 0);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(AppServicesFixture, ProductPickingListIsSortedByNameWithEverythingFirst)
{
    const auto list = host->BuildListOfElementsTypesForProductPicking(true);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].first, -1);
    EXPECT_EQ(list[0].second.Descripcion, QStringLiteral("All"));
    EXPECT_EQ(list[1].second.Descripcion, QStringLiteral("Contactor"));
    EXPECT_EQ(list[3].second.Descripcion, QStringLiteral("Switch"));
    EXPECT_EQ(host->BuildListOfElementsTypesForProductPicking(false).size(), 3u);
}

TEST_F(AppServicesFixture, HazardsAskTheServicesForHazardTypesAndThePictureFolder)
{
    using RisksAssessmentSpace::RiskDataServices;
    // Code 11 is of the chemical type (7), code 10 of another.
    EXPECT_EQ(RisksAssessmentSpace::RiskGenData::IsHazardCodeChemical(11), 1);
    EXPECT_EQ(RisksAssessmentSpace::RiskGenData::IsHazardCodeChemical(10), 0);
    ASSERT_TRUE(RiskDataServices::instance());
    RiskDataServices::instance()->SetLastUsedImageFolder(QStringLiteral("/pictures/press.png"));
    EXPECT_EQ(RiskDataServices::instance()->GetLastUsedImageFolder(), host->GetLastUsedImageFolder());
    EXPECT_FALSE(host->GetLastUsedImageFolder().isEmpty());
}
