#include "document/audit/CScoreQuestions.h"

#include "riskdata/ArchiveForms.h"

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(CScoreQuestions, CObject, 1)

CScoreQuestions::CScoreQuestions(const QString& question, const std::list<Score*>& scores, bool accessPersonnel)
    : m_question(question), m_accessPersonnel(accessPersonnel ? 1 : 0)
{
    for (const Score* score : scores) {
        if (!score)
            continue;
        auto answer = std::make_unique<CScoreAnswers>();
        answer->setScore(*score);
        m_answers.append(std::move(answer));
    }
}

CScoreAnswers* CScoreQuestions::addAnswer(const CScoreAnswers& answer)
{
    return m_answers.append(std::make_unique<CScoreAnswers>(answer));
}

CScoreAnswers* CScoreQuestions::addAnswer(const Score& score)
{
    auto answer = std::make_unique<CScoreAnswers>();
    answer->setAnswer(score.getName());
    answer->setComents(score.getDescription());
    answer->setScore(score);
    return m_answers.append(std::move(answer));
}

bool CScoreQuestions::operator==(const CScoreQuestions& other) const
{
    return m_question == other.m_question && m_accessPersonnel == other.m_accessPersonnel;
}

int CScoreQuestions::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_question, "Question");
    MapMemberToXMLNode(&m_accessPersonnel, "AccessOfPersonnel");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_answers, "AnswerList");
    return 1;
}

void CScoreQuestions::Serialize(CArchive& ar)
{
    RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    ar.Exchange(m_question);
    ar.Exchange(m_accessPersonnel);
    m_answers.Serialize(ar);
}

} // namespace Audit
