#include "plcalc/SubsistemaPLGfx.h"

#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "plcalc/PLPictureForm.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "platform/CArchive.h"
#include "serialization/CPicture.h"

namespace PerformanceLevelCalculation {

namespace {

constexpr quint32 SchemaWithoutProductTexts = 3;
constexpr quint32 FirstSchemaWithValidation = 2;

void loadPicture(CArchive& ar, CPicture* picture)
{
    qint32 flag = 0;
    ar >> flag;
    if (!flag) {
        if (picture)
            picture->Free();
        return;
    }
    // The picture's bytes are read even when nobody takes them.
    CPicture unused;
    (picture ? picture : &unused)->Serialize(ar);
}

} // namespace

void SubsistemaPLGfx::Serialize(CArchive& ar, CPicture* picture)
{
    quint32 schema = staticClass()->StoredSchema();
    if (ar.IsStoring())
        ar.WriteClass(staticClass());
    else
        ar.ReadClass(staticClass(), &schema);
    qint32 direct = qint32(DirectElementRef);
    SerializeDataFields(ar, ar.IsStoring() || schema != SchemaWithoutProductTexts, &direct);
    DirectElementRef = direct;
    if (ar.IsStoring())
        StorePictureRecord(ar, picture);
    else
        loadPicture(ar, picture);
    PLCCFData::Serialize(ar);
    Channel1.Serialize(ar);
    Channel2.Serialize(ar);
    TestChannel.SetTest(1);
    TestChannel.Serialize(ar);
    TestChannel.SetTest(1);
    if (ar.IsStoring() || schema >= FirstSchemaWithValidation) {
        SerializeValidationMembers(ar);
        SerializeValidationParams(ar);
    }
}

int SubsistemaPLGfx::ToOldSB(const LayoutMatrixSpace::CLayoutElement* element, const ElementMap& elements,
                             Subsistema& target) const
{
    target.CustomCopy(*this, 1);
    target.SetReference(element ? element->GetProductRef() : QString());
    target.SetManufacturer(element ? element->GetManufacturerDescription() : QString());
    target.SetDocumentation(element ? element->GetDocumentation() : QString());
    const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(element);
    if (image && !image->IsBitmapGeneric())
        target.SetPictureFromHBitmap(image->GetImage());
    else
        target.DeletePicture();
    return Channel1.ToOldChannel(elements, target.GetFirstCanal())
            && Channel2.ToOldChannel(elements, target.GetRealSecondCanal())
            && TestChannel.ToOldChannel(elements, target.GetTestCanal())
        ? 1
        : 0;
}

} // namespace PerformanceLevelCalculation
