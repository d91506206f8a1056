// A safety function and its device lists as the Corvane exchange file holds them.
#include "plcalc/CommonSFData.h"

#include "plcalc/CorvaneXMLNodes.h"

using namespace CorvaneXMLNodes;

namespace PerformanceLevelCalculation {

int CommonSFData::SaveAsXMLforCorvane(XMLDocument& doc, XMLNode& parent, const char* zoneId)
{
    XMLNode* function = AppendElement(doc, parent, "QentarSafetyFunction");
    const QString id = NewIdentifier();
    if (id.isEmpty()) {
        ShowError(QStringLiteral("ERROR FuncDataPLGfx::SaveAsXMLforCorvane: Could not generate id for safety function"));
        return 0;
    }
    SetUUID(id);
    AppendElement(doc, *function, "ID");
    AppendText(doc, *function, "Version", QByteArrayLiteral("1"));
    AppendText(doc, *function, "QentarID", id);
    AppendText(doc, *function, "Name", GetName());
    AppendText(doc, *function, "SafetyFunctionType", GetType());
    AppendText(doc, *function, "TriggeringEvent", GetEvent());
    AppendText(doc, *function, "SafeState", GetSState());
    AppendText(doc, *function, "Reaction", GetReaction());
    AppendText(doc, *function, "PerformanceLevel", QString::asprintf("PLr - %c", GetPLr()).toLatin1());
    AppendText(doc, *function, "Category", QByteArray::number(int(GetCategory())));
    AppendText(doc, *function, "OperationsPerYear", OperationsPerYearText(GetNop()));
    AppendText(doc, *function, "QentarDocumentation", GetDocumentation());
    AppendText(doc, *function, "QentarProcessRequirements", GetProcReq());
    AppendText(doc, *function, "QentarSuccessConditions", GetConditions());
    AppendText(doc, *function, "QentarZoneID", QByteArray(zoneId ? zoneId : ""));
    const struct
    {
        const char* kind;
        const char* list;
        ComponentList& devices;
    } lists[] = {{"Input", "InputDeviceItemList", InputDevices},
                 {"Output", "OutputDeviceItemList", OutputDevices},
                 {"Logic", "LogicDeviceItemList", LogicDevices}};
    for (const auto& list : lists)
        if (!list.devices.empty())
            EmitXMLComponentListAsNodes(doc, QString::fromLatin1(list.kind), QString::fromLatin1(list.list), function,
                                        list.devices);
    return 1;
}

void CommonSFData::EmitXMLComponentListAsNodes(XMLDocument& doc, const QString& kind, const QString& listName,
                                               XMLNode* parent, ComponentList& list)
{
    if (!parent)
        return;
    XMLNode* element = doc.allocate_node(rapidxml::node_element, PoolCopy(doc, listName.toUtf8()));
    const QByteArray kindText = kind.toUtf8();
    for (RisksAssessmentSpace::XMLComponent& component : list) {
        XMLNode* device = AppendElement(doc, *element, "QentarDevice");
        AppendElement(doc, *device, "ID");
        const QString id = NewIdentifier();
        if (id.isEmpty()) {
            ShowError(QStringLiteral("ERROR FuncData::EmitXMLComponentListAsNodes: Could not generate Id for device"));
            return;
        }
        component.firstText = id;
        AppendText(doc, *device, "QentarID", id);
        AppendText(doc, *device, "Version", QByteArrayLiteral("1"));
        AppendText(doc, *device, "CorvaneDeviceType", kindText);
        AppendText(doc, *device, "QentarDeviceType", QByteArray::number(component.id));
    }
    parent->append_node(element);
}

} // namespace PerformanceLevelCalculation
