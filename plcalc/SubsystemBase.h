#pragma once

#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLSubsystemInterface.h"

class CArchive;
class CPicture;

namespace PerformanceLevelCalculation {

// The subsystem of every PL model: the interface answered from the subsystem's data.
// The channels are the concrete subsystems'.
class SubsystemBase : public PLSubsystemInterface, public PLCommonSubsystemData
{
public:
    SubsystemBase() = default;
    SubsystemBase(const SubsystemBase& source);
    SubsystemBase& operator=(const SubsystemBase& source);
    ~SubsystemBase() override = default;

    sbCategories GetCategory() const override { return PLCommonSubsystemData::GetCategory(); }
    int IsMTTFdDirect() const override { return PLCommonSubsystemData::IsMTTFdDirect(); }
    double GetChDCAvg() const override { return PLCommonSubsystemData::GetChDCAvg(); }
    double GetDirectDCAvg() const override { return PLCommonSubsystemData::GetDirectDCAvg(); }
    QString GetDCAvgReason() const override { return PLCommonSubsystemData::GetDCAvgReason(); }
    sbDCFrom GetDCFrom() const override { return PLCommonSubsystemData::GetDCFrom(); }
    void SetDCFrom(sbDCFrom source) override { PLCommonSubsystemData::SetDCFrom(source); }
    void SetDirectDCAvg(double value) override { PLCommonSubsystemData::SetDirectDCAvg(value); }
    void SetChannelsDCAvg(double value) override { PLCommonSubsystemData::SetChannelsDCAvg(value); }
    double GetDirectMTTFd() const override { return PLCommonSubsystemData::GetDirectMTTFd(); }
    void SetDirectMTTFd(double years) override { PLCommonSubsystemData::SetDirectMTTFd(years); }
    void SetDCAvgReason(const QString& text) override { PLCommonSubsystemData::SetDCAvgReason(text); }
    void SetFaultExclusion(int flag) override { PLCommonSubsystemData::SetFaultExclusion(flag); }
    void SetMTTFdFrom(sbMTTFdFrom source) override { PLCommonSubsystemData::SetMTTFdFrom(source); }
    sbMTTFdFrom GetMTTFdFrom() const override { return PLCommonSubsystemData::GetMTTFdFrom(); }
    double GetChannelsMTTFd() const override { return PLCommonSubsystemData::GetChannelsMTTFd(); }
    PLCommonSubsystemData* GetSubsystemData() override { return this; }
    // Reached through the interface only: to a caller that knows this class the data are
    // a base already.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wclass-conversion"
    operator PLCommonSubsystemData&() const override;
#pragma GCC diagnostic pop
    // The elements of the first and the second channel.
    std::vector<BElement*> GetElements(long context) override;

    virtual const CPicture* GetPicture() const { return nullptr; }

protected:
    // The data fields that the subsystem records of both models share, in their order.
    // Records of the graphic model's schema 3 leave out the product texts; its direct
    // element, when given, comes before the requirement bytes.
    void SerializeDataFields(CArchive& ar, bool productTexts, qint32* directElement);
};

} // namespace PerformanceLevelCalculation
