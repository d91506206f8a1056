#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QtGlobal>

// One score that an answer of an audit can earn.
class Score : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(Score)

public:
    Score() = default;
    Score(const QString& name, float value, float personnelValue, quint32 color, const QString& description);
    Score(const QString& name, float value, quint32 color);
    Score(const Score& other) = default;
    Score& operator=(const Score& other) = default;
    Score& deepCopy(const Score& other) { return *this = other; }
    ~Score() override = default;

    // Every field takes part; texts compare case-sensitively, numbers exactly.
    bool operator==(const Score& other) const;
    bool operator!=(const Score& other) const { return !(*this == other); }

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    float getValue() const { return m_value; }
    void setValue(float value) { m_value = value; }
    // Counted on top of the value when the question requires access of personnel.
    float getAccessPersonnelValue() const { return m_personnelValue; }
    void setAccessPersonnelValue(float value) { m_personnelValue = value; }
    float getTotalValue() const { return m_value + m_personnelValue; }
    quint32 getColor() const { return m_color; }
    void setColor(quint32 color) { m_color = color; }
    const QString& getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    void Serialize(CArchive& ar) override;

private:
    QString m_name;
    float m_value = 0.0f;
    float m_personnelValue = 0.0f;
    quint32 m_color = 0;
    QString m_description;
};
