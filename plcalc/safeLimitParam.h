#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

namespace ESDCatalogData {
struct ESafetySolutionParam;
}

namespace PerformanceLevelCalculation {

// One limit a drive safety function must keep (IEC 61800-5-2): a range of a speed,
// position, acceleration or time with its tolerance in percent and units.
class safeLimitParam : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(safeLimitParam)

public:
    safeLimitParam() = default;
    // Stored as given: the range is not ordered here.
    safeLimitParam(double min, double max, double tolerance, const QString& description, const QString& units);
    // A catalog parameter states no tolerance we take over.
    explicit safeLimitParam(const ESDCatalogData::ESafetySolutionParam& source);
    safeLimitParam(const safeLimitParam& source);
    safeLimitParam& operator=(const safeLimitParam& source);
    ~safeLimitParam() override = default;

    void CopyObj(const safeLimitParam& source) { *this = source; }

    double GetMin() const { return Min; }
    double GetMax() const { return Max; }
    double GetTolerance() const { return Tolerance; }
    QString GetUnits() const { return Units; }
    QString GetDescription() const { return Description; }
    // Each refuses a value that would put Min above Max.
    bool SetMin(double value);
    bool SetMax(double value);
    void SetRange(double min, double max);
    void SetTolerance(double percent) { Tolerance = percent; }
    void SetUnits(const QString& text) { Units = text; }
    void SetDescription(const QString& text) { Description = text; }

    void NormalizeRange();
    // The parameter's line of the report, in rich text.
    void ComposeString(QString& text) const;

    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    double Min = 0.0;
    double Max = 0.0;
    double Tolerance = 0.0;
    QString Units;
    QString Description;
};

} // namespace PerformanceLevelCalculation
