#include "riskdata/CAnalisysTask.h"

#include "platform/CArchive.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(CAnalisysTask, CObject, 1 | VERSIONABLE_SCHEMA)

CAnalisysTask::CAnalisysTask(int id, const QString& name, const QString& description, const QString& bodyPart)
    : m_id(id), m_name(name), m_description(description), m_bodyPart(bodyPart)
{
    RegisterObjectClass(*this);
}

CAnalisysTask::CAnalisysTask(const CAnalisysTask& other)
    : CAnalisysTask(other.m_id, other.m_name, other.m_description, other.m_bodyPart)
{
}

CAnalisysTask& CAnalisysTask::operator=(const CAnalisysTask& other)
{
    m_id = other.m_id;
    m_name = other.m_name;
    m_description = other.m_description;
    m_bodyPart = other.m_bodyPart;
    return *this;
}

void CAnalisysTask::Serialize(CArchive& ar, quint32 /*version*/)
{
    if (ar.IsStoring()) {
        ar << qint32(m_id) << m_name << m_description << m_bodyPart;
        return;
    }
    qint32 id = 0;
    ar >> id >> m_name >> m_description >> m_bodyPart;
    m_id = id;
}

int CAnalisysTask::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_id, "Id");
    MapMemberToXMLNode(&m_name, "Name");
    MapMemberToXMLNode(&m_description, "strDesc");
    MapMemberToXMLNode(&m_bodyPart, "BodyPart");
    return 1;
}

} // namespace RisksAssessmentSpace
