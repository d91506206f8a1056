#include "CMReportFixture.h"
#include "GoldenFile.h"
#include "RtfReportCells.h"

#include "modules/checkmatrix/reports/ReportPartFlags.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/PLTypes.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QRegularExpression>

#include <map>

namespace {

std::vector<int> lastRowEdges(const RtfReader& read)
{
    const std::vector<RtfReader::Row> rows = read.rows();
    return rows.empty() ? std::vector<int>{} : rows.back().edges();
}

int countOf(const QString& text, const QString& part)
{
    return int(text.count(part));
}

// A paragraph whose text starts with the beginning; empty text when none does.
RtfReader::Paragraph paragraphStarting(const RtfReader& read, const QString& beginning)
{
    for (const RtfReader::Paragraph& paragraph : read.paragraphs())
        if (paragraph.text.startsWith(beginning))
            return paragraph;
    return {};
}

} // namespace

using CMBlocks = CMReportFixture;

TEST_F(CMBlocks, FullLayoutColumnsFollowTheImplementationColumnsAndThePictureCount)
{
    struct Case
    {
        bool implementerValidates;
        int pictures;
        std::vector<int> headerEdges;
        std::vector<int> pictureEdges;
        int pictureWidth;
    };
    const Case cases[] = {
        {false, 3, {3345, 3486, 6831, 9072, 10206}, {1115, 2230, 3345, 3486, 6831, 10206}, 992},
        {true, 3, {4989, 5130, 9072, 10206}, {1663, 3326, 4989, 5130, 10206}, 992},
        {false, 2, {3345, 3486, 6831, 9072, 10206}, {1672, 3345, 3486, 6831, 10206}, 1417},
        {true, 2, {4989, 5130, 9072, 10206}, {2494, 4989, 5130, 10206}, 1417},
        {false, 1, {3345, 3486, 6831, 9072, 10206}, {3345, 3486, 6831, 10206}, 3118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "same " << c.implementerValidates << ", pictures " << c.pictures);
        doc->setImplSameVal(c.implementerValidates);
        first->FreePicture1();
        first->FreePicture2();
        first->FreePicture3();
        givePictures(*first, c.pictures, picture(1000, 100));
        const RtfReader read = fullBlock(*first);
        ASSERT_FALSE(read.rows().empty());
        EXPECT_EQ(read.rows().front().edges(), c.headerEdges);
        EXPECT_EQ(lastRowEdges(read), c.pictureEdges);
        const std::vector<RtfReader::Picture> pictures = read.pictures();
        ASSERT_EQ(int(pictures.size()), c.pictures);
        for (const RtfReader::Picture& shown : pictures)
            EXPECT_EQ(shown.widthGoal, c.pictureWidth);
    }
}

TEST_F(CMBlocks, PictureHeightsDependOnLayoutAndOnTallCatalogueTypes)
{
    struct Case
    {
        int type;
        bool compact;
        int height;
    };
    const Case cases[] = {{7, false, 1701}, {7, true, 2268}, {505, false, 2551}, {514, true, 2551}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", compact " << c.compact);
        first->AddOption(c.type);
        givePictures(*first, 1, picture(100, 1000));
        const RtfReader read = c.compact ? compactBlock(*first) : fullBlock(*first);
        ASSERT_EQ(read.pictures().size(), 1u);
        EXPECT_EQ(read.pictures().front().heightGoal, c.height);
        first->SetOptionsSize(0);
        first->AddOption(7);
    }
}

TEST_F(CMBlocks, RecordPicturesShareTheirColumnAndCompactPicturesKeepTheirWidth)
{
    first->GetMCImplData()->setMCPic1(picture(1000, 100));
    first->GetMCImplData()->setMCPic2(picture(1000, 100));
    first->GetMCValData()->setMCPic1(picture(1000, 100));
    first->GetMCValData()->setMCPic2(picture(1000, 100));
    EXPECT_EQ(lastRowEdges(fullBlock(*first)), (std::vector<int>{3345, 3486, 5158, 6831, 8503, 10206}));
    doc->setImplSameVal(1);
    EXPECT_EQ(lastRowEdges(fullBlock(*first)), (std::vector<int>{4989, 5130, 7624, 10206}));

    givePictures(*first, 3, picture(1000, 100));
    const RtfReader compact = compactBlock(*first);
    bool measureRow = false;
    for (const RtfReader::Row& each : compact.rows())
        measureRow = measureRow || each.edges() == std::vector<int>{3402, 6804, 10206};
    EXPECT_TRUE(measureRow);
    for (const RtfReader::Picture& shown : compact.pictures())
        EXPECT_EQ(shown.widthGoal, 2835);
}

TEST_F(CMBlocks, MeasureCellStartsWithItsNumberReferenceAndChosenMeasures)
{
    first->SetOptionsSize(0);
    second->SetRefElement(QStringLiteral("Frame"));
    const RtfReader notApplied = fullBlock(*first);
    EXPECT_FALSE(paragraphStarting(notApplied, QStringLiteral("Corrective measure num. 1: Not applied")).text.isEmpty())
        << notApplied.text().toStdString();

    const RtfReader read = writePart([&](CMValidationReport& writer, CRTFWriter& rtf) {
        writer.WriteCMBlockFull(rtf, second, press, 1, false);
    });
    const RtfReader::Paragraph number = paragraphStarting(read, QStringLiteral("Corrective measure num. 2, Frame: "));
    EXPECT_TRUE(number.has("b")) << read.text().toStdString();
    EXPECT_TRUE(read.text().contains(QStringLiteral("Result:")));
    EXPECT_TRUE(read.text().contains(QStringLiteral("Two-hand control")));
}

TEST_F(CMBlocks, RequiredLevelNamesTheSafetyFunctionOfTheModelInUse)
{
    PerformanceLevelCalculation::FuncData function;
    function.SetCode(3);
    function.SetName(QStringLiteral("Stop the ram"));
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr('d');
    press->AddSF(3, function);
    const QString named = press->GetAccessPointTag() + QStringLiteral(".03 - Stop the ram");
    struct Case
    {
        int model;
        quint32 function;
        bool withAccessPoint;
        QString level;
        QString name;
    };
    const Case cases[] = {
        {CMovrekDoc::StandardPLModel, 3, true, QStringLiteral("Assigned PLr = d"), named},
        {CMovrekDoc::PLDiagramModel, 3, true, QStringLiteral("Assigned PLr = -"), QString()},
        {CMovrekDoc::StandardPLModel, 4, true, QStringLiteral("Assigned PLr = -"), QString()},
        {CMovrekDoc::StandardPLModel, 0, true, QString(), QString()},
        {CMovrekDoc::StandardPLModel, 3, false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", function " << c.function);
        doc->SetPLCalculationModule(c.model);
        first->SetSFId(c.function);
        const RtfReader read = writePart([&](CMValidationReport& writer, CRTFWriter& rtf) {
            writer.WriteCMBlockFull(rtf, first, c.withAccessPoint ? press : nullptr, 0, false);
        });
        const RtfReader::Paragraph level = paragraphStarting(read, QStringLiteral("Assigned PLr"));
        EXPECT_EQ(level.text.trimmed(), c.level);
        if (!c.level.isEmpty()) {
            EXPECT_TRUE(level.has("b"));
        }
        EXPECT_EQ(read.text().contains(QStringLiteral("Safety Function Name:")), !c.name.isEmpty());
        EXPECT_EQ(paragraphStarting(read, named).text.trimmed(), c.name);
    }
}

// Under IEC 62061 the diagram function's stored letter is a SIL: SIL 2 must not read as PLr b.
TEST_F(CMBlocks, UnderIEC62061TheRequiredLevelIsTheFunctionsSIL)
{
    PerformanceLevelCalculation::FuncDataPLGfx function;
    function.SetName(QStringLiteral("Stop the ram"));
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr('b');
    ASSERT_EQ(doc->GetPLGfxData().AddSafetyFunction(3, function), 1);
    doc->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    doc->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    first->SetSFId(3);
    const RtfReader read = writePart([&](CMValidationReport& writer, CRTFWriter& rtf) {
        writer.WriteCMBlockFull(rtf, first, press, 0, false);
    });
    EXPECT_EQ(paragraphStarting(read, QStringLiteral("Assigned PLr")).text.trimmed(),
              QStringLiteral("Assigned PLr = SIL 2"));
}

TEST_F(CMBlocks, EmptyImplementationReadsAllImplementedOnlyInTheFullLayout)
{
    const QString allDone = QStringLiteral("All proposed corrective measures have been implemented.");
    EXPECT_TRUE(fullBlock(*first).text().contains(allDone));
    EXPECT_FALSE(compactBlock(*first).text().contains(allDone));
    first->GetMCImplData()->setDesc(QStringLiteral("Guard bolted"));
    EXPECT_FALSE(fullBlock(*first).text().contains(allDone));
}

TEST_F(CMBlocks, SolutionToNonConformitiesComesFromTheRecordThatIsShown)
{
    first->GetMCImplData()->setDescGap(QStringLiteral("Implementer fix"));
    first->GetMCValData()->setDescGap(QStringLiteral("Validator fix"));
    struct Case
    {
        bool implementerValidates;
        bool gap;
        QString shown;
    };
    const Case cases[] = {{false, true, QStringLiteral("Implementer fix")},
                          {true, true, QStringLiteral("Validator fix")},
                          {false, false, QString()},
                          {true, false, QString()}};
    for (const Case& c : cases) {
        doc->setImplSameVal(c.implementerValidates);
        for (bool compact : {false, true}) {
            SCOPED_TRACE(testing::Message() << "same " << c.implementerValidates << ", gap " << c.gap << ", compact "
                                            << compact);
            const QString text = (compact ? compactBlock(*first, c.gap) : fullBlock(*first, c.gap)).text();
            EXPECT_EQ(text.contains(QStringLiteral("Solution to non-conformities:")), c.gap);
            EXPECT_EQ(text.contains(QStringLiteral("Implementer fix")), c.shown == QStringLiteral("Implementer fix"));
            EXPECT_EQ(text.contains(QStringLiteral("Validator fix")), c.shown == QStringLiteral("Validator fix"));
        }
    }
}

TEST_F(CMBlocks, ValidationStateCellShowsThePassFailOrNotTestedMark)
{
    struct Case
    {
        int status;
        bool marked;
        QByteArray background;
        QString text;
    };
    const Case cases[] = {{1, true, "clcbpat4", QStringLiteral("Pass")},
                          {2, true, "clcbpat1", QStringLiteral("Fail")},
                          {0, true, "clcbpat3", QStringLiteral("Not Tested")},
                          {7, true, "clcbpat3", QStringLiteral("Not Tested")},
                          {1, false, "clcbpat3", QString()},
                          {2, false, "clcbpat3", QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << ", marked " << c.marked);
        StatusMarking::SetMarked(c.marked);
        first->GetMCValData()->setStatus(c.status);
        const RtfReader read = fullBlock(*first);
        const RtfReader::Row header = read.rows().front();
        EXPECT_TRUE(header.cells.back().has(c.background));
        EXPECT_EQ(header.cells.back().text.trimmed(), c.text);
    }
}

TEST_F(CMBlocks, DatesAreTheRecordsOwnOrTheProjectsWhenMarkedDefault)
{
    first->GetMCValData()->setDateDefault(1);
    const QString text = fullBlock(*first).text();
    EXPECT_TRUE(text.contains(QStringLiteral("20/11/2023"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("06/03/2024"))) << text.toStdString();
}

TEST_F(CMBlocks, ResponsiblesTableHasBothPeopleOrOnlyTheValidator)
{
    QImage signature = picture(900, 100);
    doc->GetDefaultRespVal().setSignature(signature);
    for (bool same : {false, true}) {
        SCOPED_TRACE(same);
        doc->setImplSameVal(same);
        const RtfReader read = writePart([&](CMValidationReport& writer, CRTFWriter& rtf) {
            writer.WriteCMResponsibles(rtf, doc->GetDefaultRespVal(), doc->GetDefaultRespImpl());
        });
        const std::vector<RtfReader::Row> rows = read.rows();
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[1].edges(), same ? std::vector<int>({1275, 10206})
                                        : std::vector<int>({1275, 4961, 5244, 6520, 10206}));
        EXPECT_EQ(int(rows[0].cellTexts().size()), same ? 1 : 3);
        EXPECT_EQ(countOf(read.text(), QStringLiteral("Builder Ltd")), same ? 0 : 1);
        EXPECT_EQ(countOf(read.text(), QStringLiteral("checker@example.com")), 1);
        EXPECT_EQ(countOf(read.text(), QStringLiteral("Signature:")), same ? 1 : 2);
        ASSERT_EQ(read.pictures().size(), 1u);
        EXPECT_EQ(read.pictures().front().widthGoal, 2835);
        EXPECT_LE(read.pictures().front().heightGoal, 1134);
    }
}

TEST_F(CMBlocks, BlocksMatchTheirGoldenFragments)
{
    second->SetRefElement(QStringLiteral("Frame"));
    second->SetInfoStr(QStringLiteral("Check weekly\nand after repairs"));
    givePictures(*second, 2, picture(40, 20));
    second->GetMCImplData()->setDesc(QStringLiteral("Guard bolted"));
    second->GetMCImplData()->setDescGap(QStringLiteral("Gap closed"));
    second->GetMCValData()->setDesc(QStringLiteral("Checked with probe"));
    second->GetMCValData()->setStatus(1);
    second->GetMCValData()->setMCPic1(picture(40, 20));
    const auto masked = [](const RtfReader& read) {
        static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d"));
        return QString::fromLatin1(RtfReportCells::goldenFragment(read)).replace(date, QStringLiteral("dd/mm/yyyy")).toLatin1();
    };
    const auto block = [&](bool compact) {
        return writePart([&](CMValidationReport& writer, CRTFWriter& rtf) {
            if (compact)
                writer.WriteCMBlockCompact(rtf, second, press, 1, true);
            else
                writer.WriteCMBlockFull(rtf, second, press, 1, true);
        });
    };
    EXPECT_TRUE(GoldenFile::Matches(masked(block(false)), QStringLiteral("rtf/cm-block-full.rtf")));
    EXPECT_TRUE(GoldenFile::Matches(masked(block(true)), QStringLiteral("rtf/cm-block-compact.rtf")));
}

class CMReport : public CMReportFixture
{
protected:
    // The press's part alone, without headings.
    RtfReader accessPointPart(bool compact)
    {
        int flags = 0;
        CValidationReport report(*doc, ZubFormatRpt());
        const QString path = partsDir.filePath(QStringLiteral("press.rtf"));
        EXPECT_TRUE(CMValidationReport(report).WriteAccessPointCMPart(path, press, compact, false, false, flags));
        return RtfReader::fromFile(path);
    }

    // The report of the access points, read back.
    QString reportText(const std::set<long>& accessPoints, bool perMeasure, bool compact, int& flags)
    {
        const QString target = partsDir.filePath(QStringLiteral("report.rtf"));
        CValidationReport report(*doc, ZubFormatRpt());
        CMValidationReport(report).WriteCMValidationReport(target, accessPoints, perMeasure, flags, compact);
        return RtfReader::fromFile(target).text();
    }
};

TEST_F(CMReport, CompactPartOpensEachMeasureWithItsCodeRowAndListsItsHazards)
{
    const QString tag = press->GetAccessPointTag();
    const RtfReader part = accessPointPart(true);
    for (const QString& code : {QStringLiteral("CM01.%1.H01"), QStringLiteral("CM02.%1.H01"),
                                QStringLiteral("CM01.%1.H02")}) {
        const auto [row, index] = RtfReportCells::rowWithCell(part, code.arg(tag));
        ASSERT_EQ(index, 0) << code.toStdString();
        EXPECT_EQ(row.edges(), (std::vector<int>{1701, 9072, 10206}));
    }
    const auto [list, at] = RtfReportCells::rowWithCell(part, tag + QStringLiteral(".02"));
    ASSERT_EQ(at, 0);
    EXPECT_EQ(list.edges(), (std::vector<int>{992, 3685, 10206}));
    EXPECT_EQ(list.cellTexts().at(2).trimmed(), QStringLiteral("Shearing at the feed"));
    EXPECT_EQ(part.count("page"), 2) << "every measure after the first starts a page";
    EXPECT_EQ(doc->GetPrintPageBreakBefore(), 0);
}

TEST_F(CMReport, FullPartNamesHazardsWithModeAndHRNAndWritesClonesWithTheirKey)
{
    RiskData* key = mode->GetAt(0);
    RiskData* clone = mode->GetAt(1);
    key->SetKeyGroup(9);
    clone->CloneMC(*key, 9);
    const RtfReader part = accessPointPart(false);
    EXPECT_EQ(countOf(part.text(), QStringLiteral("Corrective measure num.")), 2) << "a clone opens no block";
    const QString tag = press->GetAccessPointTag();
    const auto [keyRow, keyAt] = RtfReportCells::rowWithCell(part, tag + QStringLiteral(".01"));
    ASSERT_EQ(keyAt, 0);
    EXPECT_EQ(keyRow.edges(), (std::vector<int>{850, 3118, 7654, 8505, 9355, 10206}));
    const QString initial = QString::asprintf("%.2f", doc->GetReportHRNBand(*key, 0).hrn);
    const QString final = QString::asprintf("%.2f", doc->GetReportHRNBand(*key, 1).hrn);
    EXPECT_EQ(keyRow.cellTexts().mid(1), (QStringList{doc->GetReportModeText(*mode), QStringLiteral("Crushing between platens"),
                                                     initial, QStringLiteral("-"), final}))
        << "no gap analysis, no gap HRN";
    const QByteArray shading = "cbpat" + QByteArray::number(doc->GetReportHRNBand(*key, 0).colourIndex);
    EXPECT_TRUE(paragraphStarting(part, initial).has(shading)) << "an HRN is shaded with its band's colour";
    EXPECT_FALSE(paragraphStarting(part, QStringLiteral("-")).has(shading));
    EXPECT_GE(RtfReportCells::rowWithCell(part, tag + QStringLiteral(".02")).second, 0) << "the clone is listed";
    EXPECT_GE(RtfReportCells::rowWithCell(part, tag).second, 0) << "the access point row";
}

// An HRN of a few thousandths is a figure the engineer checks against the scoring, never 0.01.
TEST_F(CMReport, ASmallHRNKeepsItsFiguresInTheHazardRow)
{
    using RisksAssessmentSpace::userDefHRN;
    userDefHRN& scoring = doc->GetHRNFactorsObj();
    ASSERT_TRUE(scoring.GetMapByType(userDefHRN::Probability)->SetFactorValue(6, 0.033));
    RisksAssessmentSpace::RiskData& key = *mode->GetAt(0);
    // 0.1 x 0.033 x 2 x 1
    for (const auto& [factor, value] : std::map<int, int>{{userDefHRN::Frequency, 1},
                                                          {userDefHRN::Probability, 6},
                                                          {userDefHRN::Perdida, 4},
                                                          {userDefHRN::Personas, 5}})
        key.SetFactorValue(userDefHRN::HRNInitial, factor, value, &scoring, 1);
    const RtfReader part = accessPointPart(false);
    const auto [row, at] = RtfReportCells::rowWithCell(part, press->GetAccessPointTag() + QStringLiteral(".01"));
    ASSERT_EQ(at, 0);
    EXPECT_EQ(row.cellTexts().value(3), QStringLiteral("0.0066"));
}

TEST_F(CMReport, DefaultResponsiblesCloseTheLastAccessPointThatWroteAPart)
{
    struct Case
    {
        bool lastHasMeasures;
        bool perMeasure;
        int blocks;
    };
    // The feeder loses its measure before the cases that say so.
    const Case cases[] = {{true, false, 1}, {true, true, 4}, {false, false, 1}, {false, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last with measures " << c.lastHasMeasures << ", per measure " << c.perMeasure);
        if (!c.lastHasMeasures)
            feeder->GetModesLst().front()->GetAt(0)->GetMCData()->clear();
        int flags = ReportPartFlags::ReportStart;
        const QString text = reportText({2, 5}, c.perMeasure, false, flags);
        EXPECT_EQ(countOf(text, QStringLiteral("checker@example.com")), c.blocks);
        const qsizetype feederHeading = text.indexOf(feeder->GetAccessPointTag() + QStringLiteral(" - Feeder"));
        EXPECT_EQ(feederHeading >= 0, c.lastHasMeasures);
        const qsizetype pressMeasure = text.lastIndexOf(QStringLiteral("Corrective measure num."));
        if (!c.perMeasure) {
            EXPECT_GT(text.lastIndexOf(QStringLiteral("checker@example.com")), std::max(feederHeading, pressMeasure));
        }
        EXPECT_EQ(flags & ReportPartFlags::ReportHeadingPending, 0);
    }
}

TEST_F(CMReport, DefaultResponsiblesCloseTheLastPartWrittenWhenTheLastOneCannotBe)
{
    const QString target = partsDir.filePath(QStringLiteral("report.rtf"));
    CValidationReport report(*doc, ZubFormatRpt());
    // The feeder's part cannot be created: a folder stands where it goes.
    QString project = doc->GetProjectName();
    SanitizeFileName(project, false);
    const QString blocked =
        report.PartPath(QStringLiteral("%1_MC_RPT_%2.rtf").arg(project, feeder->GetAccessPointTag()));
    ASSERT_TRUE(QDir().mkpath(blocked));
    int flags = ReportPartFlags::ReportStart;
    CMValidationReport(report).WriteCMValidationReport(target, {2, 5}, false, flags, false);
    const QString text = RtfReader::fromFile(target).text();
    EXPECT_LT(text.indexOf(feeder->GetAccessPointTag() + QStringLiteral(" - Feeder")), 0);
    EXPECT_GE(text.indexOf(QStringLiteral("Corrective measure num.")), 0) << "the press's part is joined";
    EXPECT_EQ(countOf(text, QStringLiteral("checker@example.com")), 1);
    EXPECT_GT(text.lastIndexOf(QStringLiteral("checker@example.com")),
              text.lastIndexOf(QStringLiteral("Corrective measure num.")));
    EXPECT_EQ(host->boxes.size(), 1u) << "the part that could not be written, told once";
}

TEST_F(CMReport, OwnResponsiblesFollowEveryMeasure)
{
    second->GetMCValData()->setValInfoIsOwn(0);
    fillResponsible(*second->GetMCValData()->getResponsible(), QStringLiteral("Inspector"));
    int flags = ReportPartFlags::ReportStart;
    const QString text = reportText({2, 5}, false, true, flags);
    EXPECT_EQ(countOf(text, QStringLiteral("inspector@example.com")), 1);
    EXPECT_EQ(countOf(text, QStringLiteral("checker@example.com")), 3);
}

TEST_F(CMReport, TitleInTheTemplateLeavesOnlyTheAccessPointHeadings)
{
    doc->SetHeadingIsInTemplate(1);
    int flags = ReportPartFlags::ReportStart;
    reportText({2, 5}, false, false, flags);
    QStringList headings;
    for (const RtfReader::Paragraph& heading : RtfReader::fromFile(partsDir.filePath(QStringLiteral("report.rtf"))).headings())
        headings << heading.text.trimmed();
    EXPECT_EQ(headings, (QStringList{press->GetAccessPointTag() + QStringLiteral(" - Press"),
                                     feeder->GetAccessPointTag() + QStringLiteral(" - Feeder")}));
    EXPECT_EQ(flags, ReportPartFlags::TitlesAsHeadings);
}

TEST_F(CMReport, RunWritesTitleOnceAndLeavesNoFileBehind)
{
    doc->SetHeadingIsInTemplate(0);
    int flags = ReportPartFlags::ReportStart;
    const QString target = partsDir.filePath(QStringLiteral("report.rtf"));
    QString partsFolder;
    {
        CValidationReport report(*doc, ZubFormatRpt());
        partsFolder = QFileInfo(report.PartPath(QStringLiteral("x"))).absolutePath();
        CMValidationReport(report).WriteCMValidationReport(target, {2, 3, 5}, false, flags, false);
    }
    const RtfReader read = RtfReader::fromFile(target);
    ASSERT_TRUE(read.isWellFormed());
    QStringList headings;
    for (const RtfReader::Paragraph& heading : read.headings())
        headings << heading.text.trimmed();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Corrective Measures Validation"),
                                     press->GetAccessPointTag() + QStringLiteral(" - Press"),
                                     feeder->GetAccessPointTag() + QStringLiteral(" - Feeder")}));
    EXPECT_FALSE(QFileInfo::exists(partsFolder));
    EXPECT_TRUE(documentsFolder().entryList(QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_TRUE(host->boxes.empty()) << host->boxes.front().prompt.toStdString();
}

TEST_F(CMReport, AccessPointsWithoutMeasuresWriteNothing)
{
    feeder->GetModesLst().front()->GetAt(0)->GetMCData()->clear();
    int flags = ReportPartFlags::ReportStart;
    const QString target = partsDir.filePath(QStringLiteral("nothing.rtf"));
    {
        CValidationReport report(*doc, ZubFormatRpt());
        CMValidationReport writer(report);
        EXPECT_FALSE(writer.WriteAccessPointCMPart(report.PartPath(QStringLiteral("f.rtf")), feeder, false, true, false,
                                                   flags));
        writer.WriteCMValidationReport(target, {5, 8}, false, flags, false);
    }
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(flags, ReportPartFlags::ReportStart);
}
