#include "riskdata/CRiskZone.h"

#include "serialization/PolygonGeometry.h"

namespace RisksAssessmentSpace {

XMLNode* CRiskZone::SerializerDesignGeometry(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    return SerializePointList(DesignPointList, node, storing, writer);
}

XMLNode* CRiskZone::SerializerLayoutGeometry(const char*, XMLNode* node, int storing, NodeWriter* writer)
{
    return SerializePointList(LayoutPointList, node, storing, writer);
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
