#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/catalog/ESafetySolutionDevice.h"
#include "serialization/GUIDComparer.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QUuid>

#include <map>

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
    ESafetySolutionCatalog(const ESafetySolutionCatalog&) = delete;
    ESafetySolutionCatalog& operator=(const ESafetySolutionCatalog&) = delete;
    ~ESafetySolutionCatalog() override;

    // Reads the file into this catalog (emptied first); 0 when it cannot be read. A file
    // without versions reads as version 1.0.0 of format "1.0".
    int Load(const QString& path);

    // A copy of the device under a new GUID; 0 when that GUID is taken.
    int Add(const ESafetySolutionDevice& device);
    int DeviceExists(const QUuid& guid) const { return Devices.count(guid) ? 1 : 0; }
    // Null when absent.
    ESafetySolutionDevice* FindDeviceById(const QUuid& guid) const;
    int IsEmpty() const { return Devices.empty() ? 1 : 0; }
    int GetCount() const { return int(Devices.size()); }
    const DeviceMap& GetCollectionPtr() const { return Devices; }
    void DeleteAll();

    QString GetDescription() const { return Description; }
    void SetDescription(const QString& text) { Description = text; }
    QString GetManufacturer() const { return Manufacturer; }
    void SetManufacturer(const QString& text) { Manufacturer = text; }
    QString GetLanguageCode() const { return LanguageCode; }
    QString GetVersion() const { return Version; }
    void SetVersion(unsigned major, unsigned minor, unsigned patch);
    QString GetFormatVersion() const { return FormatVersion; }
    enumNorms GetNorm() const { return enumNorms(Normative); }
    // The folder of the file the catalog was loaded from.
    QString GetPath() const { return Path; }

    int MapMembersOfClassToXML() override;

private:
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
