#pragma once

#include "document/audit/CScoreQuestions.h"
#include "serialization/ISerializableObject.h"

namespace Audit {

// One criterion of the audit template with its questions.
class CriteriosDeAnalisis : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CriteriosDeAnalisis)

public:
    CriteriosDeAnalisis() = default;
    CriteriosDeAnalisis(const QString& name, quint32 color);
    CriteriosDeAnalisis(const CriteriosDeAnalisis& other) = default;
    CriteriosDeAnalisis& operator=(const CriteriosDeAnalisis& other) = default;
    CriteriosDeAnalisis& deepCopy(const CriteriosDeAnalisis& other) { return *this = other; }
    ~CriteriosDeAnalisis() override = default;

    // Name, colour and the questions pairwise.
    bool operator==(const CriteriosDeAnalisis& other) const;
    bool operator!=(const CriteriosDeAnalisis& other) const { return !(*this == other); }

    const QString& getCriterio() const { return m_name; }
    void setCriterio(const QString& name) { m_name = name; }
    quint32 getColor() const { return m_color; }
    void setColor(quint32 color) { m_color = color; }
    std::list<CScoreQuestions*> getQuestions() const { return m_questions.pointers(); }
    // The questions become copies of those given, null entries skipped.
    void setQuestions(const std::list<CScoreQuestions*>& questions) { m_questions.replaceByCopies(questions); }
    // The first question with that text; null when none has it.
    CScoreQuestions* findQuestion(const QString& question) const;
    bool QuestionExists(const QString& question) const { return findQuestion(question) != nullptr; }
    // Null when the index is not below the count.
    CScoreQuestions* getQuestion(unsigned index) const;
    // Appends a copy; its index.
    int addQuestion(const CScoreQuestions& question);
    // Each deletes the first question with that text, or equal to the one given (text and
    // flag); whether one went.
    bool removeQuestion(const QString& question);
    bool removeQuestion(const CScoreQuestions& question);
    // Deletes that very question, not an equal one; whether the criterion held it.
    bool removeQuestionObject(const CScoreQuestions* question) { return m_questions.remove(question); }
    void removeAllQuestions() { m_questions.clear(); }

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    void Serialize(CArchive& ar) override;

private:
    QString m_name;
    quint32 m_color = 0;
    OwnedList<CScoreQuestions> m_questions;
};

} // namespace Audit
