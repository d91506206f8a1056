#include "riskdata/min_max_range.h"

#include "platform/CArchive.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(min_max_range, CObject, 1)

min_max_range::min_max_range()
{
    RegisterObjectClass(*this);
}

min_max_range::min_max_range(const QString& description, double min, double max, quint32 color)
    : description(description), min(min), max(max), color(color)
{
    RegisterObjectClass(*this);
}

min_max_range::min_max_range(const min_max_range& other)
    : CObject(), ISerializableObject(), description(other.description), min(other.min), max(other.max),
      color(other.color)
{
    RegisterObjectClass(*this);
}

min_max_range& min_max_range::operator=(const min_max_range& other)
{
    description = other.description;
    min = other.min;
    max = other.max;
    color = other.color;
    return *this;
}

bool min_max_range::operator==(const min_max_range& other) const
{
    return min == other.min && max == other.max;
}

bool min_max_range::operator<(const min_max_range& other) const
{
    return other.min > min && other.max > max;
}

bool min_max_range::operator>(const min_max_range& other) const
{
    return min > other.min && max > other.max;
}

void min_max_range::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteClass(staticClass());
        ar << min << max << color << description;
    } else {
        ar.ReadClass(staticClass());
        ar >> min >> max >> color >> description;
    }
}

int min_max_range::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&description, "Description");
    MapMemberToXMLNode(&min, "Min");
    MapMemberToXMLNode(&max, "Max");
    MapMemberToXMLNode(&color, "Color");
    return 1;
}

} // namespace RisksAssessmentSpace
