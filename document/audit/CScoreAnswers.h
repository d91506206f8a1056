#pragma once

#include "document/audit/Score.h"
#include "serialization/ISerializableObject.h"

namespace Audit {

// One answer offered for a question of the template, with the score it earns.
class CScoreAnswers : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CScoreAnswers)

public:
    CScoreAnswers() = default;
    CScoreAnswers(const CScoreAnswers& other) = default;
    CScoreAnswers& operator=(const CScoreAnswers& other) = default;
    // A null source changes nothing.
    CScoreAnswers& operator=(const CScoreAnswers* other);
    ~CScoreAnswers() override = default;

    const QString& getAnswer() const { return m_answer; }
    void setAnswer(const QString& answer) { m_answer = answer; }
    const QString& getComents() const { return m_comments; }
    void setComents(const QString& comments) { m_comments = comments; }
    // The answer's own score, held by value.
    Score* getscore() { return &m_score; }
    const Score* getscore() const { return &m_score; }
    void setScore(const Score& score) { m_score = score; }

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    void Serialize(CArchive& ar) override;

private:
    QString m_answer;
    QString m_comments;
    Score m_score;
};

} // namespace Audit
