#include "complib/CManufacturer.h"

#include "complib/CLanguage.h"

namespace vdml {

CManufacturer::CManufacturer(const QString& name, const QString& dbFilename, const QString& url,
                             const QString& iconFilename, const QString& informationKey)
    : m_name(name), m_dbFilename(dbFilename), m_url(url), m_iconFilename(iconFilename),
      m_informationKey(informationKey)
{
}

void CManufacturer::ResolveKeysToValues()
{
    if (!m_language)
        return;
    for (CDevice& device : m_devices) {
        QString text;
        if (m_language->GetDescriptionValueForKey(device.GetDescriptionKey(), text))
            device.SetDescription(text);
        if (m_language->GetNameValueForKey(device.GetNameKey(), text))
            device.SetName(text);
        if (m_language->GetDocValueForKey(device.GetDocFilenameKey(), text))
            device.SetDocFilename(text);
        if (m_language->GetGroupValueForKey(device.GetGroupKey(), text))
            device.SetGroup(text);
        for (CUsecase& usecase : device.GetUseCases()) {
            // An empty text where the table has none keeps keys and values aligned.
            std::vector<QString> values;
            for (const QString& key : usecase.GetConstraintsObj().GetKeys()) {
                QString value;
                m_language->GetConstraintValueForKey(key, value);
                values.push_back(value);
            }
            usecase.GetConstraintsObj().SetValues(values);
        }
    }
}

} // namespace vdml
