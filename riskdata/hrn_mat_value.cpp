#include "riskdata/hrn_mat_value.h"

#include "platform/ArchiveVersion.h"
#include "platform/CArchive.h"
#include "riskdata/min_max_range.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(hrn_mat_value, CObject, 1)

hrn_mat_value::hrn_mat_value()
{
    RegisterObjectClass(*this);
}

hrn_mat_value::hrn_mat_value(const QString& description, quint32 color) : description(description), color(color)
{
    RegisterObjectClass(*this);
}

hrn_mat_value::hrn_mat_value(const hrn_mat_value& other)
    : CObject(), ISerializableObject(), description(other.description), color(other.color)
{
    RegisterObjectClass(*this);
}

hrn_mat_value& hrn_mat_value::operator=(const hrn_mat_value& other)
{
    description = other.description;
    color = other.color;
    return *this;
}

void hrn_mat_value::Serialize(CArchive& ar, quint32 version)
{
    const CRuntimeClass* reference =
        IsVersionFrom(version, FirstOwnClassMinor) ? staticClass() : min_max_range::staticClass();
    if (ar.IsStoring()) {
        ar.WriteClass(reference);
        ar << color << description;
    } else {
        ar.ReadClass(reference);
        ar >> color >> description;
    }
}

int hrn_mat_value::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&description, "Description");
    MapMemberToXMLNode(&color, "Color");
    return 1;
}

} // namespace RisksAssessmentSpace
