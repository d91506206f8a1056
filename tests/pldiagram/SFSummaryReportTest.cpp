#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "PLDiagramFormFixture.h"
#include "GoldenFile.h"
#include "PLDiagramProject.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "app/CViewMessage.h"
#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/report/PLChannelTables.h"
#include "modules/pldiagram/report/PLReport.h"
#include "modules/pldiagram/report/PLSFSummary.h"
#include "modules/pldiagram/report/PLSubsystemBox.h"
#include "plcalc/PLWarningTexts.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/CRiskZone.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace SFSummaryReportTest {

using namespace PerformanceLevelCalculation;
namespace Project = PLDiagramProject;

using namespace RtfReportCells;

// Counts the reddish and the greenish pixels of a picture.
std::pair<int, int> redAndGreen(const QImage& image)
{
    int red = 0, green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 ? 1 : 0;
            green += c.green() > 90 && c.red() < 100 ? 1 : 0;
        }
    return {red, green};
}

class SFSummaryReport : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        Project::Fill(document);
        g_pfnUIGetCtrlText = hostText;
    }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        AppServicesFixture::TearDown();
    }

    CPLDiagramData& model() { return document.GetPLGfxData(); }
    SubsistemaPLGfx& subsystem(long id) { return *model().GetSBById(id); }

    FuncionData entry(long safetyFunctionId)
    {
        FuncDataPLGfx* safetyFunction = model().GetSafetyFunctionById(safetyFunctionId);
        return {safetyFunctionId, safetyFunction, document.GetAccesPointById(safetyFunction->GetAccessPointId()), 0};
    }
    std::vector<FuncionData> reportList() { return {entry(Project::GuardDoorSF), entry(Project::EmergencyStopSF)}; }

    // A part opened as the host opens it, written by the writer and read back.
    template <class Write>
    RtfReader part(Write write)
    {
        return writtenPart(document, folder.filePath(QStringLiteral("part%1.rtf").arg(++parts)), write);
    }
    RtfReader box(long subsystemId)
    {
        return part([&](CRTFWriter& file) {
            PLReport::DoPrintSBDetail(file, document, entry(Project::GuardDoorSF), subsystemId, subsystem(subsystemId));
        });
    }
    RtfReader summary(std::initializer_list<int> options, bool additionalHeadings)
    {
        CPrintWorkList& works = document.GetPrintWork();
        works.RemoveAll();
        works.Add(std::make_unique<CPrintWorkWord>());
        for (const int code : options)
            works.AddOption(CPrintWorkList::MainReportKind, code, QString());
        document.EnablePrintAdditionalHeadings(additionalHeadings ? 1 : 0);
        const std::set<long> selected{Project::CellId, Project::PressId};
        const std::vector<FuncionData> list = reportList();
        return part([&](CRTFWriter& file) {
            PLReport::DoPrintSFSummary(file, document, document.GetAccessPointsArray(), selected, list);
        });
    }
    // Each function's PL CALCULATED row, in the order written.
    static std::vector<RtfReader::Row> calculatedRows(const RtfReader& read)
    {
        std::vector<RtfReader::Row> rows;
        for (const RtfReader::Row& row : read.rows())
            if (!row.cells.empty() && row.cells.front().text.trimmed() == QStringLiteral("PL CALCULATED:"))
                rows.push_back(row);
        return rows;
    }
    // The circuit picture of the category under the fixture's program folder.
    void giveCircuitPicture(int category, const QString& name)
    {
        exec(QStringLiteral("DELETE FROM [PL_CAT_EN] WHERE ID=%1").arg(category));
        insert(QStringLiteral("PL_CAT"), {{category, name}});
        QDir(dir.path()).mkpath(QStringLiteral("imagenes/general_psmrs"));
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(QDir(dir.path()).filePath(QStringLiteral("imagenes/general_psmrs/circuit.png")));
    }

    QTemporaryDir folder;
    CMovrekDoc document;
    int parts = 0;
};

TEST_F(SFSummaryReport, TheBoxMarksValuesBelowTheLimitsOfTheCategory)
{
    // Each category at its limits: just below it the value is in the failure colour, on it not.
    struct Case
    {
        sbCategories category;
        double mttfdBelow, mttfdLimit;
        double dcBelow, dcLimit; // dcBelow < 0: no limit above 0
        double ccfBelow;         // < 0: not relevant
        const char* mttfdBelowText;
    };
    const Case cases[] = {
        {CategoryB, 2.9, 3, -1, 0, -1, "?"},
        {Category1, 29.9, 30, -1, 0, -1, "29.90 years"},
        {Category2, 2.9, 3, 59, 60, 64.9, "?"},
        {Category3, 2.9, 3, 59, 60, 64.9, "?"},
        {Category4, 29.9, 30, 98, 99, 64.9, "29.90 years"},
    };
    const QString notRelevant = QStringLiteral("Not relevant");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        SubsistemaPLGfx& guard = subsystem(Project::GuardSwitchesSB);
        guard.SetCategory(c.category);
        guard.SetMTTFdFrom(MTTFdDirect);
        guard.SetDCFrom(DCDirect);
        guard.SetCCFFrom(CCFFromDirect);

        guard.SetDirectMTTFd(c.mttfdBelow);
        guard.SetDirectDCAvg(c.dcBelow < 0 ? 0 : c.dcBelow);
        guard.SetDirectCCF(c.ccfBelow < 0 ? 10 : c.ccfBelow);
        const RtfReader below = box(Project::GuardSwitchesSB);
        EXPECT_EQ(valueAfter(below, QStringLiteral("MTTFd:")), std::make_pair(QString::fromLatin1(c.mttfdBelowText), 1));
        if (c.dcBelow < 0)
            EXPECT_EQ(valueAfter(below, QStringLiteral("DCAvg:")), std::make_pair(QStringLiteral("0"), 0));
        else
            EXPECT_EQ(valueAfter(below, QStringLiteral("DCAvg:")), std::make_pair(QString::number(c.dcBelow), 1));
        if (c.ccfBelow < 0)
            EXPECT_EQ(valueAfter(below, QStringLiteral("CCF:")), std::make_pair(notRelevant, 0));
        else
            EXPECT_EQ(valueAfter(below, QStringLiteral("CCF:")), std::make_pair(QStringLiteral("64 points"), 1));

        guard.SetDirectMTTFd(c.mttfdLimit);
        guard.SetDirectDCAvg(c.dcLimit);
        guard.SetDirectCCF(65);
        const RtfReader limit = box(Project::GuardSwitchesSB);
        EXPECT_EQ(valueAfter(limit, QStringLiteral("MTTFd:")),
                  std::make_pair(QStringLiteral("%1.00 years").arg(int(c.mttfdLimit)), 0));
        EXPECT_EQ(valueAfter(limit, QStringLiteral("DCAvg:")), std::make_pair(QString::number(c.dcLimit), 0));
        EXPECT_EQ(valueAfter(limit, QStringLiteral("CCF:")),
                  c.ccfBelow < 0 ? std::make_pair(notRelevant, 0) : std::make_pair(QStringLiteral("65 points"), 0));
    }
}

// The DCavg in whole percents: a value just below a band's limit reads below it, as the
// tables take it, never as the band above.
TEST_F(SFSummaryReport, ADCavgJustBelowALimitReadsBelowIt)
{
    struct Case
    {
        sbCategories category;
        double dcAvg;
        const char* shown;
        int colour;
    };
    const Case cases[] = {
        {Category4, 98.6, "98", 1},
        {Category3, 89.6, "89", 0},
        {Category2, 59.7, "59", 1},
        {Category3, 90.4, "90", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dcAvg);
        SubsistemaPLGfx& guard = subsystem(Project::GuardSwitchesSB);
        guard.SetCategory(c.category);
        guard.SetMTTFdFrom(MTTFdDirect);
        guard.SetDirectMTTFd(50);
        guard.SetDCFrom(DCDirect);
        guard.SetDirectDCAvg(c.dcAvg);
        EXPECT_EQ(valueAfter(box(Project::GuardSwitchesSB), QStringLiteral("DCAvg:")),
                  std::make_pair(QString::fromLatin1(c.shown), c.colour));
    }
}

TEST_F(SFSummaryReport, ADirectPLShowsDashesAndTheManufacturersWord)
{
    const RtfReader read = box(Project::PlcSB);
    for (const char* label : {"MTTFd:", "DCAvg:", "CCF:"})
        EXPECT_EQ(valueAfter(read, QString::fromLatin1(label)), std::make_pair(QStringLiteral("-"), 0)) << label;
    EXPECT_NE(rowWithCell(read, QStringLiteral("Mission Time (Tm):")).first.cells.size(), 0u);
    EXPECT_FALSE(read.text().contains(QStringLiteral("Channel 1")));
    EXPECT_TRUE(read.text().contains(QStringLiteral("Subsystem components")));
}

TEST_F(SFSummaryReport, TheBoxShowsTheTypedReasoningBlocksByTheirNumberAndTheFunctionsOneName)
{
    SubsistemaPLGfx& guard = subsystem(Project::GuardSwitchesSB);
    guard.SetDCAvgReason(QStringLiteral("Both switches are compared at every door opening"));
    guard.GetFirstChannelGfx()->GetBlockLst().front().SetName(QStringLiteral("BL01"));
    guard.GetRealSecondChannel()->GetBlockLst().front().SetName(QStringLiteral("Door side"));
    const RtfReader read = box(Project::GuardSwitchesSB);
    EXPECT_EQ(valueAfter(read, QStringLiteral("DCAvg Reasoning:")).first,
              QStringLiteral("Both switches are compared at every door opening"));
    EXPECT_FALSE(read.text().contains(QStringLiteral("BL01"))) << "an editor's internal block name";
    EXPECT_NE(rowWithCell(read, QStringLiteral("Block 1")).second, -1);
    EXPECT_NE(rowWithCell(read, QStringLiteral("Door side")).second, -1) << "a name the user gave stays";
    const FuncionData function = entry(Project::GuardDoorSF);
    EXPECT_TRUE(read.text().contains(document.GraphicSafetyFunctionTag(Project::GuardDoorSF) + QStringLiteral(" - ")
                                     + function.safetyFunction->GetName()));
}

TEST_F(SFSummaryReport, ACategoryNobodySetShowsAsNotSetWithAWarningNotAsB)
{
    SubsistemaPLGfx& relay = subsystem(Project::PlcSB);
    relay.SetCategory(-1);
    const RtfReader read = box(Project::PlcSB);
    EXPECT_EQ(valueAfter(read, QStringLiteral("Category:")), std::make_pair(QStringLiteral("Not set"), 1));
    EXPECT_NE(rowWithCell(read, QStringLiteral("Warning: the category of this subsystem is not set; set it from the "
                                               "manufacturer's data."))
                  .second,
              -1);

    relay.SetCategory(CategoryB);
    const RtfReader set = box(Project::PlcSB);
    EXPECT_EQ(valueAfter(set, QStringLiteral("Category:")), std::make_pair(QStringLiteral("B"), 0));
    EXPECT_FALSE(set.text().contains(QStringLiteral("Warning")));
}

TEST_F(SFSummaryReport, RequirementsGetATickWhenMetAndAStopWhenNot)
{
    insert(QStringLiteral("PL_UI"), {{"STR_BASICP", "Basic principles"}, {"STR_WELLTRIEDP", "Well-tried principles"}});
    SubsistemaPLGfx& guard = subsystem(Project::GuardSwitchesSB);
    guard.SetCategory(Category3);
    guard.SetRequeriment(BasicPrinciplesUsed, 1);
    guard.SetRequeriment(WellTriedPrinciples, 0);
    guard.SetRequeriment(SingleFault, 0);
    const RtfReader read = box(Project::GuardSwitchesSB);
    const QByteArray& source = read.source();
    EXPECT_EQ(colourOf(source, QStringLiteral("Basic principles ")), 0);
    EXPECT_EQ(colourOf(source, QStringLiteral("Well-tried principles ")), 1);
    // Without a text of its own an unmet requirement says "No".
    EXPECT_EQ(colourOf(source, QStringLiteral("No ")), 1);

    // The three icons follow their texts: tick, stop, stop.
    const qsizetype start = source.indexOf("Basic principles ");
    const qsizetype end = source.indexOf("\\row", start);
    const RtfReader requirements("{\\rtf1 " + source.mid(start, end - start) + "}");
    const std::vector<RtfReader::Picture> icons = requirements.pictures();
    ASSERT_GE(icons.size(), 3u);
    const auto [tickRed, tickGreen] = redAndGreen(icons[0].image);
    EXPECT_GT(tickGreen, tickRed);
    for (int i : {1, 2}) {
        const auto [stopRed, stopGreen] = redAndGreen(icons[i].image);
        EXPECT_GT(stopRed, stopGreen) << i;
    }
}

TEST_F(SFSummaryReport, TheCircuitPictureIsOnlyAPlainFileNameInItsFolder)
{
    struct Case
    {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"circuit.png", true},
        {"..\\circuit.png", false},
        {"../circuit.png", false},
        {"general_psmrs\\circuit.png", false},
        {"..", false},
        {"", false},
    };
    for (const Case& c : cases) {
        giveCircuitPicture(3, QString::fromLatin1(c.name));
        const QString path = PLReport::CircuitPicturePath(3);
        EXPECT_EQ(!path.isEmpty(), c.found) << c.name << " gave " << qPrintable(path);
        if (c.found) {
            EXPECT_TRUE(QFile::exists(path));
        }
    }

    // In the box: the picture beside the requirements, or an empty cell.
    SubsistemaPLGfx& guard = subsystem(Project::GuardSwitchesSB);
    guard.SetCategory(Category3);
    const auto picturesInRequirements = [&] {
        const RtfReader read = box(Project::GuardSwitchesSB);
        const QByteArray& source = read.source();
        const qsizetype start = source.indexOf("Requirements of the category:");
        const RtfReader row("{\\rtf1 " + source.mid(start, source.indexOf("\\row", start) - start) + "}");
        int blue = 0;
        for (const RtfReader::Picture& picture : row.pictures())
            blue += picture.image.pixelColor(picture.image.width() / 2, picture.image.height() / 2).blue() > 200
                    && picture.image.pixelColor(picture.image.width() / 2, picture.image.height() / 2).red() < 60;
        return blue;
    };
    giveCircuitPicture(3, QStringLiteral("circuit.png"));
    EXPECT_EQ(picturesInRequirements(), 1);
    giveCircuitPicture(3, QStringLiteral("..\\circuit.png"));
    EXPECT_EQ(picturesInRequirements(), 0);
}

TEST_F(SFSummaryReport, ChannelTablesFollowTheCategory)
{
    const RtfReader contactors = box(Project::ContactorsSB);
    const QString text = contactors.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Channel 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Test Channel")));
    EXPECT_FALSE(text.contains(QStringLiteral("Channel 2")));

    const RtfReader guards = box(Project::GuardSwitchesSB);
    EXPECT_TRUE(guards.text().contains(QStringLiteral("Channel 2")));
    EXPECT_FALSE(guards.text().contains(QStringLiteral("Test Channel")));
    // The column header under each channel heading.
    EXPECT_EQ(guards.text().count(QStringLiteral("MTTFd|DC|T10d|Nop|Ref.|")), 2);
}

TEST_F(SFSummaryReport, ElementOperationsRoundUpAndValuesMarkAsTheLimitsSay)
{
    struct Case
    {
        double nop;
        const char* shown;
    };
    // Up, never down: a count one lower would read as a higher MTTFd than the one computed.
    const Case cases[] = {{1234.5, "1235"}, {2.5, "3"}, {2.4, "3"}, {52.01, "53"}, {0.5, "1"}, {7, "7"}};
    BElement* k1 = model().GetElById(Project::ElementK1);
    for (const Case& c : cases) {
        k1->SetProcCycles(c.nop - k1->GetSFNop());
        const RtfReader read = box(Project::ContactorsSB);
        const auto [row, index] = rowWithCell(read, k1->GetName());
        ASSERT_GE(index, 0);
        ASSERT_EQ(row.cells.size(), 8u);
        EXPECT_EQ(row.cells[6].text.trimmed(), QString::fromLatin1(c.shown)) << c.nop;
        EXPECT_EQ(row.edges(), (std::vector<int>{567, 1701, 4536, 5670, 6520, 7370, 8787, 10204}));
    }
}

TEST_F(SFSummaryReport, FaultExclusionsShowFEInTheirColour)
{
    SubsistemaPLGfx& contactors = subsystem(Project::ContactorsSB);
    BloquePLGfx& block = contactors.GetFirstChannelGfx()->GetBlockLst().front();
    for (long id : block.GetSetOfElementRefs())
        model().GetElById(id)->SetFaultExclusion(1);
    const RtfReader read = box(Project::ContactorsSB);
    const int colour = document.GetColorAfterHRNIndex(3);
    const QRegularExpression boldFE(QStringLiteral("\\\\b\\\\cf%1(\\\\lang\\d+)? FE\\}").arg(colour));
    const QString source = QString::fromLatin1(read.source());
    EXPECT_GE(source.count(boldFE), 2) << "the block and its element: "
                                       << qPrintable(source.mid(source.indexOf(QStringLiteral(" FE}")) - 80, 100));
    EXPECT_EQ(read.colours().at(colour), qRgb(255, 180, 70));
}

TEST_F(SFSummaryReport, AdditionalHeadingsNameAccessPointsAndFunctions)
{
    const RtfReader plain = summary({QentarPrint::SFSummary}, false);
    EXPECT_TRUE(plain.headings().empty());
    const auto [titleRow, titleCell] = rowWithCell(plain, QStringLiteral("Shared on Access Points"));
    ASSERT_GE(titleCell, 0);
    const std::vector<RtfReader::Row> plainRows = plain.rows();
    ASSERT_FALSE(plainRows.empty());
    EXPECT_EQ(plainRows.front().edges(), (std::vector<int>{3685, 10204}));

    const RtfReader headed = summary({QentarPrint::SFSummary}, true);
    QStringList headings;
    for (const RtfReader::Paragraph& heading : headed.headings())
        headings << heading.text;
    ASSERT_EQ(headings.size(), 4) << qPrintable(headings.join(QLatin1Char('|')));
    EXPECT_TRUE(headings[1].startsWith(QStringLiteral("SF: "))) << qPrintable(headings[1]);
    EXPECT_TRUE(headings[1].endsWith(QStringLiteral("Emergency stop"))) << qPrintable(headings[1]);
    EXPECT_TRUE(headings[3].endsWith(QStringLiteral("Guard door"))) << qPrintable(headings[3]);
    EXPECT_EQ(headed.rows().front().edges(), (std::vector<int>{10204}));
}

TEST_F(SFSummaryReport, TheBoxesComeWithTheirOption)
{
    const RtfReader without = summary({QentarPrint::SFSummary}, false);
    EXPECT_FALSE(without.text().contains(QStringLiteral("SUBSYSTEM: ")));
    const RtfReader with = summary({QentarPrint::SFSummary, QentarPrint::EN13894}, false);
    const QString text = with.text();
    for (long id : {Project::GuardSwitchesSB, Project::PlcSB, Project::ContactorsSB, Project::EmergencyStopSB})
        EXPECT_TRUE(text.contains(QStringLiteral("SUBSYSTEM: %1:").arg(subsystem(id).GetName()))) << id;
    // Every function after the first, and the boxes after their function, start on a new page.
    EXPECT_GT(with.count("page"), without.count("page"));
}

// The guard door, given PLr b, reaches it on its PFH but its contactors score 64.9 against
// common cause failures: the grid, shown for it first, gives it no PL, and so does every table
// of the report, the SF Summary with the reason; the emergency stop keeps the PL the grid gives.
TEST_F(SFSummaryReport, TheReportGivesEachFunctionThePLTheGridShows)
{
    model().GetSafetyFunctionById(Project::GuardDoorSF)->SetDirectPLr('b');
    CPlDiagramForm form;
    SetUpPLDiagramForm(form, document, folder.path());
    form.show();
    CViewMessage::Send(&form, CViewMessage::UpdateView, nullptr, 1);
    CTreeCtrlPL* tree = form.GetTree();
    const auto shownPL = [&](long id) {
        QTreeWidgetItem* node = tree->FindItemByData(id, CTreeCtrlPL::ImageSafetyFunction, nullptr);
        if (!node)
            return QStringLiteral("<no node>");
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        EXPECT_EQ(tree->currentItem(), node);
        return form.GetRow(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPL)->text(1);
    };
    const QString stopPL = shownPL(Project::EmergencyStopSF);
    ASSERT_NE(stopPL, QStringLiteral("-"));
    const auto* colour = tree->FindItemColor(tree->FindItemByData(Project::GuardDoorSF, CTreeCtrlPL::ImageSafetyFunction, nullptr));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->text, QColor::fromRgb(CTreeCtrlPL::ErrorColor)) << "the tree shows it failing";
    ASSERT_EQ(shownPL(Project::GuardDoorSF), QStringLiteral("-"));
    EXPECT_EQ(form.GetRow(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPFh)->text(1), QStringLiteral("-"));

    // The module's part as the report command writes it.
    const auto report = [&](std::initializer_list<int> options) {
        CPrintWorkList& works = document.GetPrintWork();
        works.RemoveAll();
        works.Add(std::make_unique<CPrintWorkWord>());
        for (const int code : options)
            works.AddOption(CPrintWorkList::MainReportKind, code, QString());
        std::set<long> selected{Project::CellId, Project::PressId};
        DocumentTestHost::RecordingFrame frame;
        document.SetFrame(&frame);
        const RtfReader written = part([&](CRTFWriter& file) {
            EXPECT_EQ(PLReport::DoPrintSetOfAP(file, &document.GetAccessPointsArray(), &selected), 1);
        });
        document.SetFrame(nullptr);
        return written;
    };
    const RtfReader summaries = report({QentarPrint::TableEN13894, QentarPrint::PLSummary});
    const auto label = [&](long id) {
        const FuncDataPLGfx& function = *model().GetSafetyFunctionById(id);
        return QStringLiteral("%1.%2 - %3")
            .arg(document.GetAccesPointById(function.GetAccessPointId())->GetAccessPointTag())
            .arg(id, 2, 10, QLatin1Char('0'))
            .arg(function.GetName());
    };
    // The PLr Summary and the PL Summary: the function's row, its PL in the fourth cell.
    for (const auto& [text, pl] : {std::pair{label(Project::GuardDoorSF), QStringLiteral("-")},
                                   std::pair{label(Project::EmergencyStopSF), stopPL}}) {
        SCOPED_TRACE(qPrintable(text));
        int rows = 0;
        for (const RtfReader::Row& row : summaries.rows())
            if (row.cells.size() == 5 && (row.cells[0].text.trimmed() == text || row.cells[1].text.trimmed() == text)) {
                ++rows;
                EXPECT_EQ(row.cells[3].text.trimmed(), pl);
                EXPECT_EQ(colourOf(row.source, pl), pl == QStringLiteral("-") ? 1 : 0);
            }
        EXPECT_EQ(rows, 2) << "a row in each summary";
    }

    // The SF Summary: cell (3) comes first with the emergency stop, then Press with the guard door.
    const RtfReader read = report({QentarPrint::SFSummary, QentarPrint::PL});
    const std::vector<RtfReader::Row> calculated = calculatedRows(read);
    ASSERT_EQ(calculated.size(), 2u);
    for (const RtfReader::Row& row : calculated) {
        ASSERT_EQ(row.edges(), (std::vector<int>{6804, 9780, 10204}));
        EXPECT_TRUE(row.cells[0].has("clcbpat2"));
    }
    EXPECT_TRUE(calculated[0].cells[1].has("clcbpat4") && calculated[0].cells[2].has("clcbpat4"));
    EXPECT_EQ(calculated[0].cells[2].text.trimmed(), stopPL);
    EXPECT_TRUE(calculated[1].cells[1].has("clcbpat6") && calculated[1].cells[2].has("clcbpat6"));
    EXPECT_EQ(calculated[1].cells[2].text.trimmed(), QStringLiteral("-"));
    SubsistemaPLGfx& contactors = subsystem(Project::ContactorsSB);
    const QString reason = PLWarningTexts::Format(CCFBelow65, {contactors.GetName()});
    const auto [reasonRow, reasonCell] = rowWithCell(read, reason);
    ASSERT_EQ(reasonCell, 0) << "the SF Summary says why";
    EXPECT_EQ(colourOf(reasonRow.source, reason), 1);

    // Only the contactors fail, and the project keeps the marks the tree shows.
    EXPECT_EQ(valueAfter(read, contactors.GetName()), std::make_pair(QString(QLatin1Char(contactors.GetPL())), 1));
    EXPECT_EQ(contactors.IsCorrect(), 0);
    for (long id : {Project::GuardSwitchesSB, Project::IoModuleSB, Project::AuxRelaySB, Project::ValveSB})
        EXPECT_EQ(valueAfter(read, subsystem(id).GetName()).second, 0) << id;
}

// The PFH is summed from the subsystems as they stand: the guard door, worked out once, keeps
// its PFH when the PLC's datasheet changes, for its failing verification stops before its sum.
TEST_F(SFSummaryReport, TheCalculatedPFhIsSummedFromTheSubsystemsWhenWritten)
{
    FuncDataPLGfx* guardDoor = model().GetSafetyFunctionById(Project::GuardDoorSF);
    model().ComputePFh(guardDoor);
    const double before = guardDoor->GetPFh();
    SubsistemaPLGfx& plc = subsystem(Project::PlcSB);
    plc.SetDirectPFh(5e-7);
    model().ReCalculateSetOfSF({Project::GuardDoorSF, Project::EmergencyStopSF});
    ASSERT_EQ(model().Verify(guardDoor), 0);
    ASSERT_EQ(guardDoor->GetPFh(), before);

    double sum = 0;
    for (long id : {Project::GuardSwitchesSB, Project::IoModuleSB, Project::PlcSB, Project::ContactorsSB})
        sum += subsystem(id).GetPFh();
    const std::vector<RtfReader::Row> calculated = calculatedRows(summary({QentarPrint::SFSummary, QentarPrint::PL}, false));
    ASSERT_EQ(calculated.size(), 2u);
    ASSERT_NE(PLReport::Exponent2(sum), PLReport::Exponent2(before));
    EXPECT_EQ(calculated[1].cells[1].text.trimmed(), PLReport::Exponent2(sum));
}

TEST_F(SFSummaryReport, TheSummaryAndTheBoxKeepTheirReviewedForm)
{
    EXPECT_TRUE(GoldenFile::Matches(goldenFragment(summary({QentarPrint::SFSummary, QentarPrint::PL}, false)),
                                    QStringLiteral("rtf/sf-summary.rtf")));
    EXPECT_TRUE(GoldenFile::Matches(goldenFragment(box(Project::GuardSwitchesSB)), QStringLiteral("rtf/sb-box.rtf")));
}

} // namespace SFSummaryReportTest
