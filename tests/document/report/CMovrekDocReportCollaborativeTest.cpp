#include "ReportTestSupport.h"
#include "GoldenFile.h"
#include "TestData.h"

#include "document/IDocumentFrame.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using RisksAssessmentSpace::collabHazardParams;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::RiskData;

namespace {

using Edges = std::vector<int>;

constexpr int Shoulder = 7;
constexpr int QuasiStatic = 118;
constexpr int Transient = 119;
constexpr int OtherCode = 5;

// A region whose limits make round figures: effective mass 2 kg and k 40 N/mm, so a robot of
// 4 kg without payload (mR 2 kg, reduced mass 1 kg) at 1400 mm/s strikes with exactly 280 N,
// the transient force limit.
iso15066Entry shoulder()
{
    iso15066Entry entry;
    entry.name = QStringLiteral("Shoulder joint - Deltoid muscle");
    entry.maxF = 140;
    entry.maxFMul = 2;
    entry.maxP = 190;
    entry.maxPMul = 2;
    entry.maxEnergy = 2.5;
    entry.EffectiveMass = 2;
    entry.KConstant = 40;
    return entry;
}

// A frame that draws every report picture as a plain image, noting what it was asked for.
struct PictureFrame : DocumentTestHost::RecordingFrame
{
    std::vector<ReportChart> charts;
    std::vector<QSize> chartPixels;
    std::vector<int> bodyParts;

    QImage DrawChart(const ReportChart& chart, const QSize& pixels) override
    {
        charts.push_back(chart);
        chartPixels.push_back(pixels);
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        return picture;
    }
    QImage DrawBodyPart(int region) override
    {
        bodyParts.push_back(region);
        QImage picture(256, 128, QImage::Format_RGB32);
        picture.fill(Qt::green);
        return picture;
    }
};

struct CollaborativeBlock : ReportTest::ReportPartTest
{
    PictureFrame frame;
    CRiskZone* point = nullptr;

    CollaborativeBlock()
    {
        app.iso15066Table = {{Shoulder, shoulder()}};
        services.riskDescriptions = {{QuasiStatic, QStringLiteral("Quasi-static contact")},
                                     {Transient, QStringLiteral("Transient contact")}};
        auto zone = ZoneTest::makeZone({{QuasiStatic, 25}, {Transient, 25}, {OtherCode, 1}});
        point = zone.get();
        document.GetAccessPointsArray().Add(std::move(zone));
        document.SetFrame(&frame);
        for (int index = 0; index < 3; ++index) {
            collabHazardParams& contact = hazard(index).GetCollabParams();
            contact.SetBodyPart(Shoulder);
            contact.SetArea(2);
            contact.SetMass(4);
            contact.SetSpeed(1400);
            contact.SetForce(100);
            contact.SetFinalArea(4);
            contact.SetFinalMass(2);
            contact.SetFinalPayload(1.5);
            contact.SetFinalSpeed(500);
            contact.SetFinalForce(150);
        }
    }
    ~CollaborativeBlock() override { document.SetFrame(nullptr); }

    RiskData& hazard(int index) { return *ZoneTest::modeNamed(*point, QStringLiteral("Normal"))->GetAt(index); }
    collabHazardParams& contact(int index) { return hazard(index).GetCollabParams(); }
    // The block of the hazard at the index, read back; the result in printed.
    RtfReader block(int index, int initial = 1)
    {
        open(true);
        printed = document.DoPrintCollaborativeHazard(&file, point, &hazard(index), index, nullptr, initial);
        return closed();
    }
    int printed = -1;

    // The paragraph shading of the first text of the row that holds the needle: the last
    // "cbpat" since its paragraph or cell began, -1 for none; -2 when no text holds it.
    static int shadingOf(const RtfReader::Row& row, const QString& needle)
    {
        const RtfReader fragment(row.source);
        int shading = -1;
        for (const RtfReader::Token& token : fragment.tokens()) {
            if (token.kind == RtfReader::Kind::Word && (token.name == "pard" || token.name == "cell"))
                shading = -1;
            else if (token.kind == RtfReader::Kind::Word && token.name == "cbpat")
                shading = token.value;
            else if (token.kind == RtfReader::Kind::Text && QString::fromLatin1(token.name).contains(needle))
                return shading;
        }
        return -2;
    }
    // The font of the first text of the row that holds the needle: the last "f" before it.
    static int fontOf(const RtfReader::Row& row, const QString& needle)
    {
        const RtfReader fragment(row.source);
        int font = -1;
        for (const RtfReader::Token& token : fragment.tokens()) {
            if (token.kind == RtfReader::Kind::Word && token.name == "f")
                font = token.value;
            else if (token.kind == RtfReader::Kind::Text && QString::fromLatin1(token.name).contains(needle))
                return font;
        }
        return -2;
    }
    // The row holding the label in its first cell; null without one.
    static const RtfReader::Row* rowOf(const std::vector<RtfReader::Row>& rows, const QString& label)
    {
        for (const RtfReader::Row& row : rows)
            if (!row.cells.empty() && row.cells[0].text == label)
                return &row;
        return nullptr;
    }
};

} // namespace

TEST_F(CollaborativeBlock, TheRowsFollowTheContactKind)
{
    const Edges title{10206}, halves{5103, 10206};
    struct Case
    {
        int index;
        std::vector<Edges> edges;
        QStringList labels;
    };
    const Edges beside{2835, 5103, 7654, 10206}, besideValue{3402, 5103, 7654, 10206};
    const Edges under{2835, 5103, 10206}, underValue{3402, 5103, 10206};
    const Edges wide{3402, 5103, 7938, 10206};
    const Case cases[] = {
        {0,
         {title, halves, halves, beside, besideValue, besideValue, beside, besideValue, besideValue, besideValue},
         {QStringLiteral("Permissible force (Fmax):"), QStringLiteral("Permissible presure (Pmax):"),
          QStringLiteral("Contact Area (A):"), QStringLiteral("Applied Force (Ft):"),
          QStringLiteral("Calculated Pressure (Pr):")}},
        {1,
         {title, halves, halves, under, underValue, underValue, underValue, underValue, underValue, under, underValue,
          underValue, underValue, underValue, underValue, wide, wide, Edges{3402, 6804, 10206}},
         {QStringLiteral("Permissible force (Fmax):"), QStringLiteral("Permissible presure (Pmax):"),
          QStringLiteral("Permissible Energy (EMax):"), QStringLiteral("Corporal body constant (k):"),
          QStringLiteral("Effective body mass (mh):"), QStringLiteral("Contact Area (A):"),
          QStringLiteral("Mobile Parts Mass (M):"), QStringLiteral("Payload Mass (ml) :"),
          QStringLiteral("Relative Speed (vRel):"), QStringLiteral("Calculated Force (Ft):"),
          QStringLiteral("Calculated Pressure (Pr):"), QStringLiteral("Calculated Transfered Energy (Er):")}},
        {2,
         {title, halves, halves, beside, besideValue, besideValue, beside, besideValue},
         {QStringLiteral("Permissible force (Fmax):"), QStringLiteral("Permissible presure (Pmax):"),
          QStringLiteral("Contact Area (A):")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const std::vector<RtfReader::Row> rows = block(c.index).rows();
        EXPECT_EQ(printed, 1);
        ASSERT_EQ(rows.size(), c.edges.size());
        QStringList labels;
        for (size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(rows[row].edges(), c.edges[row]) << "row " << row;
            if (rows[row].edges().front() == 3402 && !rows[row].cells[0].text.isEmpty())
                labels << rows[row].cells[0].text;
        }
        EXPECT_EQ(labels, c.labels);
        // The picture and chart columns start in the first parameter row and go on below it.
        EXPECT_TRUE(rows[3].cells[2].has("clvmgf"));
        EXPECT_TRUE(rows[4].cells[2].has("clvmrg"));
        EXPECT_TRUE(rows[3].cells[0].has("clmgf"));
        EXPECT_TRUE(rows[3].cells[1].has("clmrg"));
    }
}

TEST_F(CollaborativeBlock, LimitsAreMultipliedForATransientContactOnly)
{
    struct Case
    {
        int index;
        QString force, pressure;
    };
    for (const Case& c : {Case{0, QStringLiteral("140 N"), QStringLiteral("190 N/cm2")},
                          Case{1, QStringLiteral("280 N"), QStringLiteral("380 N/cm2")},
                          Case{2, QStringLiteral("140 N"), QStringLiteral("190 N/cm2")}}) {
        SCOPED_TRACE(c.index);
        const std::vector<RtfReader::Row> rows = block(c.index).rows();
        ASSERT_GT(rows.size(), 5u);
        EXPECT_EQ(rows[4].cells[1].text, c.force);
        EXPECT_EQ(rows[5].cells[1].text, c.pressure);
    }
}

TEST_F(CollaborativeBlock, AComputedForceIsRedOutsideZeroToItsLimit)
{
    struct Case
    {
        double speed;
        QString shown;
        int shading;
    };
    const Case cases[] = {{1400, QStringLiteral("280.0 N"), 3},
                          {1400.5, QStringLiteral("280.1 N"), 1},
                          {700, QStringLiteral("140.0 N"), 3},
                          {0, QStringLiteral("0.0 N"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        contact(1).SetSpeed(c.speed);
        const std::vector<RtfReader::Row> rows = block(1).rows();
        const RtfReader::Row* force = rowOf(rows, QStringLiteral("Calculated Force (Ft):"));
        ASSERT_NE(force, nullptr);
        EXPECT_EQ(force->cells[1].text, c.shown);
        EXPECT_EQ(shadingOf(*force, c.shown), c.shading);
        EXPECT_EQ(shadingOf(*force, QStringLiteral("Calculated Force")), -1) << "the label is not shaded";
    }
}

TEST_F(CollaborativeBlock, TheTransientValuesAndTheReducedMassInTheSymbolFont)
{
    const std::vector<RtfReader::Row> rows = block(1).rows();
    const RtfReader::Row* pressure = rowOf(rows, QStringLiteral("Calculated Pressure (Pr):"));
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(pressure->cellTexts(), (QStringList{QStringLiteral("Calculated Pressure (Pr):"), QStringLiteral("140.0 N/cm2"),
                                             QStringLiteral("Effective Mass (mR):"), QStringLiteral("2.00 Kg")}));
    EXPECT_EQ(shadingOf(*pressure, QStringLiteral("140.0 N/cm2")), 3);
    const RtfReader::Row* energy = rowOf(rows, QStringLiteral("Calculated Transfered Energy (Er):"));
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->cellTexts(), (QStringList{QStringLiteral("Calculated Transfered Energy (Er):"), QStringLiteral("0.98 J"),
                                           QStringLiteral("Calculated Reduced Mass (m):"), QStringLiteral("1.0 Kg")}));
    EXPECT_EQ(fontOf(*energy, QStringLiteral("(m):")), 2) << "the Symbol font shows the m as mu";
    EXPECT_EQ(fontOf(*energy, QStringLiteral("Calculated Reduced Mass")), 1);
    EXPECT_EQ(rowOf(rows, QStringLiteral("Effective body mass (mh):"))->cells[1].text, QStringLiteral("2.00 Kg"));
    EXPECT_EQ(rowOf(rows, QStringLiteral("Corporal body constant (k):"))->cells[1].text, QStringLiteral("40 N/mm"));
    EXPECT_EQ(rowOf(rows, QStringLiteral("Mobile Parts Mass (M):"))->cells[1].text, QStringLiteral("4.0 Kg."));
    EXPECT_EQ(rowOf(rows, QStringLiteral("Relative Speed (vRel):"))->cells[1].text, QStringLiteral("1400 mm/s"));
}

// A slow robot transfers thousandths of a joule, which two decimals would print as 0.00 J: at
// 60 mm/s the reduced mass of 1 kg takes 0.0018 J.
TEST_F(CollaborativeBlock, ASmallEnergyIsPrintedWithItsDigits)
{
    contact(1).SetSpeed(60);
    const std::vector<RtfReader::Row> rows = block(1).rows();
    const RtfReader::Row* energy = rowOf(rows, QStringLiteral("Calculated Transfered Energy (Er):"));
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->cells[1].text, QStringLiteral("0.0018 J"));
}

TEST_F(CollaborativeBlock, TheQuasiStaticPressureAgainstItsLimit)
{
    struct Case
    {
        double force, area;
        QString shown;
        int shading;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {{100, 2, QStringLiteral("50.0 N/cm2"), 3},
                          {400, 2, QStringLiteral("200.0 N/cm2"), 1},
                          // At the limit, though in binary 134.9 / 0.71 comes out a little above it.
                          {134.9, 0.71, QStringLiteral("190.0 N/cm2"), 3},
                          // A figure that is no number is not within its limit: red, as is no
                          // area at all, infinite.
                          {100, nan, QStringLiteral("\u221E N/cm2"), 1},
                          {100, 0, QStringLiteral("\u221E N/cm2"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        contact(0).SetForce(c.force);
        contact(0).SetArea(c.area);
        const std::vector<RtfReader::Row> rows = block(0).rows();
        const RtfReader::Row* pressure = rowOf(rows, QStringLiteral("Calculated Pressure (Pr):"));
        ASSERT_NE(pressure, nullptr);
        EXPECT_EQ(pressure->cells[1].text, c.shown);
        EXPECT_EQ(shadingOf(*pressure, QStringLiteral("N/cm2")), c.shading);
    }
    contact(0).SetForce(140.5);
    contact(0).SetArea(2);
    const std::vector<RtfReader::Row> appliedRows = block(0).rows();
    const RtfReader::Row* applied = rowOf(appliedRows, QStringLiteral("Applied Force (Ft):"));
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(applied->cells[1].text, QStringLiteral("140.5 N"));
    EXPECT_EQ(shadingOf(*applied, QStringLiteral("140.5 N")), 1);
}

TEST_F(CollaborativeBlock, TheFinalFlagReportsTheFinalValues)
{
    const std::vector<RtfReader::Row> rows = block(1, 0).rows();
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0].cellTexts(), QStringList{QStringLiteral("Final Hazard Assessment")});
    EXPECT_EQ(rows[9].cells[0].text, QStringLiteral("Final estimated parameters : "));
    EXPECT_EQ(rowOf(rows, QStringLiteral("Contact Area (A):"))->cells[1].text, QStringLiteral("4.00 cm2"));
    EXPECT_EQ(rowOf(rows, QStringLiteral("Payload Mass (ml) :"))->cells[1].text, QStringLiteral("1.50 Kg."));
    EXPECT_EQ(rowOf(rows, QStringLiteral("Relative Speed (vRel):"))->cells[1].text, QStringLiteral("500 mm/s"));
    // mR = 2 / 2 + 1.5 = 2.5 kg.
    EXPECT_EQ(rowOf(rows, QStringLiteral("Calculated Pressure (Pr):"))->cells[3].text, QStringLiteral("2.50 Kg"));
    ASSERT_EQ(frame.charts.size(), 3u);
    EXPECT_EQ(frame.charts[0].marked.x(), 500);
    EXPECT_EQ(frame.charts[2].marked.x(), 4);

    const std::vector<RtfReader::Row> initial = block(1, 1).rows();
    EXPECT_EQ(initial[0].cellTexts(), QStringList{QStringLiteral("Initial Hazard Assessment")});
    EXPECT_EQ(initial[9].cells[0].text, QStringLiteral("Initial estimated parameters : "));
}

TEST_F(CollaborativeBlock, TheHazardRowNamesTheAccessPointTheHazardNumberAndItsKind)
{
    hazard(1).SetDescription(QStringLiteral("Arm sweeps past the bench"));
    std::vector<RtfReader::Row> rows = block(1).rows();
    EXPECT_EQ(rows[1].cellTexts(), (QStringList{QStringLiteral("Hazard due to collaborative Applications"),
                                           point->GetAccessPointTag() + QStringLiteral(".2 - Transient contact")}));
    EXPECT_EQ(rows[2].cellTexts(), (QStringList{QStringLiteral("Description: Arm sweeps past the bench"),
                                           QStringLiteral("Body part in contact: Shoulder joint - Deltoid muscle")}));
    EXPECT_TRUE(rows[2].cells[1].has("clcbpat2"));

    // A kind without description leaves the row ending after the dash.
    rows = block(2).rows();
    EXPECT_EQ(rows[1].cells[1].text, point->GetAccessPointTag() + QStringLiteral(".3 - "));
}

TEST_F(CollaborativeBlock, NothingIsWrittenWithoutTheHazardTheAccessPointOrTheBodyRegion)
{
    open(true);
    EXPECT_EQ(document.DoPrintCollaborativeHazard(&file, point, nullptr, 1, nullptr, 1), 0);
    EXPECT_EQ(document.DoPrintCollaborativeHazard(&file, nullptr, &hazard(1), 1, nullptr, 1), 0);
    EXPECT_EQ(document.DoPrintCollaborativeHazard(&file, point, &hazard(1), 3, nullptr, 1), 0)
        << "an index without a hazard definition";
    contact(1).SetBodyPart(8);
    EXPECT_EQ(document.DoPrintCollaborativeHazard(&file, point, &hazard(1), 1, nullptr, 1), 0);
    contact(1).SetBodyPart(Shoulder);
    app.iso15066Table.clear();
    EXPECT_EQ(document.DoPrintCollaborativeHazard(&file, point, &hazard(1), 1, nullptr, 1), 0);
    const RtfReader rtf = closed();
    EXPECT_TRUE(rtf.rows().empty());
    EXPECT_TRUE(frame.bodyParts.empty());
}

TEST_F(CollaborativeBlock, ThePicturesComeFromTheFrameInTheirBoxes)
{
    RtfReader rtf = block(0);
    EXPECT_EQ(frame.bodyParts, std::vector<int>{Shoulder - 1});
    ASSERT_EQ(frame.charts.size(), 1u);
    EXPECT_EQ(frame.charts[0].title, QStringLiteral("Pressure (Pr) based on Area (A)."));
    EXPECT_EQ(frame.charts[0].horizontalCaption, QStringLiteral("(A) cm2."));
    EXPECT_EQ(frame.charts[0].verticalCaption, QStringLiteral("(Pr) N/cm2"));
    EXPECT_EQ(frame.charts[0].limit, 190);
    EXPECT_EQ(frame.charts[0].marked, QPointF(2, 50));
    EXPECT_GE(frame.charts[0].curve.size(), 2u);
    EXPECT_EQ(frame.chartPixels[0], CRTFWriter::PixelSizeForBox(2410, 2410));
    std::vector<RtfReader::Picture> pictures = rtf.pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(QSize(pictures[0].widthGoal, pictures[0].heightGoal), QSize(2218, 1109)) << "the body, 256 x 128";
    EXPECT_EQ(QSize(pictures[1].widthGoal, pictures[1].heightGoal), QSize(2410, 2410));
    const std::vector<RtfReader::Row> rows = rtf.rows();
    EXPECT_EQ(rows[3].cells[2].text.trimmed(), QString());

    frame.charts.clear();
    frame.chartPixels.clear();
    rtf = block(1);
    ASSERT_EQ(frame.charts.size(), 3u);
    EXPECT_EQ(frame.charts[0].title, QStringLiteral("Force based on speed (vRel)."));
    EXPECT_EQ(frame.charts[0].limit, 280);
    EXPECT_EQ(frame.charts[0].marked, QPointF(1400, 280));
    EXPECT_EQ(frame.charts[1].title, QStringLiteral("Force based on mass (mR)."));
    EXPECT_EQ(frame.charts[1].marked, QPointF(2, 280));
    EXPECT_EQ(frame.charts[2].limit, 380);
    EXPECT_EQ(frame.charts[2].marked, QPointF(2, 140));
    pictures = rtf.pictures();
    ASSERT_EQ(pictures.size(), 4u);
    for (size_t chart = 1; chart < 4; ++chart)
        EXPECT_EQ(QSize(pictures[chart].widthGoal, pictures[chart].heightGoal), QSize(3119, 3119));
}

TEST_F(CollaborativeBlock, EmptyCurvesLeaveTheirChartsOutButTheTransientAreaChart)
{
    contact(1).SetMass(0);
    contact(1).SetSpeed(0);
    block(1);
    EXPECT_EQ(printed, 1);
    ASSERT_EQ(frame.charts.size(), 1u);
    EXPECT_EQ(frame.charts[0].title, QStringLiteral("Pressure (Pr) based on Area (A)."));
    EXPECT_TRUE(frame.charts[0].curve.empty());

    // A quasi-static contact without area has no curve: no chart at all.
    frame.charts.clear();
    contact(0).SetArea(0);
    block(0);
    EXPECT_TRUE(frame.charts.empty());
}

TEST_F(CollaborativeBlock, WithoutAFrameThePictureCellsStayEmpty)
{
    document.SetFrame(nullptr);
    const RtfReader rtf = block(1);
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(rtf.pictures().empty());
    EXPECT_EQ(rtf.rows().size(), 18u);
}

TEST_F(CollaborativeBlock, TheBlockLeavesTheFormatsForWhatFollows)
{
    open(true);
    ASSERT_EQ(document.DoPrintCollaborativeHazard(&file, point, &hazard(1), 1, nullptr, 1), 1);
    const RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    EXPECT_EQ(paragraph.leftIndent, 170);
    EXPECT_FALSE(paragraph.tableText);
    EXPECT_FALSE(paragraph.keepTogether);
    EXPECT_FALSE(paragraph.colourOn);
    EXPECT_FALSE(paragraph.bold);
    EXPECT_EQ(paragraph.alignment, 1);
    EXPECT_EQ(file.GetTableRowFormat().cellPaddingLeft, 43);
    EXPECT_EQ(file.GetTableRowFormat().cellPaddingBottom, 43);
    EXPECT_EQ(file.GetTableCellFormat().cellColourIndex, 3);
    closed();
}

// The whole block of a transient contact (regenerated as GoldenFile.h says).
TEST_F(CollaborativeBlock, TheTransientBlockIsWrittenAsReviewed)
{
    hazard(1).SetDescription(QStringLiteral("Arm sweeps past the bench"));
    const std::vector<RtfReader::Row> rows = block(1).rows();
    QByteArray fragment;
    for (const RtfReader::Row& row : rows)
        fragment += row.source + '\n';
    // The pictures' bytes depend on the image library; their boxes do not.
    static const QRegularExpression pictureData(QStringLiteral("\\s[0-9a-fA-F\\s]{64,}"));
    fragment = QString::fromLatin1(fragment).replace(pictureData, QStringLiteral(" ##")).toLatin1();
    EXPECT_TRUE(GoldenFile::Matches(fragment, QStringLiteral("rtf/collab-119.rtf")));
}
