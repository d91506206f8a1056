#pragma once

#include <QString>

#include <utility>
#include <vector>

// The text of a component library for the manager's tools: one manufacturer, its devices with
// identifier, group and part number, and the groups' English texts.
namespace VdmaLibraryXml {

struct Device
{
    QString identifier;
    QString group;
    QString partNumber;
};
using Group = std::pair<QString, QString>; // key and text

inline QString Library(const QString& manufacturer, const QString& crc32, const QString& version,
                       const std::vector<Device>& devices, const std::vector<Group>& groups = {})
{
    QString deviceNodes;
    for (const Device& device : devices)
        deviceNodes += QStringLiteral("<Device><Identifier>%1</Identifier><Group Key=\"%2\"/>"
                                      "<PartNumber>%3</PartNumber></Device>")
                           .arg(device.identifier, device.group, device.partNumber);
    QString groupNodes;
    for (const auto& [key, text] : groups)
        groupNodes += QStringLiteral("<Group Key=\"%1\"><Text LanguageKey=\"En\">%2</Text></Group>").arg(key, text);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<VDMA66413 Version=\"1.0\" Crc32=\"%1\"><Manufacturer><Name>%2</Name>"
                          "<Version>%3</Version><Devices>%4</Devices><Language><LanguageKeys>"
                          "<LanguageDef LanguageKey=\"En\"/></LanguageKeys><Groups>%5</Groups></Language>"
                          "</Manufacturer></VDMA66413>")
        .arg(crc32, manufacturer, version, deviceNodes, groupNodes);
}

} // namespace VdmaLibraryXml
