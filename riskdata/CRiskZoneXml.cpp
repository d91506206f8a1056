#include "riskdata/CRiskZone.h"

namespace RisksAssessmentSpace {

namespace {

XMLNode* serializePoints(std::vector<QPoint>& points, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!writer)
        return nullptr;
    if (storing) {
        for (const QPoint& point : points) {
            writer->AddNode(1, "Point");
            writer->AddNode(1, "X", long(point.x()));
            writer->AddNode(1, "Y", long(point.y()));
            writer->PopNode();
        }
        return nullptr;
    }
    std::vector<QPoint> read;
    // From the first "Point" on every element counts, whatever its name, as the
    // framework reads its sequences.
    for (XMLNode* item = firstElement(node, "Point"); item; item = nextElement(item)) {
        XMLNode* x = firstElement(item);
        if (!x || std::string_view(x->name(), x->name_size()) != "X")
            continue;
        long xValue = 0, yValue = 0;
        if (writer->LoadNode(x, xValue) && writer->LoadNode(nextElement(x), yValue))
            read.emplace_back(int(xValue), int(yValue));
    }
    points = std::move(read);
    return node;
}

} // namespace

XMLNode* CRiskZone::SerializerDesignGeometry(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    return serializePoints(DesignPointList, node, storing, writer);
}

XMLNode* CRiskZone::SerializerLayoutGeometry(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    return serializePoints(LayoutPointList, node, storing, writer);
}

int CRiskZone::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Id, "Id");
    MapMemberToXMLNode(&Description, "Description");
    MapMemberToXMLNode(&HasMachineInfo, "HasMachineInfo");
    MapMemberToXMLNode(&MachineInfo, "MachineInfo");
    MapMemberToXMLNode(&ApType, "ApType");
    MapMemberToXMLNode(&UsesExternalDetailImg, "UsesExternalDetailImg");
    MapMemberToXMLNode(&ExternalDetailImgPath, "ExternalDetailImgPath");
    MapMemberToXMLNode(&ScaleImgWhenPrint, "ScaleImgWhenPrint");
    MapMemberToXMLNode(&LabelPosition, "LabelPosition");
    MapMemberToXMLNode(&LabelColor, "LabelColor");
    MapMemberToXMLNode(&BorderColor, "BorderColor");
    MapMemberToXMLNode(&BorderWidth, "BorderWidth");
    MapMemberToXMLNode(&BorderStyle, "BorderStyle");
    MapMemberToXMLNode(&HasHatchFlag, "HasHatch");
    MapMemberToXMLNode(&HatchColor, "HatchColor");
    MapMemberToXMLNode(&Transparent, "IsTransparent");
    MapMemberToXMLNode(&BkgndColor, "BkgndColor");
    MapMemberToXMLNode(&GeometryType, "GeometryType");
    MapMemberToXMLNodeByFunction(
        &DesignPointList,
        [this](const char* key, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializerDesignGeometry(key, node, storing, writer);
        },
        "DesignPointList");
    MapMemberToXMLNodeByFunction(
        &LayoutPointList,
        [this](const char* key, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializerLayoutGeometry(key, node, storing, writer);
        },
        "LayoutPointList");
    MapMemberToXMLNode(&HazardEntries, "HazardEntries");
    MapMemberToXMLNode(&Tasks, "Tasks");
    MapMemberToXMLNode(&Modes, "Modes");
    return 1;
}

} // namespace RisksAssessmentSpace
