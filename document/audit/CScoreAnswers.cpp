#include "document/audit/CScoreAnswers.h"

#include "platform/CArchive.h"
#include "riskdata/ArchiveForms.h"

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(CScoreAnswers, CObject, 1)

CScoreAnswers& CScoreAnswers::operator=(const CScoreAnswers* other)
{
    return other ? *this = *other : *this;
}

int CScoreAnswers::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_answer, "Answer");
    MapMemberToXMLNode(&m_comments, "Comment");
    MapMemberToXMLNode(&m_score, "Score");
    return 1;
}

void CScoreAnswers::Serialize(CArchive& ar)
{
    RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    ar.Exchange(m_answer);
    ar.Exchange(m_comments);
    m_score.Serialize(ar);
}

} // namespace Audit
