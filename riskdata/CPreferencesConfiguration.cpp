#include "riskdata/CPreferencesConfiguration.h"

#include "platform/CArchive.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

#include <QVariant>
#include <utility>
#include <vector>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(CPreferencesConfiguration, CObject, VERSIONABLE_SCHEMA | 2)

namespace {
const QString Section = QStringLiteral("HazardsGridCfg");
const QString KeyValue = QStringLiteral("GoogleAPIKey");
// The key's name in the secret store.
const QString KeySecret = Section + QLatin1Char('/') + KeyValue;
constexpr uint32_t SectionVersion = 2;
// Switches that did not exist before the section had a version: on for older sections.
constexpr uint32_t VersionOneSwitches = 0x3C0;

using Values = std::vector<std::pair<QString, QVariant>>;

// Writes in order and stops at the first value that cannot be written.
bool writeValues(CSettingsStore& settings, const Values& values)
{
    for (const auto& [name, value] : values) {
        const bool written = value.typeId() == QMetaType::QString
            ? settings.WriteString(Section, name, value.toString())
            : settings.WriteInt(Section, name, value.toUInt());
        if (!written)
            return false;
    }
    return true;
}
} // namespace

void CPreferencesConfiguration::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The key is a secret: an empty text keeps its place, so files keep their layout.
        ar << m_flags << m_colorSchema << m_iconType << m_imgSourceCellClick << m_cameraName << m_cameraFormat
           << m_cameraOverlayFontHeight << m_cameraOverlayColor << m_cameraOverlayTxt << m_samplingXRes << m_samplingYRes
           << QString() << m_searchEngineID;
        return;
    }
    const quint32 schema = ar.GetObjectSchema(); // 0xFFFFFFFF outside an object read: the current form
    ar >> m_flags >> m_colorSchema >> m_iconType >> m_imgSourceCellClick >> m_cameraName >> m_cameraFormat
        >> m_cameraOverlayFontHeight >> m_cameraOverlayColor >> m_cameraOverlayTxt;
    if (schema >= 2) {
        ar >> m_samplingXRes >> m_samplingYRes;
    } else {
        m_samplingXRes = MinSamplingXRes;
        m_samplingYRes = MinSamplingYRes;
    }
    // A key found in a file belongs to whoever wrote it; this user's key stays.
    QString fileKey;
    ar >> fileKey >> m_searchEngineID;
}

void CPreferencesConfiguration::LoadFromRegistry(const CSettingsStore& settings, CSecretStore& secrets)
{
    const auto number = [&](const QString& name, uint32_t fallback) { return settings.GetInt(Section, name, fallback); };
    const auto text = [&](const QString& name, const QString& fallback) {
        return settings.GetString(Section, name, fallback);
    };
    const CPreferencesConfiguration defaults;
    m_colorSchema = uint8_t(number(QStringLiteral("ColorSchema"), defaults.m_colorSchema));
    m_iconType = uint8_t(number(QStringLiteral("IconType"), defaults.m_iconType));
    m_fixedImageHeight = int32_t(number(QStringLiteral("FixedImageHeight"), defaults.m_fixedImageHeight));
    m_imgSourceCellClick = uint8_t(number(QStringLiteral("ImgSourceCellClick"), defaults.m_imgSourceCellClick));
    m_cameraName = text(QStringLiteral("CameraName"), {});
    m_cameraOverlayTxt = text(QStringLiteral("CameraOverlayTxt"), QStringLiteral("Qentar"));
    m_cameraFormat = int32_t(number(QStringLiteral("CameraFormat"), defaults.m_cameraFormat));
    m_cameraOverlayColor = number(QStringLiteral("CameraOverlayColor"), defaults.m_cameraOverlayColor);
    m_cameraOverlayFontHeight = int32_t(number(QStringLiteral("CameraOverlayFontHeight"), defaults.m_cameraOverlayFontHeight));
    m_samplingXRes = int32_t(number(QStringLiteral("SamplingXRes"), MinSamplingXRes));
    m_samplingYRes = int32_t(number(QStringLiteral("SamplingYRes"), MinSamplingYRes));
    if (!isSamplingInRange(m_samplingXRes, m_samplingYRes)) {
        m_samplingXRes = MinSamplingXRes;
        m_samplingYRes = MinSamplingYRes;
    }
    // A key left in the settings in the clear is still taken; the next save blanks it there.
    m_googleAPIKey = secrets.Lookup(KeySecret);
    if (m_googleAPIKey.isEmpty())
        m_googleAPIKey = text(KeyValue, {});
    m_searchEngineID = text(QStringLiteral("SearchEngineID"), {});
    const uint32_t version = number(QStringLiteral("version"), 0);
    m_flags = number(QStringLiteral("flags"), m_flags);
    if (version < 1)
        m_flags |= VersionOneSwitches;
}

QStringList CPreferencesConfiguration::SecretNames()
{
    return {KeySecret};
}

void CPreferencesConfiguration::LoadFromRegistry()
{
    LoadFromRegistry(CSettingsStore(), CSecretStore::instance());
}

int CPreferencesConfiguration::SaveToRegistry(CSettingsStore& settings, CSecretStore& secrets) const
{
    // Without a keyring the key is kept for this run only; the save still succeeds.
    secrets.Store(KeySecret, m_googleAPIKey);
    return writeValues(settings, {
                                     {QStringLiteral("version"), SectionVersion},
                                     {QStringLiteral("flags"), m_flags},
                                     {QStringLiteral("ColorSchema"), uint32_t(m_colorSchema)},
                                     {QStringLiteral("IconType"), uint32_t(m_iconType)},
                                     {QStringLiteral("FixedImageHeight"), m_fixedImageHeight},
                                     {QStringLiteral("ImgSourceCellClick"), uint32_t(m_imgSourceCellClick)},
                                     {QStringLiteral("CameraName"), m_cameraName},
                                     {QStringLiteral("CameraOverlayTxt"), m_cameraOverlayTxt},
                                     {QStringLiteral("CameraFormat"), m_cameraFormat},
                                     {QStringLiteral("CameraOverlayColor"), m_cameraOverlayColor},
                                     {QStringLiteral("CameraOverlayFontHeight"), m_cameraOverlayFontHeight},
                                     {QStringLiteral("SamplingXRes"), m_samplingXRes},
                                     {QStringLiteral("SamplingYRes"), m_samplingYRes},
                                     {KeyValue, QString()},
                                     {QStringLiteral("SearchEngineID"), m_searchEngineID},
                                 });
}

int CPreferencesConfiguration::SaveToRegistry() const
{
    CSettingsStore settings;
    return SaveToRegistry(settings, CSecretStore::instance());
}

int CPreferencesConfiguration::SaveCameraToRegistry(CSettingsStore& settings) const
{
    return writeValues(settings, {
                                     {QStringLiteral("CameraName"), m_cameraName},
                                     {QStringLiteral("CameraFormat"), m_cameraFormat},
                                     {QStringLiteral("CameraOverlayColor"), m_cameraOverlayColor},
                                     {QStringLiteral("CameraOverlayFontHeight"), m_cameraOverlayFontHeight},
                                 });
}

int CPreferencesConfiguration::SaveCameraToRegistry() const
{
    CSettingsStore settings;
    return SaveCameraToRegistry(settings);
}

bool CPreferencesConfiguration::GetCameraAndFormat(QString& name, int32_t& format) const
{
    name = m_cameraName;
    format = m_cameraFormat;
    return !m_cameraName.isEmpty();
}

void CPreferencesConfiguration::SetCameraAndFormat(const QString& name, int32_t format)
{
    m_cameraName = name;
    m_cameraFormat = format;
}

QString CPreferencesConfiguration::GetCameraOverlayStamp(const QDateTime& now) const
{
    if (!IsCameraOverlayDateTimeEnabled())
        return m_cameraOverlayTxt;
    const QDateTime local = now.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    const bool monthFirst = IsCameraOverlayDateMonthFirst();
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1, %2/%3/%4 - %5:%6:%7")
        .arg(m_cameraOverlayTxt, twoDigits(monthFirst ? date.month() : date.day()),
             twoDigits(monthFirst ? date.day() : date.month()), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')),
             twoDigits(time.hour()), twoDigits(time.minute()), twoDigits(time.second()));
}

bool CPreferencesConfiguration::isSamplingInRange(int32_t width, int32_t height)
{
    return width >= MinSamplingXRes && width <= MaxSamplingRes && height >= MinSamplingYRes && height <= MaxSamplingRes;
}

int CPreferencesConfiguration::SetSamplingResolution(int32_t width, int32_t height)
{
    if (!isSamplingInRange(width, height))
        return 0;
    m_samplingXRes = width;
    m_samplingYRes = height;
    return 1;
}

} // namespace RisksAssessmentSpace
