#pragma once

#include <QString>

class ISerializableObject;

namespace PerformanceLevelCalculation {

// Name, reference, manufacturer and documentation of a PL object.
class PLCommonStringData
{
public:
    PLCommonStringData() = default;
    PLCommonStringData(const PLCommonStringData&) = default;
    PLCommonStringData& operator=(const PLCommonStringData&) = default;

    QString GetName() const { return Name; }
    void SetName(const QString& text) { Name = text; }
    QString GetReference() const { return Reference; }
    void SetReference(const QString& text) { Reference = text; }
    QString GetManufacturer() const { return Manufacturer; }
    void SetManufacturer(const QString& text) { Manufacturer = text; }
    QString GetDocumentation() const { return Documentation; }
    void SetDocumentation(const QString& text) { Documentation = text; }

    // The four texts, written only when not empty.
    int MapXMLMembers(ISerializableObject& owner);

protected:
    void DeepCopy(const PLCommonStringData& source, int copyName);

private:
    QString Name;
    QString Reference;
    QString Manufacturer;
    QString Documentation;
};

} // namespace PerformanceLevelCalculation
