#include "riskdata/RiskData.h"

#include "services/IAppInterface.h"
#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLPictureForm.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/userDefHRN.h"
#include "serialization/CPicture.h"

#include <limits>
#include <utility>

namespace RisksAssessmentSpace {

using PerformanceLevelCalculation::ExchangeField;
using PerformanceLevelCalculation::HoldsImage;

namespace {

// Files before 1.91 hold four value ids instead of a factor map, in this factor order.
constexpr int OldFactorOrder[] = {1, 3, 2, 4};
// The smallest measure form: its safety function id.
constexpr qint64 SmallestMeasureForm = 4;
// Group numbers run from the project's first one upwards, one a new group.
constexpr qint64 LargestGroupId = std::numeric_limits<qint32>::max();

bool keepsArchiveValue(quint32 flags)
{
    return flags == 0 || flags == RiskData::FlagsTPX;
}

// A stored measure picture larger than twice the sampling area is reduced in place.
void reduceMeasurePicture(MCData& measure, CPicture* picture, int (MCData::*replace)(const CPicture*))
{
    const IAppInterface* app = IAppInterface::instance();
    if (!app || !HoldsImage(picture) || !picture->IsBitmap())
        return;
    const int maxX = int(app->GetMaxSamplingXRes());
    const int maxY = int(app->GetMaxSamplingYRes());
    const QSize size = picture->GetImageSize();
    if (qint64(size.width()) * size.height() <= 2 * qint64(maxX) * maxY)
        return;
    auto* reduced = new CPicture;
    if (reduced->Copy(picture) && CPicture::ResizePicture(&reduced, maxX, maxY, CPicture::RecordResizeTolerance) && reduced)
        (measure.*replace)(reduced);
    delete reduced;
}

} // namespace

void RiskData::Serialize(CArchive& ar, quint32 version, quint32 flags)
{
    if (ar.IsLoading()) {
        // A damaged file leaves the hazard as it was. What was read is taken over member by
        // member, as objCopy lists them: moved where the member can move, copied where not.
        RiskData read(*this);
        read.readForm(ar, version, flags);
        const auto take = [&](auto... members) { (std::swap(this->*members, read.*members), ...); };
        take(&RiskData::m_initial, &RiskData::m_final, &RiskData::m_HRNi, &RiskData::m_HRNf, &RiskData::m_timeUnits,
             &RiskData::m_ciUnits, &RiskData::m_EDi, &RiskData::m_ECi, &RiskData::m_description,
             &RiskData::m_preResult, &RiskData::m_applied, &RiskData::m_archiveValue, &RiskData::m_measures,
             &RiskData::m_substances, &RiskData::m_exposures, &RiskData::m_keyId, &RiskData::m_group,
             &RiskData::m_legacySeverity, &RiskData::m_legacyFrequency, &RiskData::m_legacyProbability,
             &RiskData::m_legacyGraphValue, &RiskData::m_legacyPLr);
        m_gap = read.m_gap;
        m_contact = read.m_contact;
        m_calculatorValues = read.m_calculatorValues;
        return;
    }
    ar << m_description << m_applied;
    SerializeFactorMap(ar, m_initial);
    ar << m_HRNi;
    SerializeFactorMap(ar, m_final);
    ar << m_HRNf << m_preResult << m_legacyGraphValue;
    ar << m_legacySeverity << m_legacyFrequency << m_legacyProbability << m_legacyPLr;
    ar << m_archiveValue << m_group << m_keyId;
    ar << qint32(0); // the obsolete block
    m_gap.Serialize(ar, version);
    exchangeChemicalData(ar, false);
    m_contact.Serialize(ar);
    m_calculatorValues.Serialize(ar);
    storeMeasures(ar, version, SharedList::Linked);
}

std::unique_ptr<RiskData> RiskData::Read(CArchive& ar, quint32 version, quint32 flags)
{
    auto hazard = std::make_unique<RiskData>();
    hazard->readForm(ar, version, flags);
    return hazard;
}

void RiskData::clearFactorMaps()
{
    m_initial.clear();
    m_final.clear();
    replaceGapFactors({});
}

void RiskData::readOldFactors(CArchive& ar, int kind)
{
    for (const int factor : OldFactorOrder) {
        qint32 value = 0;
        ar >> value;
        SetFactorValue(kind, factor, value, nullptr, 0);
    }
}

// What old files kept of the risk graph per hazard goes to its measures (PropagatePLrToMC).
void RiskData::requireLegacyGraphInDomain() const
{
    RequireStoredAnswer(m_legacySeverity, "hazard injury category");
    RequireStoredAnswer(m_legacyFrequency, "hazard frequency category");
    RequireStoredAnswer(m_legacyProbability, "hazard probability category");
    RequireStoredLevel(m_legacyPLr, "hazard required level");
}

void RiskData::readForm(CArchive& ar, quint32 version, quint32 flags)
{
    ar >> m_description >> m_applied;
    RequireStoredFlag(m_applied, "hazard applies flag");
    const bool factorMaps = IsVersionFrom(version, 91);
    if (factorMaps) {
        SerializeFactorMap(ar, m_initial);
    } else {
        clearFactorMaps();
        readOldFactors(ar, userDefHRN::HRNInitial);
    }
    ar >> m_HRNi;
    if (factorMaps)
        SerializeFactorMap(ar, m_final);
    else
        readOldFactors(ar, userDefHRN::HRNFinal);
    ar >> m_HRNf >> m_preResult >> m_legacyGraphValue;
    ar >> m_legacySeverity >> m_legacyFrequency >> m_legacyProbability;
    m_legacyPLr = 0;
    if (IsVersionFrom(version, 3))
        ar >> m_legacyPLr;
    requireLegacyGraphInDomain();
    if (IsVersionFrom(version, 65) && keepsArchiveValue(flags))
        ar >> m_archiveValue;
    m_group = m_keyId = 0;
    if (IsVersionFrom(version, 50)) {
        ar >> m_group >> m_keyId;
        // Groups are numbered on from the largest one read: a number near the end of the
        // range would run the next group into 0, which is no group.
        RequireInDomain(m_group, 0, LargestGroupId, "hazard measure group");
        RequireInDomain(m_keyId, 0, LargestGroupId, "hazard key group");
    }
    if (IsVersionFrom(version, 52)) {
        // What older versions kept here is not used; only its end is known.
        qint32 value = 0;
        ar >> value;
        if (value != 0) {
            ar >> value;
            while (value != 0 && value != 1)
                ar >> value;
        }
    }
    const bool hasGap = IsVersionFrom(version, 55);
    if (!hasGap || flags != FlagsTPL) {
        m_gap.InitHRNData();
        m_gap.ClearStatusList();
        if (hasGap)
            m_gap.Serialize(ar, version);
    }
    m_substances.clear();
    exchangeChemicalData(ar, false);
    if (IsVersionFrom(version, 80))
        m_contact.Serialize(ar);
    if (IsVersionFrom(version, 89))
        m_calculatorValues.Serialize(ar);
    readMeasures(ar, flags == FlagsTPL || flags == FlagsTPG ? VersionWord(1, 61) : version);
    DeleteEmptyMCs();
}

// Substances, then the exposure block. Reading replaces both, or with appendRead adds the
// records read to those held (a count of 0 or less then empties them).
void RiskData::exchangeChemicalData(CArchive& ar, bool appendRead)
{
    if (ar.IsStoring()) {
        ar << qint32(m_substances.size());
        for (const auto& substance : m_substances)
            substance->Serialize(ar);
        ar << qint32(m_exposures.size()) << m_ciUnits << m_timeUnits << m_EDi << m_ECi;
        for (const auto& exposure : m_exposures)
            exposure->Serialize(ar);
        return;
    }
    qint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, 1);
    if (appendRead && count <= 0)
        RemoveSubstances();
    for (qint32 i = 0; i < count; ++i) {
        auto substance = std::make_unique<SustanciaData>();
        substance->Serialize(ar);
        m_substances.push_back(std::move(substance));
    }
    if (!appendRead)
        m_exposures.clear();
    ar >> count >> m_ciUnits >> m_timeUnits >> m_EDi >> m_ECi;
    RequireInDomain(m_ciUnits, 0, LargestConcentrationUnit, "substance concentration unit");
    RequireInDomain(m_timeUnits, 0, LargestTimeUnit, "substance time unit");
    SustanciaData::RequireStoredValueOrNone(m_EDi, SustanciaData::LargestExposure, "combined daily exposure");
    SustanciaData::RequireStoredValueOrNone(m_ECi, SustanciaData::LargestExposure, "combined short-term exposure");
    ar.RequireRoomFor(count, 1);
    if (appendRead && count <= 0)
        RemoveExposures();
    for (qint32 i = 0; i < count; ++i) {
        auto exposure = std::make_unique<ExpData>();
        exposure->Serialize(ar);
        m_exposures.push_back(std::move(exposure));
    }
}

void RiskData::storeMeasures(CArchive& ar, quint32 version, SharedList clone)
{
    if ((IsClone() && clone == SharedList::Linked) || GetMCCount() == 0) {
        ar << qint32(0);
        return;
    }
    ar << qint32(GetMCCount());
    for (int i = 0; i < GetMCCount(); ++i) {
        MCData& measure = *GetMCAt(i);
        reduceMeasurePicture(measure, measure.GetPicture1(), &MCData::CopyToPicture1);
        reduceMeasurePicture(measure, measure.GetPicture2(), &MCData::CopyToPicture2);
        reduceMeasurePicture(measure, measure.GetPicture3(), &MCData::CopyToPicture3);
        measure.Serialize(ar, version);
    }
}

void RiskData::readMeasures(CArchive& ar, quint32 version)
{
    qint32 count = 0;
    ar >> count;
    if (count <= 0) {
        m_measures.reset();
        return;
    }
    ar.RequireRoomFor(count, SmallestMeasureForm);
    // Measures of files that keep their records take the records' dates from the file; the
    // others' records are new, dated now.
    const bool datedByFile = IsVersionFrom(version, MCData::FirstRecordsMinor);
    m_measures = std::make_shared<MCList>();
    m_measures->reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        auto& measure = m_measures->emplace_back(
            datedByFile ? std::make_unique<MCData>(MCValidationData::ToBeRead{}) : std::make_unique<MCData>());
        measure->Serialize(ar, version);
    }
}

void RiskData::SerializeAsTemplate(CArchive& ar, quint32 version, int resetSafetyFunctions)
{
    if (ar.IsLoading()) {
        RiskData read(*this);
        read.readTemplateForm(ar, version, resetSafetyFunctions);
        *this = read;
        return;
    }
    m_gap.Serialize(ar, version);
    ar << m_description << m_applied;
    SerializeFactorMap(ar, m_initial);
    ar << m_HRNi;
    SerializeFactorMap(ar, m_final);
    ar << m_HRNf << m_preResult << m_legacyGraphValue;
    ar << m_legacySeverity << m_legacyFrequency << m_legacyProbability << m_legacyPLr << m_archiveValue;
    ar << qint32(0) << qint32(0); // group and key id are not kept in templates
    exchangeChemicalData(ar, false);
    m_contact.Serialize(ar);
    m_calculatorValues.Serialize(ar);
    storeMeasures(ar, IAppInterface::DocVersionInUse(), SharedList::Written);
}

void RiskData::readTemplateForm(CArchive& ar, quint32 version, int resetSafetyFunctions)
{
    if (version > VersionWord(1, 80))
        m_gap.Serialize(ar, version);
    ar >> m_description >> m_applied;
    RequireStoredFlag(m_applied, "hazard applies flag");
    if (version > VersionWord(1, 90)) {
        SerializeFactorMap(ar, m_initial);
        ar >> m_HRNi;
        SerializeFactorMap(ar, m_final);
    } else {
        clearFactorMaps();
        readOldFactors(ar, userDefHRN::HRNInitial);
        ar >> m_HRNi;
        readOldFactors(ar, userDefHRN::HRNFinal);
    }
    ar >> m_HRNf >> m_preResult >> m_legacyGraphValue;
    ar >> m_legacySeverity >> m_legacyFrequency >> m_legacyProbability >> m_legacyPLr >> m_archiveValue;
    requireLegacyGraphInDomain();
    qint32 discarded = 0;
    ar >> discarded >> discarded;
    m_group = m_keyId = 0;
    exchangeChemicalData(ar, true);
    if (version > VersionWord(1, 88)) {
        m_contact.Serialize(ar);
        m_calculatorValues.Serialize(ar);
    }
    readMeasures(ar, version);
    if (resetSafetyFunctions)
        for (int i = 0; i < GetMCCount(); ++i)
            GetMCAt(i)->SetSFId(0);
    ensureHasValidScoring();
}

} // namespace RisksAssessmentSpace
