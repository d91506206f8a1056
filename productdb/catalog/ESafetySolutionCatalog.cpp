#include "productdb/catalog/ESafetySolutionCatalog.h"

#include "platform/IGuidSource.h"
#include "platform/ReplaceFileWith.h"
#include "serialization/PathUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace ESDCatalogData {

QENTAR_IMPLEMENT_SERIAL(ESafetySolutionCatalog, CObject, VERSIONABLE_SCHEMA | 1)

ESafetySolutionCatalog::ESafetySolutionCatalog()
{
    SetVersion(1, 5, 0);
    RegisterObjectClass(*this);
}

ESafetySolutionCatalog::ESafetySolutionCatalog(const ESafetySolutionCatalog& source)
    : CObject(), ISerializableObject()
{
    RegisterObjectClass(*this);
    *this = source;
}

ESafetySolutionCatalog& ESafetySolutionCatalog::operator=(const ESafetySolutionCatalog& source)
{
    if (&source == this)
        return *this;
    DeleteAll();
    Normative = source.Normative;
    Manufacturer = source.Manufacturer;
    Description = source.Description;
    LanguageCode = source.LanguageCode;
    Version = source.Version;
    FormatVersion = source.FormatVersion;
    for (const auto& [guid, device] : source.Devices)
        Devices.emplace(guid, new ESafetySolutionDevice(*device));
    return *this;
}

ESafetySolutionCatalog::~ESafetySolutionCatalog()
{
    DeleteAll();
}

int ESafetySolutionCatalog::Load(const QString& path)
{
    if (!ReadAsStored(path))
        return 0;
    if (Version.isEmpty())
        SetVersion(1, 0, 0);
    if (FormatVersion.isEmpty())
        FormatVersion = QStringLiteral("1.0");
    Path = QFileInfo(path).absolutePath();
    return 1;
}

int ESafetySolutionCatalog::ReadAsStored(const QString& path)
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

int ESafetySolutionCatalog::Replace(const QUuid& guid, const ESafetySolutionDevice& device)
{
    const auto found = Devices.find(guid);
    if (found == Devices.end() || found->second == &device)
        return 0;
    auto copy = std::make_unique<ESafetySolutionDevice>(device);
    delete found->second;
    found->second = copy.release();
    return 1;
}

int ESafetySolutionCatalog::DeleteDevice(const QUuid& guid)
{
    const auto found = Devices.find(guid);
    if (found == Devices.end())
        return 0;
    delete found->second;
    Devices.erase(found);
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

int ESafetySolutionCatalog::GetDeviceList(std::vector<std::pair<QUuid, ESafetySolutionDevice>>& devices) const
{
    devices.clear();
    for (const auto& [guid, device] : Devices)
        devices.emplace_back(guid, *device);
    return int(devices.size());
}

int ESafetySolutionCatalog::GetDeviceNamesList(std::list<std::pair<QUuid, QString>>& names, int sorted) const
{
    names.clear();
    for (const auto& [guid, device] : Devices)
        names.emplace_back(guid, QStringLiteral("%1 - %2").arg(device->GetDeviceName(), device->GetModels()));
    if (sorted)
        names.sort([](const auto& first, const auto& second) { return first.second < second.second; });
    return int(names.size());
}

std::set<QString> ESafetySolutionCatalog::GetAllDeviceImageFileNames() const
{
    std::set<QString> names;
    for (const QString& path : GetAllDeviceImagePaths())
        names.insert(GetFileNameFromPath(path, false));
    return names;
}

std::set<QString> ESafetySolutionCatalog::GetAllDeviceImagePaths() const
{
    std::set<QString> paths;
    for (const auto& [guid, device] : Devices)
        if (!device->GetPicPath().isEmpty())
            paths.insert(device->GetPicPath());
    return paths;
}

QString ESafetySolutionCatalog::pictureSource(const ESafetySolutionDevice& device) const
{
    const QString& stored = device.GetPicPath();
    if (device.IsPathURL())
        return {};
    if (!device.IsPathRelative())
        return QImageReader::imageFormat(stored).isEmpty() ? QString() : stored;
    return device.PictureInFolder(Path);
}

int ESafetySolutionCatalog::CopyPicturesToFolder(const QString& folder, QStringList* notCopied) const
{
    const bool intoFolder = QFileInfo(folder).isDir();
    int copied = 0;
    for (const auto& [guid, device] : Devices) {
        const QString stored = device->GetPicPath();
        const QString name = GetFileNameFromPath(stored, false);
        if (name.isEmpty() || device->IsPathURL())
            continue;
        const QString source = pictureSource(*device);
        const QString target = QDir(folder).filePath(name);
        const bool present = intoFolder && !source.isEmpty() && QFileInfo(source).isFile();
        if (present && QFileInfo(target).absoluteFilePath() == QFileInfo(source).absoluteFilePath())
            continue;
        if (present && ReplaceFileWith(target, source))
            ++copied;
        else if (notCopied)
            notCopied->append(stored);
    }
    if (notCopied) {
        notCopied->sort();
        notCopied->removeDuplicates();
    }
    return copied;
}

int ESafetySolutionCatalog::ReplacePicturePaths(const QString& prefix)
{
    int changed = 0;
    for (auto& [guid, device] : Devices) {
        if (device->IsPathRelative() || device->IsPathURL())
            continue;
        device->SetPicPath(prefix + GetFileNameFromPath(device->GetPicPath(), false));
        ++changed;
    }
    return changed;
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
