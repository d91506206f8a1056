#include "plcalc/diagram/CPLDiagramData.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <string_view>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(CPLDiagramData, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr quint32 FirstId = 1;

// The picture of objects that have none of their own: a wrench crossed with a screwdriver.
QImage drawToolsIcon()
{
    constexpr int Side = 128;
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Side / 2.0, Side / 2.0);

    // Screwdriver, handle at the lower left, blade to the upper right.
    painter.save();
    painter.rotate(45.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawRoundedRect(QRectF(-9, 12, 18, 44), 6, 6);
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRect(QRectF(-3, -48, 6, 60));
    painter.drawPolygon(QPolygonF({QPointF(-3, -48), QPointF(3, -48), QPointF(1.5, -56), QPointF(-1.5, -56)}));
    painter.restore();

    // Wrench across it: a bar with an open jaw at the upper left.
    painter.save();
    painter.rotate(-45.0);
    painter.setPen(QPen(QColor(60, 60, 70), 2));
    painter.setBrush(QColor(120, 125, 135));
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-6, -34, 12, 86), 5, 5);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(0, -42), 16, 16);
    QPainterPath mouth;
    mouth.addRect(QRectF(-6, -62, 12, 22));
    painter.drawPath(wrench.united(jaw).subtracted(mouth));
    painter.restore();
    return image;
}

// Drawn once: every new project makes a diagram, and a diagram that changes its picture
// detaches from the shared one.
const QImage& toolsIcon()
{
    static const QImage picture = drawToolsIcon();
    return picture;
}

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

CPLDiagramData::CPLDiagramData() : DefaultPicture(toolsIcon())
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
