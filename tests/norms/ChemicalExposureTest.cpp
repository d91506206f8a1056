// Exposure to chemical agents: ED = Σ c·t / 8 h, EC = Σ c·t / 15 min, ppm = mg/m³ · 24.04 / MW
// (20 °C, 101.3 kPa), additive indices Σ(ED_i / VLA-ED_i) and Σ(EC_i / VLA-EC_i).
#include "norms/ChemicalExposure.h"
#include "norms/SubstanceCodeLists.h"
#include "riskdata/ExpData.h"
#include "riskdata/SustanciaData.h"

#include <gtest/gtest.h>

using NormativeDialogs::ChemicalExposure;
using NormativeDialogs::SubstanceCodeLists;
using RisksAssessmentSpace::ExpData;
using RisksAssessmentSpace::SustanciaData;
using Basis = ChemicalExposure::Basis;

namespace {

constexpr double NoLimit = SustanciaData::NoLimit;

ChemicalExposure::Exposures chemicalPeriods(const std::vector<std::pair<float, std::vector<float>>>& rows)
{
    ChemicalExposure::Exposures periods;
    for (const auto& [time, concentrations] : rows) {
        auto period = std::make_unique<ExpData>();
        period->SetTime(time);
        for (const float c : concentrations)
            period->AddCi(c);
        periods.push_back(std::move(period));
    }
    return periods;
}

std::unique_ptr<SustanciaData> chemicalSubstance(double edPpm, double edMg, double ecPpm, double ecMg, float ed = 0,
                                                 float ec = 0)
{
    auto substance = std::make_unique<SustanciaData>();
    substance->SetVLAEDppm(edPpm);
    substance->SetVLAEDmg(edMg);
    substance->SetVLAECppm(ecPpm);
    substance->SetVLAECmg(ecMg);
    substance->SetED(ed);
    substance->SetEC(ec);
    return substance;
}

TEST(ChemicalExposure, AveragesTheDoseOverTheReferencePeriodInEitherTimeUnit)
{
    struct Case { const char* name; std::vector<std::pair<float, std::vector<float>>> periods; int substance, timeUnits; Basis basis; double expected; };
    const Case cases[] = {
        {"8 h at 120", {{8.0f, {120.0f}}}, 0, ChemicalExposure::Hours, Basis::Daily, 120.0},
        {"480 min at 120", {{480.0f, {120.0f}}}, 0, ChemicalExposure::Minutes, Basis::Daily, 120.0},
        {"15 min at 40", {{15.0f, {40.0f}}}, 0, ChemicalExposure::Minutes, Basis::ShortTerm, 40.0},
        {"0.25 h at 40", {{0.25f, {40.0f}}}, 0, ChemicalExposure::Hours, Basis::ShortTerm, 40.0},
        {"4 h at 50 and 4 h at 150", {{4.0f, {50.0f}}, {4.0f, {150.0f}}}, 0, ChemicalExposure::Hours, Basis::Daily, 100.0},
        {"2 h at 80, rest unexposed", {{2.0f, {80.0f}}}, 0, ChemicalExposure::Hours, Basis::Daily, 20.0},
        {"second substance", {{4.0f, {1.0f, 10.0f}}, {2.0f, {3.0f, 20.0f}}}, 1, ChemicalExposure::Hours, Basis::Daily, 10.0},
        {"5 + 10 min", {{5.0f, {30.0f}}, {10.0f, {60.0f}}}, 0, ChemicalExposure::Minutes, Basis::ShortTerm, 50.0},
        {"no periods", {}, 0, ChemicalExposure::Hours, Basis::Daily, 0.0},
        {"missing concentration reads 0", {{8.0f, {5.0f}}}, 3, ChemicalExposure::Hours, Basis::Daily, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ChemicalExposure::Exposure(chemicalPeriods(c.periods), c.substance, c.timeUnits, c.basis),
                    c.expected, 1e-9);
    }
}

TEST(ChemicalExposure, ConvertsBetweenMgPerCubicMetreAndPpmThroughTheMolarVolume)
{
    // Acetone, MW 58.08: 1210 mg/m³ is 1210 · 24.04 / 58.08 = 500.83 ppm.
    EXPECT_NEAR(ChemicalExposure::ToPpm(1210.0, 58.08), 500.83, 0.005);
    EXPECT_NEAR(ChemicalExposure::ToMgPerM3(500.0, 58.08), 1208.0, 0.05);
    EXPECT_NEAR(ChemicalExposure::ToMgPerM3(ChemicalExposure::ToPpm(1210.0, 58.08), 58.08), 1210.0, 1e-9);
    EXPECT_DOUBLE_EQ(ChemicalExposure::WeeklyValue(3, 10.0), 6.0);
}

TEST(ChemicalExposure, PicksTheLimitOfTheUnitAndBasisAndKnowsNoneForFibresOrAMissingValue)
{
    const auto substance = chemicalSubstance(500, 1210, NoLimit, 0);
    EXPECT_EQ(ChemicalExposure::Limit(*substance, ChemicalExposure::Ppm, Basis::Daily), 500.0);
    EXPECT_EQ(ChemicalExposure::Limit(*substance, ChemicalExposure::MgPerM3, Basis::Daily), 1210.0);
    EXPECT_FALSE(ChemicalExposure::Limit(*substance, ChemicalExposure::Ppm, Basis::ShortTerm));
    EXPECT_FALSE(ChemicalExposure::Limit(*substance, ChemicalExposure::MgPerM3, Basis::ShortTerm));
    EXPECT_FALSE(ChemicalExposure::Limit(*substance, ChemicalExposure::FibresPerCc, Basis::Daily));
    EXPECT_EQ(ChemicalExposure::BasisOf(ChemicalExposure::Hours), Basis::Daily);
    EXPECT_EQ(ChemicalExposure::BasisOf(ChemicalExposure::Minutes), Basis::ShortTerm);
    EXPECT_FALSE(ChemicalExposure::Exceeds(500.0, 500.0));
    EXPECT_TRUE(ChemicalExposure::Exceeds(500.001, 500.0));
}

TEST(ChemicalExposure, WeighsEachSubstanceOfTheMixtureAgainstItsOwnLimit)
{
    struct Sub { double edMg, ecMg; float ed, ec; };
    struct Case { const char* name; std::vector<Sub> substances; int ciUnits; Basis basis; std::optional<double> expected; };
    const Case cases[] = {
        // 30/50 + 600/1000 = 0.6 + 0.6; a quotient of sums, 630/1050, would pass at 0.6.
        {"A 30/50 + B 600/1000", {{50, NoLimit, 30, 0}, {1000, NoLimit, 600, 0}}, ChemicalExposure::MgPerM3, Basis::Daily, 1.2},
        {"each half its limit", {{10, NoLimit, 5, 0}, {40, NoLimit, 20, 0}}, ChemicalExposure::MgPerM3, Basis::Daily, 1.0},
        {"short term", {{NoLimit, 20, 0, 5}, {NoLimit, 100, 0, 50}}, ChemicalExposure::MgPerM3, Basis::ShortTerm, 0.75},
        {"a substance without the limit is left out", {{50, NoLimit, 30, 0}, {NoLimit, 10, 900, 0}}, ChemicalExposure::MgPerM3, Basis::Daily, 0.6},
        {"no substance has the limit", {{50, NoLimit, 30, 0}, {1000, NoLimit, 600, 0}}, ChemicalExposure::MgPerM3, Basis::ShortTerm, std::nullopt},
        {"one substance", {{50, NoLimit, 30, 0}}, ChemicalExposure::MgPerM3, Basis::Daily, std::nullopt},
        {"fibres", {{50, NoLimit, 30, 0}, {1000, NoLimit, 600, 0}}, ChemicalExposure::FibresPerCc, Basis::Daily, std::nullopt},
        {"ppm limits not given", {{50, NoLimit, 30, 0}, {1000, NoLimit, 600, 0}}, ChemicalExposure::Ppm, Basis::Daily, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChemicalExposure::Substances substances;
        for (const Sub& s : c.substances)
            substances.push_back(chemicalSubstance(NoLimit, s.edMg, NoLimit, s.ecMg, s.ed, s.ec));
        const auto index = ChemicalExposure::CombinedIndex(substances, c.ciUnits, c.basis);
        ASSERT_EQ(index.has_value(), c.expected.has_value());
        if (index) {
            EXPECT_NEAR(*index, *c.expected, 1e-6);
        }
    }
    EXPECT_TRUE(ChemicalExposure::CombinedExceeds(1.0));
    EXPECT_FALSE(ChemicalExposure::CombinedExceeds(0.9999));
}

TEST(ChemicalExposure, DerivesAMissingLimitFromItsTwinAndNamesThoseThatCannotBe)
{
    auto substance = chemicalSubstance(NoLimit, 1210, NoLimit, NoLimit);
    EXPECT_TRUE(ChemicalExposure::NeedsConversion(*substance, ChemicalExposure::Ppm, ChemicalExposure::Hours));
    EXPECT_FALSE(ChemicalExposure::NeedsConversion(*substance, ChemicalExposure::MgPerM3, ChemicalExposure::Hours));
    EXPECT_TRUE(ChemicalExposure::NeedsConversion(*substance, ChemicalExposure::MgPerM3, ChemicalExposure::Minutes));
    EXPECT_FALSE(ChemicalExposure::NeedsConversion(*substance, ChemicalExposure::FibresPerCc, ChemicalExposure::Minutes));

    const auto missing = ChemicalExposure::DeriveMissingLimits(*substance, 58.08);
    EXPECT_NEAR(substance->GetVLAEDppm(), 1210.0 * 24.04 / 58.08, 1e-9);
    EXPECT_EQ(substance->GetVLAEDmg(), 1210.0);
    EXPECT_FALSE(missing.dailyPpm);
    EXPECT_FALSE(missing.dailyMg);
    EXPECT_TRUE(missing.shortTermPpm);
    EXPECT_TRUE(missing.shortTermMg);
    EXPECT_EQ(substance->GetVLAECppm(), NoLimit);

    auto fromPpm = chemicalSubstance(NoLimit, NoLimit, 1000, NoLimit);
    EXPECT_FALSE(ChemicalExposure::DeriveMissingLimits(*fromPpm, 24.04).shortTermMg);
    EXPECT_NEAR(fromPpm->GetVLAECmg(), 1000.0, 1e-9);
}

TEST(ChemicalExposure, NamesTheConcentrationUnits)
{
    EXPECT_EQ(ChemicalExposure::UnitText(0), " mg/m3");
    EXPECT_EQ(ChemicalExposure::UnitText(1), " ppm");
    EXPECT_EQ(ChemicalExposure::UnitText(2), " fib/cc");
    EXPECT_EQ(ChemicalExposure::UnitText(3), "");
}

TEST(SubstanceCodeLists, EndsPhraseCodesAtTheFirstZeroOrNonNumber)
{
    EXPECT_EQ(SubstanceCodeLists::PhraseCodes("45,0,46"), QList<int>({45}));
    EXPECT_EQ(SubstanceCodeLists::PhraseCodes("11, 36,x,38"), QList<int>({11, 36}));
    EXPECT_EQ(SubstanceCodeLists::PhraseCodes(""), QList<int>());
}

TEST(SubstanceCodeLists, ComparesNoteKeysWhole)
{
    EXPECT_EQ(SubstanceCodeLists::NoteKeys("vía dérmica,  VLI,,r"), QStringList({"vía dérmica", "VLI"}));
    QStringList mixture;
    SubstanceCodeLists::AddNoteKeys(mixture, {"11"});
    SubstanceCodeLists::AddNoteKeys(mixture, {"1", "11"});
    EXPECT_EQ(mixture, QStringList({"11", "1"}));
}

} // namespace
