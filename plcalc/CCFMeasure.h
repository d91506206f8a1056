#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

namespace PerformanceLevelCalculation {

// One measure against common-cause failure with its points (ISO 13849-1 Annex F).
class CCFMeasure : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CCFMeasure)

public:
    CCFMeasure() = default;
    CCFMeasure(const QString& type, const QString& description, double points);
    CCFMeasure(const CCFMeasure& other);
    CCFMeasure& operator=(const CCFMeasure& other);
    ~CCFMeasure() override = default;

    QString GetType() const { return Type; }
    void SetType(const QString& text) { Type = text; }
    QString GetDescription() const { return Description; }
    void SetDescription(const QString& text) { Description = text; }
    double GetPoints() const { return Points; }
    void SetPoints(double value) { Points = value; }

    // Type, description (Unicode strings) and points (64-bit double).
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    QString Type;
    QString Description;
    double Points = 0.0;
};

} // namespace PerformanceLevelCalculation
