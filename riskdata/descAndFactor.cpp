#include "riskdata/descAndFactor.h"

#include "platform/CArchive.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(descAndFactor, CObject, VERSIONABLE_SCHEMA | 2)

descAndFactor::descAndFactor()
{
    RegisterObjectClass(*this);
}

descAndFactor::descAndFactor(const QString& description, const QString& guidance, double value)
    : description(description), guidance(guidance), factorValue(value)
{
    RegisterObjectClass(*this);
}

descAndFactor::descAndFactor(const descAndFactor& other)
    : CObject(), ISerializableObject(), description(other.description), guidance(other.guidance),
      factorValue(other.factorValue)
{
    RegisterObjectClass(*this);
}

descAndFactor& descAndFactor::operator=(const descAndFactor& other)
{
    description = other.description;
    guidance = other.guidance;
    factorValue = other.factorValue;
    return *this;
}

QString descAndFactor::FormatValue(double value)
{
    return QString::asprintf("%g", value);
}

QString descAndFactor::FormatValueLabel(double value, const QString& description)
{
    return FormatValue(value) + QStringLiteral(" - ") + description;
}

QString descAndFactor::GetValueLabel() const
{
    return FormatValueLabel(factorValue, description);
}

QString descAndFactor::GetValueLabel(const QLocale& locale) const
{
    // Six significant digits, as "%g" gives them.
    return locale.toString(factorValue, 'g', 6) + QStringLiteral(" - ") + description;
}

void descAndFactor::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteClass(staticClass());
        ar << factorValue << description << guidance;
        return;
    }
    quint32 schema = 0;
    ar.ReadClass(staticClass(), &schema);
    ar >> factorValue >> description;
    guidance.clear();
    if (schema >= 2)
        ar >> guidance;
}

int descAndFactor::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&description, "Description");
    MapMemberToXMLNode(&guidance, "Guidance");
    MapMemberToXMLNode(&factorValue, "FactorValue");
    return 1;
}

} // namespace RisksAssessmentSpace
