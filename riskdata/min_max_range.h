#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

namespace RisksAssessmentSpace {

// A numeric band with a description and a colour: an HRN band of product scoring, or a
// range of the function factor in matrix scoring.
class min_max_range : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(min_max_range)

public:
    min_max_range();
    min_max_range(const QString& description, double min, double max, quint32 color);
    min_max_range(const min_max_range& other);
    min_max_range& operator=(const min_max_range& other);
    ~min_max_range() override = default;

    const QString& GetDescription() const { return description; }
    void SetDescription(const QString& text) { description = text; }
    double GetMin() const { return min; }
    void SetMin(double value) { min = value; }
    double GetMax() const { return max; }
    void SetMax(double value) { max = value; }
    quint32 GetColor() const { return color; }
    void SetColor(quint32 value) { color = value; }

    // Exact comparison of the bounds.
    bool operator==(const min_max_range& other) const;
    // Both bounds of the other band lie above, or below, this band's.
    bool operator<(const min_max_range& other) const;
    bool operator>(const min_max_range& other) const;

    // Class reference, min, max, colour and description.
    void Serialize(CArchive& ar) override;
    // A class reference, the bounds, the colour and an empty description.
    static constexpr quint64 SmallestArchiveForm = 2 + 8 + 8 + 4 + 1;
    int MapMembersOfClassToXML() override;

private:
    QString description;
    double min = 0.0;
    double max = 0.0;
    quint32 color = 0;
};

} // namespace RisksAssessmentSpace
