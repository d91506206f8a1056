#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "platform/MessageBoxStyles.h"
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

// Loading: the entry count, which the bytes left must be able to hold.
qint32 readEntryCount(CArchive& ar)
{
    qint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestMapEntry);
    return count;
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
    if (ar.IsStoring()) {
        ar << qint32(SafetyFunctionsMap.size());
        for (auto& [id, safetyFunction] : SafetyFunctionsMap) {
            ar << qint32(id);
            safetyFunction.Serialize(ar);
        }
        return;
    }
    DeleteSFMap();
    for (qint32 count = readEntryCount(ar); count > 0; --count) {
        qint32 id = 0;
        ar >> id;
        FuncDataPLGfx safetyFunction;
        safetyFunction.Serialize(ar);
        if (!InsertSFPair(id, safetyFunction))
            reportDuplicatedId("SerializeSFMap", "safety function", id, safetyFunction.GetName());
    }
}

void CPLDiagramData::SerializeSBMap(CArchive& ar, PictureMap* pictures)
{
    if (ar.IsStoring()) {
        ar << qint32(SubsystemsMap.size());
        for (auto& [id, subsystem] : SubsystemsMap) {
            ar << qint32(id);
            subsystem.Serialize(ar, nullptr);
        }
        return;
    }
    SubsystemsMap.clear();
    for (qint32 count = readEntryCount(ar); count > 0; --count) {
        qint32 id = 0;
        ar >> id;
        SubsistemaPLGfx subsystem;
        auto picture = std::make_unique<CPicture>();
        subsystem.Serialize(ar, picture.get());
        if (!InsertSBPair(id, subsystem))
            reportDuplicatedId("SerializeSBMap", "subsystem", id, subsystem.GetName());
        else if (pictures && HoldsImage(picture.get()))
            (*pictures)[id] = std::move(picture);
    }
}

void CPLDiagramData::SerializeElMap(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(ElementsMap.size());
        for (auto& [id, element] : ElementsMap) {
            ar << qint32(id);
            element.SerializeForPLGfx(ar);
        }
        return;
    }
    ElementsMap.clear();
    for (qint32 count = readEntryCount(ar); count > 0; --count) {
        qint32 id = 0;
        ar >> id;
        BElement element;
        element.SerializeForPLGfx(ar);
        if (!ElementsMap.emplace(id, element).second)
            reportDuplicatedId("SerializeElMap", "element", id, element.GetName());
    }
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
