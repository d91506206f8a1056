#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QLocale>
#include <QString>

namespace RisksAssessmentSpace {

// One selectable value of a scoring factor: the coefficient that enters the HRN product
// or a formula, its description and a longer guidance for choosing it.
class descAndFactor : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(descAndFactor)

public:
    descAndFactor();
    descAndFactor(const QString& description, const QString& guidance, double value);
    descAndFactor(const descAndFactor& other);
    descAndFactor& operator=(const descAndFactor& other);
    ~descAndFactor() override = default;

    const QString& GetDescription() const { return description; }
    void SetDescription(const QString& text) { description = text; }
    const QString& GetGuidance() const { return guidance; }
    void SetGuidance(const QString& text) { guidance = text; }
    double GetFactor() const { return factorValue; }
    void SetFactor(double value) { factorValue = value; }

    // "%g - %s" of the value and its description; with a locale, the value in its figures.
    QString GetValueLabel() const;
    QString GetValueLabel(const QLocale& locale) const;
    static QString FormatValueLabel(double value, const QString& description);
    // The value alone as "%g".
    static QString FormatValue(double value);

    // Class reference, value, description and guidance; records of schema 1 have no guidance.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    QString description;
    QString guidance;
    double factorValue = 0.0;
};

} // namespace RisksAssessmentSpace
