#include "plcalc/PLCommonSubsystemData.h"

#include "plcalc/AnnexKTables.h"
#include "plcalc/PLWarningTexts.h"
#include "plcalc/PLXMLMapping.h"
#include "platform/MfcCollections.h"
#include "serialization/ISerializableObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PerformanceLevelCalculation {

namespace {

constexpr double DCLow = 60.0;
constexpr double DCMedium = 90.0;
constexpr double DCHigh = 99.0;
// An unmet demand-rate requirement of category 2 costs a tenth on the PFH.
constexpr double Cat2DemandRateFactor = 1.1;

// The XML children of the requirement flags 0 to 5.
constexpr const char* RequerimentNames[] = {"BASICP_USED", "WELLTRIEDP",    "WELLTRIEDC",
                                            "SINGLEFAULT", "DEMANDRATELOW", "ACCFAULTNLOSS"};

const PLRow* interpolated(const PLRow& lower, const PLRow& upper, double mttfd, double& pfh)
{
    pfh = lower.PFh + (upper.PFh - lower.PFh) / (upper.MTTFd - lower.MTTFd) * (mttfd - lower.MTTFd);
    return &lower;
}

} // namespace

PLCommonSubsystemData::PLCommonSubsystemData(const PLCommonSubsystemData& source)
    : PLCommonStringData(), PLDCSubsystemData(), PLCCFData()
{
    CustomCopy(source, 1);
}

PLCommonSubsystemData& PLCommonSubsystemData::operator=(const PLCommonSubsystemData& source)
{
    CustomCopy(source, 1);
    return *this;
}

PLCommonSubsystemData::PLCommonSubsystemData(sbCCFFrom source, double score, const CObArray& measures)
{
    if (source == CCFFromDirect) {
        SetDirectCCF(score);
    } else if (source == CCFFromMeasures) {
        SetDirectCCF(0.0);
        SetMeasuresCCF(0.0);
        for (const auto& object : measures) {
            if (const auto* measure = dynamic_cast<const CCFMeasure*>(object.get())) {
                AddMeasure(*measure);
                SetMeasuresCCF(GetMeasuresCCF() + measure->GetPoints());
            }
        }
    }
}

void PLCommonSubsystemData::CustomCopy(const PLCommonSubsystemData& source, int copyName)
{
    if (&source == this)
        return;
    PLCommonStringData::DeepCopy(source, copyName);
    PLDCSubsystemData::DeepCopy(source);
    PLCCFData::DeepCopy(source);
    PL = source.PL;
    PLFrom = source.PLFrom;
    Category = source.Category;
    MTTFdFrom = source.MTTFdFrom;
    FaultExclusion = source.FaultExclusion;
    MissionTime = source.MissionTime;
    DirectMTTFdValue = source.DirectMTTFdValue;
    ChannelsMTTFd = source.ChannelsMTTFd;
    ShortestMissionTime = source.ShortestMissionTime;
    ChannelsPFh = source.ChannelsPFh;
    DirectPFh = source.DirectPFh;
    T10d = source.T10d;
    CatConditionsRelevant = source.CatConditionsRelevant;
    PLBoundToPFh = source.PLBoundToPFh;
    Correct = source.Correct;
    Warnings = source.Warnings;
    Nop = source.Nop;
    PLReasoning = source.PLReasoning;
    CatReasoning = source.CatReasoning;
    PLDirectNoBind = source.PLDirectNoBind;
    Requeriments = source.Requeriments;
}

// ---- PL letters

namespace {

// A sum of PFHs that lands on a limit of the table can come out a rounding unit below it
// (2e-6 + 1e-6 is one): it counts as on the limit, so the letter is that of the value
// shown and never the better one. Real values differ from a limit by far more than this.
bool reachesLimit(double pfh, double limit)
{
    constexpr double RoundingMargin = 1e-9;
    return pfh >= limit * (1.0 - RoundingMargin);
}

} // namespace

char PLCommonSubsystemData::ComputePLfromPFh(double pfh)
{
    if (pfh == 0.0 || std::isnan(pfh) || reachesLimit(pfh, 1e-4))
        return NoPL;
    if (reachesLimit(pfh, 1e-5))
        return 'a';
    if (reachesLimit(pfh, 3e-6))
        return 'b';
    if (reachesLimit(pfh, 1e-6))
        return 'c';
    if (reachesLimit(pfh, 1e-7))
        return 'd';
    return 'e';
}

char PLCommonSubsystemData::GetPLForFEByCat() const
{
    switch (Category) {
    case CategoryB:
        return 'b';
    case Category1:
        return 'c';
    case Category2:
        return 'd';
    case Category3:
    case Category4:
        return 'e';
    default:
        return NoPL;
    }
}

char PLCommonSubsystemData::GetPL()
{
    if (FaultExclusion)
        return PL = GetPLForFEByCat();
    switch (PLFrom) {
    case PLFromCategory:
        return PL = ComputePLfromPFh(ChannelsPFh);
    case PLDirect:
        return PL = PLBoundToPFh ? ComputePLfromPFh(DirectPFh) : directPL();
    default:
        return NoPL;
    }
}

// "n", "N" and "-" leave the letter to the tables.
char PLCommonSubsystemData::directPL()
{
    if (PLDirectNoBind.isEmpty())
        return NoPL;
    const char entered = PLDirectNoBind.front().toLatin1();
    if (entered == 'n' || entered == 'N' || entered == NoPL)
        return ComputePLfromPFh(ChannelsPFh);
    return entered;
}

char PLCommonSubsystemData::GetPL() const
{
    if (FaultExclusion)
        return GetPLForFEByCat();
    return PLFrom == PLFromCategory || PLFrom == PLDirect ? PL : NoPL;
}

// An excluded subsystem counts with no PFH, whatever the user entered for it.
double PLCommonSubsystemData::GetPFh() const
{
    if (FaultExclusion)
        return 0.0;
    switch (PLFrom) {
    case PLFromCategory:
        return ChannelsPFh;
    case PLDirect:
        return DirectPFh;
    default:
        return 0.0;
    }
}

double PLCommonSubsystemData::GetT10d() const
{
    return PLFrom == PLDirect ? 0.0 : T10d;
}

double PLCommonSubsystemData::GetMTTFd() const
{
    if (MTTFdFrom == MTTFdFromChannels)
        return ChannelsMTTFd;
    if (MTTFdFrom != MTTFdDirect)
        return -1.0;
    double cap = std::numeric_limits<double>::infinity();
    if (Category == CategoryB)
        cap = 30.0;
    else if (Category == Category1)
        cap = 100.0;
    else if (Category == Category4)
        cap = 2500.0;
    return DirectMTTFdValue >= cap ? cap : DirectMTTFdValue;
}

void PLCommonSubsystemData::SetMTTFdFrom(sbMTTFdFrom source)
{
    MTTFdFrom = source;
    SetDCFrom(source == MTTFdDirect ? DCDirect : DCFromChannels);
}

// ---- the Annex K look-up

double PLCommonSubsystemData::lookUpDCAvg() const
{
    const double dc = GetDCAvg();
    const bool known = (GetDCFrom() == DCFromChannels || GetDCFrom() == DCDirect) && dc != NoDCAvg;
    return known ? dc : std::numeric_limits<double>::quiet_NaN();
}

int PLCommonSubsystemData::IsDCAvgLow() const
{
    const double dc = lookUpDCAvg();
    return dc >= DCLow && dc < DCMedium ? 1 : 0;
}

int PLCommonSubsystemData::IsDCAvgMedium() const
{
    const double dc = lookUpDCAvg();
    return dc >= DCMedium && dc < DCHigh ? 1 : 0;
}

int PLCommonSubsystemData::IsDCAvgHigh() const
{
    return lookUpDCAvg() >= DCHigh ? 1 : 0;
}

const PLRow* PLCommonSubsystemData::GetPLTab() const
{
    if (std::isnan(lookUpDCAvg()))
        return nullptr;
    switch (Category) {
    case CategoryB:
        return PLTableCatB.data();
    case Category1:
        return GetMTTFd() >= 30.0 ? PLTableCat1.data() : nullptr;
    case Category2:
        if (IsDCAvgLow())
            return PLTableCat2Low.data();
        return lookUpDCAvg() >= DCMedium ? PLTableCat2Medium.data() : nullptr;
    case Category3:
        if (IsDCAvgLow())
            return PLTableCat3Low.data();
        return lookUpDCAvg() >= DCMedium ? PLTableCat3Medium.data() : nullptr;
    case Category4:
        // Like category 1, category 4 is defined only for channels of high MTTFd: the
        // table's empty cells below 30 years must not lend it the 30-year PL e.
        return IsDCAvgHigh() && GetMTTFd() >= 30.0 ? PLTableCat4High.data() : nullptr;
    default:
        return nullptr;
    }
}

// An MTTFd above the last row counts as the last row: the standard caps the MTTFd of a
// channel there, and a stale PFH must never survive a look-up that ran.
const PLRow* PLCommonSubsystemData::GetPLFromBlMTTFd()
{
    const PLRow* table = GetPLTab();
    const double mttfd = GetMTTFd();
    if (!table || std::isnan(mttfd) || mttfd < MinimumMTTFd)
        return nullptr;
    const PLRow* end = table + GetPLTableRows();
    // The tables rise with the MTTFd: the first row not below it is the row or the upper
    // end of the interpolation.
    const PLRow* candidate =
        std::lower_bound(table, end, mttfd, [](const PLRow& row, double years) { return row.MTTFd < years; });
    const PLRow* row = end - 1;
    double pfh = row->PFh;
    if (candidate != end && candidate->MTTFd == mttfd) {
        row = candidate;
        pfh = candidate->PFh;
    } else if (candidate != end) {
        row = interpolated(candidate[-1], *candidate, mttfd, pfh);
    }
    const double dc = lookUpDCAvg();
    if (Category == Category2 && dc >= DCLow && dc < DCHigh && !Requeriments[DemandRateLow])
        pfh *= Cat2DemandRateFactor;
    ChannelsPFh = pfh;
    PL = ComputePLfromPFh(ChannelsPFh);
    return row;
}

// ---- architecture

int PLCommonSubsystemData::GetRequiredChannels() const
{
    return Category == CategoryB || Category == Category1 || Category == Category2 ? 1 : 2;
}

int PLCommonSubsystemData::GetRequiredTestLvl() const
{
    switch (Category) {
    case Category2:
        return 2;
    case Category3:
        return 1;
    case Category4:
        return 3;
    default:
        return 0;
    }
}

char PLCommonSubsystemData::GetCategoryAsChar() const
{
    return Category >= CategoryB && Category <= Category4 ? "B1234"[Category] : NoPL;
}

// ---- requirement flags

quint8 PLCommonSubsystemData::GetRequeriment(sbRequeriments index) const
{
    return index >= 0 && index < RequerimentCount ? Requeriments[size_t(index)] : 0;
}

void PLCommonSubsystemData::SetRequeriment(sbRequeriments index, quint8 flag)
{
    if (index >= 0 && index < RequerimentCount)
        Requeriments[size_t(index)] = flag;
}

void PLCommonSubsystemData::CopyRequeriments(const quint8* flags)
{
    if (flags)
        std::copy(flags, flags + RequerimentCount, Requeriments.begin());
}

int PLCommonSubsystemData::FillCategoryRequeriments(int category)
{
    ClearCategoryRequeriments();
    if (category >= CategoryB && category <= Category4)
        Requeriments[BasicPrinciplesUsed] = 1;
    if (category >= Category1 && category <= Category4)
        Requeriments[WellTriedPrinciples] = Requeriments[WellTriedComponents] = 1;
    if (category == Category2)
        Requeriments[DemandRateLow] = 1;
    if (category == Category3 || category == Category4)
        Requeriments[SingleFault] = 1;
    if (category == Category4)
        Requeriments[AccumulatedFaultsNoLoss] = 1;
    return category == -1 || category == 9 ? 0 : 1;
}

std::vector<sbRequeriments> PLCommonSubsystemData::UnconfirmedRequirements() const
{
    std::vector<sbRequeriments> missing;
    if (PLFrom != PLFromCategory || Category < CategoryB || Category > Category4)
        return missing;
    const auto require = [&](sbRequeriments requirement) {
        if (!Requeriments[size_t(requirement)])
            missing.push_back(requirement);
    };
    require(BasicPrinciplesUsed);
    if (Category >= Category1) {
        require(WellTriedPrinciples);
        // Well-tried components are what category 1 rests on; the higher categories cover them.
        if (Category == Category1)
            require(WellTriedComponents);
    }
    if (Category >= Category3)
        require(SingleFault);
    if (Category == Category2)
        require(DemandRateLow);
    if (Category == Category4)
        require(AccumulatedFaultsNoLoss);
    return missing;
}

bool PLCommonSubsystemData::MissesCategoryRequirement() const
{
    const std::vector<sbRequeriments> missing = UnconfirmedRequirements();
    return MissesCCFRequirement()
        || std::any_of(missing.begin(), missing.end(), [](sbRequeriments requirement) { return requirement != DemandRateLow; });
}

int PLCommonSubsystemData::checkRequeriment(sbRequeriments index, int text, std::vector<SBError>& errors) const
{
    if (Requeriments[size_t(index)])
        return 1;
    errors.emplace_back(0, PLWarningTexts::Format(text, {GetName()}));
    return 0;
}

int PLCommonSubsystemData::CheckReqCatB(std::vector<SBError>& errors) const
{
    return checkRequeriment(BasicPrinciplesUsed, 18, errors);
}

int PLCommonSubsystemData::CheckReqCat1(std::vector<SBError>& errors) const
{
    int result = checkRequeriment(WellTriedPrinciples, 19, errors);
    if (Category != Category2 && Category != Category3 && Category != Category4)
        result &= checkRequeriment(WellTriedComponents, 20, errors);
    return result;
}

int PLCommonSubsystemData::CheckReqCat2(std::vector<SBError>& errors) const
{
    return checkRequeriment(DemandRateLow, 21, errors);
}

int PLCommonSubsystemData::CheckReqCat3(std::vector<SBError>& errors) const
{
    return checkRequeriment(SingleFault, 22, errors);
}

int PLCommonSubsystemData::CheckReqCat4(std::vector<SBError>& errors) const
{
    return checkRequeriment(AccumulatedFaultsNoLoss, 23, errors);
}

// ---- XML

// Every member with a key is declared for reading too, so that what the user entered
// (direct MTTFd and PFH, the reasoning texts) comes back from the file.
int PLCommonSubsystemData::MapXMLMembers(ISerializableObject& owner)
{
    if (!PLCommonStringData::MapXMLMembers(owner))
        return 0;
    owner.MapMemberToXMLNode(&FaultExclusion, "FaultExclusion");
    owner.MapMemberToXMLNode(&PLBoundToPFh, "IsPLBind");
    owner.MapMemberToXMLNode(&PLFrom, "PLFrom");
    owner.MapMemberToXMLNode(&MTTFdFrom, "MTTFdFrom");
    owner.MapMemberToXMLNode(&Category, "Category");
    if (owner.IsStoring())
        GetPL();
    owner.MapMemberToXMLNode(&PL, "PL");
    owner.MapMemberToXMLNode(&PLDirectNoBind, "PLDirectNoBind");
    owner.MapMemberToXMLNode(&MissionTime, "MissionTime");
    owner.MapMemberToXMLNode(&ShortestMissionTime, "ShortestMissionTime");
    owner.MapMemberToXMLNode(&CatConditionsRelevant, "CatConditionsRelevant");
    owner.MapMemberToXMLNode(&DirectMTTFdValue, "MTTFdDirect");
    owner.MapMemberToXMLNode(&ChannelsMTTFd, "MTTFdComponents");
    owner.MapMemberToXMLNode(&ChannelsPFh, "PFhFromCategory");
    owner.MapMemberToXMLNode(&DirectPFh, "PFhDirect");
    MapOptionalStrings(owner, {{&CatReasoning, "CatReasoning"}, {&PLReasoning, "PLReasoning"}});
    PLDCSubsystemData::MapXMLMembers(owner);
    PLCCFData::MapXMLMembers(owner);
    owner.MapMemberToXMLNodeByFunction(
        &Requeriments,
        [this](const char* name, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializerForRequeriments(name, node, storing, writer);
        },
        "Requeriments");
    return 1;
}

XMLNode* PLCommonSubsystemData::SerializerForRequeriments(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!node || !writer)
        return nullptr;
    if (storing) {
        for (size_t i = 0; i < std::size(RequerimentNames); ++i)
            writer->AddNode(1, RequerimentNames[i], static_cast<unsigned char>(Requeriments[i]));
        return node;
    }
    Requeriments.fill(0);
    for (size_t i = 0; i < std::size(RequerimentNames); ++i) {
        unsigned char flag = 0;
        if (XMLNode* child = firstElement(node, RequerimentNames[i]); child && writer->LoadNode(child, flag))
            Requeriments[i] = flag;
    }
    return node;
}

} // namespace PerformanceLevelCalculation
