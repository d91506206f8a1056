#include "productdb/catalog/ESafetySolutionCatalog.h"

#include "platform/IGuidSource.h"

#include <QFileInfo>

namespace ESDCatalogData {

QENTAR_IMPLEMENT_SERIAL(ESafetySolutionCatalog, CObject, VERSIONABLE_SCHEMA | 1)

ESafetySolutionCatalog::ESafetySolutionCatalog()
{
    SetVersion(1, 5, 0);
    RegisterObjectClass(*this);
}

ESafetySolutionCatalog::~ESafetySolutionCatalog()
{
    DeleteAll();
}

int ESafetySolutionCatalog::Load(const QString& path)
{
    if (path.isEmpty())
        return 0;
    // The reader replaces the device map: devices held before would be lost, not freed.
    DeleteAll();
    Version.clear();
    FormatVersion.clear();
    if (!ReadXML(path)) {
        DeleteAll();
        return 0;
    }
    if (Version.isEmpty())
        SetVersion(1, 0, 0);
    if (FormatVersion.isEmpty())
        FormatVersion = QStringLiteral("1.0");
    Path = QFileInfo(path).absolutePath();
    return 1;
}

int ESafetySolutionCatalog::Add(const ESafetySolutionDevice& device)
{
    const QUuid guid = IGuidSource::Current().NewGuid();
    if (guid.isNull() || Devices.count(guid))
        return 0;
    Devices.emplace(guid, new ESafetySolutionDevice(device));
    return 1;
}

ESafetySolutionDevice* ESafetySolutionCatalog::FindDeviceById(const QUuid& guid) const
{
    const auto found = Devices.find(guid);
    return found == Devices.end() ? nullptr : found->second;
}

void ESafetySolutionCatalog::DeleteAll()
{
    for (auto& [guid, device] : Devices)
        delete device;
    Devices.clear();
}

void ESafetySolutionCatalog::SetVersion(unsigned major, unsigned minor, unsigned patch)
{
    Version = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

int ESafetySolutionCatalog::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Description, "Description");
    MapMemberToXMLNode(&Version, "Version");
    MapMemberToXMLNode(&FormatVersion, "VersionFormat");
    MapMemberToXMLNode(&Manufacturer, "Manufacturer");
    MapMemberToXMLNode(&LanguageCode, "LanguageCode");
    MapMemberToXMLNode(&Normative, "Normative");
    MapMemberToXMLNode(&Devices, "ESSDevices");
    return 1;
}

} // namespace ESDCatalogData
