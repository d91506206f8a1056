#include "../document/DocumentTestHost.h"
#include "../riskdata/HazardTestSupport.h"
#include "ReadOnlyScope.h"
#include "XlsxSheetReader.h"

#include "document/CMovrekDoc.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/RiskDataSheet.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

using namespace RisksAssessmentSpace;

namespace {

constexpr int CrushingCode = 12;
constexpr int CuttingCode = 14;
constexpr int UnknownCode = 99;
// Value ids of every factor: 1 to 8 with their own number as coefficient, 9 with 0.
constexpr int ZeroValue = 9;
constexpr std::array<int, 4> ThinAllRound{Excel::xlThin, Excel::xlThin, Excel::xlThin, Excel::xlThin};

struct RiskDataApp : DocumentTestHost::DocumentApp
{
    QString userLocale;
    QString GetUserLocaleName() override { return userLocale; }
};

// Factors "Factor 1" .. "Factor n" whose values k = 1 .. 8 read "level k" and weigh k, and
// bands "Band 1" .. holding exactly the HRN of their number, in the colours given
// (0x00BBGGRR).
userDefHRN scoringOf(int factors, const std::vector<quint32>& colours)
{
    userDefHRN scoring;
    scoring.ClearScoring(0);
    for (int type = 1; type <= factors; ++type) {
        mapOfFactors factor;
        factor.SetName(QStringLiteral("Factor %1").arg(type));
        factor.SetAbbreviation(QStringLiteral("F%1").arg(type));
        for (int value = 1; value <= 8; ++value)
            factor.AddFactorValue(value, descAndFactor(QStringLiteral("level %1").arg(value), QString(), value));
        factor.AddFactorValue(ZeroValue, descAndFactor(QStringLiteral("nobody"), QString(), 0));
        scoring.AddFactorMap(type, factor);
    }
    for (size_t i = 0; i < colours.size(); ++i) {
        int id = 0;
        min_max_range* band = scoring.AddHRNRange(QStringLiteral("Band %1").arg(i + 1), id);
        band->SetMin(double(i + 1));
        band->SetMax(double(i + 1));
        band->SetColor(colours[i]);
    }
    return scoring;
}

const std::vector<quint32> ThreeColours{0x00FF00, 0x00FFFF, 0x0000FF};

class RiskDataWorkbook : public ::testing::Test
{
protected:
    RiskDataWorkbook()
    {
        document.SetFrame(&frame);
        services.riskDescriptions = {{CrushingCode, QStringLiteral("Crushing")},
                                     {CuttingCode, QStringLiteral("Cutting")}};
        services.modeNames = {{1, QStringLiteral("Normal operation")}, {ModeData::ModeOther, QStringLiteral("Other")}};
        useScoring(4, ThreeColours);
    }
    ~RiskDataWorkbook() override { document.SetFrame(nullptr); }

    void useScoring(int factors, const std::vector<quint32>& colours)
    {
        document.GetHRNFactorsObj() = scoringOf(factors, colours);
        factorCount = factors;
    }
    // An access point with one hazard entry per code and no modes yet.
    CRiskZone& addPoint(int id, const QString& description, const std::vector<int>& codes)
    {
        auto point = std::make_unique<CRiskZone>();
        point->SetID(id);
        point->SetDescription(description);
        point->GetHazardTasks().Add(1, QStringLiteral("Cleaning"), QStringLiteral("Clean the rollers"),
                                    QStringLiteral("hands"));
        for (int code : codes)
            point->AddRiskCode(code, 2);
        CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }
    // A mode whose hazards are applied, in the gap analysis too, described "<mode> hazard <k>"
    // and score firstFactor x 1 x ... in every stage.
    ModeData& addMode(CRiskZone& point, int modeId, int taskId, const QString& description, int firstFactor = 3)
    {
        EXPECT_EQ(point.AddMode(modeId, taskId, description, nullptr, 0, 0, 0, 0, &scoring()), 1);
        ModeData& mode = *point.GetModesLst().back();
        for (int i = 0; i < mode.GetCount(); ++i) {
            RiskData& hazard = *mode.GetAt(i);
            hazard.SetApplied(1);
            hazard.GetGapData().SetApplicable(1);
            hazard.SetDescription(QStringLiteral("%1 hazard %2").arg(description).arg(i + 1));
            for (int stage : {HazardTest::Initial, HazardTest::Final, HazardTest::Gap})
                score(hazard, stage, firstFactor);
        }
        return mode;
    }
    void score(RiskData& hazard, int stage, int firstFactor, int others = 1)
    {
        for (const auto& [type, factor] : scoring().GetFactorsMap())
            hazard.SetFactorValue(stage, type, type == 1 ? firstFactor : others, &scoring(), 1);
    }
    const userDefHRN& scoring() { return document.GetHRNFactorsObj(); }

    // The sheet written into a workbook kept for the test.
    const CExcelWs& write(int withNonApplicable = 0)
    {
        workbook = std::make_unique<XlsWorkbook>();
        EXPECT_TRUE(RiskDataSheet(document, *workbook).Write(withNonApplicable));
        EXPECT_EQ(workbook->Sheets().size(), 1u);
        return workbook->Sheets().front()->Model();
    }
    // The cell at (row, column), both from 1; empty when nothing was written there.
    ExcelCell cell(const CExcelWs& sheet, int row, int column) const
    {
        const auto found = sheet.CellsByPosition().find({row, column});
        return found == sheet.CellsByPosition().end() ? ExcelCell{} : found->second;
    }
    std::set<int> writtenRows(const CExcelWs& sheet) const
    {
        std::set<int> rows;
        for (const auto& [position, written] : sheet.CellsByPosition())
            rows.insert(position.first);
        return rows;
    }
    // Columns from 1 of the table's parts for the template's factor count.
    int resultColumn(int stage) const { return 6 + factorCount + stage * (factorCount + 2); }
    int measuresColumn() const { return 12 + 3 * factorCount; }

    RiskDataApp app;
    HazardTest::ScriptedServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentTestHost::RecordingFrame frame;
    std::unique_ptr<XlsWorkbook> workbook;
    int factorCount = 0;
};

TEST_F(RiskDataWorkbook, WithoutAccessPointsOnlyTheBorderedTitleRowIsWritten)
{
    const CExcelWs& sheet = write();

    EXPECT_EQ(sheet.Name(), QStringLiteral("HAZARD REPORT"));
    EXPECT_EQ(writtenRows(sheet), std::set<int>{1});
    EXPECT_EQ(sheet.CellsByPosition().size(), 25u);
    for (int column = 1; column <= 25; ++column) {
        const ExcelCellStyle style = cell(sheet, 1, column).style;
        EXPECT_EQ(style.borders, ThinAllRound) << column;
        EXPECT_TRUE(style.bold) << column;
        EXPECT_EQ(style.fill, std::optional<quint32>(0xFFFFFF)) << column;
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(RiskDataWorkbook, TheTableIsAsWideAsTheTemplateHasFactorsAndBorderedExactly)
{
    const struct
    {
        int factors;
        int columns;
    } cases[] = {{3, 22}, {4, 25}, {5, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factors);
        document.GetAccessPointsArray().RemoveAll();
        useScoring(c.factors, ThreeColours);
        addMode(addPoint(7, QStringLiteral("Infeed"), {CrushingCode}), 1, -1, QStringLiteral("Normal"));

        const CExcelWs& sheet = write();

        EXPECT_EQ(writtenRows(sheet), (std::set<int>{1, 2}));
        for (const auto& [position, written] : sheet.CellsByPosition()) {
            EXPECT_LE(position.second, c.columns);
            EXPECT_EQ(written.style.borders, ThinAllRound) << position.first << "," << position.second;
        }
        EXPECT_EQ(sheet.CellsByPosition().size(), size_t(2 * c.columns));

        const int F = c.factors;
        const std::pair<int, QString> titles[] = {
            {3, QStringLiteral("Task")},
            {4, QStringLiteral("Hazard:")},
            {5, QStringLiteral("Description:")},
            {6, QStringLiteral("Factor 1")},
            {5 + F, QStringLiteral("Factor %1").arg(F)},
            {6 + F, QStringLiteral("Result HRN:")},
            {7 + F, QStringLiteral("HRNi")},
            {8 + F, QStringLiteral("Factor 1")},
            {9 + 2 * F, QStringLiteral("HRNf")},
            {10 + 2 * F, QStringLiteral("Factor 1")},
            {10 + 3 * F, QStringLiteral("Result HRN:")},
            {11 + 3 * F, QStringLiteral("HRNGap")},
            {12 + 3 * F, QStringLiteral("Corrective Measures (MC)")},
            {13 + 3 * F, QStringLiteral("Current safeguards:")},
        };
        for (const auto& [column, title] : titles)
            EXPECT_EQ(cell(sheet, 1, column).text, title) << column;
        EXPECT_EQ(cell(sheet, 1, 6).style.numberFormat, QStringLiteral("@"));
        EXPECT_EQ(cell(sheet, 1, 5).style.numberFormat, QString());

        for (int column = 6; column < 6 + F; ++column)
            EXPECT_EQ(cell(sheet, 2, column).text,
                      column == 6 ? QStringLiteral("3 - level 3") : QStringLiteral("1 - level 1"));
        for (int stage : {0, 1, 2}) {
            EXPECT_EQ(cell(sheet, 2, resultColumn(stage)).text, QStringLiteral("Band 3")) << stage;
            EXPECT_EQ(cell(sheet, 2, resultColumn(stage) + 1).text, QStringLiteral("3.00")) << stage;
            EXPECT_EQ(cell(sheet, 2, resultColumn(stage) + 1).style.numberFormat, QStringLiteral("0.00####"));
        }
    }
}

TEST_F(RiskDataWorkbook, EveryBandShowsItsOwnColourAndNoMessageComesUp)
{
    // Eight colours, two of them a shade apart.
    const std::vector<quint32> colours{0x0000FF, 0x0000FE, 0x00FF00, 0xFF0000,
                                       0x123456, 0x00FFFF, 0xFF00FF, 0x808000};
    useScoring(4, colours);
    CRiskZone& point = addPoint(3, QStringLiteral("Press"), std::vector<int>(8, CrushingCode));
    ModeData& mode = addMode(point, 1, -1, QStringLiteral("Normal"));
    for (int i = 0; i < 8; ++i)
        score(*mode.GetAt(i), HazardTest::Initial, i + 1);

    const CExcelWs& sheet = write();

    for (int i = 0; i < 8; ++i) {
        for (int column : {resultColumn(0), resultColumn(0) + 1})
            EXPECT_EQ(cell(sheet, 2 + i, column).style.fill, std::optional<quint32>(colours[size_t(i)]))
                << "band " << i + 1 << " column " << column;
        EXPECT_EQ(cell(sheet, 2 + i, resultColumn(0)).text, QStringLiteral("Band %1").arg(i + 1));
    }
    EXPECT_EQ(document.LevelFormats.size(), 8u);
    EXPECT_TRUE(app.boxes.empty());
    // The sheet's own colours stay what they are.
    EXPECT_EQ(cell(sheet, 1, 1).style.fill, std::optional<quint32>(0xFFFFFF));
    EXPECT_EQ(cell(sheet, 2, 1).style.fill, std::optional<quint32>(0xC0C0C0));
    EXPECT_EQ(cell(sheet, 2, 5).style.fill, std::optional<quint32>(0x99FFFF));
}

TEST_F(RiskDataWorkbook, BandsShareAColourOnlyWhenTheyHaveItOrThePaletteIsFull)
{
    // 52 colours of their own, then one already taken and three a shade off taken ones.
    std::vector<quint32> colours;
    for (quint32 i = 0; i < 52; ++i)
        colours.push_back((i * 4) | ((255 - i * 4) << 8) | (0x40u << 16));
    colours.push_back(colours[4]);
    for (size_t near : {10, 20, 30})
        colours.push_back(colours[near] + 1);
    const userDefHRN scoring = scoringOf(4, colours);
    Biff8Palette palette;

    const std::map<int, int> indices = RiskDataSheet::BandColorIndices(scoring, palette);

    ASSERT_EQ(indices.size(), colours.size());
    std::set<int> own;
    for (int band = 1; band <= 52; ++band) {
        const int index = indices.at(band);
        own.insert(index);
        EXPECT_EQ(palette.Rgb(index), Biff8Palette::ToColorRef(colours[size_t(band - 1)])) << band;
    }
    EXPECT_EQ(own.size(), 52u);
    for (int fixed : {Xls::ColorBlack, Xls::ColorWhite, Xls::ColorGrey25, Xls::ColorLightYellow})
        EXPECT_EQ(own.count(fixed), 0u) << fixed;
    EXPECT_EQ(palette.Rgb(Xls::ColorBlack), 0x000000u);
    EXPECT_EQ(palette.Rgb(Xls::ColorWhite), 0xFFFFFFu);
    EXPECT_EQ(palette.Rgb(Xls::ColorGrey25), 0xC0C0C0u);
    EXPECT_EQ(palette.Rgb(Xls::ColorLightYellow), 0xFFFF99u);
    // The first bands keep the places they always had.
    EXPECT_EQ(indices.at(1), 33);
    EXPECT_EQ(indices.at(53), indices.at(5));
    EXPECT_EQ(indices.at(54), indices.at(11));
    EXPECT_EQ(indices.at(55), indices.at(21));
    EXPECT_EQ(indices.at(56), indices.at(31));
}

TEST_F(RiskDataWorkbook, AMatrixTemplateColoursItsMatrixValues)
{
    userDefHRN scoring = scoringOf(3, ThreeColours);
    ASSERT_EQ(scoring.SetFunctionFactor(3, QStringLiteral("F1*F2")), 1);
    ASSERT_EQ(scoring.SetSeverityFactor(1), 1);
    int code = 0;
    scoring.AddHRNMatrixValue(QStringLiteral("Acceptable"), code, 0x336699);
    scoring.AddHRNMatrixValue(QStringLiteral("Intolerable"), code, 0x102030);
    Biff8Palette palette;

    const std::map<int, int> indices = RiskDataSheet::BandColorIndices(scoring, palette);

    ASSERT_EQ(indices.size(), 2u);
    EXPECT_EQ(palette.Rgb(indices.at(1)), 0x996633u);
    EXPECT_EQ(palette.Rgb(indices.at(2)), 0x302010u);
}

TEST_F(RiskDataWorkbook, AGapWithoutScoreShowsTheNotAssignedTextInBothResultCells)
{
    app.texts[{QStringLiteral("REPORT_MSG"), QStringLiteral("NOASSIGN_LABEL")}] = QStringLiteral("Unassigned");
    const struct
    {
        const char* name;
        int value;
        int gapApplies;
    } cases[] = {{"zero", ZeroValue, 1}, {"no number", 0, 1}, {"out of the gap analysis", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.GetAccessPointsArray().RemoveAll();
        CRiskZone& point = addPoint(7, QStringLiteral("Infeed"), {CrushingCode});
        ModeData& mode = addMode(point, 1, -1, QStringLiteral("Normal"));
        score(*mode.GetAt(0), HazardTest::Gap, c.value, c.value);
        mode.GetAt(0)->GetGapData().SetApplicable(c.gapApplies);

        const CExcelWs& sheet = write();

        for (int column : {resultColumn(2), resultColumn(2) + 1}) {
            const ExcelCell gap = cell(sheet, 2, column);
            EXPECT_EQ(gap.text, QStringLiteral("Unassigned")) << column;
            EXPECT_TRUE(gap.style.bold) << column;
            EXPECT_EQ(gap.style.fill, std::optional<quint32>(0xFFFFFF)) << column;
        }
        EXPECT_EQ(cell(sheet, 2, resultColumn(1)).text, QStringLiteral("Band 3"));
    }
}

TEST_F(RiskDataWorkbook, AStageWhoseFactorsAreNotScoredYetShowsNoFigure)
{
    app.texts[{QStringLiteral("REPORT_MSG"), QStringLiteral("NOASSIGN_LABEL")}] = QStringLiteral("Unassigned");
    app.userLocale = QStringLiteral("de_DE");
    for (const int stage : {int(HazardTest::Initial), int(HazardTest::Final)}) {
        SCOPED_TRACE(stage);
        document.GetAccessPointsArray().RemoveAll();
        ModeData& mode = addMode(addPoint(7, QStringLiteral("Infeed"), {CrushingCode}), 1, -1, QStringLiteral("Normal"));
        // A hazard just added: every factor of the stage still holds no value of the template.
        mode.GetAt(0)->InitAllFactorsTo(stage, 0, &scoring());

        const CExcelWs& sheet = write();

        const int column = resultColumn(stage == HazardTest::Initial ? 0 : 1);
        for (int at : {column, column + 1}) {
            const ExcelCell result = cell(sheet, 2, at);
            EXPECT_EQ(result.text, QStringLiteral("Unassigned")) << at;
            EXPECT_FALSE(result.number.has_value()) << at;
        }
    }
}

// The bands end at 3: an HRN of 8 lies above them and is in the last, as the hazard table shows it.
TEST_F(RiskDataWorkbook, AnHRNAboveEveryBandIsInTheLastWithItsFigure)
{
    ModeData& mode = addMode(addPoint(7, QStringLiteral("Infeed"), {CrushingCode}), 1, -1, QStringLiteral("Normal"));
    score(*mode.GetAt(0), HazardTest::Initial, 8);

    const CExcelWs& sheet = write();

    const ExcelCell band = cell(sheet, 2, resultColumn(0));
    const ExcelCell figure = cell(sheet, 2, resultColumn(0) + 1);
    EXPECT_EQ(band.text, QStringLiteral("Band 3"));
    EXPECT_EQ(figure.number, std::optional<double>(8.0));
    for (const ExcelCell& result : {band, figure})
        EXPECT_EQ(result.style.fill, std::optional<quint32>(ThreeColours.back()));
}

TEST_F(RiskDataWorkbook, HazardsNotAppliedAreWrittenOnlyWhenAskedFor)
{
    ModeData& mode = addMode(addPoint(7, QStringLiteral("Infeed"), {CrushingCode, CuttingCode}), 1, -1,
                             QStringLiteral("Normal"));
    mode.GetAt(0)->SetApplied(0);

    const CExcelWs& without = write(0);
    EXPECT_EQ(writtenRows(without), (std::set<int>{1, 2}));
    EXPECT_EQ(cell(without, 2, 4).text, QStringLiteral("07.2 - Cutting"));

    const CExcelWs& with = write(1);
    EXPECT_EQ(writtenRows(with), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(cell(with, 2, 4).text, QStringLiteral("07.1 - Crushing"));
    EXPECT_EQ(cell(with, 2, 6).text, QStringLiteral("3 - level 3"));
    for (int stage : {0, 1, 2}) {
        for (int column : {resultColumn(stage), resultColumn(stage) + 1}) {
            const ExcelCell result = cell(with, 2, column);
            EXPECT_EQ(result.text, QString()) << column;
            EXPECT_EQ(result.style.fill, std::optional<quint32>(0xFFFFFF)) << column;
        }
    }
    EXPECT_EQ(cell(with, 3, resultColumn(0)).text, QStringLiteral("Band 3"));
}

TEST_F(RiskDataWorkbook, EveryModeGivesOneRowPerHazardUnderTheSamePositions)
{
    CRiskZone& point = addPoint(7, QStringLiteral("Infeed"), {CrushingCode, UnknownCode});
    addMode(point, 1, -1, QStringLiteral("Normal"));
    addMode(point, ModeData::ModeOther, -1, QStringLiteral("Jam clearing"));
    addMode(point, 2, 1, QStringLiteral("Step 1"));
    addMode(point, 1, -1, QStringLiteral("Empty")).SetSize(0);
    document.GetAccessPointsArray().Add(nullptr);
    addMode(addPoint(12, QStringLiteral("Outfeed"), {CuttingCode}), 1, -1, QStringLiteral("Normal"));

    const CExcelWs& sheet = write();

    const QString expected[][5] = {
        {"07 - Infeed", "Normal operation", "", "07.1 - Crushing", "Normal hazard 1"},
        {"07 - Infeed", "Normal operation", "", "07.2 - <ERROR:Unknow hazard code>", "Normal hazard 2"},
        {"07 - Infeed", "Jam clearing", "", "07.1 - Crushing", "Jam clearing hazard 1"},
        {"07 - Infeed", "Jam clearing", "", "07.2 - <ERROR:Unknow hazard code>", "Jam clearing hazard 2"},
        {"07 - Infeed", "Step 1", "Cleaning", "07.1 - Crushing", "Step 1 hazard 1"},
        {"07 - Infeed", "Step 1", "Cleaning", "07.2 - <ERROR:Unknow hazard code>", "Step 1 hazard 2"},
        {"12 - Outfeed", "Normal operation", "", "12.1 - Cutting", "Normal hazard 1"},
    };
    EXPECT_EQ(writtenRows(sheet), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(cell(sheet, row + 2, column + 1).text, expected[row][column]) << row + 2 << "," << column + 1;

    const ExcelCellStyle where = cell(sheet, 2, 1).style;
    EXPECT_EQ(where.horizontal, Excel::xlLeft);
    EXPECT_EQ(where.numberFormat, QStringLiteral("@"));
    const ExcelCellStyle hazard = cell(sheet, 2, 4).style;
    EXPECT_EQ(hazard.fill, std::optional<quint32>(0xC0C0C0));
    EXPECT_EQ(hazard.horizontal, Excel::xlLeft);
    EXPECT_EQ(hazard.vertical, Excel::xlCenter);
    EXPECT_FALSE(hazard.bold);
    EXPECT_TRUE(hazard.wrap);

    EXPECT_EQ(frame.steps.filter(QStringLiteral("SetProgressBar")),
              (QStringList{QStringLiteral("SetProgressBar 0"), QStringLiteral("SetProgressBar 33"),
                           QStringLiteral("SetProgressBar 100")}));
}

TEST_F(RiskDataWorkbook, TheFileHoldsLongTextsWholeAndTheResultsAsNumbersInAnyLocale)
{
    const QString safeguard = QStringLiteral("Fixed guard ").repeated(30);
    const QString info = QStringLiteral("Interlocked door ").repeated(20);
    ModeData& mode = addMode(addPoint(7, QStringLiteral("Infeed"), {CrushingCode}), 1, -1, QStringLiteral("Normal"));
    RiskData& hazard = *mode.GetAt(0);
    hazard.GetGapData().AddStatus(safeguard);
    MCData measure = HazardTest::measure({1});
    measure.SetInfoStr(info);
    HazardTest::giveMeasures(hazard, {measure});
    ASSERT_GT(safeguard.size(), 255);
    ASSERT_GT(info.size(), 255);

    // The HRN is stored as the number itself; the spreadsheet shows it in its user's numbers.
    for (const char* locale : {"", "de_DE"}) {
        SCOPED_TRACE(locale);
        app.userLocale = QString::fromLatin1(locale);
        frame.steps.clear();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("risks.xlsx"));

        ASSERT_EQ(document.SaveRiskDataToXLS(path, 0), 1);

        EXPECT_EQ(readXlsxSheetNames(path), std::vector<QString>{QStringLiteral("HAZARD REPORT")});
        const XlsxCells cells = readXlsxSheet(path);
        const std::vector<XlsxStyle> styles = readXlsxStyles(path);
        const auto at = [&](quint32 column) { return cells.at({1, column - 1}); };
        EXPECT_TRUE(at(quint32(measuresColumn())).text.contains(info));
        EXPECT_TRUE(at(quint32(measuresColumn() + 1)).text.contains(safeguard));
        const XlsxCell hrn = at(quint32(resultColumn(0) + 1));
        EXPECT_TRUE(hrn.number);
        EXPECT_EQ(hrn.text, QStringLiteral("3"));
        ASSERT_LT(size_t(hrn.style), styles.size());
        EXPECT_EQ(styles[size_t(hrn.style)].numberFormat, QStringLiteral("0.00####"));
        EXPECT_EQ(styles[size_t(hrn.style)].fill, QStringLiteral("FF0000")); // band 3's colour 0x0000FF
        EXPECT_EQ(styles[size_t(hrn.style)].top, QStringLiteral("thin"));
        EXPECT_TRUE(document.LevelFormats.empty());
        EXPECT_EQ(frame.steps.filter(QStringLiteral("SetProgressBar")),
                  (QStringList{QStringLiteral("SetProgressBar 0"), QStringLiteral("SetProgressBar 100"),
                               QStringLiteral("SetProgressBar 0")}));
    }
}

TEST_F(RiskDataWorkbook, AnUnwritablePathGivesZeroAndLeavesTheFileThere)
{
    addMode(addPoint(7, QStringLiteral("Infeed"), {CrushingCode}), 1, -1, QStringLiteral("Normal"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("risks.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's own file");
    }

    {
        const ReadOnlyScope readOnly(folder.path(), path);
        EXPECT_EQ(document.SaveRiskDataToXLS(path, 1), 0);
    }
    EXPECT_EQ(document.SaveRiskDataToXLS(folder.filePath(QStringLiteral("missing/risks.xlsx")), 1), 0);

    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's own file"));
    EXPECT_TRUE(document.LevelFormats.empty());
    EXPECT_EQ(frame.steps.filter(QStringLiteral("SetProgressBar")).last(), QStringLiteral("SetProgressBar 0"));
}

} // namespace
