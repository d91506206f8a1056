#include "plcalc/Bloque.h"

#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLPictureForm.h"

#include <QIODevice>

#include <algorithm>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(Bloque, CObject, VERSIONABLE_SCHEMA | 1)

Bloque& Bloque::operator=(const PLCommonBlockInterface& source)
{
    PLCommonBlockInterface::Copy(source);
    return *this;
}

bool Bloque::operator==(const Bloque& other) const
{
    return GetName() == other.GetName() && GetReference() == other.GetReference()
        && GetManufacturer() == other.GetManufacturer() && DirectMTTFd == other.DirectMTTFd
        && GetMTTFdElements() == other.GetMTTFdElements() && GetElementsDC() == other.GetElementsDC()
        && GetDirectDC() == other.GetDirectDC() && GetMeasurestDC() == other.GetMeasurestDC()
        && MTTFdOption == other.MTTFdOption && GetDCOption() == other.GetDCOption()
        && DangerousFailureTime == other.DangerousFailureTime && FaultExclusion == other.FaultExclusion
        && MissionTime == other.MissionTime && GetShortestMT() == other.GetShortestMT()
        && GetDCMin() == other.GetDCMin() && GetDCMax() == other.GetDCMax()
        && std::equal(Elements.begin(), Elements.end(), other.Elements.begin(), other.Elements.end());
}

unsigned Bloque::GetAllPictures(std::vector<CPicture*>& pictures)
{
    unsigned count = 0;
    for (BElement& element : Elements) {
        if (HoldsImage(element.GetPicture())) {
            pictures.push_back(element.GetPicture());
            ++count;
        }
    }
    return count;
}

quint64 Bloque::SerializeWithSize(CArchive& ar)
{
    const qint64 start = ar.GetFile() ? ar.GetFile()->pos() : 0;
    ExchangeField<QString>(ar, *this, &Bloque::GetName, &Bloque::SetName);
    ExchangeField<QString>(ar, *this, &Bloque::GetDocumentation, &Bloque::SetDocumentation);
    ExchangeField<QString>(ar, *this, &Bloque::GetReference, &Bloque::SetReference);
    ExchangeField<QString>(ar, *this, &Bloque::GetManufacturer, &Bloque::SetManufacturer);
    ExchangeField<QString>(ar, *this, &Bloque::GetDCDocumentation, &Bloque::SetDCDocumentation);
    ExchangeField(ar, MTTFdOption);
    ExchangeField<qint32>(ar, *this, &Bloque::GetDCOption, &Bloque::SetDCOption);
    ExchangeField(ar, DirectMTTFd);
    ExchangeField(ar, DerivedMTTFd);
    ExchangeField(ar, DangerousFailureTime);
    ExchangeField<double>(ar, *this, &Bloque::GetElementsDC, &Bloque::SetElementsDC);
    ExchangeField<double>(ar, *this, &Bloque::GetDirectDC, &Bloque::SetDirectDC);
    ExchangeField<double>(ar, *this, &Bloque::GetMeasurestDC, &Bloque::SetDCFromMeasures);
    ExchangeField(ar, FaultExclusion);
    ExchangeField(ar, MissionTime);
    ExchangeField<qint32>(ar, *this, &Bloque::GetShortestMT, &Bloque::SetShortestMT);
    ExchangeField<QString>(ar, *this, &Bloque::GetNotEnoughPL, &Bloque::SetNotEnoughPL);
    ExchangeField<QString>(ar, *this, &Bloque::GetMeasureType, &Bloque::SetMeasureType);
    ExchangeField<QString>(ar, *this, &Bloque::GetMeasureDesc, &Bloque::SetMeasureDesc);
    ExchangeField<QString>(ar, *this, &Bloque::GetMeasureDependsOn, &Bloque::SetMeasureDependsOn);
    ExchangeField<double>(ar, *this, &Bloque::GetDCMin, &Bloque::SetMinDC);
    ExchangeField<double>(ar, *this, &Bloque::GetDCMax, &Bloque::SetMaxDC);
    SerializeElementList(ar);
    return quint64((ar.GetFile() ? ar.GetFile()->pos() : 0) - start);
}

} // namespace PerformanceLevelCalculation
