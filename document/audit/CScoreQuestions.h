#pragma once

#include "document/audit/CScoreAnswers.h"
#include "document/audit/OwnedList.h"
#include "serialization/ISerializableObject.h"

namespace Audit {

// One question of a criterion with the answers offered for it.
class CScoreQuestions : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CScoreQuestions)

public:
    CScoreQuestions() = default;
    // One answer per score, in order, each with empty texts and a copy of its score;
    // null entries are skipped.
    CScoreQuestions(const QString& question, const std::list<Score*>& scores, bool accessPersonnel);
    CScoreQuestions(const CScoreQuestions& other) = default;
    CScoreQuestions& operator=(const CScoreQuestions& other) = default;
    ~CScoreQuestions() override = default;

    // Text and flag; the answers take no part.
    bool operator==(const CScoreQuestions& other) const;
    bool operator!=(const CScoreQuestions& other) const { return !(*this == other); }

    const QString& getQuestion() const { return m_question; }
    void setQuestion(const QString& question) { m_question = question; }
    int isAcessPersonal() const { return m_accessPersonnel; }
    void setAccessPersonal(int flag) { m_accessPersonnel = flag; }
    std::list<CScoreAnswers*> getScoreAnswers() const { return m_answers.pointers(); }
    // Appends a copy and returns it.
    CScoreAnswers* addAnswer(const CScoreAnswers& answer);
    // Appends an answer named and described as the score, earning a copy of it.
    CScoreAnswers* addAnswer(const Score& score);
    // Deletes that very answer, not an equal one: 1 when the question held it, else 0.
    int removeAnswer(const CScoreAnswers& answer) { return m_answers.remove(&answer) ? 1 : 0; }
    void DeleteAnswers() { m_answers.clear(); }

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    void Serialize(CArchive& ar) override;

private:
    QString m_question;
    qint32 m_accessPersonnel = 0;
    OwnedList<CScoreAnswers> m_answers;
};

} // namespace Audit
