#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

class CArchive;

namespace RisksAssessmentSpace {

// A task people perform at an access point. Its steps are the access point's modes that
// carry the task's id; the task holds only its identity and texts.
class CAnalisysTask : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CAnalisysTask)

public:
    CAnalisysTask() : CAnalisysTask(0) {}
    explicit CAnalisysTask(int id) : CAnalisysTask(id, {}, {}, {}) {}
    CAnalisysTask(int id, const QString& name, const QString& description, const QString& bodyPart);
    CAnalisysTask(const CAnalisysTask& other);
    CAnalisysTask& operator=(const CAnalisysTask& other);
    ~CAnalisysTask() override = default;

    // Tasks are the same task when their ids are: the texts do not count.
    bool operator==(const CAnalisysTask& other) const { return m_id == other.m_id; }

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    QString GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    QString GetDescription() const { return m_description; }
    void SetDescription(const QString& description) { m_description = description; }
    QString GetBodyPart() const { return m_bodyPart; }
    void SetBodyPart(const QString& bodyPart) { m_bodyPart = bodyPart; }

    // Id, name, description, body part; the form has no version gate, the version is
    // taken for symmetry with the other records of an access point.
    void Serialize(CArchive& ar, quint32 version);

    int MapMembersOfClassToXML() override;

private:
    int m_id = 0;
    QString m_name;
    QString m_description;
    QString m_bodyPart;
};

} // namespace RisksAssessmentSpace
