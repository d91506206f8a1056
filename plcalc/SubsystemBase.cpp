#include "plcalc/SubsystemBase.h"

#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLChannelInterface.h"

#include <algorithm>
#include <utility>

namespace PerformanceLevelCalculation {

SubsystemBase::SubsystemBase(const SubsystemBase& source) : PLSubsystemInterface(), PLCommonSubsystemData(source) {}

SubsystemBase& SubsystemBase::operator=(const SubsystemBase& source)
{
    PLCommonSubsystemData::operator=(source);
    return *this;
}

// The data are the subsystem's own: handing them out from a const subsystem is what the
// modules built against the table expect.
SubsystemBase::operator PLCommonSubsystemData&() const
{
    return const_cast<SubsystemBase&>(*this);
}

std::vector<BElement*> SubsystemBase::GetElements(long context)
{
    std::vector<BElement*> elements;
    for (PLChannelInterface* channel : {GetFirstChannel(), GetSecondChannel()}) {
        if (!channel)
            continue;
        const std::vector<BElement*> own = channel->GetElements(context);
        elements.insert(elements.end(), own.begin(), own.end());
    }
    return elements;
}

// ---- archive form

void SubsystemBase::SerializeDataFields(CArchive& ar, bool productTexts, qint32* directElement)
{
    ExchangeField<QString>(ar, *this, &SubsystemBase::GetName, &SubsystemBase::SetName);
    if (productTexts) {
        ExchangeField<QString>(ar, *this, &SubsystemBase::GetReference, &SubsystemBase::SetReference);
        ExchangeField<QString>(ar, *this, &SubsystemBase::GetManufacturer, &SubsystemBase::SetManufacturer);
        ExchangeField<QString>(ar, *this, &SubsystemBase::GetDocumentation, &SubsystemBase::SetDocumentation);
    }
    ExchangeField<QString>(ar, *this, &SubsystemBase::GetPLrReaso, &SubsystemBase::SetPLrReaso);
    ExchangeField<QString>(ar, *this, &SubsystemBase::GetCatReasoning, &SubsystemBase::SetCatReasoning);
    ExchangeField<QString>(ar, *this, &SubsystemBase::GetPLDirectNoBind, &SubsystemBase::SetPLDirectNoBind);
    ExchangeField<QString>(ar, *this, &SubsystemBase::GetDCAvgReason, &SubsystemBase::SetDCAvgReason);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::GetPLFrom, &SubsystemBase::SetPLFrom);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::GetMTTFdFrom, &SubsystemBase::SetMTTFdFrom);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::GetDCFrom, &SubsystemBase::SetDCFrom);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::GetCCFFrom, &SubsystemBase::SetCCFFrom);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetDirectMTTFd, &SubsystemBase::SetDirectMTTFd);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetChannelsMTTFd, &SubsystemBase::SetChannelsMTTFd);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetDirectDCAvg, &SubsystemBase::SetDirectDCAvg);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetChDCAvg, &SubsystemBase::SetChannelsDCAvg);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::GetFaultExclusion, &SubsystemBase::SetFaultExclusion);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetMT, &SubsystemBase::SetMT);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetShortestMT, &SubsystemBase::SetShortestMT);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::GetCategory, &SubsystemBase::SetCategory);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetMeasuresCCF, &SubsystemBase::SetMeasuresCCF);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetDirectCCF, &SubsystemBase::SetDirectCCF);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetChannelsPFh, &SubsystemBase::SetChannelsPFh);
    ExchangeField<double>(ar, *this, &SubsystemBase::GetDirectPFh, &SubsystemBase::SetDirectPFh);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::IsPLPFhBinded, &SubsystemBase::EnablePLPFhBind);
    ExchangeField<qint32>(ar, *this, &SubsystemBase::AreCatCondRelevant, &SubsystemBase::EnableCatCondRelevant);
    quint8 pl = quint8(std::as_const(*this).GetPL());
    ExchangeField(ar, pl);
    if (ar.IsLoading()) {
        RequireStoredPL(pl, "subsystem PL");
        RequireStoredCategory(GetCategory(), "subsystem category");
        for (const qint32 choice : {GetPLFrom(), GetMTTFdFrom(), GetDCFrom(), GetCCFFrom()})
            RequireStoredChoice(choice, "subsystem source choice");
        RequireStoredFlag(GetFaultExclusion(), "subsystem fault exclusion flag");
        RequireStoredFlag(IsPLPFhBinded(), "subsystem PL bound to PFH flag");
        RequireStoredFlag(AreCatCondRelevant(), "subsystem category conditions flag");
        RequireStoredEntries({{GetDirectMTTFd(), "subsystem MTTFd"},
                              {GetMT(), "subsystem mission time"},
                              {GetShortestMT(), "subsystem shortest mission time"}});
        RequireStoredSum(GetChannelsMTTFd(), "subsystem MTTFd of its channels");
        RequireStoredPercents({{GetDirectDCAvg(), "subsystem DCavg"}, {GetDirectCCF(), "subsystem CCF points"}});
        RequireStoredResults({{GetMeasuresCCF(), "subsystem CCF points of its measures"},
                              {GetChannelsPFh(), "subsystem PFH of its channels"},
                              {GetDirectPFh(), "subsystem PFH"}});
        SetPL(char(pl));
    }
    if (directElement)
        ExchangeField(ar, *directElement);
    quint8 requeriments[RequerimentCount];
    std::copy(GetRequeriments(), GetRequeriments() + RequerimentCount, requeriments);
    if (ar.IsStoring())
        ar.Write(requeriments, RequerimentCount);
    else
        ar.Read(requeriments, RequerimentCount);
    if (ar.IsLoading()) {
        for (const quint8 flag : requeriments)
            RequireStoredFlag(flag, "subsystem category requirement flag");
    }
    CopyRequeriments(requeriments);
}

} // namespace PerformanceLevelCalculation
