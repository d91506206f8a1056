#include "document/audit/CriteriosDeAnalisis.h"

#include "riskdata/ArchiveForms.h"

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(CriteriosDeAnalisis, CObject, 1)

CriteriosDeAnalisis::CriteriosDeAnalisis(const QString& name, quint32 color) : m_name(name), m_color(color)
{
}

bool CriteriosDeAnalisis::operator==(const CriteriosDeAnalisis& other) const
{
    return m_name == other.m_name && m_color == other.m_color && m_questions == other.m_questions;
}

CScoreQuestions* CriteriosDeAnalisis::findQuestion(const QString& question) const
{
    for (const auto& candidate : m_questions) {
        if (candidate->getQuestion() == question)
            return candidate.get();
    }
    return nullptr;
}

CScoreQuestions* CriteriosDeAnalisis::getQuestion(unsigned index) const
{
    if (index >= m_questions.size())
        return nullptr;
    return std::next(m_questions.begin(), index)->get();
}

int CriteriosDeAnalisis::addQuestion(const CScoreQuestions& question)
{
    m_questions.append(std::make_unique<CScoreQuestions>(question));
    return int(m_questions.size()) - 1;
}

bool CriteriosDeAnalisis::removeQuestion(const QString& question)
{
    return m_questions.removeFirst([&](const CScoreQuestions& candidate) { return candidate.getQuestion() == question; });
}

bool CriteriosDeAnalisis::removeQuestion(const CScoreQuestions& question)
{
    return m_questions.removeFirst([&](const CScoreQuestions& candidate) { return candidate == question; });
}

int CriteriosDeAnalisis::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_name, "Criterion");
    MapMemberToXMLNode(&m_color, "Color");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_questions, "Questions");
    return 1;
}

void CriteriosDeAnalisis::Serialize(CArchive& ar)
{
    RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    ar.Exchange(m_name);
    ar.Exchange(m_color);
    m_questions.Serialize(ar);
}

} // namespace Audit
