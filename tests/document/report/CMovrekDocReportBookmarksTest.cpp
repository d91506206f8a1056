#include "ReportTestSupport.h"

#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

using ReportTest::ReportPartTest;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

namespace {

std::vector<QByteArray> bookmarkNames(const RtfReader& rtf)
{
    std::vector<QByteArray> names;
    for (const RtfReader::Bookmark& bookmark : rtf.bookmarks())
        names.push_back((bookmark.start ? "begin " : "end ") + bookmark.name);
    return names;
}

// The link targets of the fields, as the links name them.
std::vector<QString> linkTargets(const RtfReader& rtf)
{
    std::vector<QString> targets;
    for (const RtfReader::Field& field : rtf.fields())
        if (field.instruction.startsWith(QStringLiteral("HYPERLINK")))
            targets.push_back(field.instruction.section(QLatin1Char('"'), 1, 1));
    return targets;
}

} // namespace

TEST_F(ReportPartTest, SectionsAndTheirLinksNameTheSameBookmark)
{
    CRiskZone& point = addZone(7);
    point.SetAccessPointType(1);
    const struct
    {
        QString description;
        QByteArray name;
    } cases[] = {
        {QStringLiteral("Infeed {rollers} left"), "G07-Infeed__rollers__left"},
        {QStringLiteral("A description far longer than forty bytes of a name"),
         "G07-A_description_far_longer_than_forty_"},
        {QStringLiteral("Pr\u00E9sse"), "G07-Pr\xE9sse"},
    };
    open();
    for (const auto& c : cases) {
        point.SetDescription(c.description);
        EXPECT_NE(document.BeginAPBookMark(&file, &point), 0);
        EXPECT_NE(document.EndAPBookMark(&file, &point), 0);
        EXPECT_NE(document.AddLinkToAPBookMark(&file, &point, QStringLiteral("link")), 0);
    }
    EXPECT_EQ(document.BeginAPBookMark(&file, nullptr), 0);
    const RtfReader rtf = closed();

    const std::vector<QByteArray> names = bookmarkNames(rtf);
    const std::vector<QString> targets = linkTargets(rtf);
    ASSERT_EQ(names.size(), 6u);
    ASSERT_EQ(targets.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(names[2 * i], "begin " + cases[i].name);
        EXPECT_EQ(names[2 * i + 1], "end " + cases[i].name);
        EXPECT_EQ(targets[i], QString::fromLatin1(cases[i].name)) << i;
        EXPECT_LE(cases[i].name.size(), 40);
    }
}

TEST_F(ReportPartTest, HazardAndSafetyFunctionBookmarksFollowTheirForms)
{
    open();
    document.BeginHazardBookMark(&file, QStringLiteral("A07"), QStringLiteral("Set up"), 2);
    document.EndHazardBookMark(&file, QStringLiteral("A07"), QStringLiteral("Set up"), 2);
    document.AddLinkToHazardBookMark(&file, QStringLiteral("A07"), QStringLiteral("Set up"), 2, QStringLiteral("3"));
    document.BeginSafetyFuncBookMark(&file, QStringLiteral("SF"), 5, QStringLiteral("Door lock"));
    document.EndSafetyFuncBookMark(&file, QStringLiteral("SF"), 5, QStringLiteral("Door lock"));
    document.AddLinkToSafetyFuncBookMark(&file, QStringLiteral("SF"), 5, QStringLiteral("Door lock"),
                                         QStringLiteral("SF 5"));
    const QString title = QStringLiteral("Machine data");
    document.AddRTFBookMark(&file, QStringLiteral("Machine data"), &title);
    document.AddRTFBookMark(&file, QStringLiteral("Limits"), nullptr);
    const RtfReader rtf = closed();

    EXPECT_EQ(bookmarkNames(rtf),
              std::vector<QByteArray>({"begin H_A07.3.Set_up", "end H_A07.3.Set_up", "begin SF_SF-05_Door_lock",
                                       "end SF_SF-05_Door_lock", "begin Machine_data", "end Machine_data",
                                       "begin Limits", "end Limits"}));
    EXPECT_EQ(linkTargets(rtf), std::vector<QString>({QStringLiteral("H_A07.3.Set_up"),
                                                      QStringLiteral("SF_SF-05_Door_lock")}));
    EXPECT_EQ(rtf.text(), QStringLiteral("3SF 5Machine data"));
}

TEST_F(ReportPartTest, TableOfContentsEntriesShrinkByLevelButNeverBelowTwoHalfPoints)
{
    const struct
    {
        int fontSize;
        int level;
        QByteArray size;
    } cases[] = {
        {9, 1, "\\fs18\\v TC"},
        {9, 3, "\\fs15\\v TC"},
        {9, 5, "\\fs13\\v TC"},
        {2, 1, "\\fs4\\v TC"},
        {2, 5, "\\fs2\\v TC"},
    };
    for (const auto& c : cases) {
        ReportTest::ReportPart part;
        part.document.SetReportGlobalFontsize(c.fontSize);
        part.open();
        EXPECT_EQ(part.document.AddRTFTOCEntry(&part.file, c.level, QStringLiteral("Entry"), 0), 1);
        EXPECT_TRUE(part.closed().source().contains(c.size)) << c.fontSize << " pt, level " << c.level;
    }
}

TEST_F(ReportPartTest, ModesAndAppliedHazardsGetEntriesOfLevelsFourAndFive)
{
    services.modeNames[2] = QStringLiteral("Setting (standard)");
    ModeData named;
    named.SetMode(2);
    named.SetDescription(QStringLiteral("own words"));
    ModeData other;
    other.SetMode(ModeData::ModeOther);
    other.SetDescription(QStringLiteral("Cleaning by hand"));
    ModeData unnamed;
    unnamed.SetMode(77);
    unnamed.SetDescription(QStringLiteral("Inspection"));
    RisksAssessmentSpace::RiskData applied;
    applied.SetDescription(QStringLiteral("Crushing"));
    applied.SetApplied(1);
    RisksAssessmentSpace::RiskData notApplied;
    notApplied.SetDescription(QStringLiteral("Cutting"));
    notApplied.SetApplied(0);

    open();
    EXPECT_EQ(document.AddRTFModeTOCEntry(&file, &named), 1);
    EXPECT_EQ(document.AddRTFModeTOCEntry(&file, &other), 1);
    EXPECT_EQ(document.AddRTFModeTOCEntry(&file, &unnamed), 1);
    EXPECT_EQ(document.AddRTFModeTOCEntry(&file, nullptr), 0);
    EXPECT_EQ(document.AddRTFTOCEntryForHazard(&file, &applied), 1);
    EXPECT_EQ(document.AddRTFTOCEntryForHazard(&file, &notApplied), 0);
    EXPECT_EQ(document.AddRTFTOCEntryForHazard(&file, nullptr), 0);
    std::vector<QString> entries;
    for (const RtfReader::Field& field : closed().fields())
        entries.push_back(field.instruction);
    EXPECT_EQ(entries, std::vector<QString>({QStringLiteral("TC \"Setting (standard)\" \\f C \\l 4"),
                                             QStringLiteral("TC \"Cleaning by hand\" \\f C \\l 4"),
                                             QStringLiteral("TC \"Inspection\" \\f C \\l 4"),
                                             QStringLiteral("TC \"Crushing\" \\f C \\l 5")}));
}

TEST_F(ReportPartTest, TheTableOfContentsIsTitledRuledAndBuiltOfEntriesOrHeadings)
{
    const struct
    {
        int byFields;
        int hyperlinks;
        QString instruction;
    } cases[] = {
        {1, 1, QStringLiteral("TOC \\f C \\l \"1-4\" \\h")},
        {0, 0, QStringLiteral("TOC \\o \"1-4\" \\u \\b MOVREKREPORT")},
    };
    for (const auto& c : cases) {
        ReportTest::ReportPart part;
        part.translate("REPORT_MSG", "LABEL_TOC", QStringLiteral("INHALT"));
        part.document.SetCurrentTOCLevel(4);
        part.document.EnableUseHyperLinksOnTOC(c.hyperlinks);
        const QString note = QStringLiteral("Entries in italics are residual hazards.");
        part.document.SetTOCFootNotes(&note);
        part.open();
        RTF_PARAGRAPH_FORMAT& paragraph = part.file.GetParagraphFormat();
        paragraph.fontSize = 15;
        paragraph.paragraphBreak = 1;
        EXPECT_EQ(part.document.CreateTOCTable(&part.file, c.byFields), 1);
        EXPECT_EQ(paragraph.fontSize, 15);
        EXPECT_EQ(paragraph.paragraphBreak, 1);
        const RtfReader rtf = part.closed();

        const std::vector<RtfReader::Field> fields = rtf.fields();
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].instruction, c.instruction);
        const std::vector<RtfReader::Paragraph> paragraphs = rtf.paragraphs();
        ASSERT_GE(paragraphs.size(), 4u);
        EXPECT_EQ(paragraphs[0].text, QStringLiteral("INHALT"));
        EXPECT_TRUE(paragraphs[0].has("fs36")) << "double the report font";
        int rules = 0;
        for (const RtfReader::Paragraph& p : paragraphs)
            rules += p.has("brdrb") && p.has("brdrw2") && p.has("sa120");
        EXPECT_EQ(rules, 2) << "a rule above and below the table";
        EXPECT_TRUE(rtf.text().endsWith(note));
    }

    ReportTest::ReportPart none;
    none.document.SetCurrentTOCLevel(0);
    none.open();
    EXPECT_EQ(none.document.CreateTOCTable(&none.file, 1), 0) << "a level the library refuses";
    CRTFWriter closed;
    EXPECT_EQ(document.CreateTOCTable(&closed, 1), 0);
}
