#include "riskdata/userDefHRN.h"

#include "platform/Windows1252.h"
#include "riskdata/HRNLanguageDefaults.h"

#include <algorithm>
#include <limits>

namespace RisksAssessmentSpace {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void report(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString invalidScoring()
{
    return QStringLiteral("Invalid scoring definition, could not compute HRN value.");
}

} // namespace

double userDefHRN::CalculateHRNFromIds(const ChosenValues& chosen, QString* error) const
{
    if (m_severityFactor) {
        if (!HasFunctionFactor()) {
            report(error, invalidScoring());
            return NaN;
        }
        const int code = CalculateFunctionFieldId(chosen, error);
        if (code == -1)
            return NaN;
        const auto severity = chosen.find(m_severityFactor);
        if (severity == chosen.end()) {
            report(error, QStringLiteral("Missing severity field value on map of values."));
            return NaN;
        }
        return double(GetHRNMatrixCellValue(severity->second, code));
    }
    if (m_functionFactor || m_factors.empty()) {
        report(error, invalidScoring());
        return NaN;
    }
    double product = 1.0;
    for (const auto& [factorId, valueId] : chosen) {
        const mapOfFactors* factor = GetMapByType(factorId);
        const descAndFactor* value = factor ? factor->GetFactor(valueId) : nullptr;
        if (!value) {
            report(error, QString::asprintf("Error function factor %d does not exist on scoring template", factorId));
            return NaN;
        }
        product *= value->GetFactor();
    }
    return product;
}

double userDefHRN::CalculateFunctionField(const ChosenValues& chosen, QString* error) const
{
    if (!HasFunctionFactor())
        return NaN;
    int counted = 0;
    for (const auto& [factorId, factor] : m_factors) {
        const auto choice = chosen.find(factorId);
        if (factorId == m_functionFactor) {
            if (choice == chosen.end())
                break;
            ++counted;
            continue;
        }
        if (choice == chosen.end()) {
            if (error) {
                *error = QString::asprintf("The factor id %d does not exits on the passed values", factorId);
                break;
            }
            continue;
        }
        const descAndFactor* value = factor->GetFactor(choice->second);
        if (!value) {
            if (error) {
                *error = QString::asprintf("The factor value id %d does not exits on the current scoring. Name: ",
                                           choice->second)
                    + factor->GetDescById(choice->second, 1);
                break;
            }
            continue;
        }
        const std::string name = toWindows1252(factor->GetAbbreviation()).toStdString();
        if (!m_evaluator.SetVariableValue(name, value->GetFactor()))
            m_evaluator.AddVariable(name, value->GetFactor());
        ++counted;
    }
    if (counted != GetFactorsCount())
        return NaN;
    int evaluationError = CExpressionEval::NoError;
    const double result = m_evaluator.Evaluate(m_formula, evaluationError);
    if (evaluationError == CExpressionEval::NoError)
        return result;
    if (error) {
        *error = HRNLanguageDefaults::Format(HRNLanguageDefaults::Text("MOVREK_UI", "MSG_INVFORMULA",
                                                     QStringLiteral("Formula is incorrect, error is:\n\n%s")),
                           m_evaluator.GetErrorText(evaluationError));
    }
    return NaN;
}

int userDefHRN::CalculateFunctionFieldId(const ChosenValues& chosen, QString* error) const
{
    const double value = CalculateFunctionField(chosen, error);
    if (value != value) {
        if (error) {
            QString label;
            GetFactorLabel(m_functionFactor, label);
            *error = QString::asprintf("Error evaluating formula, function factor %d (", m_functionFactor) + label
                + QLatin1Char(')');
        }
        return -1;
    }
    int code = -1;
    GetFunctionRangeCode(value, code);
    return code;
}

// ---------------------------------------------------------------- checks and renumbering

bool userDefHRN::HasFactorsDifferentDescriptions(int& index) const
{
    for (auto later = m_factors.begin(); later != m_factors.end(); ++later) {
        const QString& name = later->second->GetName();
        if (std::any_of(m_factors.begin(), later, [&](const auto& earlier) { return earlier.second->GetName() == name; })) {
            index = later->first;
            return false;
        }
    }
    return true;
}

bool userDefHRN::AreMapFactorsIdsContinuous(const FactorMap& factors, int& index)
{
    index = -1;
    if (factors.empty())
        return true;
    qint64 expected = factors.begin()->first;
    for (const auto& [id, factor] : factors) {
        if (id != expected) {
            index = id;
            return false;
        }
        ++expected;
    }
    return true;
}

void userDefHRN::AssignAdjacentIdsToFactors()
{
    int index = 0;
    if (AreMapFactorsIdsContinuous(m_factors, index))
        return;
    const int functionFactor = m_functionFactor;
    const int severityFactor = m_severityFactor;
    FactorMap renumbered;
    int id = 0;
    for (auto& [oldId, factor] : m_factors) {
        ++id;
        if (oldId == functionFactor)
            m_functionFactor = id;
        if (oldId == severityFactor)
            m_severityFactor = id;
        renumbered.emplace(id, std::move(factor));
    }
    m_factors.swap(renumbered);
}

} // namespace RisksAssessmentSpace
