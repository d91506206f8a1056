#pragma once

#include "complib/CDevice.h"

#include <vector>

namespace vdml {

class CLanguage;

// The root of a library: the manufacturer and its devices.
class CManufacturer {
public:
    CManufacturer() = default;
    CManufacturer(const QString& name, const QString& dbFilename, const QString& url, const QString& iconFilename,
                  const QString& informationKey);

    QString GetName() const { return m_name; }
    QString GetDBFilename() const { return m_dbFilename; }
    QString GetURL() const { return m_url; }
    QString GetIconFilename() const { return m_iconFilename; }
    QString GetInformationKey() const { return m_informationKey; }
    QString GetLanguageKey() const { return m_languageKey; }
    const CLanguage* GetLanguageObj() const { return m_language; }
    void SetLanguageNode(const CLanguage* language) { m_language = language; }
    void SetLangugeKey(const QString& key) { m_languageKey = key; }

    const std::vector<CDevice>& GetDevices() const { return m_devices; }
    std::vector<CDevice>& GetDevices() { return m_devices; }
    void SetDevicesNode(const std::vector<CDevice>& devices) { m_devices = devices; }

    // Fills the devices' texts from the language tables; needs the language node set.
    void ResolveKeysToValues();

private:
    QString m_name;
    QString m_dbFilename;
    QString m_url;
    QString m_iconFilename;
    QString m_informationKey;
    QString m_languageKey;
    const CLanguage* m_language = nullptr;
    std::vector<CDevice> m_devices;
};

} // namespace vdml
