#include "RiskWorkbookHost.h"

#include "reports/workbooks/CRiskCsvExporter.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

#include <QFile>

#include <gtest/gtest.h>

using RisksAssessmentSpace::userDefHRN;

namespace {

// The fields of the file's lines, as the exporter writes them: every field quoted and
// followed by ';', lines ending in CR LF.
std::vector<QStringList> csvLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    std::vector<QStringList> lines;
    for (const QString& line : QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(line.startsWith(QLatin1Char('"')) && line.endsWith(QStringLiteral("\";"))) << qPrintable(line);
        lines.push_back(line.mid(1, line.size() - 3).split(QStringLiteral("\";\"")));
    }
    return lines;
}

} // namespace

TEST(RiskCsvExporter, EveryHazardIsWrittenWithItsWholeFiguresInTheUsersNumbers)
{
    RiskWorkbookHost host;
    host.app.userLocaleName = QStringLiteral("de_DE");
    RiskWorkbookFixture& sample = host.build();
    // The lowest probability weighs as little as a real scoring's lowest does.
    host.document.GetHRNFactorsObj().GetMapByType(userDefHRN::Probability)->SetFactorValue(1, 0.033);
    // A hazard just added: its initial factors hold no value of the template yet.
    sample.hazard(1, 1, 0).InitAllFactorsTo(userDefHRN::HRNInitial, 0, &host.document.GetHRNFactorsObj());
    const QString path = host.path(QStringLiteral("risks.csv"));

    ASSERT_EQ(CRiskCsvExporter(host.document).WriteFile(path), 1);

    const std::vector<QStringList> lines = csvLines(path);
    ASSERT_EQ(lines.size(), size_t(sample.hazardDescriptions.size() + 1));
    const int columns = int(lines.front().size());
    constexpr int Description = 4;
    constexpr int InitialHRN = 10;
    constexpr int FinalHRN = 16;
    ASSERT_EQ(lines.front().at(InitialHRN), QStringLiteral("HRNi"));
    ASSERT_EQ(lines.front().at(FinalHRN), QStringLiteral("HRNf"));
    for (size_t i = 1; i < lines.size(); ++i) {
        const QStringList& fields = lines[i];
        ASSERT_EQ(fields.size(), columns) << i;
        EXPECT_EQ(fields.at(Description), sample.hazardDescriptions.at(qsizetype(i - 1)));
        for (const QString& field : fields)
            EXPECT_FALSE(field.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << qPrintable(field);
    }
    // 2.5 x 5 x 8 x 4 before the measures, 0.5 x 0.033 x 0.5 x 1 after them: a small risk,
    // never one of 0,01.
    const QStringList& scored = lines.at(1);
    EXPECT_EQ(scored.at(InitialHRN - 5), QStringLiteral("2,5 - FE level 3"));
    EXPECT_EQ(scored.at(InitialHRN), QStringLiteral("400,00"));
    EXPECT_EQ(scored.at(FinalHRN), QStringLiteral("0,00825"));
    const auto notScored = std::find_if(lines.begin() + 1, lines.end(), [&](const QStringList& fields) {
        return fields.at(Description) == sample.hazard(1, 1, 0).GetDescription();
    });
    ASSERT_NE(notScored, lines.end());
    EXPECT_EQ(notScored->at(InitialHRN - 1), QStringLiteral("Not assigned"));
    EXPECT_EQ(notScored->at(InitialHRN), QStringLiteral("Not assigned"));
}
