#pragma once

#include "plcalc/PLBlockInterface.h"
#include "plcalc/PLCommonDCData.h"
#include "plcalc/PLCommonStringData.h"
#include "plcalc/PLMTTFdData.h"

#include <QString>

class ISerializableObject;

namespace PerformanceLevelCalculation {

// The data every block carries, whichever model holds it, and the block operations that
// need nothing but these data.
class PLCommonBlockInterface : public PLMTTFdData, public PLBlockInterface, public PLCommonStringData, public PLCommonDCData
{
public:
    PLCommonBlockInterface() = default;
    PLCommonBlockInterface(const PLCommonBlockInterface& source);
    PLCommonBlockInterface& operator=(const PLCommonBlockInterface& source);
    void Copy(const PLCommonBlockInterface& source) { *this = source; }

    using PLBlockInterface::IsFaultExclusion;

    blockMTTFdOpt GetMTTFdFrom() const override { return MTTFdOption; }
    void SetMTTFdFrom(blockMTTFdOpt source) override { MTTFdOption = source; }
    blDCFrom GetDCFrom() const override { return GetDCOption(); }
    void SetDCFrom(blDCFrom source) override { SetDCOption(source); }
    double GetMTTFdDirect() const override { return DirectMTTFd; }
    // 0 for an unknown source.
    double GetMTTFd() const override;
    double GetdDC() const override;
    double GetMT() const override { return MissionTime; }
    int IsFaultExclusion() const override { return FaultExclusion; }
    QString GetName() const override { return PLCommonStringData::GetName(); }
    void SetShortestMT(int years) override { ShortestMissionTime = years; }
    int GetShortestMT() const override { return ShortestMissionTime; }

    QString GetNotEnoughPL() const { return NotEnoughPL; }
    void SetNotEnoughPL(const QString& text) { NotEnoughPL = text; }

    // The block keys on the owner's element; every value is written whatever the MTTFd
    // source, so that each comes back.
    int MapMembersToXMLObject(ISerializableObject& owner);

protected:
    void StoreElementsMTTFd(double years) override { SetMTTFdFromElements(years); }
    void StoreElementsDC(double percent) override { SetElementsDC(percent); }

private:
    void copyBlockData(const PLCommonBlockInterface& source);

    qint32 ShortestMissionTime = 0;
    QString NotEnoughPL;
};

} // namespace PerformanceLevelCalculation
