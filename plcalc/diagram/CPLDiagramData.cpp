#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/diagram/DiagramToolsPicture.h"
#include "riskdata/RiskGraph.h"

#include <string_view>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(CPLDiagramData, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr quint32 FirstId = 1;

// The XML form of one model map: an entry element per id holding the key and the object.
// Reading empties what clear empties, then hands each entry read to insert.
template <class Map, class Clear, class Insert>
NodeWriter::Serializer mapSerializer(Map& map, const char* entryName, Clear clear, Insert insert)
{
    return [&map, entryName, clear, insert](const char*, XMLNode* node, int storing, NodeWriter* writer) -> XMLNode* {
        if (!node || !writer)
            return nullptr;
        if (storing) {
            for (auto& [id, value] : map) {
                writer->AddNode(1, entryName);
                writer->AddNode(1, NodeWriter::KeyName, id);
                writer->AddNode(1, NodeWriter::ItemName, &value);
                writer->PopNode();
            }
            return node;
        }
        clear();
        for (XMLNode* entry = firstElement(node, entryName); entry; entry = nextElement(entry)) {
            if (std::string_view(entry->name(), entry->name_size()) != entryName)
                continue;
            XMLNode* key = firstElement(entry);
            XMLNode* item = key ? nextElement(key) : nullptr;
            long id = 0;
            typename Map::mapped_type value;
            if (item && writer->LoadNode(key, id) && writer->LoadNode(item, &value))
                insert(id, value);
        }
        return node;
    };
}

} // namespace

CPLDiagramData::CPLDiagramData() : DefaultPicture(DiagramToolsPicture())
{
    ElementIds.Reset(FirstId);
    SubsystemIds.Reset(FirstId);
    SafetyFunctionIds.Reset(FirstId);
}

CPLDiagramData::CPLDiagramData(const CPLDiagramData& source) : CObject(), ISerializableObject()
{
    DeepCopy(source);
}

CPLDiagramData& CPLDiagramData::operator=(const CPLDiagramData& source)
{
    if (&source != this)
        DeepCopy(source);
    return *this;
}

CPLDiagramData::~CPLDiagramData()
{
    AccessPoints = nullptr;
    LayoutObjects = nullptr;
    FreeImageResources();
    DeleteAll();
}

void CPLDiagramData::DeepCopy(const CPLDiagramData& source)
{
    DefaultPicture.Copy(&source.DefaultPicture);
    ElementIds = source.ElementIds;
    SubsystemIds = source.SubsystemIds;
    SafetyFunctionIds = source.SafetyFunctionIds;
    ElementsMap = source.ElementsMap;
    SubsystemsMap = source.SubsystemsMap;
    DeleteSFMap();
    // A copy-constructed function is unplaced; the diagram's copy keeps every place.
    for (const auto& [id, safetyFunction] : source.SafetyFunctionsMap)
        SafetyFunctionsMap.emplace(id, safetyFunction).first->second.SetApOrder(safetyFunction.GetApOrder());
    AccessPoints = source.AccessPoints;
    LayoutObjects = source.LayoutObjects;
    NormSet = source.NormSet;
}

bool CPLDiagramData::RequiredLevelsAreSIL() const
{
    return NormSet && *NormSet == RisksAssessmentSpace::RiskGraph::IEC62061;
}

void CPLDiagramData::DeleteAll()
{
    DeleteSFMap();
    ElementsMap.clear();
    SubsystemsMap.clear();
    ElementIds.Reset(FirstId);
    SubsystemIds.Reset(FirstId);
    SafetyFunctionIds.Reset(FirstId);
}

void CPLDiagramData::SwapContents(CPLDiagramData& other) noexcept
{
    std::swap(ElementIds, other.ElementIds);
    std::swap(SubsystemIds, other.SubsystemIds);
    std::swap(SafetyFunctionIds, other.SafetyFunctionIds);
    ElementsMap.swap(other.ElementsMap);
    SubsystemsMap.swap(other.SubsystemsMap);
    SafetyFunctionsMap.swap(other.SafetyFunctionsMap);
}

void CPLDiagramData::DeleteSFMap()
{
    SafetyFunctionsMap.clear();
}

void CPLDiagramData::SetPrefixLabelForReplication(const QString* prefix)
{
    PrefixLabelForReplication = prefix ? *prefix : QString();
}

int CPLDiagramData::InsertSFPair(long id, const FuncDataPLGfx& safetyFunction)
{
    if (SafetyFunctionsMap.count(id))
        return 0;
    // A copy starts unplaced: the order given is kept, a missing one is the next free place.
    const unsigned order = safetyFunction.HasApSortOrder()
        ? safetyFunction.GetApOrder()
        : GetLastSafetyFunctionOrderForAP(safetyFunction.GetAccessPointId()) + 1;
    SafetyFunctionsMap.emplace(id, safetyFunction).first->second.SetApOrder(order);
    return 1;
}

int CPLDiagramData::InsertSBPair(long id, const SubsistemaPLGfx& subsystem)
{
    return SubsystemsMap.emplace(id, subsystem).second ? 1 : 0;
}

int CPLDiagramData::MapMembersOfClassToXML()
{
    MapMemberToXMLNodeByFunction(&SafetyFunctionsMap,
                                 mapSerializer(SafetyFunctionsMap, "SafetyFunc", [this] { DeleteSFMap(); },
                                               [this](long id, const FuncDataPLGfx& safetyFunction) {
                                                   // A repeated id keeps the first function.
                                                   if (InsertSFPair(id, safetyFunction))
                                                       SafetyFunctionIds.MarkID(quint32(id));
                                               }),
                                 "SafetyFunctionsMap");
    MapMemberToXMLNodeByFunction(&SubsystemsMap,
                                 mapSerializer(SubsystemsMap, "Subsystem",
                                               [this] {
                                                   ElementsMap.clear();
                                                   SubsystemsMap.clear();
                                               },
                                               [this](long id, const SubsistemaPLGfx& subsystem) {
                                                   if (InsertSBPair(id, subsystem))
                                                       SubsystemIds.MarkID(quint32(id));
                                               }),
                                 "SubsystemsMap");
    MapMemberToXMLNodeByFunction(&ElementsMap,
                                 mapSerializer(ElementsMap, "Element", [this] { ElementsMap.clear(); },
                                               [this](long id, const BElement& element) {
                                                   if (ElementsMap.emplace(id, element).second)
                                                       ElementIds.MarkID(quint32(id));
                                               }),
                                 "ElementsMap");
    return 1;
}

} // namespace PerformanceLevelCalculation
