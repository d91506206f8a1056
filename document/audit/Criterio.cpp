#include "document/audit/Criterio.h"

#include "platform/CArchive.h"
#include "platform/IClock.h"
#include "riskdata/ArchiveForms.h"

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(Criterio, CObject, 2 | VERSIONABLE_SCHEMA)

namespace {

QDateTime toWholeSeconds(const QDateTime& time)
{
    return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch());
}

} // namespace

Criterio::Criterio() : m_start(toWholeSeconds(IClock::Current().Now())), m_final(m_start)
{
}

void Criterio::setFechaI(const QDateTime& date)
{
    m_start = toWholeSeconds(date);
}

void Criterio::setFechaF(const QDateTime& date)
{
    m_final = toWholeSeconds(date);
}

int Criterio::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_criterion, "Criteria");
    MapMemberToXMLNode(&m_color, "Color");
    MapMemberToXMLNode(&m_question, "Description");
    MapMemberToXMLNode(&m_answer, "Priority");
    MapMemberToXMLNode(&m_start, "StartDate");
    MapMemberToXMLNode(&m_final, "FinalDate");
    MapMemberToXMLNode(&m_responsible, "Responsable");
    MapMemberToXMLNode(&m_cost, "Cost");
    MapMemberToXMLNode(&m_completed, "Completed");
    MapMemberToXMLNode(&m_comment, "Comment");
    MapMemberToXMLNode(&m_personnelAccess, "PersonnelAccess");
    return 1;
}

void Criterio::Serialize(CArchive& ar)
{
    const quint32 schema = RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    ar.Exchange(m_criterion);
    ar.Exchange(m_color);
    ar.Exchange(m_question);
    ar.Exchange(m_answer);
    ar.Exchange(m_start);
    ar.Exchange(m_final);
    ar.Exchange(m_responsible);
    if (schema >= CommentSchema)
        ar.Exchange(m_comment);
    else
        m_comment.clear();
    ar.Exchange(m_cost);
    ar.Exchange(m_completed);
    ar.Exchange(m_personnelAccess);
}

} // namespace Audit
