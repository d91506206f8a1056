#pragma once

#include "plcalc/PLCCFData.h"
#include "plcalc/PLCommonStringData.h"
#include "plcalc/PLDCSubsystemData.h"
#include "plcalc/PLRow.h"
#include "plcalc/PLTypes.h"
#include "plcalc/SBError.h"

#include <QString>

#include <array>
#include <vector>

class CObArray;
class ISerializableObject;

namespace PerformanceLevelCalculation {

// The PL data of one subsystem and the ISO 13849-1 arithmetic on it: the Annex K look-up
// from category, DCavg and MTTFd, the PL letter of a PFH, and the category requirements.
class PLCommonSubsystemData : public PLCommonStringData, public PLDCSubsystemData, public PLCCFData
{
public:
    static constexpr double DefaultMissionTime = 20.0;
    // The lowest MTTFd the tables hold.
    static constexpr double MinimumMTTFd = 3.0;
    // The lowest MTTFd of categories 1 and 4.
    static constexpr double HighMTTFd = 30.0;
    // ISO 13849-1's DCavg bands start at 60 (low) and 99 (high).
    static constexpr double LowDCAvg = 60.0;
    static constexpr double HighDCAvg = 99.0;

    PLCommonSubsystemData() = default;
    virtual ~PLCommonSubsystemData() = default;
    PLCommonSubsystemData(const PLCommonSubsystemData& source);
    PLCommonSubsystemData& operator=(const PLCommonSubsystemData& source);
    // Source 0 takes the score as the direct score; source 1 copies the measures and sums
    // their points. The CCF source itself keeps its default.
    PLCommonSubsystemData(sbCCFFrom source, double score, const CObArray& measures);

    // Copies everything; the name only with copyName.
    virtual void CustomCopy(const PLCommonSubsystemData& source, int copyName);

    static char ComputePLfromPFh(double pfh);

    // Works the PL out again and stores it.
    char GetPL();
    // The stored PL, or the fault-exclusion letter.
    char GetPL() const;
    void SetPL(char pl) { PL = pl; }
    // The letter a fault-excluded subsystem of this category reaches.
    char GetPLForFEByCat() const;

    // The Annex K look-up: stores the computed PFH and the PL and returns the row used
    // (the lower row of an interpolation), or null with nothing changed when no table
    // applies or the DCavg or MTTFd is missing or below the table.
    const PLRow* GetPLFromBlMTTFd();

    double GetPFh() const;
    double GetFIT() const { return GetPFh() * 1e9; }
    double GetT10d() const;
    // The MTTFd the look-up uses: a direct MTTFd is capped by category (B 30, 1 100,
    // 4 2500 years) without changing what the user entered; -1.0 for an unknown source.
    double GetMTTFd() const;

    int IsDCAvgLow() const;
    int IsDCAvgMedium() const;
    int IsDCAvgHigh() const;
    int IsDemandRateLowCat2() const { return Requeriments[DemandRateLow] == 0 ? 1 : 0; }
    int GetRequiredChannels() const;
    int GetRequiredTestLvl() const;
    // Categories 2 to 4 reach the PL of their table row only with 65 points against common
    // cause failure; a score of unknown source has none.
    bool MissesCCFRequirement() const { return GetRequiredTestLvl() != 0 && PLFrom == PLFromCategory && IsCCFBelow65(); }
    // The requirements of a category taken from the tables that the user has not confirmed, in
    // the order the checks list them.
    std::vector<sbRequeriments> UnconfirmedRequirements() const;
    // A category taken from the tables is not reached short of its CCF points or with a
    // requirement unconfirmed; a demand rate of category 2 not confirmed low costs it a higher
    // PFH instead.
    bool MissesCategoryRequirement() const;
    char GetCategoryAsChar() const;

    quint8 GetRequeriment(sbRequeriments index) const;
    void SetRequeriment(sbRequeriments index, quint8 flag);
    const quint8* GetRequeriments() const { return Requeriments.data(); }
    void CopyRequeriments(const quint8* flags);
    void ClearCategoryRequeriments() { Requeriments.fill(0); }
    // Sets the flags the category requires; 0 for the categories -1 and 9.
    int FillCategoryRequeriments(int category);

    int CheckReqCatB(std::vector<SBError>& errors) const;
    int CheckReqCat1(std::vector<SBError>& errors) const;
    int CheckReqCat2(std::vector<SBError>& errors) const;
    int CheckReqCat3(std::vector<SBError>& errors) const;
    int CheckReqCat4(std::vector<SBError>& errors) const;

    int MapXMLMembers(ISerializableObject& owner);
    XMLNode* SerializerForRequeriments(const char* name, XMLNode* node, int storing, NodeWriter* writer);

    sbPLFrom GetPLFrom() const { return PLFrom; }
    void SetPLFrom(sbPLFrom source) { PLFrom = source; }
    int IsPLDirect() const { return PLFrom == PLDirect ? 1 : 0; }
    sbCategories GetCategory() const { return Category; }
    void SetCategory(sbCategories category) { Category = category; }
    sbMTTFdFrom GetMTTFdFrom() const { return MTTFdFrom; }
    // A direct MTTFd makes the DCavg direct too; the channels' MTTFd makes it computed.
    void SetMTTFdFrom(sbMTTFdFrom source);
    int IsMTTFdDirect() const { return MTTFdFrom == MTTFdDirect ? 1 : 0; }
    int GetFaultExclusion() const { return FaultExclusion; }
    void SetFaultExclusion(int flag) { FaultExclusion = flag; }
    double GetMT() const { return MissionTime; }
    void SetMT(double years) { MissionTime = years; }
    double GetDirectMTTFd() const { return DirectMTTFdValue; }
    void SetDirectMTTFd(double years) { DirectMTTFdValue = years; }
    double GetChannelsMTTFd() const { return ChannelsMTTFd; }
    void SetChannelsMTTFd(double years) { ChannelsMTTFd = years; }
    double GetShortestMT() const { return ShortestMissionTime; }
    void SetShortestMT(double years) { ShortestMissionTime = years; }
    double GetChannelsPFh() const { return ChannelsPFh; }
    void SetChannelsPFh(double pfh) { ChannelsPFh = pfh; }
    double GetDirectPFh() const { return DirectPFh; }
    void SetDirectPFh(double pfh) { DirectPFh = pfh; }
    void SetT10d(double years) { T10d = years; }
    int AreCatCondRelevant() const { return CatConditionsRelevant; }
    void EnableCatCondRelevant(int flag) { CatConditionsRelevant = flag; }
    int IsPLPFhBinded() const { return PLBoundToPFh; }
    void EnablePLPFhBind(int flag) { PLBoundToPFh = flag; }
    int IsCorrect() const { return Correct; }
    void SetCorrect(int flag) { Correct = flag; }
    int HasWarnings() const { return Warnings; }
    void SetWarnings(int flag) { Warnings = flag; }
    quint32 GetNop() const { return Nop; }
    void SetNop(quint32 operations) { Nop = operations; }
    QString GetPLrReaso() const { return PLReasoning; }
    void SetPLrReaso(const QString& text) { PLReasoning = text; }
    QString GetCatReasoning() const { return CatReasoning; }
    void SetCatReasoning(const QString& text) { CatReasoning = text; }
    QString GetPLDirectNoBind() const { return PLDirectNoBind; }
    void SetPLDirectNoBind(const QString& text) { PLDirectNoBind = text; }

protected:
    const PLRow* GetPLTab() const;
    int GetPLTableRows() const { return Category == Category4 ? 73 : 38; }

private:
    // The DCavg of the look-up, or NaN for an unknown source or none computed.
    double lookUpDCAvg() const;
    int checkRequeriment(sbRequeriments index, int text, std::vector<SBError>& errors) const;
    char directPL();

    char PL = NoPL;
    sbPLFrom PLFrom = PLFromCategory;
    sbCategories Category = CategoryB;
    sbMTTFdFrom MTTFdFrom = MTTFdFromChannels;
    qint32 FaultExclusion = 0;
    double MissionTime = DefaultMissionTime;
    double DirectMTTFdValue = 10.0;
    double ChannelsMTTFd = 0.0;
    double ShortestMissionTime = DefaultMissionTime;
    double ChannelsPFh = 0.0;
    double DirectPFh = 0.0;
    double T10d = 0.0;
    qint32 CatConditionsRelevant = 0;
    qint32 PLBoundToPFh = 0;
    qint32 Correct = 0;
    qint32 Warnings = 0;
    quint32 Nop = 0;
    QString PLReasoning;
    QString CatReasoning;
    QString PLDirectNoBind = QStringLiteral("a");
    std::array<quint8, RequerimentCount> Requeriments{};
};

} // namespace PerformanceLevelCalculation
