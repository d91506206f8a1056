#pragma once

#include "plcalc/PLTypes.h"

#include <QString>

class ISerializableObject;

namespace PerformanceLevelCalculation {

// The DCavg of a subsystem: from its channels or entered directly. -1.0 means none.
class PLDCSubsystemData
{
public:
    static constexpr double NoDCAvg = -1.0;

    double GetDCAvg() const;
    double GetChDCAvg() const { return ChannelsDCAvg; }
    double GetDirectDCAvg() const { return DirectDCAvg; }
    QString GetDCAvgReason() const { return DCAvgReason; }
    sbDCFrom GetDCFrom() const { return DCFrom; }
    void SetChannelsDCAvg(double value) { ChannelsDCAvg = value; }
    void SetDirectDCAvg(double value) { DirectDCAvg = value; }
    void SetDCAvgReason(const QString& text) { DCAvgReason = text; }
    void SetDCFrom(sbDCFrom source) { DCFrom = source; }

    // "DCFrom", both values and the reasoning (written when not empty).
    int MapXMLMembers(ISerializableObject& owner);

protected:
    void DeepCopy(const PLDCSubsystemData& source) { *this = source; }

private:
    sbDCFrom DCFrom = DCFromChannels;
    double DirectDCAvg = 0.0;
    double ChannelsDCAvg = 0.0;
    QString DCAvgReason;
};

} // namespace PerformanceLevelCalculation
