#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace Audit {

// The answer one machine gave to one question of the template.
class Criterio : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(Criterio)

public:
    // Schema 1 had no comment.
    static constexpr quint32 CommentSchema = 2;

    // Both dates are the moment of creation, to the second.
    Criterio();
    Criterio(const Criterio& other) = default;
    Criterio& operator=(const Criterio& other) = default;
    Criterio& deepCopy(const Criterio& other) { return *this = other; }
    ~Criterio() override = default;

    // The name of the template criterion that holds the question.
    const QString& getCriterio() const { return m_criterion; }
    void setCriterio(const QString& name) { m_criterion = name; }
    quint32 getColor() const { return m_color; }
    void setColor(quint32 color) { m_color = color; }
    const QString& getDesc() const { return m_question; }
    void setDesc(const QString& question) { m_question = question; }
    // The text of the chosen answer; empty while unanswered.
    const QString& getPrioridad() const { return m_answer; }
    void setPrioridad(const QString& answer) { m_answer = answer; }
    // Dates are kept to the second, as the file stores them.
    const QDateTime& getFechaI() const { return m_start; }
    void setFechaI(const QDateTime& date);
    const QDateTime& getFechaF() const { return m_final; }
    void setFechaF(const QDateTime& date);
    const QString& getResponsable() const { return m_responsible; }
    void setResponsable(const QString& person) { m_responsible = person; }
    const QString& getComment() const { return m_comment; }
    void setComment(const QString& comment) { m_comment = comment; }
    double getCoste() const { return m_cost; }
    void setCoste(double cost) { m_cost = cost; }
    int getEstado() const { return m_completed; }
    void setEstado(int completed) { m_completed = completed; }
    // The question requires access of personnel: the score's personnel value counts.
    int getPersonnelAccess() const { return m_personnelAccess; }
    void setPersonnelAccess(int flag) { m_personnelAccess = flag; }

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    // Stores the newest schema; reads the one of the class record.
    void Serialize(CArchive& ar) override;

private:
    QString m_criterion;
    quint32 m_color = 0;
    QString m_question;
    QString m_answer;
    QDateTime m_start;
    QDateTime m_final;
    QString m_responsible;
    QString m_comment;
    double m_cost = 0.0;
    qint32 m_completed = 0;
    qint32 m_personnelAccess = 0;
};

} // namespace Audit
