#include "plcalc/PLBlockDataRecord.h"

#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLCommonBlockInterface.h"

#include <limits>

namespace PerformanceLevelCalculation {

void ExchangeBlockData(CArchive& ar, PLCommonBlockInterface& block)
{
    using Block = PLCommonBlockInterface;
    ExchangeField<QString>(ar, block, &Block::GetName, &Block::SetName);
    ExchangeField<QString>(ar, block, &Block::GetDocumentation, &Block::SetDocumentation);
    ExchangeField<QString>(ar, block, &Block::GetReference, &Block::SetReference);
    ExchangeField<QString>(ar, block, &Block::GetManufacturer, &Block::SetManufacturer);
    ExchangeField<QString>(ar, block, &Block::GetDCDocumentation, &Block::SetDCDocumentation);
    ExchangeField<qint32>(ar, block, &Block::GetMTTFdOpt, &Block::SetMTTFdOpt);
    ExchangeField<qint32>(ar, block, &Block::GetDCOption, &Block::SetDCOption);
    ExchangeField<double>(ar, block, &Block::GetMTTFdDirect, &Block::SetMTTFdDirect);
    ExchangeField<double>(ar, block, &Block::GetMTTFdElements, &Block::SetMTTFdFromElements);
    ExchangeField<double>(ar, block, &Block::GetDFT, &Block::SetDFT);
    ExchangeField<double>(ar, block, &Block::GetElementsDC, &Block::SetElementsDC);
    ExchangeField<double>(ar, block, &Block::GetDirectDC, &Block::SetDirectDC);
    ExchangeField<double>(ar, block, &Block::GetMeasurestDC, &Block::SetDCFromMeasures);
    ExchangeField<qint32>(ar, block, static_cast<int (Block::*)() const>(&Block::IsFaultExclusion),
                          &Block::SetFaultExclusion);
    ExchangeField<double>(ar, block, &Block::GetMT, &Block::SetMT);
    ExchangeField<qint32>(ar, block, &Block::GetShortestMT, &Block::SetShortestMT);
    ExchangeField<QString>(ar, block, &Block::GetNotEnoughPL, &Block::SetNotEnoughPL);
    ExchangeField<QString>(ar, block, &Block::GetMeasureType, &Block::SetMeasureType);
    ExchangeField<QString>(ar, block, &Block::GetMeasureDesc, &Block::SetMeasureDesc);
    ExchangeField<QString>(ar, block, &Block::GetMeasureDependsOn, &Block::SetMeasureDependsOn);
    ExchangeField<double>(ar, block, &Block::GetDCMin, &Block::SetMinDC);
    ExchangeField<double>(ar, block, &Block::GetDCMax, &Block::SetMaxDC);
    if (ar.IsStoring())
        return;
    RequireStoredChoice(block.GetMTTFdOpt(), "block MTTFd source");
    RequireInDomain(block.GetDCOption(), BlockDCFromElements, BlockDCFromMeasures, "block DC source");
    RequireStoredFlag(block.IsFaultExclusion(), "block fault exclusion flag");
    RequireInDomain(block.GetShortestMT(), 0, std::numeric_limits<qint32>::max(), "block shortest mission time");
    RequireStoredEntries({{block.GetMTTFdDirect(), "block MTTFd"},
                          {block.GetDFT(), "block failure rate"},
                          {block.GetMT(), "block mission time"}});
    RequireStoredSum(block.GetMTTFdElements(), "block MTTFd of its elements");
    RequireStoredPercents({{block.GetDirectDC(), "block DC"},
                           {block.GetMeasurestDC(), "block DC of its measure"},
                           {block.GetDCMin(), "block least DC"},
                           {block.GetDCMax(), "block greatest DC"}});
}

} // namespace PerformanceLevelCalculation
