#include "ReportTestSupport.h"
#include "GoldenFile.h"

#include "QtPrinters.h"

#include "PictureSamples.h"
#include "ScopedDefaultLocale.h"
#include "TestData.h"
#include "plcalc/safeLimitCollection.h"
#include "serialization/CPicture.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// The texts of a safety function's data table, all empty but the name unless set.
struct SFTexts
{
    QString name = QStringLiteral("Door interlock");
    QString type, event, reaction, safeState, documentation, processRequirements, functionRequirements, conditions;
    double operations = 8760;
};

struct SafetyFunctionsPart : ReportTest::ReportPart
{
    SafetyFunctionsPart()
    {
        const std::vector<std::tuple<const char*, int, const char*>> rows{
            {"PATH_CATEGORIAS", 1, "Slight injury"},       {"PATH_CATEGORIAS", 2, "Serious injury"},
            {"PATH_CATEGORIAS", 3, "Seldom exposure"},     {"PATH_CATEGORIAS", 4, "Frequent exposure"},
            {"PATH_CATEGORIAS", 5, "Avoidable"},           {"PATH_CATEGORIAS", 6, "Scarcely avoidable"},
            {"PATH_CATEGORIAS_ANSI", 1, "Minor"},          {"PATH_CATEGORIAS_ANSI", 5, "Frequent"},
            {"PATH_CATEGORIAS_ANSI", 6, "Likely"},         {"PATH_CATEGORIAS_SIL", 2, "Permanent injury"},
            {"PATH_CATEGORIAS_SIL", 6, "Frequent to permanent"}, {"PATH_CATEGORIAS_SIL", 7, "Possible"},
        };
        for (const auto& [table, id, text] : rows)
            app.descriptions[{QString::fromLatin1(table), id}] = QString::fromLatin1(text);
        open();
    }
    void printData(const SFTexts& t, const CPicture* picture = nullptr,
                   const PerformanceLevelCalculation::safeLimitCollection* limits = nullptr)
    {
        document.DoPrintSFData(&file, picture, t.name, t.type, t.event, t.reaction, t.safeState, t.documentation,
                               t.processRequirements, t.functionRequirements, t.operations, t.conditions, limits);
    }
    // Each row's label and value.
    static QStringList rowTexts(const RtfReader& rtf)
    {
        QStringList texts;
        for (const RtfReader::Row& row : rtf.rows())
            texts << row.cells.at(0).text + '|' + row.cells.at(1).text;
        return texts;
    }
};

struct SafetyFunctionsPartTest : ::testing::Test, SafetyFunctionsPart
{
};

// The rows of a part with the pictures' data left out, which the JPEG coder may vary.
QByteArray rowsWithoutPictureData(const RtfReader& rtf)
{
    static const QRegularExpression pictureData(QStringLiteral(R"((\\(jpeg|png)blip\S*)\s+[0-9a-f\s]+\})"));
    QByteArray rows;
    for (const RtfReader::Row& row : rtf.rows())
        rows += QString::fromLatin1(row.source).replace(pictureData, QStringLiteral("\\1 #}")).toLatin1() + '\n';
    return rows;
}

} // namespace

TEST_F(SafetyFunctionsPartTest, TheDataTableWritesTheNameAndOperationsAlwaysAndOtherRowsWhenFilled)
{
    SFTexts t;
    t.type = QStringLiteral("Stop");
    t.reaction = QStringLiteral("Drive off\nBrake on");
    t.processRequirements = QStringLiteral("Door closed");
    t.conditions = QStringLiteral("Tested daily");
    printData(t);

    const RtfReader rtf = closed();
    EXPECT_EQ(rowTexts(rtf), QStringList({
                                 "Safety Function Name:|Door interlock",
                                 "Safety Function Type:|Stop",
                                 "Reaction:|Drive off\nBrake on",
                                 "Process requirements:|Door closed",
                                 "Success conditions:|Tested daily",
                                 QString::fromUtf8("Nº of operations per Year (nop):|8760"),
                             }));
    for (const RtfReader::Row& row : rtf.rows()) {
        EXPECT_EQ(row.edges(), (std::vector<int>{2835, 10206})) << "no picture column without a picture";
        EXPECT_TRUE(row.has("trpaddl43"));
    }
}

TEST(SafetyFunctionsData, TheOperationsPerYearPrintWholeOrInTheShortestFormWhateverTheLocale)
{
    const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        double operations;
        const char* shown;
    } cases[] = {{8760, "8760"}, {0.5, "0.5"}, {1e6, "1000000"}, {2e6, "2000000"}, {0, "0"}, {1234567, "1234567"}, {2102400.5, "2102400.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        SafetyFunctionsPart part;
        SFTexts t;
        t.operations = c.operations;
        part.printData(t);
        EXPECT_EQ(SafetyFunctionsPart::rowTexts(part.closed()).last(),
                  QString::fromUtf8("Nº of operations per Year (nop):|") + QLatin1String(c.shown));
    }
}

TEST(SafetyFunctionsData, ThePictureBesideTheRowsGrowsWithTheFilledTexts)
{
    // A picture four times as wide as high fills the box's width until the box gets too low.
    const struct
    {
        bool type, reaction;
        int width, height;
    } cases[] = {{false, false, 1417, 354}, {true, false, 1417, 354}, {true, true, 2376, 594}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", reaction " << c.reaction);
        SafetyFunctionsPart part;
        SFTexts t;
        if (c.type)
            t.type = QStringLiteral("Stop");
        if (c.reaction)
            t.reaction = QStringLiteral("Drive off");
        const CPicture picture(testBitmap(400, 100));
        part.printData(t, &picture);

        const RtfReader rtf = part.closed();
        const std::vector<RtfReader::Row> rows = rtf.rows();
        ASSERT_GE(rows.size(), 2u);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].edges(), (std::vector<int>{2835, 6804, 10206}));
            EXPECT_TRUE(rows[i].cells[2].has(i == 0 ? "clvmgf" : "clvmrg")) << "row " << i;
        }
        const std::vector<RtfReader::Picture> pictures = rtf.pictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].widthGoal, c.width);
        EXPECT_EQ(pictures[0].heightGoal, c.height);
    }
}

TEST_F(SafetyFunctionsPartTest, APictureWithoutABitmapLeavesItsColumnEmpty)
{
    const CPicture empty;
    printData(SFTexts{}, &empty);

    const RtfReader rtf = closed();
    EXPECT_TRUE(rtf.pictures().empty());
    ASSERT_FALSE(rtf.rows().empty());
    EXPECT_EQ(rtf.rows()[0].edges(), (std::vector<int>{2835, 6804, 10206}));
}

TEST_F(SafetyFunctionsPartTest, LimitsAreOneLineEachWithTheirSignsAndTheirDescriptionsAsText)
{
    PerformanceLevelCalculation::safeLimitCollection none;
    printData(SFTexts{}, nullptr, &none);
    PerformanceLevelCalculation::safeLimitCollection limits;
    PerformanceLevelCalculation::safeLimitParam speed;
    speed.SetDescription(QStringLiteral("Speed {SLS}"));
    speed.SetMin(0);
    speed.SetMax(250);
    speed.SetTolerance(5);
    speed.SetUnits(QStringLiteral("mm/s^2"));
    limits.Add(speed);
    PerformanceLevelCalculation::safeLimitParam position;
    position.SetDescription(QStringLiteral("Position \\par"));
    position.SetMax(10);
    limits.Add(position);
    printData(SFTexts{}, nullptr, &limits);

    const RtfReader rtf = closed();
    EXPECT_TRUE(rtf.isWellFormed());
    const QStringList rows = rowTexts(rtf);
    ASSERT_EQ(rows.size(), 5) << "no limits row for an empty collection";
    EXPECT_EQ(rows[3], QString::fromUtf8("Physical Limits:|Speed {SLS} Min: 0 , Max: 250 mm/s², ± 5%\n"
                                         "Position \\par Min: 0 , Max: 10"));
}

TEST_F(SafetyFunctionsPartTest, TheDataTablePutsTheRowPaddingBackToTheLeftOneItFound)
{
    RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    row.cellPaddingLeft = 60;
    row.cellPaddingRight = 90;
    printData(SFTexts{});
    for (const int padding : {row.cellPaddingLeft, row.cellPaddingTop, row.cellPaddingRight, row.cellPaddingBottom})
        EXPECT_EQ(padding, 60);
    EXPECT_TRUE(file.GetParagraphFormat().tableText);
    EXPECT_FALSE(file.GetParagraphFormat().bold);
}

TEST(SafetyFunctionsRequiredLevel, TheAnswersPrintWithTheSymbolsOfTheProjectsGraph)
{
    // Graph 0 is ISO 13849-1 (S, F, P), 1 ANSI/RIA (S, E, A), 2 IEC 62061 (S, F, P).
    const struct
    {
        int graph;
        int severity, frequency, avoidance;
        char level;
        int category;
        QString text;
        bool picture;
    } cases[] = {
        {0, 2, 4, 5, 'd', 0,
         "S2 = Serious injury\nF2 = Frequent exposure\nP1 = Avoidable\n\nPLr = d", true},
        {1, 1, 5, 6, 'd', 3, "S1 = Minor\nE2 = Frequent\nA1 = Likely\n\nPLr = d Cat. = 3", true},
        {2, 2, 6, 7, 'b', 1,
         "S2 = Permanent injury\nF2 = Frequent to permanent\nP1 = Possible\n\nPLr = SIL 2 Cat. = 1", true},
        {0, 2, 3, 0, 'c', 0, "S2 = Serious injury\nF1 = Seldom exposure\n\nPLr = c", false},
        {0, 0, 4, 5, 'c', 0, "PLr = c", false},
        {0, 2, 4, 7, 'e', 0, "S2 = Serious injury\nF2 = Frequent exposure\n\nPLr = e", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "graph " << c.graph << " S" << c.severity << " F" << c.frequency << " P"
                                        << c.avoidance);
        SafetyFunctionsPart part;
        part.document.SetNormativeGraph(c.graph);
        part.document.DoPrintFuncPLr(&part.file, 0, c.level, c.category, c.severity, c.avoidance, c.frequency,
                                     QString());

        const RtfReader rtf = part.closed();
        const std::vector<RtfReader::Row> rows = rtf.rows();
        // The graph has a row of its own below the answers.
        ASSERT_EQ(rows.size(), c.picture ? 3u : 2u);
        EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("PERFORMANCE REQUIRED LEVEL (PLr):"));
        EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
        EXPECT_EQ(rows[1].cells[0].text, c.text);
        EXPECT_TRUE(rows[1].cells[0].has("clcbpat3"));
        EXPECT_EQ(rows[1].edges(), std::vector<int>{10206});
        if (c.picture)
            EXPECT_EQ(rows[2].edges(), std::vector<int>{10206});
        EXPECT_EQ(rtf.pictures().size(), c.picture ? 1u : 0u);
    }
}

TEST(SafetyFunctionsRequiredLevel, TheGraphIsPrintedLargeEnoughToReadAtThePrintResolution)
{
    SafetyFunctionsPart part;
    part.document.DoPrintFuncPLr(&part.file, 0, 'd', 0, 2, 5, 4, QString());

    const std::vector<RtfReader::Picture> pictures = part.closed().pictures();
    ASSERT_EQ(pictures.size(), 1u);
    // 15 cm wide in the drawing's proportions of 640 x 400, drawn at the 200 dpi of its box
    // rather than enlarged from a screen-sized picture.
    EXPECT_EQ(pictures[0].widthGoal, 8504);
    EXPECT_EQ(pictures[0].heightGoal, 5315);
    ASSERT_FALSE(pictures[0].image.isNull());
    EXPECT_EQ(pictures[0].image.size(), CRTFWriter::PixelSizeForBox(8504, 5315));
    EXPECT_GE(pictures[0].image.width(), 1100);
}

TEST(SafetyFunctionsRequiredLevel, TheLevelTellsWhenItIsUndefinedOrEnteredDirectly)
{
    const struct
    {
        int direct;
        char level;
        QString text;
        bool italic;
    } cases[] = {
        {1, '-', "PLr is not defined.", true},
        {0, 'x', "PLr is not defined.", true},
        {1, 'b', "PLr = b\nPLr is defined directly.", false},
        {0, 'b', "PLr = b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SafetyFunctionsPart part;
        part.document.DoPrintFuncPLr(&part.file, c.direct, c.level, 0, 0, 0, 0, QStringLiteral("Ignored"));
        EXPECT_FALSE(part.file.GetParagraphFormat().italic);
        EXPECT_FALSE(part.file.GetParagraphFormat().tableText);
        EXPECT_EQ(part.file.GetParagraphFormat().leftIndent, 0);
        const RtfReader rtf = part.closed();
        EXPECT_EQ(rtf.rows().at(1).cells[0].text, c.text) << "no reasoning without a severity";
        const std::vector<RtfReader::Token>& tokens = rtf.tokens();
        EXPECT_EQ(std::any_of(tokens.begin(), tokens.end(),
                              [](const RtfReader::Token& t) { return t.name == "i" && (!t.hasValue || t.value); }),
                  c.italic);
    }
}

TEST_F(SafetyFunctionsPartTest, TheReasoningFollowsTheAnswers)
{
    document.DoPrintFuncPLr(&file, 0, 'c', 0, 1, 0, 3, QStringLiteral("Operator trained\nRare access"));
    EXPECT_EQ(closed().rows().at(1).cells[0].text,
              QStringLiteral("S1 = Slight injury\nF1 = Seldom exposure\n\n\n\nReasoning: Operator trained\n"
                             "Rare access\nPLr = c"));
}

// The golden fragment holds the rows of both tables for a function with a picture, pictures'
// data masked (regenerated as GoldenFile.h says).
TEST_F(SafetyFunctionsPartTest, BothTablesMatchTheGoldenFragment)
{
    SFTexts t;
    t.type = QStringLiteral("Stop category 1");
    t.event = QStringLiteral("Door opened");
    t.reaction = QStringLiteral("Drive off\nBrake on");
    t.safeState = QStringLiteral("Standstill");
    t.operations = 17520;
    const CPicture picture(testBitmap(60, 40));
    printData(t, &picture);
    document.DoPrintFuncPLr(&file, 1, 'd', 0, 2, 5, 4, QStringLiteral("Access twice a shift"));

    EXPECT_TRUE(GoldenFile::Matches(rowsWithoutPictureData(closed()), QStringLiteral("rtf/sf-tables.rtf")));
}

TEST(SafetyFunctionsModules, TheModuleOfThePLModelNotInUsePrintsNoPLData)
{
    const QString diagram = QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56");
    const QString tree = QStringLiteral("A9B3CA8E-44BE-481E-9598-88EA28E1953D");
    const QString validation = QStringLiteral("0333df37-4b78-4447-8766-ba16c0dc1bdb");
    const struct
    {
        int model;
        int index;
        int prints;
    } cases[] = {
        {CMovrekDoc::StandardPLModel, 0, 0}, {CMovrekDoc::StandardPLModel, 1, 1}, {CMovrekDoc::StandardPLModel, 2, 1},
        {CMovrekDoc::PLDiagramModel, 0, 1},  {CMovrekDoc::PLDiagramModel, 1, 0},  {CMovrekDoc::PLDiagramModel, 2, 1},
        {CMovrekDoc::PLDiagramModel, 3, 1},
    };
    DocumentTestHost::HazardDocument host;
    host.app.moduleOrder = {diagram, tree, validation};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", module " << c.index);
        host.document.SetPLCalculationModule(c.model);
        EXPECT_EQ(host.document.HasToPrintPLDataForModule(c.index), c.prints);
    }
}
