#pragma once

#include "document/audit/CriteriosDeAnalisis.h"
#include "document/audit/Priorities.h"
#include "serialization/ISerializableObject.h"

namespace Audit {

// The audit template: the scores an answer can earn, the priority ranges a machine's total
// falls into and the criteria with their questions. Copies and comparisons take the three
// lists only: the version is the template's own.
class AuditTemplate : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(AuditTemplate)

public:
    static constexpr quint32 DefaultVersion = 0x00010000u;

    // Registered with the XML framework under its class name: a template is a file of its own.
    AuditTemplate();
    // The lists of the other template with the version of a new one.
    AuditTemplate(const AuditTemplate& other);
    AuditTemplate& operator=(const AuditTemplate& other);
    // Priorities, then scores, then criteria become copies of the other's; nothing happens
    // when given itself.
    void deepCopy(const AuditTemplate& other);
    ~AuditTemplate() override = default;

    bool operator==(const AuditTemplate& other) const;
    bool operator!=(const AuditTemplate& other) const { return !(*this == other); }

    // Major number in the high 16 bits, minor in the low 16 bits.
    quint32 getVersion() const { return m_version; }
    void setVersion(quint32 version) { m_version = version; }

    int getCountScores() const { return int(m_scores.size()); }
    int getCountCriterios() const { return int(m_criteria.size()); }
    std::list<Score*> getScores() const { return m_scores.pointers(); }
    std::list<Priorities*> getPriorities() const { return m_priorities.pointers(); }
    std::list<CriteriosDeAnalisis*> getCriteriosDeAnalisis() const { return m_criteria.pointers(); }
    // Each list becomes copies of the objects given, null entries skipped.
    void setScores(const std::list<Score*>& scores) { m_scores.replaceByCopies(scores); }
    void setPriorities(const std::list<Priorities*>& priorities) { m_priorities.replaceByCopies(priorities); }
    int setCriteriosDeAnalisis(const std::list<CriteriosDeAnalisis*>& criteria);

    // The answers offered for the question of that text in the criterion of that name; when
    // several criteria share the name, the last one holding the question gives them. Empty
    // when there is no such question. The template keeps the answers.
    std::list<CScoreAnswers*> getAnswersForCriteriaQuestion(const QString& criterion, const QString& question) const;
    // The first range, in template order, whose bounds (both inclusive) hold the number;
    // null when none does.
    Priorities* getPriorityForNum(float number) const;

    // The answers offered anywhere in the template, in template order, whose score equals the one given.
    std::list<CScoreAnswers*> getAnswersFromScore(const Score& score) const;
    int isScoreExistsOnAnswers(const Score& score) const { return getAnswersFromScore(score).empty() ? 0 : 1; }
    // Deletes every offered answer whose score equals the one given. Machines that chose
    // one keep its text, which then scores nothing.
    void removeAnswersFromScore(const Score& score);
    // The flag of the first question of that text in a criterion of that name; 0 when none.
    int getPersonnelAccessForCriterio(const QString& criterion, const QString& question) const;

    // Each appends a copy and returns it.
    Score* addScore(const Score& score) { return m_scores.append(std::make_unique<Score>(score)); }
    Priorities* addPriority(const Priorities& priority) { return m_priorities.append(std::make_unique<Priorities>(priority)); }
    CriteriosDeAnalisis* addCriterioDeAnalisis(const CriteriosDeAnalisis& criterion)
    {
        return m_criteria.append(std::make_unique<CriteriosDeAnalisis>(criterion));
    }
    // Each deletes the first element equal to the one given; whether one went.
    bool removeScore(const Score& score) { return m_scores.removeFirst([&](const Score& s) { return s == score; }); }
    bool removePriority(const Priorities& priority)
    {
        return m_priorities.removeFirst([&](const Priorities& p) { return p == priority; });
    }
    bool removeCriterioDeAnalisis(const CriteriosDeAnalisis& criterion)
    {
        return m_criteria.removeFirst([&](const CriteriosDeAnalisis& c) { return c == criterion; });
    }

    // Each deletes that very object, not an equal one; whether the template held it.
    bool removeScoreObject(const Score* score) { return m_scores.remove(score); }
    bool removePriorityObject(const Priorities* priority) { return m_priorities.remove(priority); }
    bool removeCriterioObject(const CriteriosDeAnalisis* criterion) { return m_criteria.remove(criterion); }
    // The scores, or ranges, take the order in which the list names them.
    void reorderScores(const std::list<Score*>& order) { m_scores.reorder(order); }
    void reorderPriorities(const std::list<Priorities*>& order) { m_priorities.reorder(order); }

    void emptyScores() { m_scores.clear(); }
    void emptyPriorities() { m_priorities.clear(); }
    void emptyCriterios() { m_criteria.clear(); }
    // Empties the three lists; the version stays.
    void DeleteContents();
    // Exchanges the three lists with those of the other template; each keeps its version.
    void swapLists(AuditTemplate& other);

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    // The version is not stored.
    void Serialize(CArchive& ar) override;

protected:
    // The "Version" element: "Major" and "Minor" hold the high and low 16 bits. Read, a node
    // of another name or without two numbers leaves the version and fails the member.
    XMLNode* SerializeVersionNumber(const char* name, XMLNode* node, int storing, NodeWriter* writer);

private:
    OwnedList<Score> m_scores;
    OwnedList<Priorities> m_priorities;
    OwnedList<CriteriosDeAnalisis> m_criteria;
    quint32 m_version = DefaultVersion;
};

} // namespace Audit
