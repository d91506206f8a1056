#pragma once

#include "ReportTestSupport.h"
#include "GoldenFile.h"
#include "QtPrinters.h"
#include "TestData.h"

#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

#include <QRegularExpression>

#include <map>
#include <vector>

// The hazard writers' fixture: a scoring template of known factors and bands, one access
// point whose hazards are scored with it, and the texts the writers look up.
namespace HazardReportTest {

using namespace RisksAssessmentSpace;

// Band colours as the template keeps them (0x00BBGGRR) and their places in the colour table.
constexpr quint32 NegligibleColour = 0x0000FF00;
constexpr quint32 LowColour = 0x0000FFFF;
constexpr quint32 HighColour = 0x000000FF;
constexpr int NegligibleColourIndex = 4;
constexpr int LowColourIndex = 5;
constexpr int HighColourIndex = 6;

// Hazard codes of the access point's entries and their types.
constexpr int PlainCode = 7;
constexpr int ChemicalCode = 26;

// Factors 1 .. count named "Factor k", abbreviated "Fk", each with the values 1 "low",
// 2 "mid" and 3 "high" of coefficients 1, 2 and 5. Their product falls in the bands
// 1 "Negligible" (0 .. 1), 2 "Low" (2 .. 10) and 3 "High" (11 .. 1000).
inline userDefHRN productScoring(int count)
{
    userDefHRN scoring;
    scoring.ClearScoring(0);
    for (int type = 1; type <= count; ++type) {
        mapOfFactors factor;
        factor.SetName(QStringLiteral("Factor %1").arg(type));
        factor.SetAbbreviation(QStringLiteral("F%1").arg(type));
        factor.AddFactorValue(1, descAndFactor(QStringLiteral("low"), QString(), 1));
        factor.AddFactorValue(2, descAndFactor(QStringLiteral("mid"), QString(), 2));
        factor.AddFactorValue(3, descAndFactor(QStringLiteral("high"), QString(), 5));
        scoring.AddFactorMap(type, factor);
    }
    const struct
    {
        const char* name;
        double min, max;
        quint32 colour;
    } bands[] = {{"Negligible", 0, 1, NegligibleColour}, {"Low", 2, 10, LowColour}, {"High", 11, 1000, HighColour}};
    for (const auto& band : bands) {
        int id = 0;
        min_max_range* range = scoring.AddHRNRange(QString::fromLatin1(band.name), id);
        range->SetMin(band.min);
        range->SetMax(band.max);
        range->SetColor(band.colour);
    }
    return scoring;
}

struct HazardPart : ReportTest::ReportPart
{
    CRiskZone* zone = nullptr;

    // Two factors; the access point G07 "Infeed" has a plain hazard (code 7) and a chemical
    // one (code 26) in the modes "Normal", "Setting" and the task step "Step 1".
    explicit HazardPart(int factors = 2, int assessmentType = 0)
    {
        // The assessment type is chosen before the project has access points.
        document.SetAssessmentType(assessmentType);
        document.GetHRNFactorsObj() = productScoring(factors);
        services.riskTypes = {{PlainCode, 2}, {ChemicalCode, 7}};
        services.riskDescriptions = {{PlainCode, QStringLiteral("Crushing")}, {ChemicalCode, QStringLiteral("Fumes")}};
        services.modeNames = {{1, QStringLiteral("Normal operation")}, {2, QStringLiteral("Setting up")}};
        auto made = ZoneTest::makeZone({{PlainCode, 2}, {ChemicalCode, 7}});
        made->SetAccessPointType(1);
        zone = made.get();
        document.GetAccessPointsArray().Add(std::move(made));
    }
    ModeData& mode(const char* name = "Normal") const { return *ZoneTest::modeNamed(*zone, QString::fromLatin1(name)); }
    RiskData& hazard(int index, const char* modeName = "Normal") const { return *mode(modeName).GetAt(index); }
    // Every factor of the state takes the value id; the stored level follows.
    void score(RiskData& scored, int state, int valueId)
    {
        const userDefHRN& scoring = document.GetHRNFactorsObj();
        for (const auto& [type, factor] : scoring.GetFactorsMap())
            scored.SetFactorValue(state, type, valueId, &scoring, 1);
        // The levels stored with the hazard, as its editors keep them.
        const int level = document.GetReportHRNBand(scored, state).level;
        ReportTest::storeHRNLevel(scored, state, level);
    }
    // The main report's work with the options.
    void options(std::initializer_list<int> codes) { ReportTest::setMainReportOptions(document, codes); }
};

// Whether a run of the text is written bold or not, at the size in half-points (0: any).
inline bool hasRun(const RtfReader& read, const QString& text, bool bold, int size = 0)
{
    const QString pattern = QStringLiteral("\\\\fs%1\\\\b%2(\\\\lang\\d+)? %3\\}")
                                .arg(size ? QString::number(size) : QStringLiteral("\\d+"),
                                     bold ? QString() : QStringLiteral("0"), QRegularExpression::escape(text));
    return QRegularExpression(pattern).match(QString::fromLatin1(read.source())).hasMatch();
}

// What a golden fragment holds of a part: everything from the first table row to the end,
// without the file's closing brace; pictures' data masked (regenerated as GoldenFile.h says).
inline QByteArray goldenBody(const RtfReader& read)
{
    static const QRegularExpression pictureData(QStringLiteral("(\\\\pichgoal-?\\d+)\\s[0-9a-f\\s]+\\}"));
    QByteArray body = read.source().mid(read.source().indexOf("\\trowd"));
    body.chop(body.size() - body.lastIndexOf('}'));
    return QString::fromLatin1(body).replace(pictureData, QStringLiteral("\\1 ...}")).toLatin1();
}

inline void expectGolden(const RtfReader& read, const char* name)
{
    EXPECT_TRUE(GoldenFile::Matches(goldenBody(read), QStringLiteral("rtf/%1").arg(QLatin1String(name))));
}

} // namespace HazardReportTest
