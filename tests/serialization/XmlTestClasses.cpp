#include "XmlTestClasses.h"

QENTAR_IMPLEMENT_SERIAL(XmlItem, CObject, 1)
QENTAR_IMPLEMENT_DYNAMIC(XmlPlainObject, CObject)
QENTAR_IMPLEMENT_SERIAL(XmlProject, CObject, 1)

int XmlItem::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_value, "Value");
    MapMemberToXMLNode(&m_text, "Text");
    return 1;
}

int XmlProject::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_name, "Name");
    MapMemberToXMLNode(&m_count, "Count");
    MapMemberToXMLNode(&m_ratio, "Ratio");
    MapMemberToXMLNode(&m_enabled, "Enabled");
    MapMemberToXMLNode(&m_id, "Id");
    MapMemberToXMLNode(&m_created, "Created");
    MapMemberToXMLNode(&m_area, "Area");
    MapMemberToXMLNode(&m_levels, "Levels");
    MapMemberToXMLNode(&m_limits, "Limits");
    MapMemberToXMLNode(&m_groups, "Groups");
    MapMemberToXMLNode(&m_machine, "MachineInfo");
    MapMemberToXMLNode(&m_parts, "Parts");
    MapMemberToXMLNodeByFunction(
        &m_major,
        [this](const char*, XMLNode* node, int storing, NodeWriter* writer) -> XMLNode* {
            if (storing)
                return writer->AddNode(1, "Major", m_major);
            return writer->LoadNode(firstElement(node, "Major"), m_major) ? node : nullptr;
        },
        "Version");
    return 1;
}

void XmlProject::fill()
{
    m_name = QStringLiteral("Line <1> & \"A\"");
    m_count = 3;
    m_ratio = 0.1;
    m_enabled = true;
    m_id = QUuid::fromString(QStringLiteral("6b29fc40-ca47-1067-b31d-00dd010662da"));
    m_created = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
    m_area = QRect(10, 20, 100, 50);
    m_levels = {4, -2};
    m_limits = {{2, 20}, {1, 10}};
    m_groups = {{7, {3, 1}}};
    m_machine.m_value = 5;
    m_machine.m_text = QStringLiteral("press");
    m_parts.clear();
    m_parts.AddTail(new XmlItem(1, QStringLiteral("a")));
    m_major = 7;
}

bool XmlProject::operator==(const XmlProject& other) const
{
    const auto partValues = [](const CObList& parts) {
        std::vector<std::pair<int, QString>> values;
        for (const auto& part : parts) {
            const auto* item = dynamic_cast<const XmlItem*>(part.get());
            values.emplace_back(item->m_value, item->m_text);
        }
        return values;
    };
    return m_name == other.m_name && m_count == other.m_count && m_ratio == other.m_ratio
        && m_enabled == other.m_enabled && m_id == other.m_id && m_created == other.m_created
        && m_area == other.m_area && m_levels == other.m_levels && m_limits == other.m_limits
        && m_groups == other.m_groups && m_machine.m_value == other.m_machine.m_value
        && m_machine.m_text == other.m_machine.m_text && partValues(m_parts) == partValues(other.m_parts)
        && m_major == other.m_major;
}
