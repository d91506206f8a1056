#include "riskdata/RiskData.h"

#include "services/IAppInterface.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/userDefHRN.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(RiskData, CObject, 1)

namespace {

template <class T>
void appendCopies(std::vector<std::unique_ptr<T>>& target, const std::vector<std::unique_ptr<T>>& source)
{
    for (const auto& item : source)
        target.push_back(std::make_unique<T>(*item));
}

} // namespace

RiskData::RiskData()
{
    RegisterObjectClass(*this);
}

RiskData::RiskData(const userDefHRN& scoring) : RiskData()
{
    ResetAllFactorsStatesTo(&scoring, 0, 0);
}

RiskData::RiskData(const RiskData& other) : RiskData()
{
    objCopy(other);
}

RiskData::RiskData(const RiskData& source, int taskId, int copyFinal, int copyMeasures, int copyGap,
                   int keepApplied)
    : RiskData()
{
    m_applied = keepApplied || taskId == -1 ? source.m_applied : 1;
    m_description = source.m_description;
    m_HRNi = source.m_HRNi;
    m_initial = source.m_initial;
    m_preResult = source.m_preResult;
    if (copyGap) {
        m_gap.SetApplicable(source.m_gap.IsApplied());
        replaceGapFactors(source.m_gap.GetFactors());
        m_gap.SetHRN(source.m_gap.GetHRN());
        m_gap.CopySafeguards(source.m_gap);
    }
    if (copyFinal || copyMeasures) {
        m_final = source.m_final;
        m_HRNf = source.m_HRNf;
        if (copyMeasures && source.GetMCCount() > 0)
            m_measures = copyOfMeasures(*source.m_measures);
    } else {
        m_final = source.m_initial;
        m_HRNf = source.m_HRNi;
    }
    // The contact and the calculator's entries are the hazard's assessment as much as its
    // factors are: a copied step without them would lose what the user measured. The
    // contact after protection goes with the final factors.
    m_contact = source.m_contact;
    if (!copyFinal && !copyMeasures)
        m_contact.CopyInitialToFinal();
    m_calculatorValues = source.m_calculatorValues;
    copyChemicalUnits(source);
    CopyChemicalData(source);
}

RiskData& RiskData::operator=(const RiskData& other)
{
    objCopy(other);
    return *this;
}

RiskData::~RiskData() = default;

void RiskData::objCopy(const RiskData& other)
{
    if (&other == this)
        return;
    m_keyId = other.m_keyId;
    m_group = other.m_group;
    m_description = other.m_description;
    m_applied = other.m_applied;
    m_initial = other.m_initial;
    m_final = other.m_final;
    m_HRNi = other.m_HRNi;
    m_HRNf = other.m_HRNf;
    m_measures = other.m_measures;
    deepCopyChemicalData(other);
    m_legacySeverity = other.m_legacySeverity;
    m_legacyFrequency = other.m_legacyFrequency;
    m_legacyProbability = other.m_legacyProbability;
    m_legacyGraphValue = other.m_legacyGraphValue;
    m_legacyPLr = other.m_legacyPLr;
    m_archiveValue = other.m_archiveValue;
    m_contact = other.m_contact;
    m_calculatorValues = other.m_calculatorValues;
    m_gap = other.m_gap;
    m_preResult = other.m_preResult;
}

void RiskData::SetKeyGroup(quint32 id)
{
    m_keyId = id;
    m_group = 0;
}

void RiskData::SetLegacyRiskGraph(int severity, int frequency, int probability, int PLr)
{
    m_legacySeverity = severity;
    m_legacyFrequency = frequency;
    m_legacyProbability = probability;
    m_legacyPLr = PLr;
}

// ---- factors

std::map<int, int>* RiskData::factorMap(int kind)
{
    return const_cast<std::map<int, int>*>(GetFactorsIdMap(kind));
}

const std::map<int, int>* RiskData::GetFactorsIdMap(int kind) const
{
    switch (kind) {
    case userDefHRN::HRNInitial: return &m_initial;
    case userDefHRN::HRNFinal: return &m_final;
    case userDefHRN::HRNGap: return &m_gap.GetFactors();
    default: return nullptr;
    }
}

int RiskData::GetFactorValue(int kind, int factorId) const
{
    const std::map<int, int>* factors = GetFactorsIdMap(kind);
    if (!factors)
        return -1;
    const auto it = factors->find(factorId);
    return it == factors->end() ? -1 : it->second;
}

void RiskData::setFinalFactor(int factorId, int valueId)
{
    m_final[factorId] = valueId;
}

void RiskData::SetFactorValue(int kind, int factorId, int valueId, const userDefHRN* scoring, int recalculate)
{
    const bool recalculating = scoring && recalculate;
    if (kind == userDefHRN::HRNFinal || kind == userDefHRN::HRNGap) {
        if (kind == userDefHRN::HRNFinal)
            setFinalFactor(factorId, valueId);
        else
            m_gap.SetFactorValue(factorId, valueId);
        if (recalculating)
            this->recalculate(kind, *scoring);
        return;
    }
    if (kind != userDefHRN::HRNInitial)
        return;
    m_initial[factorId] = valueId;
    const bool finalFollows = userDefHRN::IsHRNNone(m_HRNf) || !HasMCApplied();
    if (finalFollows)
        setFinalFactor(factorId, valueId);
    const bool gapFollows = userDefHRN::IsHRNNone(m_gap.GetHRN()) || !HasGapData();
    if (gapFollows)
        m_gap.SetFactorValue(factorId, valueId);
    if (!recalculating)
        return;
    this->recalculate(userDefHRN::HRNInitial, *scoring);
    if (finalFollows)
        followInitial(userDefHRN::HRNFinal, *scoring);
    if (gapFollows)
        followInitial(userDefHRN::HRNGap, *scoring);
}

int RiskData::SetAllFactors(int kind, const std::map<int, int>& factors, const userDefHRN* scoring)
{
    const std::map<int, int>* target = GetFactorsIdMap(kind);
    const auto sameKey = [](const auto& a, const auto& b) { return a.first == b.first; };
    if (!target || !std::equal(target->begin(), target->end(), factors.begin(), factors.end(), sameKey))
        return 0;
    if (kind == userDefHRN::HRNFinal)
        m_final = factors;
    else if (kind == userDefHRN::HRNGap)
        replaceGapFactors(factors);
    if (kind != userDefHRN::HRNInitial) {
        if (scoring)
            recalculate(kind, *scoring);
        return 1;
    }
    m_initial = factors;
    const bool finalInitiated = !IsHRNFNotInitiated();
    const bool gapInitiated = !IsHRNGapNotInitiated();
    if (!finalInitiated) {
        m_final = factors;
        if (scoring)
            followInitial(userDefHRN::HRNFinal, *scoring);
    }
    if (!gapInitiated) {
        replaceGapFactors(factors);
        if (scoring) {
            followInitial(userDefHRN::HRNGap, *scoring);
            recalculate(userDefHRN::HRNInitial, *scoring);
        }
    } else if (scoring) {
        recalculate(userDefHRN::HRNInitial, *scoring);
    }
    return 1;
}

void RiskData::recalculate(int kind, const userDefHRN& scoring)
{
    const std::map<int, int>* factors = GetFactorsIdMap(kind);
    const int functionFactor = scoring.GetFunctionFactor();
    if (!factors || !factors->count(functionFactor))
        return;
    QString error;
    const int value = scoring.CalculateFunctionFieldId(*factors, &error);
    if (kind == userDefHRN::HRNGap)
        m_gap.SetFactorValue(functionFactor, value);
    else
        (*factorMap(kind))[functionFactor] = value;
}

// A scoring that took the initial values is scored again: its function factor and its band
// would otherwise be those of values it no longer holds. One never scored keeps no band; the
// hazard table gives it one when it shows it.
void RiskData::followInitial(int kind, const userDefHRN& scoring)
{
    recalculate(kind, scoring);
    const bool final = kind == userDefHRN::HRNFinal;
    if (userDefHRN::IsHRNNone(final ? m_HRNf : m_gap.GetHRN()))
        return;
    const int band = ScoredBand(kind, scoring);
    if (final)
        m_HRNf = band;
    else
        m_gap.SetHRN(band);
}

bool RiskData::AppliesIn(int kind) const
{
    return (kind == userDefHRN::HRNGap ? m_gap.IsApplied() : IsApplied()) != 0;
}

// The function factor holds no values of its own: its value is the code of the range the
// formula fell in, codes counting from 1.
bool RiskData::IsScoredIn(int kind, const userDefHRN& scoring) const
{
    return std::all_of(scoring.GetFactorsMap().begin(), scoring.GetFactorsMap().end(), [&](const auto& entry) {
        const int valueId = GetFactorValue(kind, entry.first);
        return entry.first == scoring.GetFunctionFactor() ? valueId >= 1
                                                          : !std::isnan(scoring.GetFactor(entry.first, valueId));
    });
}

int RiskData::ScoredBand(int kind, const userDefHRN& scoring) const
{
    const std::map<int, int>* factors = GetFactorsIdMap(kind);
    if (!factors || !AppliesIn(kind) || !IsScoredIn(kind, scoring))
        return 0;
    int band = 0;
    quint32 color = userDefHRN::White;
    QString text;
    return scoring.GetNearestHRNDesc(scoring.CalculateHRNFromIds(*factors), band, color, text) ? band : 0;
}

int RiskData::BandToShow(int kind, const userDefHRN& scoring) const
{
    const int stored = kind == userDefHRN::HRNInitial ? m_HRNi : kind == userDefHRN::HRNFinal ? m_HRNf : m_gap.GetHRN();
    return userDefHRN::IsHRNNone(stored) ? ScoredBand(kind, scoring) : stored;
}

bool RiskData::GoesToFinalStage(const userDefHRN& scoring) const
{
    return scoring.IsHRNGreaterThanNegligible(m_HRNi)
           || scoring.IsHRNGreaterThanNegligible(ScoredBand(userDefHRN::HRNInitial, scoring));
}

bool RiskData::HasResidualRisk(const userDefHRN& scoring) const
{
    return IsApplied() && scoring.IsHRNGreaterThanNegligible(ScoredBand(userDefHRN::HRNFinal, scoring));
}

int RiskData::InitAllFactorsTo(int kind, int valueId, const userDefHRN* scoring)
{
    if (!scoring || !GetFactorsIdMap(kind))
        return 0;
    std::map<int, int> factors;
    for (const auto& entry : scoring->GetFactorsMap())
        factors[entry.first] = valueId;
    if (kind == userDefHRN::HRNGap)
        replaceGapFactors(factors);
    else
        *factorMap(kind) = factors;
    return int(factors.size());
}

int RiskData::ResetAllFactorsStatesTo(const userDefHRN* scoring, int code, int valueId)
{
    m_HRNi = code;
    m_HRNf = code;
    m_gap.SetHRN(code);
    int count = 0;
    for (const int kind : {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap})
        count += InitAllFactorsTo(kind, valueId, scoring);
    return count;
}

int RiskData::notInitiated(const std::map<int, int>& factors)
{
    qint64 sum = 0;
    for (const auto& entry : factors)
        sum += entry.second;
    return factors.empty() || sum <= 0;
}

void RiskData::CopyInitialToFinal()
{
    m_final = m_initial;
    m_HRNf = 0;
}

void RiskData::CopyInitialToGap()
{
    replaceGapFactors(m_initial);
    m_gap.SetHRN(0);
}

// The gap record offers no way to drop a factor: a fresh record gets the new map and
// everything else of the old one.
void RiskData::replaceGapFactors(const std::map<int, int>& factors)
{
    HRNGapData replaced;
    for (const auto& [factor, value] : factors)
        replaced.SetFactorValue(factor, value);
    replaced.SetApplicable(m_gap.IsApplied());
    replaced.SetHRN(m_gap.GetHRN());
    replaced.CopySafeguards(m_gap);
    m_gap = replaced;
}

void RiskData::ensureHasValidScoring()
{
    const RiskDataServices* services = RiskDataServices::instance();
    const userDefHRN* scoring = services ? services->GetActiveScoringTemplate() : nullptr;
    if (scoring && scoring->GetFactorsCount() != int(m_initial.size()))
        ResetAllFactorsStatesTo(scoring, 0, 0);
}

// ---- measures

SharedMCList RiskData::copyOfMeasures(const MCList& list)
{
    auto copy = std::make_shared<MCList>();
    for (const auto& measure : list)
        if (measure)
            copy->push_back(std::make_unique<MCData>(*measure));
    return copy;
}

void RiskData::AllocateMCArray(int count)
{
    m_measures = std::make_shared<MCList>();
    for (int i = 0; i < count; ++i)
        m_measures->push_back(std::make_unique<MCData>());
}

void RiskData::FreeCommonRiskData(MCData* measure)
{
    if (measure)
        measure->Free();
}

void RiskData::FreeRiskData(MCData* measure)
{
    RemoveExposures();
    RemoveSubstances();
    FreeCommonRiskData(measure);
    m_gap.ClearStatusList();
}

void RiskData::DeleteLastMC()
{
    if (canChangeList() && !m_measures->empty())
        m_measures->pop_back();
}

void RiskData::DeleteMCByPos(POSITION pos)
{
    if (canChangeList() && GetMCAt(pos))
        m_measures->erase(m_measures->begin() + pos);
}

void RiskData::DeleteEmptyMCs()
{
    if (canChangeList())
        std::erase_if(*m_measures, [](const auto& measure) { return !measure->HasOptions(); });
}

void RiskData::EmptyMCArray()
{
    if (!canChangeList())
        return;
    for (const auto& measure : *m_measures)
        measure->Free();
}

int RiskData::SwapMCs(POSITION first, POSITION second)
{
    if (!canChangeList() || !GetMCAt(first) || !GetMCAt(second))
        return 0;
    std::swap((*m_measures)[size_t(first)], (*m_measures)[size_t(second)]);
    return 1;
}

RiskData::POSITION RiskData::GetMCPos(const MCData* measure) const
{
    for (int i = 0; measure && i < GetMCCount(); ++i)
        if ((*m_measures)[size_t(i)].get() == measure)
            return i;
    return NullPosition;
}

MCData* RiskData::GetMCAt(POSITION pos) const
{
    return pos >= 0 && pos < GetMCCount() ? (*m_measures)[size_t(pos)].get() : nullptr;
}

int RiskData::CopyMCs(const MCList* list)
{
    if (IsClone() || !list || list == m_measures.get())
        return 0;
    m_measures = copyOfMeasures(*list);
    return 1;
}

int RiskData::CopyMCs(const std::vector<MCData*>* measures, std::vector<POSITION>& positions)
{
    if (!measures || measures->empty())
        return 0;
    if (!m_measures)
        AllocateMCArray(0);
    positions.clear();
    for (const MCData* measure : *measures) {
        m_measures->push_back(std::make_unique<MCData>(*measure));
        if (measure->GetSFId() != 0)
            positions.push_back(GetMCCount() - 1);
    }
    return 1;
}

int RiskData::CopyMC(const RiskData* other)
{
    if (!other || other->GetMCCount() == 0)
        return 0;
    m_measures = copyOfMeasures(*other->m_measures);
    return 1;
}

void RiskData::SetMCDataListPtr(const SharedMCList& list)
{
    if (IsClone() && m_measures)
        UnClone();
    m_measures = list;
}

void RiskData::PropagatePLrToMC()
{
    for (int i = 0; i < GetMCCount(); ++i) {
        MCData* measure = GetMCAt(i);
        if (measure->GetSFId() == 0)
            continue;
        measure->SetPlrOrSIL(m_legacyPLr, measure->IsDirectPL());
        measure->SetLesion(m_legacySeverity);
        measure->SetFreq(m_legacyFrequency);
        measure->SetProbability(m_legacyProbability);
    }
}

// ---- clone groups

int RiskData::CloneMC(const RiskData& key, quint32 group)
{
    if (key.GetMCCount() == 0)
        return 0;
    m_measures = key.m_measures;
    m_group = group;
    return 1;
}

void RiskData::RelinkClone(const RiskData& key, quint32 group)
{
    m_measures = key.m_measures;
    m_group = group;
}

int RiskData::UnClone()
{
    if (!IsClone())
        return 0;
    m_measures = GetMCCount() > 0 ? copyOfMeasures(*m_measures) : nullptr;
    m_group = 0;
    return 1;
}

int RiskData::UnLink()
{
    if (!IsClone())
        return 0;
    m_measures.reset();
    m_group = 0;
    return 1;
}

// ---- queries on the measures

template <class Test>
int RiskData::anyMC(Test test) const
{
    for (int i = 0; i < GetMCCount(); ++i)
        if (test(*GetMCAt(i)))
            return 1;
    return 0;
}

template <class Value>
int RiskData::maxOverSafetyMCs(Value value) const
{
    int result = 0;
    for (int i = 0; i < GetMCCount(); ++i)
        if (GetMCAt(i)->GetSFId() > 0)
            result = std::max(result, value(*GetMCAt(i)));
    return result;
}

int RiskData::HasMCApplied() const
{
    return anyMC([](const MCData& measure) { return measure.HasOptions(); });
}

int RiskData::HasMCType(int optionId) const
{
    return anyMC([optionId](const MCData& measure) { return measure.HasMCType(optionId); });
}

int RiskData::HasAnyMCWithSF() const
{
    return anyMC([](const MCData& measure) { return measure.GetSFId() > 0; });
}

int RiskData::GetHazardsPLr() const
{
    int result = -1;
    for (int i = 0; i < GetMCCount(); ++i)
        result = std::max(result, GetMCAt(i)->GetPLr());
    return result;
}

char RiskData::GetHazardsPLrAsChar() const
{
    const int PLr = GetHazardsPLr();
    return PLr >= 1 && PLr <= 5 ? char('a' + PLr - 1) : '-';
}

int RiskData::GetMaxMCPlr() const
{
    return maxOverSafetyMCs([](const MCData& measure) { return measure.GetPLr(); });
}

QString RiskData::GetMaxMCPlrAsString() const
{
    const int PLr = GetMaxMCPlr();
    return PLr < 1 ? QStringLiteral("-") : QString(QChar('a' + PLr - 1));
}

int RiskData::GetMaxMCCat() const
{
    return maxOverSafetyMCs([](const MCData& measure) { return measure.GetCategory(); });
}

void RiskData::GetAllMCStrings(QString& text) const
{
    text.clear();
    IAppInterface* app = IAppInterface::instance();
    const QString infoLabel = app ? app->Text(QStringLiteral("REPORT_MSG"), QStringLiteral("AINFO_LABEL"), QString())
                                  : QString();
    for (int i = 0; i < GetMCCount(); ++i) {
        const MCData& measure = *GetMCAt(i);
        QString options;
        measure.GetMCsAsString(options, nullptr, 1);
        text += QStringLiteral("\r\n%1 - %2").arg(i + 1).arg(options) + QStringLiteral("\r\n");
        if (!measure.GetInfoStr().isEmpty())
            text += QStringLiteral("\r\n") + infoLabel + measure.GetInfoStr();
        if (i + 1 < GetMCCount())
            text += QStringLiteral("\r\n------\r\n");
    }
}

int RiskData::GetAppliedNorms(QStringList& codes, QStringList& titles) const
{
    codes.clear();
    titles.clear();
    const RiskDataServices* services = RiskDataServices::instance();
    std::set<int> taken;
    for (int i = 0; services && i < GetMCCount(); ++i) {
        const MCData& measure = *GetMCAt(i);
        for (int k = 0; k < measure.GetOptionsCount(); ++k) {
            const int id = measure.GetOptionAt(k);
            QString code;
            QString title;
            if (taken.count(id) || !services->GetNormById(id, code, title))
                continue;
            codes << code;
            titles << title;
            taken.insert(id);
        }
    }
    return int(codes.size());
}

int RiskData::CompareMC(const RiskData* other) const
{
    if (!other || !m_measures || !other->m_measures || GetMCCount() != other->GetMCCount())
        return 1;
    for (int i = 0; i < GetMCCount(); ++i) {
        const MCData& a = *GetMCAt(i);
        const MCData& b = *other->GetMCAt(i);
        const bool samePath = a.HasOptions() && b.HasOptions() && a.GetOptionsCount() == b.GetOptionsCount()
                              && std::equal(a.GetOptionsData(), a.GetOptionsData() + a.GetOptionsCount(),
                                            b.GetOptionsData());
        if (!samePath || a.GetResultStr() != b.GetResultStr() || a.GetInfoStr() != b.GetInfoStr())
            return 1;
    }
    return 0;
}

// ---- chemical data

int RiskData::AddSubstance(const SustanciaData& substance)
{
    m_substances.push_back(std::make_unique<SustanciaData>(substance));
    return 1;
}

int RiskData::AddExposure(const ExpData& exposure)
{
    m_exposures.push_back(std::make_unique<ExpData>(exposure));
    return 1;
}

SustanciaData* RiskData::GetSubstanceAt(int index) const
{
    return index >= 0 && index < int(m_substances.size()) ? m_substances[size_t(index)].get() : nullptr;
}

ExpData* RiskData::GetExposureAt(int index) const
{
    return index >= 0 && index < int(m_exposures.size()) ? m_exposures[size_t(index)].get() : nullptr;
}

int RiskData::RemoveSubstanceAt(int index)
{
    if (!GetSubstanceAt(index))
        return 0;
    m_substances.erase(m_substances.begin() + index);
    return 1;
}

void RiskData::RemoveSubstances()
{
    m_substances.clear();
    m_EDi = 0.0f;
    m_ECi = 0.0f;
}

void RiskData::RemoveExposures()
{
    m_exposures.clear();
    m_timeUnits = 0;
    m_ciUnits = 0;
}

int RiskData::ReplaceSubstancesAndExposures(int ciUnits, int timeUnits, float EDi, float ECi,
                                            const std::vector<SustanciaData*>* substances,
                                            const std::vector<ExpData*>* exposures)
{
    if (!substances || !exposures)
        return 0;
    m_substances.clear();
    for (const SustanciaData* substance : *substances)
        AddSubstance(*substance);
    m_exposures.clear();
    for (const ExpData* exposure : *exposures)
        AddExposure(*exposure);
    m_ciUnits = ciUnits;
    m_timeUnits = timeUnits;
    m_EDi = EDi;
    m_ECi = ECi;
    m_preResult.clear();
    return 1;
}

void RiskData::CopyChemicalData(const RiskData& other)
{
    appendCopies(m_exposures, other.m_exposures);
    appendCopies(m_substances, other.m_substances);
}

void RiskData::deepCopyChemicalData(const RiskData& other)
{
    if (&other == this)
        return;
    m_substances.clear();
    m_exposures.clear();
    CopyChemicalData(other);
    copyChemicalUnits(other);
}

void RiskData::copyChemicalUnits(const RiskData& other)
{
    m_timeUnits = other.m_timeUnits;
    m_ciUnits = other.m_ciUnits;
    m_EDi = other.m_EDi;
    m_ECi = other.m_ECi;
}

int RiskData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_applied, "Apply");
    MapMemberToXMLNode(&m_keyId, "KeyID");
    MapMemberToXMLNode(&m_group, "KeyGroup");
    MapMemberToXMLNode(&m_description, "Description");
    MapMemberToXMLNode(&m_preResult, "PreResult");
    MapMemberToXMLNode(&m_initial, "HRNi_Factors");
    MapMemberToXMLNode(&m_final, "HRNf_Factors");
    MapMemberToXMLNode(&m_gap, "GapStatus");
    MapMemberToXMLNode(&m_timeUnits, "TimeUnits");
    MapMemberToXMLNode(&m_ciUnits, "CiUnits");
    MapMemberToXMLNode(&m_EDi, "EDi");
    MapMemberToXMLNode(&m_ECi, "ECi");
    MapMemberToXMLNode(&m_contact, "CollaborativeParams");
    MapMemberToXMLNode(&m_substances, "Substances");
    MapMemberToXMLNode(&m_exposures, "SubstancesTiCi");
    // A callback, not the list's address: the list a hazard holds changes over its life.
    MapMemberToXMLNodeByFunction(
        &m_measures,
        [this](const char*, XMLNode* node, int storing, NodeWriter* writer) -> XMLNode* {
            if (!node || !writer)
                return nullptr;
            if (storing) {
                for (int i = 0; i < GetMCCount(); ++i)
                    writer->AddNode(1, NodeWriter::ItemName, (*m_measures)[size_t(i)]);
                return node;
            }
            auto read = std::make_shared<MCList>();
            const int complete = writer->LoadNode(node, *read);
            m_measures = read;
            return complete ? node : nullptr;
        },
        "CorrectiveMeasures");
    return 1;
}

} // namespace RisksAssessmentSpace
