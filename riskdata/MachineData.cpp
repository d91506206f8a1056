#include "riskdata/MachineData.h"

#include "platform/CArchive.h"
#include "platform/IClock.h"
#include "riskdata/ArchiveForms.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(MachineData, CObject, 4 | VERSIONABLE_SCHEMA)

namespace {

static_assert(MachineData::TextFieldCount == 58);

// Indexed by TextField.
constexpr const char* FieldNames[MachineData::TextFieldCount] = {
    "Manufacturer", "Model", "Serial", "Description", "IntendedUse", "Location", "ProductProduced",
    "ProductInput", "ProductOutput", "ProductionRate", "MMAStartUp", "MMASetupAdjust", "MMAOperationNA",
    "MMAMaintenanceWLimitedEnergy", "MMASanitation", "MMAOthers", "LMAInstallation", "LMAStartUp",
    "LMASetupAdjust", "LMAOperation", "LMAMaintenancewLimitedEnergy", "LMASanitation", "LMADisassembly",
    "LMARemovalDisassembly", "LMALiftTransportation", "ATQEOperators", "ATQEMaintenance", "ATQESanitation",
    "ATQEEngineerTechnician", "ATQESupervision", "ATQEOtherPersonnel", "ATQEPhysicalRequeriments",
    "EnvTemperature", "EnvHumidity", "EnvElevation", "EnvRangeOfMovement", "EnvExtSpaceRequeriments",
    "EnvCleaningMethMat", "EnvExpAirborneContaminants", "EnvVibrationLevels", "EnvNoiseLevels",
    "ESElecPowerCircuits", "ESElecControlCircuits", "ESPneumaticSupplyFC", "ESHydraulicSupplyFC", "ESVacuum",
    "ESSteam", "ESWater", "ESOther", "ConfinedSpaces", "ApplicableRegulations", "RelevantStandards",
    "RelevantTechSpecs", "RelevantSafetyDataSheets", "AccidentsOrIncidents", "DamageHistory",
    "ExperienceOfUse", "ErgonomicPrinciples",
};

// The archive and the XML map write the description before the model.
constexpr MachineData::TextField IdentityOrder[] = {MachineData::Manufacturer, MachineData::Description,
                                                    MachineData::Model, MachineData::Serial};

} // namespace

MachineData::MachineData()
{
    Clear();
    RegisterObjectClass(*this);
}

MachineData::MachineData(const MachineData& other) : CObject(), ISerializableObject()
{
    CopyData(other);
    RegisterObjectClass(*this);
}

MachineData& MachineData::operator=(const MachineData& other)
{
    CopyData(other);
    return *this;
}

void MachineData::CopyData(const MachineData& other)
{
    if (&other != this)
        m_values = other.m_values;
}

const char* MachineData::FieldName(TextField field)
{
    return FieldNames[field];
}

void MachineData::Clear()
{
    for (QString& text : m_values.texts)
        text.clear();
    m_values.buildTime = IClock::Current().Now();
}

int MachineData::areEmpty(TextField first, TextField last) const
{
    for (int field = first; field <= last; ++field) {
        if (!m_values.texts[field].isEmpty())
            return 0;
    }
    return 1;
}

int MachineData::AreMMALimitsEmpty() const
{
    return areEmpty(MMAStartUp, MMAOthers);
}

int MachineData::AreLMALimitsEmpty() const
{
    return areEmpty(LMAInstallation, LMALiftTransportation);
}

int MachineData::AreATQELimitsEmpty() const
{
    return areEmpty(ATQEOperators, ATQEPhysicalRequeriments);
}

int MachineData::AreEnvLimitsEmpty() const
{
    return areEmpty(EnvTemperature, EnvNoiseLevels);
}

int MachineData::AreEnergySourcesLimitsEmpty() const
{
    return areEmpty(ESElecPowerCircuits, ESOther);
}

int MachineData::AreRegulationsAndStandardsEmpty() const
{
    return areEmpty(ApplicableRegulations, RelevantSafetyDataSheets);
}

int MachineData::AreExperiencesOfUseEmpty() const
{
    return areEmpty(AccidentsOrIncidents, ErgonomicPrinciples);
}

int MachineData::AreLimitsEmpty() const
{
    return areEmpty(MMAStartUp, ErgonomicPrinciples);
}

void MachineData::serializeIdentity(CArchive& ar, Values& values)
{
    for (TextField field : IdentityOrder)
        ar.Exchange(values.texts[field]);
    ar.Exchange(values.buildTime);
}

void MachineData::serializeTexts(CArchive& ar, Values& values, TextField first, TextField last)
{
    for (int field = first; field <= last; ++field)
        ar.Exchange(values.texts[field]);
}

void MachineData::Serialize(CArchive& ar)
{
    const quint32 schema = SerializeExactClass(ar, staticClass());
    if (ar.IsStoring()) {
        serializeIdentity(ar, m_values);
        serializeTexts(ar, m_values, IntendedUse, ErgonomicPrinciples);
        return;
    }
    // A schema from a newer program has fields we cannot place: refuse rather than misread.
    if (schema < 1 || schema > staticClass()->StoredSchema())
        throw CArchiveException(CArchiveException::badSchema, {},
                                QStringLiteral("MachineData schema %1").arg(schema));
    Values loaded = m_values;
    serializeIdentity(ar, loaded);
    serializeTexts(ar, loaded, IntendedUse, MMASanitation);
    if (schema >= 2)
        serializeTexts(ar, loaded, MMAOthers, MMAOthers);
    else
        loaded.texts[MMAOthers].clear();
    serializeTexts(ar, loaded, LMAInstallation, ConfinedSpaces);
    if (schema >= 3)
        serializeTexts(ar, loaded, ApplicableRegulations, RelevantSafetyDataSheets);
    if (schema >= 4)
        serializeTexts(ar, loaded, AccidentsOrIncidents, ErgonomicPrinciples);
    m_values = std::move(loaded);
}

void MachineData::SerializePre184(CArchive& ar)
{
    Values values = m_values;
    serializeIdentity(ar, values);
    m_values = std::move(values);
}

int MachineData::MapMembersOfClassToXML()
{
    for (TextField field : IdentityOrder)
        MapMemberToXMLNode(&m_values.texts[field], FieldNames[field]);
    MapMemberToXMLNode(&m_values.buildTime, "BuildTime");
    for (int field = IntendedUse; field < ErgonomicPrinciples; ++field)
        MapMemberToXMLNode(&m_values.texts[field], FieldNames[field]);
    // Files carry the ergonomic principles under the safety data sheets' key a second time;
    // the reader takes the elements in order, so both come back where they belong.
    MapMemberToXMLNode(&m_values.texts[ErgonomicPrinciples], FieldNames[RelevantSafetyDataSheets]);
    return 1;
}

} // namespace RisksAssessmentSpace
