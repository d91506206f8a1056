#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLPictureForm.h"

#include <utility>

namespace PerformanceLevelCalculation {

namespace {

// An id and at least the class reference of what follows it.
constexpr quint64 SmallestMapEntry = sizeof(qint32) + sizeof(quint16);

// The model stays readable: the later object is dropped and the engineer told which.
void reportDuplicatedId(const char* reader, const char* kind, long id, const QString& name)
{
    if (IAppInterface* app = IAppInterface::instance()) {
        app->DoMessageBox(QStringLiteral("CPLDiagramData::%1: Duplicated %2 identifier while serializing:\nId: %3 Name: %4")
                              .arg(QLatin1String(reader), QLatin1String(kind), QString::number(id), name),
                          MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    }
}

// A map record: the entry count, then each id with its object. Loading reads each object
// into a new one and hands it to insert; the bytes left must be able to hold the count.
template <class Map, class Exchange, class Insert>
void serializeEntries(CArchive& ar, Map& map, Exchange exchange, Insert insert)
{
    if (ar.IsStoring()) {
        ar << qint32(map.size());
        for (auto& [id, value] : map) {
            ar << qint32(id);
            exchange(value);
        }
        return;
    }
    map.clear();
    ReadIdEntries(ar, SmallestMapEntry, [&](qint32 id) {
        typename Map::mapped_type value;
        exchange(value);
        insert(id, value);
    });
}

template <class Map>
void restartSequence(CSeqIdGen& ids, const Map& map)
{
    ids.Reset(1);
    for (const auto& entry : map)
        ids.MarkID(quint32(entry.first));
}

} // namespace

void CPLDiagramData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteClass(staticClass());
        SafetyFunctionIds.Serialize(ar);
        SubsystemIds.Serialize(ar);
        ElementIds.Serialize(ar);
        SerializeSFMap(ar);
        SerializeSBMap(ar, nullptr);
        SerializeElMap(ar);
        RestartIdSequences();
        return;
    }
    ar.ReadClass(staticClass());
    CPLDiagramData loaded;
    loaded.SafetyFunctionIds.Serialize(ar);
    loaded.SubsystemIds.Serialize(ar);
    loaded.ElementIds.Serialize(ar);
    PictureMap pictures;
    loaded.SerializeSFMap(ar);
    loaded.SerializeSBMap(ar, &pictures);
    loaded.SerializeElMap(ar);

    // Read whole: the model read replaces this one.
    SafetyFunctionsMap.swap(loaded.SafetyFunctionsMap);
    SubsystemsMap.swap(loaded.SubsystemsMap);
    ElementsMap.swap(loaded.ElementsMap);
    RestartIdSequences();
    if (pictures.empty())
        CompleteProductTexts();
    else
        GivePicturesToLayoutElements(pictures);
}

void CPLDiagramData::SerializeSFMap(CArchive& ar)
{
    serializeEntries(ar, SafetyFunctionsMap, [&ar](FuncDataPLGfx& safetyFunction) { safetyFunction.Serialize(ar); },
                     [this](qint32 id, const FuncDataPLGfx& safetyFunction) {
                         if (!InsertSFPair(id, safetyFunction))
                             reportDuplicatedId("SerializeSFMap", "safety function", id, safetyFunction.GetName());
                     });
}

void CPLDiagramData::SerializeSBMap(CArchive& ar, PictureMap* pictures)
{
    // Each subsystem read brings its picture; the insertion takes it over when kept.
    std::unique_ptr<CPicture> picture;
    serializeEntries(
        ar, SubsystemsMap,
        [&ar, &picture](SubsistemaPLGfx& subsystem) {
            picture = ar.IsLoading() ? std::make_unique<CPicture>() : nullptr;
            subsystem.Serialize(ar, picture.get());
        },
        [this, pictures, &picture](qint32 id, const SubsistemaPLGfx& subsystem) {
            if (!InsertSBPair(id, subsystem))
                reportDuplicatedId("SerializeSBMap", "subsystem", id, subsystem.GetName());
            else if (pictures && HoldsImage(picture.get()))
                (*pictures)[id] = std::move(picture);
        });
}

void CPLDiagramData::SerializeElMap(CArchive& ar)
{
    serializeEntries(ar, ElementsMap, [&ar](BElement& element) { element.SerializeForPLGfx(ar); },
                     [this](qint32 id, const BElement& element) {
                         if (!ElementsMap.emplace(id, element).second)
                             reportDuplicatedId("SerializeElMap", "element", id, element.GetName());
                     });
}

void CPLDiagramData::RestartIdSequences()
{
    restartSequence(SafetyFunctionIds, SafetyFunctionsMap);
    restartSequence(SubsystemIds, SubsystemsMap);
    restartSequence(ElementIds, ElementsMap);
}

void CPLDiagramData::CompleteProductTexts()
{
    for (auto& [id, subsystem] : SubsystemsMap) {
        if (!subsystem.GetReference().isEmpty() || !subsystem.GetManufacturer().isEmpty()
            || !subsystem.GetDocumentation().isEmpty())
            continue;
        const std::set<LayoutMatrixSpace::CLayoutElement*> elements = GetLayoutElementsBySB(id);
        if (elements.size() != 1)
            continue;
        const LayoutMatrixSpace::CLayoutElement* element = *elements.begin();
        subsystem.SetReference(element->GetProductRef());
        subsystem.SetManufacturer(element->GetManufacturer());
        subsystem.SetDocumentation(element->GetDocumentation());
    }
}

void CPLDiagramData::GivePicturesToLayoutElements(const PictureMap& pictures)
{
    for (const auto& [id, picture] : pictures) {
        const std::set<LayoutMatrixSpace::CLayoutElement*> elements = GetLayoutElementsBySB(id);
        if (elements.size() != 1)
            continue;
        auto* image = dynamic_cast<LayoutMatrixSpace::CElementImage*>(*elements.begin());
        if (image && image->IsBitmapGeneric())
            image->SetImage(picture.get());
    }
}

} // namespace PerformanceLevelCalculation
