#include "plcalc/FuncDataPLGfx.h"

#include "plcalc/PLArchiveFields.h"

namespace PerformanceLevelCalculation {

quint32 FuncDataPLGfx::SerializeClass(CArchive& ar)
{
    quint32 schema = staticClass()->StoredSchema();
    if (ar.IsStoring())
        ar.WriteClass(staticClass());
    else
        ar.ReadClass(staticClass(), &schema);
    return schema;
}

void FuncDataPLGfx::SerializeDefinition(CArchive& ar, quint32 schema)
{
    ExchangeField(ar, ZoneId);
    ExchangeField(ar, AdditionalReco);
    SerializeDefinitionFields(ar, EveryStandardField);
    const bool storing = ar.IsStoring();
    if (!storing) {
        Priority.clear();
        RunningOnTime.clear();
        IEC61800_Type = NoIEC61800Type;
        ApOrder = 0;
    }
    if (storing || schema == 4) {
        ExchangeField(ar, Priority);
        ExchangeField(ar, RunningOnTime);
    }
    if (storing || schema == 3 || schema == 4)
        ExchangeField(ar, ApOrder);
    if (storing || (schema >= 2 && schema <= 4))
        ExchangeField(ar, IEC61800_Type);
}

void FuncDataPLGfx::Serialize(CArchive& ar)
{
    const quint32 schema = SerializeClass(ar);
    SerializeDefinition(ar, schema);
    SetOfSubsystems.IdRefSerialize(ar);
    SerializePicture(ar);
    SerializeCorvaneXMLComponentsLists(ar);
    if (ar.IsStoring() || schema >= 2)
        SerializeLimits(ar);
    else
        ClearLimits();
}

} // namespace PerformanceLevelCalculation
