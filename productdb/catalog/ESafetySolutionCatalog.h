#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/catalog/ESafetySolutionDevice.h"
#include "serialization/GUIDComparer.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace ESDCatalogData {

// A safety-solution catalog (an ".esc" file): devices with embedded safety solutions, each
// under the GUID it got when it was added. The catalog owns its devices.
class ESafetySolutionCatalog : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ESafetySolutionCatalog)

public:
    using DeviceMap = std::map<QUuid, ESafetySolutionDevice*, GUIDComparer>;
    enum enumNorms : int { ISO13849 = 0, IEC62061 = 1 };
    ESafetySolutionCatalog();
    // A copy takes the texts, versions, norm and devices under their GUIDs, never the Path:
    // it belongs to no file yet.
    ESafetySolutionCatalog(const ESafetySolutionCatalog& source);
    ESafetySolutionCatalog& operator=(const ESafetySolutionCatalog& source);
    ~ESafetySolutionCatalog() override;

    // Reads the file into this catalog (emptied first); 0 when it cannot be read. A file
    // without versions reads as version 1.0.0 of format "1.0".
    int Load(const QString& path);
    // Reads the file as it is, without those defaults and without taking its folder; 0 when
    // it cannot be read or is larger than MaxXMLFileBytes, which leaves the catalog empty.
    int ReadAsStored(const QString& path);

    // A copy of the device under a new GUID; 0 when that GUID is taken.
    int Add(const ESafetySolutionDevice& device);
    // A copy of the device replaces the one of the GUID; 0 when absent or when the device is
    // the stored one itself.
    int Replace(const QUuid& guid, const ESafetySolutionDevice& device);
    // 0 when absent.
    int DeleteDevice(const QUuid& guid);
    int DeviceExists(const QUuid& guid) const { return Devices.count(guid) ? 1 : 0; }
    // Null when absent.
    ESafetySolutionDevice* FindDeviceById(const QUuid& guid) const;
    int IsEmpty() const { return Devices.empty() ? 1 : 0; }
    int GetCount() const { return int(Devices.size()); }
    const DeviceMap& GetCollectionPtr() const { return Devices; }
    void DeleteAll();
    // Copies of the devices with their GUIDs, in GUID order; their number.
    int GetDeviceList(std::vector<std::pair<QUuid, ESafetySolutionDevice>>& devices) const;
    // "name - model" of each device, in GUID order or sorted by the text, case first; their number.
    int GetDeviceNamesList(std::list<std::pair<QUuid, QString>>& names, int sorted) const;
    // The file names, and the paths as stored, of the devices' pictures.
    std::set<QString> GetAllDeviceImageFileNames() const;
    std::set<QString> GetAllDeviceImagePaths() const;
    // Copies the devices' pictures into the folder under their file names; the number copied.
    // A relative path counts from the catalog's folder and is copied only when it stays
    // inside it; an absolute one only when it names a picture; URLs never. The stored paths of
    // the pictures that should have been copied and were not go to notCopied, sorted, once each.
    int CopyPicturesToFolder(const QString& folder, QStringList* notCopied = nullptr) const;
    // Absolute picture paths become prefix + file name; the number changed.
    int ReplacePicturePaths(const QString& prefix);

    QString GetDescription() const { return Description; }
    void SetDescription(const QString& text) { Description = text; }
    QString GetManufacturer() const { return Manufacturer; }
    void SetManufacturer(const QString& text) { Manufacturer = text; }
    QString GetLanguageCode() const { return LanguageCode; }
    void SetLanguage(const QString& code) { LanguageCode = code; }
    QString GetVersion() const { return Version; }
    void SetVersion(unsigned major, unsigned minor, unsigned patch);
    QString GetFormatVersion() const { return FormatVersion; }
    enumNorms GetNorm() const { return enumNorms(Normative); }
    void SetNorm(enumNorms norm) { Normative = norm; }
    // The folder of the file the catalog was loaded from.
    QString GetPath() const { return Path; }

    int MapMembersOfClassToXML() override;

private:
    // Where a stored picture path points, or nothing when it is not to be copied.
    QString pictureSource(const ESafetySolutionDevice& device) const;

    QString Description;
    QString Manufacturer;
    QString LanguageCode = QStringLiteral("EN");
    QString Path;
    QString Version;
    QString FormatVersion = QStringLiteral("2.0");
    DeviceMap Devices;
    int Normative = ISO13849;
};

} // namespace ESDCatalogData
