#include "document/audit/Priorities.h"

#include "platform/CArchive.h"
#include "riskdata/ArchiveForms.h"

QENTAR_IMPLEMENT_SERIAL(Priorities, CObject, 1)

Priorities::Priorities(const QString& name, float minimum, float maximum, quint32 color)
    : m_name(name), m_min(minimum), m_max(maximum), m_color(color)
{
}

bool Priorities::operator==(const Priorities& other) const
{
    return m_name == other.m_name && m_min == other.m_min && m_max == other.m_max && m_color == other.m_color;
}

int Priorities::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_name, "Name");
    MapMemberToXMLNode(&m_min, "Min");
    MapMemberToXMLNode(&m_max, "Max");
    MapMemberToXMLNode(&m_color, "Color");
    return 1;
}

void Priorities::Serialize(CArchive& ar)
{
    RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    ar.Exchange(m_name);
    ar.Exchange(m_min);
    ar.Exchange(m_max);
    ar.Exchange(m_color);
}
