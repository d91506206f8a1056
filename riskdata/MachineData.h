#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QDateTime>
#include <QString>

#include <array>

class CArchive;

namespace RisksAssessmentSpace {

// The description of a machine and its limits as a risk assessment needs it: free texts
// written by the user and the build date.
class MachineData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(MachineData)

public:
    // The texts in declaration order; the build date sits between Description and
    // IntendedUse in that order but is not a text.
    enum TextField : int {
        Manufacturer,
        Model,
        Serial,
        Description,
        IntendedUse,
        Location,
        ProductProduced,
        ProductInput,
        ProductOutput,
        ProductionRate,
        MMAStartUp,
        MMASetupAdjust,
        MMAOperationNA,
        MMAMaintenanceWLimitedEnergy,
        MMASanitation,
        MMAOthers,
        LMAInstallation,
        LMAStartUp,
        LMASetupAdjust,
        LMAOperation,
        LMAMaintenancewLimitedEnergy,
        LMASanitation,
        LMADisassembly,
        LMARemovalDisassembly,
        LMALiftTransportation,
        ATQEOperators,
        ATQEMaintenance,
        ATQESanitation,
        ATQEEngineerTechnician,
        ATQESupervision,
        ATQEOtherPersonnel,
        ATQEPhysicalRequeriments,
        EnvTemperature,
        EnvHumidity,
        EnvElevation,
        EnvRangeOfMovement,
        EnvExtSpaceRequeriments,
        EnvCleaningMethMat,
        EnvExpAirborneContaminants,
        EnvVibrationLevels,
        EnvNoiseLevels,
        ESElecPowerCircuits,
        ESElecControlCircuits,
        ESPneumaticSupplyFC,
        ESHydraulicSupplyFC,
        ESVacuum,
        ESSteam,
        ESWater,
        ESOther,
        ConfinedSpaces,
        ApplicableRegulations,
        RelevantStandards,
        RelevantTechSpecs,
        RelevantSafetyDataSheets,
        AccidentsOrIncidents,
        DamageHistory,
        ExperienceOfUse,
        ErgonomicPrinciples,
        TextFieldCount
    };

    MachineData();
    MachineData(const MachineData& other);
    MachineData& operator=(const MachineData& other);
    ~MachineData() override = default;

    // The field's name, which is also its XML key.
    static const char* FieldName(TextField field);
    QString GetText(TextField field) const { return m_values.texts[field]; }
    void SetText(TextField field, const QString& text) { m_values.texts[field] = text; }

#define QENTAR_MACHINE_TEXT(getter, setter, field)                                                 \
    QString getter() const { return m_values.texts[field]; }                                       \
    void setter(const QString& text) { m_values.texts[field] = text; }

    QENTAR_MACHINE_TEXT(GetManufacturer, SetManufacturer, Manufacturer)
    QENTAR_MACHINE_TEXT(GetModel, SetModel, Model)
    QENTAR_MACHINE_TEXT(GetSerialNum, SetSerialNum, Serial)
    QENTAR_MACHINE_TEXT(GetDescription, SetDescription, Description)
    QENTAR_MACHINE_TEXT(GetIntendedUse, SetIntendedUse, IntendedUse)
    QENTAR_MACHINE_TEXT(GetLocation, SetLocation, Location)
    QENTAR_MACHINE_TEXT(GetProductProduced, SetProductProduced, ProductProduced)
    QENTAR_MACHINE_TEXT(GetProductInput, SetProductInput, ProductInput)
    QENTAR_MACHINE_TEXT(GetProductOutput, SetProductOutput, ProductOutput)
    QENTAR_MACHINE_TEXT(GetProductRate, SetProductRate, ProductionRate)
    QENTAR_MACHINE_TEXT(GetMMAStartup, SetMMAStartup, MMAStartUp)
    QENTAR_MACHINE_TEXT(GetMMASetupAdj, SetMMASetupAdj, MMASetupAdjust)
    QENTAR_MACHINE_TEXT(GetMMOperationNA, SetMMAOperationNA, MMAOperationNA)
    QENTAR_MACHINE_TEXT(GetMMAMaintenancewEnergy, SetMMAMaintenancewEnergy, MMAMaintenanceWLimitedEnergy)
    QENTAR_MACHINE_TEXT(GetMMASanitation, SetMMASanitation, MMASanitation)
    QENTAR_MACHINE_TEXT(GetMMAOthers, SetMMAOthers, MMAOthers)
    QENTAR_MACHINE_TEXT(GetLMAInstallation, SetLMAInstallation, LMAInstallation)
    QENTAR_MACHINE_TEXT(GetLMAStartUp, SetLMAStartUp, LMAStartUp)
    QENTAR_MACHINE_TEXT(GetLMASetupAdjustments, SetLMASetupAdjustments, LMASetupAdjust)
    QENTAR_MACHINE_TEXT(GetLMAOperation, SetLMAOperation, LMAOperation)
    QENTAR_MACHINE_TEXT(GetLMAMaintenancewLimitedEnergy, SetLMAMaintenancewLimitedEnergy, LMAMaintenancewLimitedEnergy)
    QENTAR_MACHINE_TEXT(GetLMASanitation, SetLMASanitation, LMASanitation)
    QENTAR_MACHINE_TEXT(GetLMADisassembly, SetLMADisassembly, LMADisassembly)
    QENTAR_MACHINE_TEXT(GetLMARemovalDemolition, SetLMARemovalDemolition, LMARemovalDisassembly)
    QENTAR_MACHINE_TEXT(GetLMALiftTransport, SetLMALiftTransport, LMALiftTransportation)
    QENTAR_MACHINE_TEXT(GetATQEOperators, SetATQEOperators, ATQEOperators)
    QENTAR_MACHINE_TEXT(GetATQEMaintenance, SetATQEMaintenance, ATQEMaintenance)
    QENTAR_MACHINE_TEXT(GetATQESanitation, SetATQESanitation, ATQESanitation)
    QENTAR_MACHINE_TEXT(GetATQEEngTech, SetATQEEngTech, ATQEEngineerTechnician)
    QENTAR_MACHINE_TEXT(GetATQESupervision, SetATQESupervision, ATQESupervision)
    QENTAR_MACHINE_TEXT(GetATQEOtherPersonnel, SetATQEOtherPersonnel, ATQEOtherPersonnel)
    QENTAR_MACHINE_TEXT(GetATQESpecialPhyReq, SetATQESpecialPhyReq, ATQEPhysicalRequeriments)
    QENTAR_MACHINE_TEXT(GetELTemperature, SetELTemperature, EnvTemperature)
    QENTAR_MACHINE_TEXT(GetELHumidity, SetELHumidity, EnvHumidity)
    QENTAR_MACHINE_TEXT(GetELElevation, SetELElevation, EnvElevation)
    QENTAR_MACHINE_TEXT(GetELRangeMovement, SetELRangeMovement, EnvRangeOfMovement)
    QENTAR_MACHINE_TEXT(GetELExtSpaceReq, SetELExtSpaceReq, EnvExtSpaceRequeriments)
    QENTAR_MACHINE_TEXT(GetELCleaningMethMat, SetELCleaningMethMat, EnvCleaningMethMat)
    QENTAR_MACHINE_TEXT(GetELExpAirborneCont, SetELExpAirborneCont, EnvExpAirborneContaminants)
    QENTAR_MACHINE_TEXT(GetELVibrationLvls, SetELVibrationLvls, EnvVibrationLevels)
    QENTAR_MACHINE_TEXT(GetELNoiseLvls, SetELNoiseLvls, EnvNoiseLevels)
    QENTAR_MACHINE_TEXT(GetESElecPowCir, SetESElecPowCir, ESElecPowerCircuits)
    QENTAR_MACHINE_TEXT(GetESElecCtrlCir, SetESElecCtrlCir, ESElecControlCircuits)
    QENTAR_MACHINE_TEXT(GetESPneuSupply, SetESPneuSupply, ESPneumaticSupplyFC)
    QENTAR_MACHINE_TEXT(GetESHydSupply, SetESHydSupply, ESHydraulicSupplyFC)
    QENTAR_MACHINE_TEXT(GetESVacuum, SetESVacuum, ESVacuum)
    QENTAR_MACHINE_TEXT(GetESSteam, SetESSteam, ESSteam)
    QENTAR_MACHINE_TEXT(GetESWater, SetESWater, ESWater)
    QENTAR_MACHINE_TEXT(GetESOther, SetESOther, ESOther)
    QENTAR_MACHINE_TEXT(GetConfinedSpaces, SetConfinedSpaces, ConfinedSpaces)
    QENTAR_MACHINE_TEXT(GetApplicableRegulations, SetApplicableRegulations, ApplicableRegulations)
    QENTAR_MACHINE_TEXT(GetRelevantStandards, SetRelevantStandards, RelevantStandards)
    QENTAR_MACHINE_TEXT(GetRelevantTechSpecs, SetRelevantTechSpecs, RelevantTechSpecs)
    QENTAR_MACHINE_TEXT(GetRelevantSafetyDataSheets, SetRelevantSafetyDataSheets, RelevantSafetyDataSheets)
    QENTAR_MACHINE_TEXT(GetAccidents, SetAccidents, AccidentsOrIncidents)
    QENTAR_MACHINE_TEXT(GetDamageHistory, SetDamageHistory, DamageHistory)
    QENTAR_MACHINE_TEXT(GetExperienceOfUse, SetExperienceOfUse, ExperienceOfUse)
    QENTAR_MACHINE_TEXT(GetErgonomicPrinciples, SetErgonomicPrinciples, ErgonomicPrinciples)

#undef QENTAR_MACHINE_TEXT

    QDateTime GetManufactureDate() const { return m_values.buildTime; }
    void SetManufacturerDate(const QDateTime& time) { m_values.buildTime = time; }

    // Empties every text; the build date becomes now.
    void Clear();

    // 1 when every text of the group is empty; blanks count as text.
    int AreMMALimitsEmpty() const;
    int AreLMALimitsEmpty() const;
    int AreATQELimitsEmpty() const;
    int AreEnvLimitsEmpty() const;
    int AreEnergySourcesLimitsEmpty() const;
    int AreRegulationsAndStandardsEmpty() const;
    int AreExperiencesOfUseEmpty() const;
    // Every limit, from the modes to the experience of use; identity and product do not count.
    int AreLimitsEmpty() const;

    // The class record, then every field; a load of an older schema keeps the fields that
    // schema does not carry. A failed load leaves the object as it was.
    void Serialize(CArchive& ar) override;
    // The form of files before 1.85: four texts and the build date, nothing else.
    void SerializePre184(CArchive& ar);

    int MapMembersOfClassToXML() override;
    // The machine information of the Corvane exchange file, appended to node; 0 and nothing
    // written for a null node.
    int SerializeToRapidXML(XMLDocument& doc, XMLNode* node) const;

protected:
    void CopyData(const MachineData& other);

private:
    struct Values
    {
        std::array<QString, TextFieldCount> texts;
        QDateTime buildTime;
    };

    int areEmpty(TextField first, TextField last) const;
    static void serializeIdentity(CArchive& ar, Values& values);
    static void serializeTexts(CArchive& ar, Values& values, TextField first, TextField last);

    Values m_values;
};

} // namespace RisksAssessmentSpace
