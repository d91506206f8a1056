#include "plcalc/SubsistemaPLGfx.h"

#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLPictureForm.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "platform/CArchive.h"
#include "serialization/CPicture.h"

namespace PerformanceLevelCalculation {

namespace {

constexpr quint32 SchemaWithoutProductTexts = 3;
constexpr quint32 FirstSchemaWithValidation = 2;
// An element id and its record's version.
constexpr quint64 SmallestTemplateElement = 2 * sizeof(qint32);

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

int SubsistemaPLGfx::CopyToOldSubsystem(Subsistema* target, const ElementMap& elements) const
{
    if (!target)
        return 0;
    target->CustomCopy(*this, 1);
    target->DeleteChannels();
    Channel1.CopyToOldCh(&target->GetFirstCanal(), elements);
    if (GetCategory() == Category2)
        TestChannel.CopyToOldCh(&target->GetTestCanal(), elements);
    else
        Channel2.CopyToOldCh(&target->GetRealSecondCanal(), elements);
    return 1;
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

quint64 SubsistemaPLGfx::SaveAsOldSB(const LayoutMatrixSpace::CLayoutElement* element, CArchive& ar,
                                     const ElementMap& elements)
{
    if (!ar.IsStoring())
        throw CArchiveException(CArchiveException::readOnly);
    TestChannel.SetTest(1);
    // Converted whole before anything is written, so a missing element leaves no half record.
    Subsistema converted;
    if (!ToOldSB(element, elements, converted))
        return 0;
    return converted.Serialize(ar);
}

int SubsistemaPLGfx::SaveAsTemplate(CArchive& ar, ElementMap& elements, CPicture* picture, std::list<long>& layoutIds)
{
    if (!ar.IsStoring())
        return 0;
    layoutIds.clear();
    Serialize(ar, picture);
    std::set<long> ids;
    GetElementsRefs(ids, 0);
    return SaveTemplateElements(ar, ids, elements, layoutIds) == int(ids.size()) ? 1 : 0;
}

int SubsistemaPLGfx::SaveTemplateElements(CArchive& ar, const std::set<long>& ids, ElementMap& elements,
                                          std::list<long>& layoutIds)
{
    ar << qint32(ids.size());
    int written = 0;
    for (long id : ids) {
        const auto entry = elements.find(id);
        if (entry == elements.end())
            continue;
        ar << qint32(id);
        if (entry->second.SerializeForPLGfx(ar)) {
            ++written;
            layoutIds.push_back(entry->second.GetLayoutElementId());
        }
    }
    return written;
}

void SubsistemaPLGfx::LoadTemplateElements(CArchive& ar, ElementMap& elements)
{
    ReadIdEntries(ar, SmallestTemplateElement, [&](qint32 id) {
        BElement element;
        element.SerializeForPLGfx(ar);
        elements.emplace(id, element);
    });
}

} // namespace PerformanceLevelCalculation
