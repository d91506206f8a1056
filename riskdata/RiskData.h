#pragma once

#include "riskdata/ExpData.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/MCData.h"
#include "riskdata/SustanciaData.h"
#include "riskdata/collabHazardParams.h"
#include "riskdata/collectionOfValueItemForDialog.h"
#include "serialization/CPicture.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace RisksAssessmentSpace {

class userDefHRN;

// The corrective measures of a hazard, in list order.
using MCList = std::vector<std::unique_ptr<MCData>>;
// A list shared by the hazards of one clone group: the key and every clone hold it, so
// freeing or removing one of them never leaves another pointing at freed measures.
using SharedMCList = std::shared_ptr<MCList>;

// One hazard in one mode or task step: whether it applies, its scoring before and after
// protection and in the gap analysis, its corrective measures and the data of the norm
// calculator its hazard type needs.
class RiskData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(RiskData)

public:
    // A place in the measure list: an index, NullPosition for none.
    using POSITION = int;
    static constexpr POSITION NullPosition = -1;
    // The template-file kinds passed down to the readers: three ASCII letters, first lowest.
    static constexpr quint32 FlagsTPL = 0x004C5054;
    static constexpr quint32 FlagsTPG = 0x00475054;
    static constexpr quint32 FlagsTPX = 0x00585054;
    // The chemical units a hazard's substances are in: concentration (mg/m3, ppm, fibres per
    // cc) and period time (hours, minutes), each from 0 to the largest.
    static constexpr int LargestConcentrationUnit = 2;
    static constexpr int LargestTimeUnit = 1;

    RiskData();
    explicit RiskData(const userDefHRN& scoring);
    // Shares the source's measure list.
    RiskData(const RiskData& other);
    // The hazard of a copied mode or task step; see the constructor's body for the rules.
    RiskData(const RiskData& source, int taskId, int copyFinal, int copyMeasures, int copyGap, int keepApplied);
    RiskData& operator=(const RiskData& other);
    ~RiskData() override;

    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { m_description = text; }
    const QString& GetPreResultStr() const { return m_preResult; }
    void SetPreResultStr(const QString& text) { m_preResult = text; }
    int IsApplied() const { return m_applied; }
    void SetApplied(int applied) { m_applied = applied; }
    int GetHRNi() const { return m_HRNi; }
    void SetHRNi(int code) { m_HRNi = code; }
    int GetHRNf() const { return m_HRNf; }
    void SetHRNf(int code) { m_HRNf = code; }
    MCList* GetMCData() const { return m_measures.get(); }
    const SharedMCList& GetSharedMCData() const { return m_measures; }
    const std::vector<std::unique_ptr<SustanciaData>>& GetSubstances() const { return m_substances; }
    const std::vector<std::unique_ptr<ExpData>>& GetExposures() const { return m_exposures; }
    int GetSubstancesTi() const { return m_timeUnits; }
    int GetSubstancesCi() const { return m_ciUnits; }
    float GetSubstancesEDi() const { return m_EDi; }
    float GetSubstancesECi() const { return m_ECi; }
    HRNGapData& GetGapData() { return m_gap; }
    const HRNGapData& GetGapData() const { return m_gap; }
    collabHazardParams& GetCollabParams() { return m_contact; }
    const collabHazardParams& GetCollabParams() const { return m_contact; }
    collectionOfValueItemForDialog& GetCalculatorValues() { return m_calculatorValues; }
    int HasGapData() const { return m_gap.GetStatusCount() > 0; }

    int IsKey() const { return m_keyId != 0; }
    quint32 GetKeyGroup() const { return m_keyId; }
    int IsClone() const { return m_group != 0; }
    quint32 GetGroup() const { return m_group; }
    // Makes this hazard the key of the group id (0: no key) and no clone.
    void SetKeyGroup(quint32 id);

    void SetLegacyRiskGraph(int severity, int frequency, int probability, int PLr);
    int GetLegacyPLr() const { return m_legacyPLr; }

    // ---- factors and scoring; kind is userDefHRN::hrnType
    const std::map<int, int>* GetFactorsIdMap(int kind) const;
    // -1 for another kind or a factor not in the map.
    int GetFactorValue(int kind, int factorId) const;
    void SetFactorValue(int kind, int factorId, int valueId, const userDefHRN* scoring, int recalculate);
    // 1 when the map was taken: it must hold exactly the target map's factor ids.
    int SetAllFactors(int kind, const std::map<int, int>& factors, const userDefHRN* scoring);
    int InitAllFactorsTo(int kind, int valueId, const userDefHRN* scoring);
    int ResetAllFactorsStatesTo(const userDefHRN* scoring, int code, int valueId);
    // The gap scoring has an applicability of its own.
    bool AppliesIn(int kind) const;
    // Whether every factor of the template has a value the template can weigh in the kind's map.
    bool IsScoredIn(int kind, const userDefHRN& scoring) const;
    // The band (or matrix code) the kind's factors score in the template, as the hazard table
    // shows it; 0 when the hazard does not apply there or its score finds none.
    int ScoredBand(int kind, const userDefHRN& scoring) const;
    // The band a view gives the kind: the stored one, or the scored one while the stage was
    // never shown and its stored band stays none.
    int BandToShow(int kind, const userDefHRN& scoring) const;
    // Whether the hazard goes on to the final stage: its stored initial band, or the band its
    // initial factors score now, lies above negligible. The stored band is the one the initial
    // stage last showed, before the values or the template may have changed: it must not drop
    // a hazard that now scores above negligible, and it keeps one the template cannot score.
    bool GoesToFinalStage(const userDefHRN& scoring) const;
    // Applied and above negligible by the band its final stage shows. The stored band stays
    // none while that stage takes the initial values unseen, so it cannot judge the hazard.
    bool HasResidualRisk(const userDefHRN& scoring) const;
    int IsHRNFNotInitiated() const { return notInitiated(m_final); }
    int IsHRNGapNotInitiated() const { return notInitiated(m_gap.GetFactors()); }
    void CopyInitialToFinal();
    void CopyInitialToGap();

    // ---- measures (list operations refuse on clones)
    // A new list of count default measures; the previous list is let go.
    void AllocateMCArray(int count);
    void DeleteMCs() { FreeMCList(); }
    // Lets go of the own list; a list shared with clones lives on with them.
    void FreeMCList() { m_measures.reset(); }
    void FreeCommonRiskData(MCData* measure);
    void FreeRiskData(MCData* measure);
    void DeleteLastMC();
    void DeleteMCByPos(POSITION pos);
    void DeleteEmptyMCs();
    void EmptyMCArray();
    int SwapMCs(POSITION first, POSITION second);
    POSITION GetMCPos(const MCData* measure) const;
    MCData* GetMCAt(POSITION pos) const;
    int GetMCCount() const { return m_measures ? int(m_measures->size()) : 0; }
    int CopyMCs(const MCList* list);
    // Appends copies of the measures; positions gets the copies that carry a safety function.
    int CopyMCs(const std::vector<MCData*>* measures, std::vector<POSITION>& positions);
    void SetMCDataListPtr(const SharedMCList& list);
    void PropagatePLrToMC();

    // ---- clone groups
    int CloneMC(const RiskData& key, quint32 group);
    // Joins the key's group again under a new id, sharing its list whatever it holds: a
    // renumbered group keeps its clones even when the key's measures were all deleted.
    void RelinkClone(const RiskData& key, quint32 group);
    int UnClone();
    int UnLink();

    // ---- queries on the measures
    int HasMCApplied() const;
    int HasMCType(int optionId) const;
    int IsMeasureApplied(int optionId) const { return HasMCType(optionId); }
    int HasAnyMCWithSF() const;
    int GetHazardsPLr() const;
    char GetHazardsPLrAsChar() const;
    int GetMaxMCPlr() const;
    QString GetMaxMCPlrAsString() const;
    int GetMaxMCCat() const;
    void GetAllMCStrings(QString& text) const;
    int GetAppliedNorms(QStringList& codes, QStringList& titles) const;
    // 0 when both hazards' measure lists are equal.
    int CompareMC(const RiskData* other) const;

    // ---- chemical data
    int AddSubstance(const SustanciaData& substance);
    int AddExposure(const ExpData& exposure);
    SustanciaData* GetSubstanceAt(int index) const;
    ExpData* GetExposureAt(int index) const;
    int RemoveSubstanceAt(int index);
    void RemoveSubstances();
    void RemoveExposures();
    int ReplaceSubstancesAndExposures(int ciUnits, int timeUnits, float EDi, float ECi,
                                      const std::vector<SustanciaData*>* substances,
                                      const std::vector<ExpData*>* exposures);

    // ---- archive forms; flags is 0 for a project or the template kind
    void Serialize(CArchive& ar, quint32 version, quint32 flags);
    // A new hazard read from the archive; with nothing of its own to keep, it reads in place.
    static std::unique_ptr<RiskData> Read(CArchive& ar, quint32 version, quint32 flags);
    void SerializeAsTemplate(CArchive& ar, quint32 version, int resetSafetyFunctions);
    int MapMembersOfClassToXML() override;

protected:
    void CopyChemicalData(const RiskData& other);
    int CopyMC(const RiskData* other);

private:
    void objCopy(const RiskData& other);
    void deepCopyChemicalData(const RiskData& other);
    void copyChemicalUnits(const RiskData& other);
    bool canChangeList() const { return m_measures && !IsClone(); }
    std::map<int, int>* factorMap(int kind);
    void setFinalFactor(int factorId, int valueId);
    void recalculate(int kind, const userDefHRN& scoring);
    void followInitial(int kind, const userDefHRN& scoring);
    static int notInitiated(const std::map<int, int>& factors);
    void replaceGapFactors(const std::map<int, int>& factors);
    void ensureHasValidScoring();
    static SharedMCList copyOfMeasures(const MCList& list);
    template <class Test>
    int anyMC(Test test) const;
    template <class Value>
    int maxOverSafetyMCs(Value value) const;

    // archive parts
    void requireLegacyGraphInDomain() const;
    void readForm(CArchive& ar, quint32 version, quint32 flags);
    void readTemplateForm(CArchive& ar, quint32 version, int resetSafetyFunctions);
    void clearFactorMaps();
    void readOldFactors(CArchive& ar, int kind);
    void exchangeChemicalData(CArchive& ar, bool appendRead);
    // The project file re-links a clone to its key's list; a template keeps no link, so it
    // needs the list itself.
    enum class SharedList { Linked, Written };
    void storeMeasures(CArchive& ar, quint32 version, SharedList clone);
    void readMeasures(CArchive& ar, quint32 version);

    HRNGapData m_gap;
    collabHazardParams m_contact;
    collectionOfValueItemForDialog m_calculatorValues;
    std::map<int, int> m_initial;
    std::map<int, int> m_final;
    int m_HRNi = 0;
    int m_HRNf = 0;
    int m_timeUnits = 0;
    int m_ciUnits = 0;
    float m_EDi = 0.0f;
    float m_ECi = 0.0f;
    QString m_description;
    QString m_preResult;
    int m_applied = 1;
    int m_archiveValue = 0;
    SharedMCList m_measures;
    std::vector<std::unique_ptr<SustanciaData>> m_substances;
    std::vector<std::unique_ptr<ExpData>> m_exposures;
    quint32 m_keyId = 0;
    quint32 m_group = 0;
    int m_legacySeverity = 0;
    int m_legacyFrequency = 0;
    int m_legacyProbability = 0;
    int m_legacyGraphValue = 0;
    int m_legacyPLr = 0;
};

} // namespace RisksAssessmentSpace
