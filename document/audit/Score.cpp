#include "document/audit/Score.h"

#include "platform/CArchive.h"
#include "riskdata/ArchiveForms.h"

QENTAR_IMPLEMENT_SERIAL(Score, CObject, 1)

Score::Score(const QString& name, float value, float personnelValue, quint32 color, const QString& description)
    : m_name(name), m_value(value), m_personnelValue(personnelValue), m_color(color), m_description(description)
{
}

Score::Score(const QString& name, float value, quint32 color) : Score(name, value, 0.0f, color, QString())
{
}

bool Score::operator==(const Score& other) const
{
    return m_name == other.m_name && m_value == other.m_value && m_personnelValue == other.m_personnelValue
        && m_color == other.m_color && m_description == other.m_description;
}

int Score::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_name, "Name");
    MapMemberToXMLNode(&m_value, "Value");
    MapMemberToXMLNode(&m_personnelValue, "AccessPersonnelValue");
    MapMemberToXMLNode(&m_color, "Color");
    MapMemberToXMLNode(&m_description, "Description");
    return 1;
}

void Score::Serialize(CArchive& ar)
{
    RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    ar.Exchange(m_name);
    ar.Exchange(m_value);
    ar.Exchange(m_personnelValue);
    ar.Exchange(m_color);
    ar.Exchange(m_description);
}
