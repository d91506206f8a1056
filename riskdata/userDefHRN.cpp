#include "riskdata/userDefHRN.h"

#include "platform/Windows1252.h"
#include "riskdata/HRNLanguageDefaults.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(userDefHRN, CObject, VERSIONABLE_SCHEMA | 2)

QString userDefHRN::g_strNotDefined;

namespace {

template <class Map>
bool sameObjects(const Map& left, const Map& right)
{
    return left.size() == right.size() && std::all_of(left.begin(), left.end(), [&](const auto& entry) {
               const auto found = right.find(entry.first);
               return found != right.end() && *found->second == *entry.second;
           });
}

template <class Map>
void copyObjects(const Map& from, Map& to)
{
    to.clear();
    for (const auto& [key, object] : from) {
        if (object)
            to.emplace(key, std::make_unique<typename Map::mapped_type::element_type>(*object));
    }
}

} // namespace

userDefHRN::userDefHRN(NoDefaults)
{
    RegisterObjectClass(*this);
}

userDefHRN::userDefHRN() : userDefHRN(NoDefaults{})
{
    if (g_strNotDefined.isEmpty())
        g_strNotDefined = HRNLanguageDefaults::Text("MOVREK_UI", "LABEL_APNOTDEFINED", QStringLiteral("Not defined"));
    ClearScoring(1);
}

userDefHRN::userDefHRN(const userDefHRN& other) : userDefHRN(NoDefaults{})
{
    Copy(other);
}

userDefHRN& userDefHRN::operator=(const userDefHRN& other)
{
    Copy(other);
    return *this;
}

userDefHRN::~userDefHRN() = default;

void userDefHRN::Copy(const userDefHRN& other)
{
    if (&other == this)
        return;
    m_id = other.m_id;
    m_localeId = other.m_localeId;
    m_functionFactor = other.m_functionFactor;
    m_severityFactor = other.m_severityFactor;
    m_formula = other.m_formula;
    m_cells = other.m_cells;
    copyObjects(other.m_factors, m_factors);
    copyObjects(other.m_bands, m_bands);
    copyObjects(other.m_matrixValues, m_matrixValues);
    m_funcRanges.clear();
    for (const auto& range : other.m_funcRanges)
        m_funcRanges.push_back(std::make_unique<min_max_range>(*range));
}

void userDefHRN::swapContents(userDefHRN& other)
{
    std::swap(m_id, other.m_id);
    std::swap(m_localeId, other.m_localeId);
    std::swap(m_functionFactor, other.m_functionFactor);
    std::swap(m_severityFactor, other.m_severityFactor);
    m_formula.swap(other.m_formula);
    m_cells.swap(other.m_cells);
    m_factors.swap(other.m_factors);
    m_bands.swap(other.m_bands);
    m_matrixValues.swap(other.m_matrixValues);
    m_funcRanges.swap(other.m_funcRanges);
}

bool userDefHRN::operator==(const userDefHRN& other) const
{
    const bool sameRanges = m_funcRanges.size() == other.m_funcRanges.size()
        && std::all_of(m_funcRanges.begin(), m_funcRanges.end(), [&](const auto& range) {
               return std::any_of(other.m_funcRanges.begin(), other.m_funcRanges.end(),
                                  [&](const auto& right) { return *right == *range; });
           });
    const bool sameCodes = m_matrixValues.size() == other.m_matrixValues.size()
        && std::all_of(m_matrixValues.begin(), m_matrixValues.end(),
                       [&](const auto& entry) { return other.m_matrixValues.count(entry.first) != 0; });
    return m_cells == other.m_cells && sameObjects(m_factors, other.m_factors) && sameObjects(m_bands, other.m_bands)
        && sameCodes && sameRanges && m_functionFactor == other.m_functionFactor
        && m_severityFactor == other.m_severityFactor;
}

void userDefHRN::ClearScoring(int reset)
{
    DeleteFactors();
    ClearHRNMatValues();
    ClearHRNMap();
    if (!reset)
        return;
    m_id = QUuid();
    m_localeId = HRNLanguageDefaults::UserLocaleId();
    for (const int type : {Personas, Frequency, Probability, Perdida})
        m_factors[type] = std::make_unique<mapOfFactors>();
    SetPersonasToDefault(reset);
    SetFreqToDefault(reset);
    SetProbToDefault(reset);
    SetPerdidaToDefault(reset);
    SetHRNToDefault(reset);
}

int userDefHRN::SetGUID(const QUuid* id)
{
    if (!id)
        return 0;
    m_id = *id;
    return 1;
}

int userDefHRN::GetSeverityFactorsCount() const
{
    const mapOfFactors* severity = GetMapByType(m_severityFactor);
    return m_severityFactor && severity ? severity->GetFactorCount() : 0;
}

int userDefHRN::GetHRNItemsCount() const
{
    return int(HasFunctionFactor() ? m_matrixValues.size() : m_bands.size());
}

int userDefHRN::HasFunctionFactor() const
{
    return m_functionFactor != 0 && !m_factors.empty() ? 1 : 0;
}

// ---------------------------------------------------------------- factors

int userDefHRN::AddFactorMap(int id, const mapOfFactors& factor)
{
    if (id == 0 || m_factors.count(id))
        return 0;
    m_factors.emplace(id, std::make_unique<mapOfFactors>(factor));
    return 1;
}

int userDefHRN::ReplaceMap(int type, const mapOfFactors& factor)
{
    auto& slot = m_factors[type];
    slot = std::make_unique<mapOfFactors>(factor);
    return slot->GetFactorCount();
}

int userDefHRN::DeleteFactor(int type)
{
    if (!m_factors.erase(type))
        return 0;
    if (m_functionFactor == type) {
        m_functionFactor = 0;
        m_formula.clear();
    }
    if (m_severityFactor == type)
        m_severityFactor = 0;
    AssignAdjacentIdsToFactors();
    return 1;
}

int userDefHRN::DeleteFactors()
{
    const int count = int(m_factors.size());
    m_factors.clear();
    m_formula.clear();
    ClearFuncFactorRanges();
    m_functionFactor = 0;
    m_severityFactor = 0;
    return count;
}

int userDefHRN::AddMapFactor(int type, const QString& description, int& newId)
{
    mapOfFactors* factor = GetMapByType(type);
    if (!factor)
        return 0;
    newId = factor->GetLastId() + 1;
    factor->AddFactorValue(newId, descAndFactor(description, QString(), factor->GetLastValue() + 1.0));
    return newId;
}

int userDefHRN::changeFactor(int type, const std::function<void(mapOfFactors&)>& change)
{
    mapOfFactors* factor = GetMapByType(type);
    if (factor)
        change(*factor);
    return factor ? 1 : 0;
}

int userDefHRN::GetAbbreviation(int type, QString& text) const
{
    if (const mapOfFactors* factor = GetMapByType(type)) {
        text = factor->GetAbbreviation();
        return 1;
    }
    if (const auto* standard = HRNLanguageDefaults::Find(type))
        text = QString::fromLatin1(standard->languageAbbreviation);
    return 0;
}

int userDefHRN::SetAbbreviation(int type, const QString& text)
{
    return changeFactor(type, [&](mapOfFactors& factor) { factor.SetAbbreviation(text); });
}

int userDefHRN::GetFactorName(int type, QString& text) const
{
    if (const mapOfFactors* factor = GetMapByType(type)) {
        text = factor->GetName();
        return 1;
    }
    if (const auto* standard = HRNLanguageDefaults::Find(type))
        text = text.isEmpty() ? HRNLanguageDefaults::Caption(*standard)
                              : HRNLanguageDefaults::Text("MOVREK_UI", standard->captionKey, text);
    else
        text.clear();
    return 0;
}

int userDefHRN::SetFactorName(int type, const QString& text)
{
    return changeFactor(type, [&](mapOfFactors& factor) { factor.SetName(text); });
}

int userDefHRN::GetFactorLabel(int type, QString& text) const
{
    QString abbreviation;
    QString name;
    const int hasAbbreviation = GetAbbreviation(type, abbreviation);
    const int hasName = GetFactorName(type, name);
    text = abbreviation.isEmpty() ? name : abbreviation + QStringLiteral(" - ") + name;
    return hasAbbreviation && hasName ? 1 : 0;
}

int userDefHRN::GetFactorIconId(int type) const
{
    const mapOfFactors* factor = GetMapByType(type);
    return factor ? factor->GetIconId() : -1;
}

int userDefHRN::SetFactorIconId(int type, int iconId)
{
    return changeFactor(type, [&](mapOfFactors& factor) { factor.SetIconId(iconId); });
}

QStringList userDefHRN::GetAbbreviations() const
{
    QStringList texts;
    for (const auto& [id, factor] : m_factors)
        texts.append(factor->GetAbbreviation());
    return texts;
}

QStringList userDefHRN::GetAllFactorNames() const
{
    QStringList texts;
    for (const auto& [id, factor] : m_factors)
        texts.append(factor->GetName());
    return texts;
}

mapOfFactors* userDefHRN::GetMapByType(int type) const
{
    const auto found = m_factors.find(type);
    return found == m_factors.end() ? nullptr : found->second.get();
}

int userDefHRN::GetLastFactorId() const
{
    return m_factors.empty() ? 0 : m_factors.rbegin()->first;
}

double userDefHRN::GetFactor(int type, int valueId) const
{
    const mapOfFactors* factor = GetMapByType(type);
    const descAndFactor* value = factor ? factor->GetFactor(valueId) : nullptr;
    return value ? value->GetFactor() : std::numeric_limits<double>::quiet_NaN();
}

double userDefHRN::standardFactor(int type, int valueId) const
{
    const mapOfFactors* factor = GetMapByType(type);
    return factor ? factor->GetValue(valueId) : -1.0;
}

int userDefHRN::GetDescAndFactorById(int type, int valueId, std::pair<double, QString>& value) const
{
    const mapOfFactors* factor = GetMapByType(type);
    const descAndFactor* found = factor ? factor->GetFactor(valueId) : nullptr;
    if (!found)
        return 0;
    value = {found->GetFactor(), found->GetDescription()};
    return 1;
}

QString userDefHRN::GetFactorGuidance(int type, int valueId) const
{
    const mapOfFactors* factor = GetMapByType(type);
    return factor ? factor->GetGuidance(valueId) : QString();
}

int userDefHRN::SetFactorGuidance(int type, int valueId, const QString& text)
{
    mapOfFactors* factor = type == m_functionFactor ? nullptr : GetMapByType(type);
    return factor ? factor->SetGuidance(valueId, text) : 0;
}

int userDefHRN::GetDescById(int type, int valueId, QString& text, int withText) const
{
    text = g_strNotDefined;
    if (type != 0 && type == m_functionFactor) {
        text = GetFunctionRangeDesc(valueId);
        return 1;
    }
    const mapOfFactors* factor = GetMapByType(type);
    if (!factor)
        return 0;
    text = factor->GetDescById(valueId, withText);
    return 1;
}

int userDefHRN::GetIdsArray(int type, std::vector<int>& ids) const
{
    ids.clear();
    if (const mapOfFactors* factor = GetMapByType(type)) {
        for (const auto& [id, value] : factor->GetMap())
            ids.push_back(id);
    }
    return int(ids.size());
}

int userDefHRN::GetFactorsArray(int type, std::vector<double>& coefficients) const
{
    coefficients.clear();
    if (const mapOfFactors* factor = GetMapByType(type)) {
        for (const auto& [id, value] : factor->GetMap())
            coefficients.push_back(value->GetFactor());
    }
    return int(coefficients.size());
}

int userDefHRN::GetDescStringArray(int type, QStringList& texts) const
{
    texts.clear();
    if (const mapOfFactors* factor = GetMapByType(type)) {
        for (const auto& [id, value] : factor->GetMap())
            texts.append(value->GetDescription() + QString::asprintf(" %.2f", value->GetFactor()));
    }
    return int(texts.size());
}

// ---------------------------------------------------------------- function factor and severity

int userDefHRN::SetFunctionFactor(int type, const QString& formula)
{
    if (type == 0) {
        m_functionFactor = 0;
        m_formula.clear();
        return 1;
    }
    mapOfFactors* factor = GetMapByType(type);
    if (formula.isEmpty() || type == m_severityFactor || !factor)
        return 0;
    factor->Clear();
    m_functionFactor = type;
    m_formula = toWindows1252(formula).toStdString();
    return 1;
}

int userDefHRN::SetSeverityFactor(int type)
{
    if (type == 0) {
        m_severityFactor = 0;
        return 1;
    }
    if (type == m_functionFactor || !GetMapByType(type))
        return 0;
    m_severityFactor = type;
    return 1;
}

} // namespace RisksAssessmentSpace
