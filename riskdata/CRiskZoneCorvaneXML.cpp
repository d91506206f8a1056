// The access point and the machine information as the Corvane exchange file holds them.
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"

#include "plcalc/CorvaneXMLNodes.h"

using namespace CorvaneXMLNodes;

namespace RisksAssessmentSpace {

namespace {

// The box in the tool's coordinates: mirrored at the drawing's height and moved by 100 when
// the drawing is known, else the design box itself.
QRect corvaneZoneBox(const CRiskZone& point, const int* drawingHeight)
{
    QRect box(0, 0, 1, 1);
    if (!point.GetBoundBoxForCorvane(box, drawingHeight))
        point.GetBoundBox(box, CRiskZone::DesignOutline);
    return box;
}

} // namespace

int MachineData::SerializeToRapidXML(XMLDocument& doc, XMLNode* node) const
{
    if (!node)
        return 0;
    XMLNode* info = doc.allocate_node(rapidxml::node_element, "QentarMachineInfo");
    AppendElement(doc, *info, "ID");
    AppendText(doc, *info, "Description", GetDescription());
    AppendText(doc, *info, "Manufacturer", GetManufacturer());
    AppendText(doc, *info, "Model", GetModel());
    AppendText(doc, *info, "SerialNumer", GetSerialNum());
    // A date that has no local time is written as zeros.
    const QDate day = m_values.buildTime.isValid() ? m_values.buildTime.toLocalTime().date() : QDate();
    const QByteArray time = day.isValid() ? QString::asprintf("%d/%02d/%02d", day.year(), day.month(), day.day()).toLatin1()
                                          : QByteArrayLiteral("0/00/00");
    AppendText(doc, *info, "Time", time);
    node->append_node(info);
    return 1;
}

XMLNode* CRiskZone::AppendCorvaneZone(XMLDocument& doc, XMLNode& node, const int* drawingHeight)
{
    XMLNode* zone = AppendElement(doc, node, "QentarZone");
    const QString id = NewIdentifier();
    if (id.isEmpty()) {
        ShowError(QStringLiteral("ERROR CRiskZone::SaveAsXMLforCorvane: Could not generate id for zone"));
        return nullptr;
    }
    SetUUID(id);
    const QRect box = corvaneZoneBox(*this, drawingHeight);
    AppendElement(doc, *zone, "ID");
    AppendText(doc, *zone, "Version", QByteArrayLiteral("1"));
    AppendText(doc, *zone, "QentarID", id);
    AppendText(doc, *zone, "Name", GetDescription());
    AppendText(doc, *zone, "XPos", QByteArray::number(box.left()));
    AppendText(doc, *zone, "YPos", QByteArray::number(box.top()));
    AppendText(doc, *zone, "Width", QByteArray::number(box.right() - box.left()));
    AppendText(doc, *zone, "Height", QByteArray::number(box.bottom() - box.top()));
    return zone;
}

int CRiskZone::SaveAsXMLforCorvane(XMLDocument& doc, XMLNode& node, const int* drawingHeight)
{
    XMLNode* zone = AppendCorvaneZone(doc, node, drawingHeight);
    if (!zone)
        return 0;
    if (ZoneFuncLst.empty())
        return 1;
    XMLNode* functions = AppendElement(doc, *zone, "SafetyFunctions");
    const QByteArray zoneId = UUID.toUtf8();
    for (const auto& function : ZoneFuncLst)
        if (function)
            function->SaveAsXMLforCorvane(doc, *functions, zoneId.constData());
    return 1;
}

} // namespace RisksAssessmentSpace
