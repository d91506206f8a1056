#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QtGlobal>

// One priority range into which a machine's total score can fall.
class Priorities : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(Priorities)

public:
    Priorities() = default;
    Priorities(const QString& name, float minimum, float maximum, quint32 color);
    Priorities(const Priorities& other) = default;
    Priorities& operator=(const Priorities& other) = default;
    Priorities& deepCopy(const Priorities& other) { return *this = other; }
    ~Priorities() override = default;

    bool operator==(const Priorities& other) const;
    bool operator!=(const Priorities& other) const { return !(*this == other); }

    const QString& getName() const { return m_name; }
    float getMin() const { return m_min; }
    void setMin(float minimum) { m_min = minimum; }
    float getMax() const { return m_max; }
    void setMax(float maximum) { m_max = maximum; }
    quint32 getColor() const { return m_color; }
    void setColor(quint32 color) { m_color = color; }

    // The element names and their order in XML files.
    int MapMembersOfClassToXML() override;

    void Serialize(CArchive& ar) override;

private:
    QString m_name;
    float m_min = 0.0f;
    float m_max = 0.0f;
    quint32 m_color = 0;
};
