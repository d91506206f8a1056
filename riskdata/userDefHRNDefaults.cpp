#include "riskdata/userDefHRN.h"

#include "platform/Windows1252.h"
#include "riskdata/HRNLanguageDefaults.h"

#include <algorithm>
#include <cmath>

namespace RisksAssessmentSpace {

namespace {

// The built-in coefficients of the standard factors by value id from 1; the first values
// of factors 2 and 3 were kept in single precision.
const std::map<int, std::vector<double>>& builtInCoefficients()
{
    static const std::map<int, std::vector<double>> coefficients = {
        {userDefHRN::Frequency, {0.5, 1.0, 1.5, 2.5, 4.0, 5.0}},
        {userDefHRN::Probability, {double(0.033f), 1.0, 1.5, 2.0, 5.0, 8.0, 10.0, 15.0}},
        {userDefHRN::Perdida, {double(0.1f), 0.5, 2.0, 4.0, 6.0, 10.0, 15.0}},
        {userDefHRN::Personas, {1.0, 2.0, 4.0, 8.0, 12.0}},
    };
    return coefficients;
}

// The built-in limits of bands 1 to 4.
constexpr std::pair<double, double> BuiltInBands[] = {{0.0, 5.0}, {5.0, 50.0}, {50.0, 500.0}, {500.0, 1e10}};

// Ids 1, 2, ... n without a gap.
template <class Map>
bool hasIdsFromOne(const Map& map, std::size_t count)
{
    int expected = 0;
    return map.size() == count
        && std::all_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == ++expected; });
}

// The id of the first factor holding a coefficient below zero or that is no finite number; 0 when none.
int factorWithCoefficientOutOfRange(const userDefHRN::FactorMap& factors)
{
    for (const auto& [id, factor] : factors) {
        const auto& values = factor->GetMap();
        if (std::any_of(values.begin(), values.end(), [](const auto& value) {
                return !(std::isfinite(value.second->GetFactor()) && value.second->GetFactor() >= 0.0);
            }))
            return id;
    }
    return 0;
}

QString scoringText(const char* key, const char* english)
{
    return HRNLanguageDefaults::Text("PL_UI", key, QString::fromLatin1(english));
}

} // namespace

// ---------------------------------------------------------------- verification

bool userDefHRN::CheckFormula() const
{
    if (m_formula.empty())
        return false;
    // An evaluator of its own: checking must not change the template.
    CExpressionEval evaluator;
    for (const auto& [id, factor] : m_factors) {
        if (id == m_functionFactor)
            continue;
        const std::string name = toWindows1252(factor->GetAbbreviation()).toStdString();
        if (!evaluator.SetVariableValue(name, 1.0) && !evaluator.AddVariable(name, 1.0))
            return false;
    }
    int error = CExpressionEval::NoError;
    evaluator.Evaluate(m_formula, error);
    return error == CExpressionEval::NoError;
}

int userDefHRN::VerifyScoring(int& index) const
{
    if (m_factors.empty() || m_factors.size() > std::size_t(MaxFactors))
        return InvalidFactorCount;
    for (const auto& [id, factor] : m_factors) {
        if (id != m_functionFactor && factor->IsEmpty()) {
            index = id;
            return id;
        }
    }
    if (HasFunctionFactor()) {
        if (!m_severityFactor || !GetMapByType(m_severityFactor))
            return NoSeverityFactor;
        if (!CheckFormula())
            return InvalidFormula;
        if (m_funcRanges.empty())
            return NoFuncRanges;
        if (m_matrixValues.empty())
            return NoMatrixValues;
        if (qint64(m_cells.size()) != qint64(GetSeverityFactorsCount()) * GetFuncFactorRangesCount())
            return MatrixCellCountMismatch;
        if (!AreRangesAdjacent(m_funcRanges, index))
            return FuncRangesNotAdjacent;
        if (!HasFuncRangeDifferentDescriptions(m_funcRanges, index))
            return FuncRangeDescriptionDuplicated;
    } else {
        if (const int factor = factorWithCoefficientOutOfRange(m_factors)) {
            index = factor;
            return CoefficientOutOfRange;
        }
        if (!AreHRNRangesAdjacent(index))
            return HRNRangesNotAdjacent;
    }
    if (!HasFactorsDifferentDescriptions(index))
        return FactorNameDuplicated;
    if (!AreMapFactorsIdsContinuous(m_factors, index))
        return FactorIdsNotContinuous;
    return ScoringValid;
}

QString userDefHRN::ErrorToString(int code, int index) const
{
    QString factorName;
    GetFactorName(index, factorName);
    QString functionName;
    GetFactorName(m_functionFactor, functionName);
    // The text of a key filled with one argument.
    const auto text = [](const char* key, const char* english, const QString& argument) {
        return HRNLanguageDefaults::Format(scoringText(key, english), argument);
    };
    if (code >= 1)
        return text("MSG_SCORINGERR0", "There are no factor values defined for factor '%s'", factorName);
    switch (code) {
    case InvalidFactorCount:
        return scoringText("MSG_SCORINGERR1",
                           "Scoring template has an invalid number of factors defined or has no factors at all.");
    case InvalidFormula:
        return text("MSG_SCORINGERR2", "Formula for function factor '%s' is invalid", functionName);
    case FuncRangesNotAdjacent:
        return text("MSG_SCORINGERR3", "Range values for function factor '%s' are not adjacent", functionName);
    case NoFuncRanges:
        return text("MSG_SCORINGERR9", "Range values for function factor '%s' are empty", functionName);
    case FuncRangeDescriptionDuplicated:
        if (index >= 0 && index < GetFuncFactorRangesCount()) {
            return text("MSG_SCORINGERR4", "Description value for factor function range '%s' is duplicated",
                        m_funcRanges[std::size_t(index)]->GetDescription());
        }
        return scoringText("MSG_SCORINGERR5", "Description values for function factor are duplicated");
    case FactorNameDuplicated:
        return text("MSG_SCORINGERR6", "The description for factor '%s' is duplicated", factorName);
    case FactorIdsNotContinuous:
        return text("MSG_SCORINGERR7",
                    "The function factor '%s' is not numerically adjacent in respect to the others factors.",
                    factorName);
    case HRNRangesNotAdjacent:
        return text("MSG_SCORINGERR8",
                    "The HRN factor '%s' is not numerically adjacent in respect to the previous HRN factor.",
                    GetHRNName(index));
    case NoSeverityFactor:
        return scoringText("MSG_SCORINGERR10", "Severity field is not defined altought its required.");
    case NoMatrixValues:
        return scoringText("MSG_SCORINGERR11", "No HRN Scoring values are defined to compose a valid HRN matrix.");
    case MatrixCellCountMismatch:
        return scoringText("MSG_SCORINGERR12", "The number of cells in the HRN Matrix Scoring does not match.");
    case CoefficientOutOfRange:
        return text("MSG_SCORINGERR13", "A value of factor '%s' is below zero or is no number.", factorName);
    default:
        return {};
    }
}

// ---------------------------------------------------------------- defaults

int userDefHRN::setFactorToDefault(int type, int reset)
{
    const HRNLanguageDefaults::StandardFactor* standard = HRNLanguageDefaults::Find(type);
    if (!standard)
        return 0;
    // A factor that is missing is created: the defaults always have all four.
    auto& factor = m_factors[type];
    if (!factor)
        factor = std::make_unique<mapOfFactors>();
    factor->Clear();
    HRNLanguageDefaults::ReadFactorValues(type, *factor);
    factor->SetAbbreviation(QString::fromLatin1(standard->abbreviation));
    factor->SetName(HRNLanguageDefaults::Caption(*standard));
    factor->SetIconId(standard->iconId);
    if (!reset) {
        int id = 0;
        for (const double coefficient : builtInCoefficients().at(type))
            factor->SetFactorValue(++id, coefficient);
    }
    return factor->GetFactorCount();
}

void userDefHRN::SetHRNToDefault(int reset)
{
    ClearHRNMap();
    ClearHRNMatValues();
    ClearFuncFactorRanges();
    HRNLanguageDefaults::ReadBands(m_bands);
    m_functionFactor = 0;
    m_severityFactor = 0;
    m_formula.clear();
    if (reset)
        return;
    int id = 0;
    for (const auto& [min, max] : BuiltInBands) {
        if (const auto band = m_bands.find(++id); band != m_bands.end()) {
            band->second->SetMin(min);
            band->second->SetMax(max);
        }
    }
}

bool userDefHRN::MapIsQentarDefault(int type) const
{
    const mapOfFactors* factor = GetMapByType(type);
    const auto builtIn = builtInCoefficients().find(type);
    const std::size_t count = builtIn == builtInCoefficients().end() ? 0 : builtIn->second.size();
    return factor && hasIdsFromOne(factor->GetMap(), count);
}

bool userDefHRN::MapHRNIsQentarDefault() const
{
    return hasIdsFromOne(m_bands, std::size(BuiltInBands));
}

bool userDefHRN::AreParametersIDSameAsDefault() const
{
    return MapIsQentarDefault(Frequency) && MapIsQentarDefault(Perdida) && MapIsQentarDefault(Personas)
        && MapIsQentarDefault(Probability);
}

int userDefHRN::SetToDefaultLanguage()
{
    if (!AreParametersIDSameAsDefault())
        return 0;
    if (MapHRNIsQentarDefault())
        ReplaceHRNMapDescriptionsByDefault();
    m_localeId = HRNLanguageDefaults::UserLocaleId();
    for (const int type : {Frequency, Probability, Perdida, Personas}) {
        if (!ReplaceByDefaultMapping(type, *m_factors.at(type)))
            return 0;
    }
    return 1;
}

bool userDefHRN::ReplaceByDefaultMapping(int type, mapOfFactors& factor) const
{
    mapOfFactors fresh;
    if (const HRNLanguageDefaults::StandardFactor* standard = HRNLanguageDefaults::Find(type)) {
        HRNLanguageDefaults::ReadFactorValues(type, fresh);
        fresh.SetAbbreviation(QString::fromLatin1(standard->languageAbbreviation));
        fresh.SetName(HRNLanguageDefaults::Caption(*standard));
        fresh.SetIconId(standard->iconId);
    }
    const int before = factor.GetFactorCount();
    if (!fresh.IsEmpty())
        factor = fresh;
    return factor.GetFactorCount() == before;
}

bool userDefHRN::ReplaceHRNMapDescriptionsByDefault()
{
    HRNRangeMap fresh;
    HRNLanguageDefaults::ReadBands(fresh);
    std::size_t received = 0;
    for (const auto& [id, band] : m_bands) {
        if (const auto found = fresh.find(id); found != fresh.end()) {
            band->SetDescription(found->second->GetDescription());
            ++received;
        }
    }
    return received == m_bands.size();
}

} // namespace RisksAssessmentSpace
