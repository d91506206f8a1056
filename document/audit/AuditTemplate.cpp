#include "document/audit/AuditTemplate.h"

#include "riskdata/ArchiveForms.h"
#include "serialization/XMLVersionNode.h"

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(AuditTemplate, CObject, 1)

AuditTemplate::AuditTemplate()
{
    RegisterObjectClass(*this);
}

AuditTemplate::AuditTemplate(const AuditTemplate& other) : CObject(), ISerializableObject()
{
    RegisterObjectClass(*this);
    deepCopy(other);
}

AuditTemplate& AuditTemplate::operator=(const AuditTemplate& other)
{
    deepCopy(other);
    return *this;
}

void AuditTemplate::deepCopy(const AuditTemplate& other)
{
    if (&other == this)
        return;
    m_priorities = other.m_priorities;
    m_scores = other.m_scores;
    m_criteria = other.m_criteria;
}

bool AuditTemplate::operator==(const AuditTemplate& other) const
{
    return m_priorities == other.m_priorities && m_scores == other.m_scores && m_criteria == other.m_criteria;
}

int AuditTemplate::setCriteriosDeAnalisis(const std::list<CriteriosDeAnalisis*>& criteria)
{
    m_criteria.replaceByCopies(criteria);
    return getCountCriterios();
}

std::list<CScoreAnswers*> AuditTemplate::getAnswersForCriteriaQuestion(const QString& criterion,
                                                                     const QString& question) const
{
    std::list<CScoreAnswers*> answers;
    for (const auto& candidate : m_criteria) {
        if (candidate->getCriterio() != criterion)
            continue;
        if (const CScoreQuestions* found = candidate->findQuestion(question))
            answers = found->getScoreAnswers();
    }
    return answers;
}

std::list<CScoreAnswers*> AuditTemplate::getAnswersFromScore(const Score& score) const
{
    std::list<CScoreAnswers*> answers;
    for (const CriteriosDeAnalisis* criterion : m_criteria.pointers()) {
        for (const CScoreQuestions* question : criterion->getQuestions()) {
            for (CScoreAnswers* answer : question->getScoreAnswers()) {
                if (*answer->getscore() == score)
                    answers.push_back(answer);
            }
        }
    }
    return answers;
}

void AuditTemplate::removeAnswersFromScore(const Score& given)
{
    // The score given may be one of the answers' own, which go.
    const Score score(given);
    for (const CriteriosDeAnalisis* criterion : m_criteria.pointers()) {
        for (CScoreQuestions* question : criterion->getQuestions()) {
            for (CScoreAnswers* answer : question->getScoreAnswers()) {
                if (*answer->getscore() == score)
                    question->removeAnswer(*answer);
            }
        }
    }
}

int AuditTemplate::getPersonnelAccessForCriterio(const QString& criterion, const QString& question) const
{
    for (const auto& candidate : m_criteria) {
        if (candidate->getCriterio() != criterion)
            continue;
        if (const CScoreQuestions* found = candidate->findQuestion(question))
            return found->isAcessPersonal();
    }
    return 0;
}

Priorities* AuditTemplate::getPriorityForNum(float number) const
{
    for (const auto& range : m_priorities) {
        if (range->getMin() <= number && range->getMax() >= number)
            return range.get();
    }
    return nullptr;
}

void AuditTemplate::DeleteContents()
{
    emptyScores();
    emptyPriorities();
    emptyCriterios();
}

void AuditTemplate::swapLists(AuditTemplate& other)
{
    std::swap(m_scores, other.m_scores);
    std::swap(m_priorities, other.m_priorities);
    std::swap(m_criteria, other.m_criteria);
}

XMLNode* AuditTemplate::SerializeVersionNumber(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!writer)
        return nullptr;
    if (storing) {
        XMLVersionNode::Write(*writer, m_version);
        return nullptr;
    }
    const std::optional<quint32> version = XMLVersionNode::Read(node);
    if (!version)
        return nullptr;
    m_version = *version;
    return node;
}

int AuditTemplate::MapMembersOfClassToXML()
{
    MapMemberToXMLNodeByFunction(
        this,
        [this](const char* name, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializeVersionNumber(name, node, storing, writer);
        },
        "Version");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_scores, "Score");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_priorities, "Priorities");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_criteria, "Criteria");
    return 1;
}

void AuditTemplate::Serialize(CArchive& ar)
{
    RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    m_scores.Serialize(ar);
    m_priorities.Serialize(ar);
    m_criteria.Serialize(ar);
}

} // namespace Audit
