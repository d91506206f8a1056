#pragma once

#include <QString>

class ISerializableObject;

namespace PerformanceLevelCalculation {

// The diagnostic coverage of an element or a block, in percent. The owner reads the
// option: an element takes the direct DC (0) or the measure's (1); a block its
// elements' (0), the direct DC (1) or the measure's (2).
class PLCommonDCData
{
public:
    PLCommonDCData() = default;
    PLCommonDCData(const PLCommonDCData&) = default;
    // A null source leaves the defaults.
    explicit PLCommonDCData(const PLCommonDCData* source);
    PLCommonDCData& operator=(const PLCommonDCData&) = default;

    void Reset() { *this = PLCommonDCData(); }

    int GetDCOption() const { return DCOption; }
    void SetDCOption(int option) { DCOption = option; }
    double GetDirectDC() const { return DirectDC; }
    void SetDirectDC(double value) { DirectDC = value; }
    double GetMeasurestDC() const { return MeasuresDC; }
    void SetDCFromMeasures(double value) { MeasuresDC = value; }
    double GetElementsDC() const { return ElementsDC; }
    void SetElementsDC(double value) { ElementsDC = value; }
    double GetDCMin() const { return DCMin; }
    void SetMinDC(double value) { DCMin = value; }
    double GetDCMax() const { return DCMax; }
    void SetMaxDC(double value) { DCMax = value; }
    QString GetDCDocumentation() const { return DCDocumentation; }
    void SetDCDocumentation(const QString& text) { DCDocumentation = text; }
    QString GetMeasureType() const { return MeasureType; }
    void SetMeasureType(const QString& text) { MeasureType = text; }
    QString GetMeasureDesc() const { return MeasureDescription; }
    void SetMeasureDesc(const QString& text) { MeasureDescription = text; }
    QString GetMeasureDependsOn() const { return MeasureDependsOn; }
    void SetMeasureDependsOn(const QString& text) { MeasureDependsOn = text; }

    int MapXMLMembers(ISerializableObject& owner);

protected:
    void DeepCopy(const PLCommonDCData& source) { *this = source; }

private:
    int DCOption = 0;
    double DirectDC = 0.0;
    double MeasuresDC = 0.0;
    double ElementsDC = 0.0;
    double DCMin = 0.0;
    double DCMax = 0.0;
    QString DCDocumentation;
    QString MeasureType;
    QString MeasureDescription;
    QString MeasureDependsOn;
};

// The DC in percent of parts weighted by their rates of dangerous failure: the sum of DC / MTTFd
// over the sum of 1 / MTTFd. Rounding noise never leaves it just below a whole percent: parts
// all of DC 99 have DC 99, in the high band, not 98.99999999999999 in the medium one.
double WeightedDC(double weightedDC, double rate);

} // namespace PerformanceLevelCalculation
