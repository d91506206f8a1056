#include "plcalc/CCFMeasure.h"

#include "plcalc/PLArchiveFields.h"
#include "platform/CArchive.h"

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(CCFMeasure, CObject, VERSIONABLE_SCHEMA | 0)

CCFMeasure::CCFMeasure(const QString& type, const QString& description, double points)
    : Type(type), Description(description), Points(points)
{
}

CCFMeasure::CCFMeasure(const CCFMeasure& other)
    : CObject(), ISerializableObject(), Type(other.Type), Description(other.Description), Points(other.Points)
{
}

CCFMeasure& CCFMeasure::operator=(const CCFMeasure& other)
{
    if (this != &other) {
        Type = other.Type;
        Description = other.Description;
        Points = other.Points;
    }
    return *this;
}

void CCFMeasure::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << Type << Description << Points;
        return;
    }
    ar >> Type >> Description >> Points;
    RequireStoredPercents({{Points, "CCF measure points"}});
}

int CCFMeasure::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Type, "Type");
    MapMemberToXMLNode(&Description, "Description");
    MapMemberToXMLNode(&Points, "Points");
    return 1;
}

} // namespace PerformanceLevelCalculation
