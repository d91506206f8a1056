#include "PictureSamples.h"
#include "ReportTestSupport.h"

using ReportTest::ReportPartTest;

namespace {

// The text of the group that starts with the control word, braces included.
QByteArray pageFrameGroup(const QByteArray& source, const char* word)
{
    const qsizetype from = source.indexOf(QByteArray("{\\") + word);
    if (from < 0)
        return {};
    int depth = 0;
    for (qsizetype i = from; i < source.size(); ++i) {
        if (source[i] == '\\') {
            ++i;
            continue;
        }
        if (source[i] == '{')
            ++depth;
        else if (source[i] == '}' && --depth == 0)
            return source.mid(from, i - from + 1);
    }
    return {};
}


} // namespace

TEST(ReportPageFrame, TheLogoIsScaledToTheTopMarginOnlyWhenTaller)
{
    // 96 px at 96 dpi is 2540 hundredths of a millimetre.
    const struct
    {
        int pixels, margin, percent;
    } cases[] = {
        {21, 567, 100}, // 555
        {22, 567, 97},  // 582
        {96, 567, 22},  // 2540
        {96, 2540, 100},
        {0, 567, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMovrekDoc::LogoScalePercent(c.pixels, c.margin), c.percent) << c.pixels << " " << c.margin;
}

TEST_F(ReportPartTest, TheHeaderHoldsTheCaptionAndAnEmptyLogoCellWithoutLogo)
{
    document.SetPrjName(QStringLiteral("Spot welding cell 4"));
    open();
    document.DoPrintHeaderandFooter(&file);
    const RtfReader read = closed();
    ASSERT_TRUE(read.isWellFormed());
    const QByteArray header = pageFrameGroup(read.source(), "header");
    ASSERT_FALSE(header.isEmpty());
    EXPECT_TRUE(header.contains("Risk evaluation: Spot welding cell 4"));
    EXPECT_TRUE(header.contains("\\cellx5000"));
    EXPECT_TRUE(header.contains("\\cellx10207"));
    EXPECT_FALSE(header.contains("\\pict"));
    EXPECT_TRUE(header.contains("\\sv 9868950"));
}

TEST_F(ReportPartTest, AProjectWithoutANameGetsNoCaptionWithNothingAfterIt)
{
    for (const QString& name : {QString(), QStringLiteral("  ")}) {
        document.SetPrjName(name);
        open();
        document.DoPrintHeaderandFooter(&file);
        const RtfReader read = closed();
        const QByteArray header = pageFrameGroup(read.source(), "header");
        ASSERT_FALSE(header.isEmpty());
        EXPECT_FALSE(header.contains("Risk evaluation")) << header.constData();
        EXPECT_TRUE(header.contains("\\cellx10207")) << "the logo's cell stays";
    }
}

TEST_F(ReportPartTest, TheHeaderLogoIsInsertedAtTheScaleOfTheTopMargin)
{
    const QString logo = folder.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(testBitmap(200, 96).save(logo));
    ASSERT_EQ(document.SetLogoPicture(logo), 1);
    open();
    document.DoPrintHeaderandFooter(&file);
    const RtfReader read = closed();
    const std::vector<RtfReader::Picture> pictures = read.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    // 200 x 96 px at 96 dpi are 3000 x 1440 twips and 2540 hundredths of a millimetre high,
    // scaled by 567 / 2540, 22 percent.
    EXPECT_EQ(pictures[0].widthGoal, 660);
    EXPECT_EQ(pictures[0].heightGoal, 316);
}

TEST_F(ReportPartTest, TheFooterCountsPagesWithFieldsInTheUsersLanguage)
{
    const struct
    {
        const char* translation;
        std::vector<QByteArray> pieces;
    } cases[] = {
        {nullptr, {"Page ", "PAGE", " of ", "NUMPAGES"}},
        {"Seite %1 von %2", {"Seite ", "PAGE", " von ", "NUMPAGES"}},
        // A translation that does not place both numbers falls back to English.
        {"Seite %d", {"Page ", "PAGE", " of ", "NUMPAGES"}},
    };
    for (const auto& c : cases) {
        ReportTest::ReportPart part;
        if (c.translation)
            part.translate("REPORT_MSG", "RPT_PAGEOF", QString::fromLatin1(c.translation));
        part.open();
        part.document.DoPrintHeaderandFooter(&part.file);
        const QByteArray footer = pageFrameGroup(part.closed().source(), "footer");
        ASSERT_FALSE(footer.isEmpty()) << c.translation;
        qsizetype at = 0;
        for (const QByteArray& piece : c.pieces) {
            const qsizetype found = footer.indexOf(piece, at);
            EXPECT_GE(found, 0) << piece.constData() << " in " << footer.constData();
            at = found < 0 ? at : found + piece.size();
        }
        EXPECT_TRUE(footer.contains("\\qr"));
        EXPECT_TRUE(footer.contains("\\fs20"));
        EXPECT_TRUE(footer.contains("\\sv 8421504"));
    }
}
