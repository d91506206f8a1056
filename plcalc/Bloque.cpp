#include "plcalc/Bloque.h"

#include "plcalc/PLBlockDataRecord.h"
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
    ExchangeBlockData(ar, *this);
    SerializeElementList(ar);
    return quint64((ar.GetFile() ? ar.GetFile()->pos() : 0) - start);
}

} // namespace PerformanceLevelCalculation
