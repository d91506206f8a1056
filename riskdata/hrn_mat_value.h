#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

namespace RisksAssessmentSpace {

// One code of the HRN matrix of matrix scoring, with its description and colour; the
// template holds it under its code.
class hrn_mat_value : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(hrn_mat_value)

public:
    // Files before 1.96 preceded each code with the class reference of a band.
    static constexpr quint16 FirstOwnClassMinor = 96;

    hrn_mat_value();
    hrn_mat_value(const QString& description, quint32 color);
    hrn_mat_value(const hrn_mat_value& other);
    hrn_mat_value& operator=(const hrn_mat_value& other);
    ~hrn_mat_value() override = default;

    const QString& GetDescription() const { return description; }
    void SetDescription(const QString& text) { description = text; }
    quint32 GetColor() const { return color; }
    void SetColor(quint32 value) { color = value; }

    // The class reference the document version calls for, colour and description.
    void Serialize(CArchive& ar, quint32 version);
    int MapMembersOfClassToXML() override;

private:
    QString description;
    quint32 color = 0;
};

} // namespace RisksAssessmentSpace
