#include "plcalc/safeLimitParam.h"

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "productdb/ESafetySolutionParam.h"

#include <limits>
#include <utility>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(safeLimitParam, CObject, VERSIONABLE_SCHEMA | 1)

safeLimitParam::safeLimitParam(double min, double max, double tolerance, const QString& description,
                               const QString& units)
    : Min(min), Max(max), Tolerance(tolerance), Units(units), Description(description)
{
}

safeLimitParam::safeLimitParam(const ESDCatalogData::ESafetySolutionParam& source)
    : Min(source.MinValue), Max(source.MaxValue), Units(source.Units), Description(source.Description)
{
}

safeLimitParam::safeLimitParam(const safeLimitParam& source)
    : CObject(), ISerializableObject(), Min(source.Min), Max(source.Max), Tolerance(source.Tolerance),
      Units(source.Units), Description(source.Description)
{
}

safeLimitParam& safeLimitParam::operator=(const safeLimitParam& source)
{
    if (&source != this) {
        Min = source.Min;
        Max = source.Max;
        Tolerance = source.Tolerance;
        Units = source.Units;
        Description = source.Description;
    }
    return *this;
}

bool safeLimitParam::SetMin(double value)
{
    if (value > Max)
        return false;
    Min = value;
    return true;
}

bool safeLimitParam::SetMax(double value)
{
    if (value < Min)
        return false;
    Max = value;
    return true;
}

void safeLimitParam::SetRange(double min, double max)
{
    Min = min;
    Max = max;
}

void safeLimitParam::NormalizeRange()
{
    if (Min > Max)
        std::swap(Min, Max);
}

void safeLimitParam::ComposeString(QString& text) const
{
    // Rich-text escapes of the report: superscript two and three, plus-minus with "?" as fallback.
    QString units = Units;
    units.replace(QStringLiteral("^2"), QStringLiteral("\\u178")).replace(QStringLiteral("^3"), QStringLiteral("\\u179"));
    const QByteArray description = Description.toUtf8();
    const QByteArray unitText = units.toUtf8();
    if (Tolerance == 0.0) {
        text = units.isEmpty() ? QString::asprintf("%s Min: %g , Max: %g", description.constData(), Min, Max)
                               : QString::asprintf("%s Min: %g , Max: %g \\u177\\'3f %s", description.constData(),
                                                   Min, Max, unitText.constData());
    } else if (units.isEmpty()) {
        text = QString::asprintf("%s Min: %g , Max: %g \\u177\\'3f %g%%", description.constData(), Min, Max, Tolerance);
    } else {
        text = QString::asprintf("%s Min: %g , Max: %g %s, \\u177\\'3f %g%%", description.constData(), Min, Max,
                                 unitText.constData(), Tolerance);
    }
}

void safeLimitParam::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsStoring()) {
        ar << Min << Max << Tolerance << Description << Units;
        return;
    }
    ar >> Min >> Max >> Tolerance >> Description >> Units;
    // Limits come typed or from a product catalog, of either sign; no limit is infinite.
    RequireQuantitiesInRange({{Min, "limit minimum"}, {Max, "limit maximum"}, {Tolerance, "limit tolerance"}},
                             -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

int safeLimitParam::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Min, "Min");
    MapMemberToXMLNode(&Max, "Max");
    MapMemberToXMLNode(&Tolerance, "Tolerance");
    MapMemberToXMLNode(&Description, "Description");
    MapMemberToXMLNode(&Units, "Units");
    return 1;
}

} // namespace PerformanceLevelCalculation
