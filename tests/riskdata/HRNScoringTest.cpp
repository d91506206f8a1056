#include "HRNTestSupport.h"

#include <cmath>

using namespace RisksAssessmentSpace;

namespace {

using Chosen = userDefHRN::ChosenValues;

class HRNScoring : public ShippedLanguageDb
{
};

// The value ids of the shipped tables: FE 1 annually .. 6 constantly, LO 1 almost
// impossible .. 8 certain, DPH 1 scratch .. 7 fatality, NP 1 one or two persons .. 5 more than 50.
Chosen hazard(int likelihood, int frequency, int harm, int persons)
{
    return {{userDefHRN::Probability, likelihood},
            {userDefHRN::Frequency, frequency},
            {userDefHRN::Perdida, harm},
            {userDefHRN::Personas, persons}};
}

// A product-mode template whose only bands are the given ones, numbered from 1.
userDefHRN withBands(std::initializer_list<std::pair<double, double>> limits)
{
    userDefHRN scoring;
    scoring.ClearHRNMap();
    for (const auto& [min, max] : limits) {
        int id = 0;
        min_max_range* band = scoring.AddHRNRange(QStringLiteral("band %1").arg(min), id);
        band->SetMin(min);
        band->SetMax(max);
    }
    return scoring;
}

} // namespace

TEST_F(HRNScoring, WorkedExamplesGiveTheirScoresAndBands)
{
    const userDefHRN scoring;
    const struct
    {
        Chosen chosen;
        double hrn;
        int band;
    } cases[] = {
        {hazard(4, 4, 4, 1), 20.0, 2},          // possible, daily, major bone, 1-2 persons: 2 x 2.5 x 4 x 1
        {hazard(8, 6, 7, 5), 13500.0, 4},       // certain, constantly, fatality, more than 50
        {hazard(1, 1, 1, 1), 0.033 * 0.5 * 0.1, 1}, // almost impossible, annually, scratch, one person
        {hazard(5, 3, 5, 2), 90.0, 3},          // even chance, weekly, loss of a limb, 3-7 persons
        {hazard(2, 2, 3, 1), 2.0, 1},           // highly unlikely, monthly, minor bone
        {hazard(6, 5, 6, 3), 1280.0, 4},        // probable, hourly, two limbs, 8-15 persons
    };
    for (const auto& c : cases) {
        QString error = QStringLiteral("untouched");
        const double hrn = scoring.CalculateHRNFromIds(c.chosen, &error);
        EXPECT_NEAR(hrn, c.hrn, 1e-9 * c.hrn) << c.hrn;
        EXPECT_EQ(error, QStringLiteral("untouched"));
        int code = 0;
        quint32 color = 0;
        QString description;
        EXPECT_EQ(scoring.GetHRNDesc(hrn, code, color, description), 1) << c.hrn;
        EXPECT_EQ(code, c.band) << c.hrn;
        EXPECT_EQ(description, scoring.GetHRNName(c.band));
        EXPECT_EQ(color, scoring.GetHRNColor(c.band));
    }
}

TEST_F(HRNScoring, ProductCalculation)
{
    userDefHRN scoring;
    EXPECT_EQ(scoring.CalculateHRNFromIds({{1, 2}, {2, 3}}), 1.0 * 1.5);
    EXPECT_EQ(scoring.CalculateHRNFromIds({}), 1.0);
    QString error;
    EXPECT_TRUE(std::isnan(scoring.CalculateHRNFromIds({{1, 2}, {7, 1}}, &error)));
    EXPECT_EQ(error, QStringLiteral("Error function factor 7 does not exist on scoring template"));
    EXPECT_TRUE(std::isnan(scoring.CalculateHRNFromIds({{1, 99}})));
    ASSERT_EQ(scoring.SetSeverityFactor(3), 1);
    EXPECT_TRUE(std::isnan(scoring.CalculateHRNFromIds({{1, 2}}, &error)));
    EXPECT_EQ(error, QStringLiteral("Invalid scoring definition, could not compute HRN value."));
}

TEST_F(HRNScoring, BandLookUpAtAndBetweenTheEdges)
{
    const userDefHRN shipped; // 0-5, 5-50, 50-500, 500-1e10: touching bands
    const userDefHRN gapped = withBands({{0, 1}, {2, 5}, {6, 10}});
    const struct
    {
        const userDefHRN* scoring;
        double value;
        int band; // -1: none
    } cases[] = {
        {&shipped, 0, 1},      {&shipped, 5, 1},     {&shipped, 5.0001, 2}, {&shipped, 50, 2},
        {&shipped, 500, 3},    {&shipped, 501, 4},   {&shipped, 1e10, 4},   {&shipped, 1.1e10, -1},
        {&shipped, -0.1, -1},  {&shipped, NAN, -1},  {&gapped, 1, 1},       {&gapped, 1.5, 2},
        {&gapped, 2, 2},       {&gapped, 5.5, 3},    {&gapped, 10, 3},      {&gapped, 10.5, -1},
    };
    for (const auto& c : cases) {
        int code = 0;
        quint32 color = 0;
        QString description;
        EXPECT_EQ(c.scoring->GetHRNDesc(c.value, code, color, description), c.band > 0 ? 1 : 0) << c.value;
        EXPECT_EQ(code, c.band) << c.value;
        if (c.band < 0) {
            EXPECT_EQ(description, userDefHRN::g_strNotDefined);
            EXPECT_EQ(color, userDefHRN::White);
        }
        int found = -7;
        EXPECT_EQ(c.scoring->GetHRNCode(c.value, found), c.band > 0 ? 1 : 0) << c.value;
        EXPECT_EQ(found, c.band > 0 ? c.band : -7) << c.value;
    }
    EXPECT_EQ(userDefHRN::g_strNotDefined, QStringLiteral("Not defined"));
}

TEST_F(HRNScoring, MatrixCalculation)
{
    const auto scoring = matrixTemplate();
    int index = 0;
    ASSERT_EQ(scoring->VerifyScoring(index), 0) << scoring->ErrorToString(scoring->VerifyScoring(index), index).toStdString();
    const struct
    {
        Chosen chosen;
        double function;
        int range;
        double hrn;
    } cases[] = {
        {hazard(4, 4, 5, 1), 5.0, 1, 3},   // 2 x 2.5 in the first range, severity 5
        {hazard(4, 6, 1, 1), 10.0, 1, 1},  // 2 x 5 on the upper bound of the first range
        {hazard(5, 6, 1, 1), 25.0, 2, 2},  // above the last range: its code
        {hazard(1, 1, 7, 1), 0.0165, 1, 3},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(scoring->CalculateFunctionField(c.chosen), c.function, 1e-12) << c.function;
        EXPECT_EQ(scoring->CalculateFunctionFieldId(c.chosen), c.range) << c.function;
        EXPECT_EQ(scoring->CalculateHRNFromIds(c.chosen), c.hrn) << c.function;
    }
    int code = 0;
    quint32 color = 0;
    QString description;
    EXPECT_EQ(scoring->GetHRNDesc(3.9, code, color, description), 1);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(description, QStringLiteral("Intolerable"));
    EXPECT_EQ(color, 0x0000FFu);
    EXPECT_EQ(scoring->GetHRNDesc(NAN, code, color, description), 0);
    EXPECT_EQ(scoring->GetHRNDesc(4, code, color, description), 0);
    QString text;
    EXPECT_EQ(scoring->GetDescById(4, 2, text, 1), 1);
    EXPECT_EQ(text, QStringLiteral("High"));
    EXPECT_EQ(scoring->GetDescById(4, 3, text, 1), 1);
    EXPECT_EQ(text, userDefHRN::g_strNotDefined);
    EXPECT_EQ(scoring->IsHRNNegligible(1) + scoring->IsHRNLow(2) + scoring->IsHRNGreaterThanNegligible(3), 3);
    EXPECT_EQ(scoring->GetHRNColorsArray(), (std::vector<quint32>{0x00FF00, 0x00FFFF, 0x0000FF}));

    // Cells outside the matrix: ids below 1, a range beyond the columns, a row beyond the rows.
    EXPECT_EQ(scoring->GetHRNMatrixCellValue(0, 1), -1);
    EXPECT_EQ(scoring->GetHRNMatrixCellValue(1, 0), -1);
    EXPECT_EQ(scoring->GetHRNMatrixCellValue(1, 3), -1);
    EXPECT_EQ(scoring->GetHRNMatrixCellValue(8, 1), -1);
    EXPECT_EQ(scoring->GetHRNMatrixCellValue(7, 2), 3);
}

TEST_F(HRNScoring, MatrixCalculationMessages)
{
    const auto scoring = matrixTemplate();
    QString error;
    Chosen noFrequency = hazard(4, 4, 5, 1);
    noFrequency.erase(userDefHRN::Frequency);
    EXPECT_TRUE(std::isnan(scoring->CalculateFunctionField(noFrequency, &error)));
    EXPECT_EQ(error, QStringLiteral("The factor id 1 does not exits on the passed values"));
    EXPECT_TRUE(std::isnan(scoring->CalculateHRNFromIds(noFrequency, &error)));
    EXPECT_EQ(error, QStringLiteral("Error evaluating formula, function factor 4 (NP - Number of Persons at Risk)"));
    EXPECT_TRUE(std::isnan(scoring->CalculateFunctionField(hazard(4, 9, 5, 1), &error)));
    EXPECT_EQ(error, QStringLiteral("The factor value id 9 does not exits on the current scoring. Name: "));

    // The severity factor enters the formula's variables too, so its absence fails the formula first.
    Chosen noSeverity = hazard(4, 4, 5, 1);
    noSeverity.erase(userDefHRN::Perdida);
    EXPECT_TRUE(std::isnan(scoring->CalculateHRNFromIds(noSeverity, &error)));
    EXPECT_EQ(error, QStringLiteral("Error evaluating formula, function factor 4 (NP - Number of Persons at Risk)"));

    // Without a text the factors that cannot be set are passed over; the count falls short.
    EXPECT_TRUE(std::isnan(scoring->CalculateFunctionField(noFrequency)));

    ASSERT_EQ(scoring->SetFunctionFactor(4, QStringLiteral("FE/(LO-1)")), 1);
    EXPECT_TRUE(std::isnan(scoring->CalculateFunctionField(hazard(2, 4, 5, 1), &error)));
    EXPECT_EQ(error, QStringLiteral("Formula is incorrect, error is:\n\nDivide by zero error on expression"));
}

TEST_F(HRNScoring, FunctionRangeCodes)
{
    const auto scoring = matrixTemplate();
    const struct
    {
        double value;
        int code;
    } cases[] = {{-3, 1}, {0, 1}, {10, 1}, {10.5, 2}, {20, 2}, {25, 2}, {NAN, -1}};
    for (const auto& c : cases) {
        int code = 0;
        EXPECT_EQ(scoring->GetFunctionRangeCode(c.value, code), c.code > 0 ? 1 : 0) << c.value;
        EXPECT_EQ(code, c.code) << c.value;
    }

    // A gap between (0,10] and (12,20]: 11 has no code, and the HRN no number, without a message.
    userDefHRN::FuncRangeVector gapped;
    gapped.push_back(std::make_unique<min_max_range>(QStringLiteral("Low"), 0, 10, 0));
    gapped.push_back(std::make_unique<min_max_range>(QStringLiteral("High"), 12, 20, 0));
    EXPECT_FALSE(scoring->ReplaceFuncRanges(gapped));
    scoring->GetFuncRanges()[1]->SetMin(12);
    QString error = QStringLiteral("untouched");
    const Chosen eleven = {{1, 3}, {2, 4}, {3, 1}, {4, 1}}; // FE 1.5 x LO 2 + 8
    ASSERT_EQ(scoring->SetFunctionFactor(4, QStringLiteral("FE*LO+8")), 1);
    EXPECT_EQ(scoring->CalculateFunctionField(eleven), 11.0);
    EXPECT_EQ(scoring->CalculateFunctionFieldId(eleven, &error), -1);
    EXPECT_TRUE(std::isnan(scoring->CalculateHRNFromIds(eleven, &error)));
    EXPECT_EQ(error, QStringLiteral("untouched"));

    EXPECT_TRUE(userDefHRN::FuncRangeValid(gapped, 10, 12));
    EXPECT_FALSE(userDefHRN::FuncRangeValid(gapped, 9, 11));
    EXPECT_FALSE(userDefHRN::FuncRangeValid(gapped, 11, 13));
    EXPECT_FALSE(userDefHRN::FuncRangeValid({}, 3, 3));
    EXPECT_EQ(userDefHRN::GetFuncRangeMinValue(gapped), 0);
    EXPECT_EQ(userDefHRN::GetFuncRangeMaxValue(gapped), 20);
    EXPECT_EQ(userDefHRN::GetFuncRangeMinValue({}), std::numeric_limits<double>::max());
    EXPECT_EQ(userDefHRN::IsFuncRangeDescriptionInUse(gapped, QStringLiteral("High")), 1);
    EXPECT_EQ(userDefHRN::IsFuncRangeDescriptionInUse(gapped, QStringLiteral("high")), 0);
    EXPECT_EQ(userDefHRN::SortFuncRangeValues(gapped, true), 2);
    EXPECT_EQ(gapped.front()->GetDescription(), QStringLiteral("High"));
}

TEST_F(HRNScoring, DefaultsAgreeWithTheShippedDatabase)
{
    const userDefHRN shipped;
    int index = 0;
    EXPECT_EQ(shipped.VerifyScoring(index), 0) << shipped.ErrorToString(shipped.VerifyScoring(index), index).toStdString();
    EXPECT_TRUE(shipped.AreParametersIDSameAsDefault());
    EXPECT_EQ(shipped.GetLocaleID(), 0x0409u);
    EXPECT_FALSE(shipped.HasGUID());
    EXPECT_EQ(shipped.GetAbbreviations(), (QStringList{"FE", "LO", "DPH", "NP"}));
    EXPECT_EQ(shipped.GetFactorIconId(1) * 1000 + shipped.GetFactorIconId(4), 12011);

    userDefHRN builtIn;
    builtIn.SetFreqToDefault(0);
    builtIn.SetProbToDefault(0);
    builtIn.SetPerdidaToDefault(0);
    builtIn.SetPersonasToDefault(0);
    builtIn.SetHRNToDefault(0);
    for (int type = 1; type <= 4; ++type) {
        std::vector<double> fromDb;
        std::vector<double> fromProgram;
        shipped.GetFactorsArray(type, fromDb);
        builtIn.GetFactorsArray(type, fromProgram);
        ASSERT_EQ(fromDb.size(), fromProgram.size()) << type;
        for (std::size_t i = 0; i < fromDb.size(); ++i)
            EXPECT_NEAR(fromDb[i], fromProgram[i], 1e-8) << "factor " << type << " value " << i + 1;
    }
    EXPECT_EQ(builtIn.GetPerdidaFactor(1), double(0.1f));
    for (const auto& [id, band] : builtIn.GetHRNMap()) {
        std::pair<double, double> range;
        QString description;
        ASSERT_EQ(shipped.GetHRNRangeAndDescByID(id, description, range), 1);
        EXPECT_EQ(range, std::make_pair(band->GetMin(), band->GetMax())) << id;
    }
    EXPECT_EQ(builtIn.GetHRNMap().size(), 4u);
}

TEST_F(HRNScoring, DefaultShapeAndLanguageRefresh)
{
    userDefHRN scoring;
    scoring.SetAbbreviation(2, QStringLiteral("XX"));
    scoring.SetHRNFactor(1, QStringLiteral("renamed"));
    EXPECT_EQ(scoring.SetToDefaultLanguage(), 1);
    QString text;
    scoring.GetAbbreviation(2, text);
    EXPECT_EQ(text, QStringLiteral("PO"));
    EXPECT_NE(scoring.GetHRNName(1), QStringLiteral("renamed"));

    int id = 0;
    scoring.AddMapFactor(2, QStringLiteral("ninth"), id);
    EXPECT_EQ(id, 9);
    EXPECT_EQ(scoring.GetProbFactor(9), 16.0);
    EXPECT_FALSE(scoring.AreParametersIDSameAsDefault());
    scoring.SetAbbreviation(2, QStringLiteral("XX"));
    EXPECT_EQ(scoring.SetToDefaultLanguage(), 0);
    scoring.GetAbbreviation(2, text);
    EXPECT_EQ(text, QStringLiteral("XX"));
}

TEST_F(HRNScoring, DeletingAFactorRenumbersTheOthers)
{
    userDefHRN scoring;
    ASSERT_EQ(scoring.SetSeverityFactor(4), 1);
    EXPECT_EQ(scoring.DeleteFactor(2), 1);
    EXPECT_EQ(scoring.GetFactorsCount(), 3);
    EXPECT_EQ(scoring.GetLastFactorId(), 3);
    EXPECT_EQ(scoring.GetSeverityFactor(), 3);
    QString text;
    scoring.GetAbbreviation(2, text);
    EXPECT_EQ(text, QStringLiteral("DPH"));
    EXPECT_EQ(scoring.DeleteFactor(7), 0);
    // A missing standard factor still has its abbreviation and caption, with result 0.
    EXPECT_EQ(scoring.GetAbbreviation(4, text), 0);
    EXPECT_EQ(text, QStringLiteral("NP"));
    EXPECT_EQ(scoring.GetFactorLabel(4, text), 0);
    EXPECT_EQ(text, QStringLiteral("NP - Number of Persons at Risk"));
    EXPECT_EQ(scoring.GetFactorName(9, text), 0);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(userDefHRN::GetHRNAbbreviation(3), userDefHRN::g_strNotDefined);
    EXPECT_EQ(userDefHRN::GetHRNAbbreviation(2), QStringLiteral("HRNg"));
}

TEST_F(HRNScoring, VerificationCodes)
{
    const auto product = [](const std::function<void(userDefHRN&)>& change) {
        auto scoring = std::make_unique<userDefHRN>();
        change(*scoring);
        return scoring;
    };
    const auto matrix = [](const std::function<void(userDefHRN&)>& change) {
        auto scoring = matrixTemplate();
        change(*scoring);
        return scoring;
    };
    mapOfFactors extra;
    extra.SetName(QStringLiteral("Extra"));
    extra.SetAbbreviation(QStringLiteral("EX"));
    extra.AddFactorValue(1, descAndFactor(QStringLiteral("one"), QString(), 1.0));
    const struct
    {
        const char* what;
        std::unique_ptr<userDefHRN> scoring;
        int code;
        int index;
    } cases[] = {
        {"no factors", product([](userDefHRN& s) { s.DeleteFactors(); }), -1, 0},
        {"six factors", product([&](userDefHRN& s) {
             s.AddFactorMap(5, extra);
             s.AddFactorMap(6, extra);
         }), -1, 0},
        {"empty factor", product([](userDefHRN& s) { s.GetMapByType(3)->Clear(); }), 3, 3},
        // A negative product lies below every band: it would read as the lowest risk.
        {"coefficient below zero", product([](userDefHRN& s) { s.GetMapByType(2)->SetFactorValue(5, -5.0); }), -12, 2},
        {"coefficient infinite", product([](userDefHRN& s) { s.GetMapByType(4)->SetFactorValue(1, INFINITY); }), -12, 4},
        {"coefficient zero", product([](userDefHRN& s) { s.GetMapByType(4)->SetFactorValue(1, 0.0); }), 0, -1},
        {"band 2 above", product([](userDefHRN& s) { s.SetHRNMinFactor(2, 7); }), -8, 2},
        {"band overlapping", product([](userDefHRN& s) { s.SetHRNMinFactor(3, 49); }), -8, 3},
        {"names repeat", product([](userDefHRN& s) { s.SetFactorName(4, QStringLiteral("Degree of Possible Harm")); }), -6, 4},
        {"id gap", product([&](userDefHRN& s) { s.AddFactorMap(6, extra); }), -7, 6},
        {"no severity", matrix([](userDefHRN& s) { s.SetSeverityFactor(0); }), -9, 0},
        {"bad formula", matrix([](userDefHRN& s) { s.SetFunctionFactor(4, QStringLiteral("FE*")); }), -2, 0},
        {"unknown variable", matrix([](userDefHRN& s) { s.SetFunctionFactor(4, QStringLiteral("FE*NP")); }), -2, 0},
        {"no ranges", matrix([](userDefHRN& s) { s.ReplaceFuncRanges({}); }), -4, 0},
        {"no codes", matrix([](userDefHRN& s) { s.ClearHRNMatValues(); }), -10, 0},
        {"cells short", matrix([](userDefHRN& s) {
             userDefHRN::FuncRangeVector three;
             for (int i = 0; i < 3; ++i)
                 three.push_back(std::make_unique<min_max_range>(QString::number(i), i * 10, i * 10 + 10, 0));
             s.ReplaceFuncRanges(three);
         }), -11, 0},
        {"ranges apart", matrix([](userDefHRN& s) { s.GetFuncRanges()[1]->SetMin(11); }), -3, 0},
        {"range names repeat", matrix([](userDefHRN& s) { s.GetFuncRanges()[1]->SetDescription(QStringLiteral("Low")); }), -5, 1},
        {"valid matrix", matrix([](userDefHRN&) {}), 0, -1},
        {"formula of a coefficient below zero", matrix([](userDefHRN& s) { s.GetMapByType(1)->SetFactorValue(1, -1.0); }), 0, -1},
        {"valid product", product([](userDefHRN&) {}), 0, -1},
    };
    for (const auto& c : cases) {
        int index = 0;
        const userDefHRN before(*c.scoring);
        EXPECT_EQ(c.scoring->VerifyScoring(index), c.code) << c.what;
        if (c.code != -1) {
            EXPECT_EQ(index, c.index) << c.what;
        }
        EXPECT_TRUE(before == *c.scoring) << c.what;
    }
}

TEST_F(HRNScoring, ErrorTexts)
{
    const auto scoring = matrixTemplate();
    const struct
    {
        int code;
        int index;
        const char* text;
    } cases[] = {
        {3, 3, "There are no factor values defined for factor 'Degree of Possible Harm'"},
        {0, 4, ""},
        {-13, 0, ""},
        {-12, 2, "A value of factor 'Likelihood of Occurrence' is below zero or is no number."},
        {-1, 0, "Scoring template has an invalid number of factors defined or has no factors at all."},
        {-2, 0, "Formula for function factor 'Number of Persons at Risk' is invalid"},
        {-4, 0, "Range values for function factor 'Number of Persons at Risk' are empty"},
        {-5, 1, "Description value for factor function range 'High' is duplicated"},
        {-5, 2, "Description values for function factor are duplicated"},
        {-7, 2, "The function factor 'Likelihood of Occurrence' is not numerically adjacent in respect to the others factors."},
        {-8, 3, "The HRN factor 'Intolerable' is not numerically adjacent in respect to the previous HRN factor."},
        {-11, 0, "The number of cells in the HRN Matrix Scoring does not match."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scoring->ErrorToString(c.code, c.index).toStdString(), c.text) << c.code;

    // Translations fill their conversions from the arguments only; a stray one stays as written.
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("MSG_SCORINGERR2")}] = QStringLiteral("Formel %s: %s %d falsch");
    EXPECT_EQ(scoring->ErrorToString(-2, 0), QStringLiteral("Formel Number of Persons at Risk: %s %d falsch"));
}
