#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

class CSecretStore;
class CSettingsStore;

namespace RisksAssessmentSpace {

// The user's preferences: how the grids show pictures and text, the webcam and its caption,
// the largest picture resolution, the image-search account and ten switches. They live in
// the settings section "HazardsGridCfg", except the image-search key, which is a secret: it
// is kept by the secret store and written to neither the settings nor the archive form.
class CPreferencesConfiguration : public CObject
{
    QENTAR_DECLARE_SERIAL(CPreferencesConfiguration)

public:
    static constexpr uint32_t DefaultFlags = 0x3D8;
    static constexpr int MaxOverlayTextLength = 64;
    static constexpr int MinSamplingXRes = 320;
    static constexpr int MinSamplingYRes = 240;
    static constexpr int MaxSamplingRes = 4096;

    CPreferencesConfiguration() = default;
    CPreferencesConfiguration(const CPreferencesConfiguration&) = default;
    CPreferencesConfiguration& operator=(const CPreferencesConfiguration&) = default;
    ~CPreferencesConfiguration() override = default;

    void Serialize(CArchive& ar) override;

    // Missing values give the defaults; a section written before the last four switches
    // existed gets them on.
    void LoadFromRegistry(const CSettingsStore& settings, CSecretStore& secrets);
    // The names of the secrets loading looks up, to ask the keyring for them early.
    static QStringList SecretNames();
    void LoadFromRegistry();
    // 0 at the first value that cannot be written, else 1.
    int SaveToRegistry(CSettingsStore& settings, CSecretStore& secrets) const;
    int SaveToRegistry() const;
    int SaveCameraToRegistry(CSettingsStore& settings) const;
    int SaveCameraToRegistry() const;

    // ---- switches
    bool IsAutoSizeHazardRows() const { return testFlag(AutoSizeHazardRows); }
    void SetAutoSizeHazardRows(bool on) { setFlag(AutoSizeHazardRows, on); }
    bool IsForceImageHeight() const { return testFlag(ForceImageHeight); }
    void SetForceImageHeight(bool on) { setFlag(ForceImageHeight, on); }
    bool IsTextScaleFromOS() const { return testFlag(TextScaleFromOS); }
    void SetTextScaleFromOS(bool on) { setFlag(TextScaleFromOS, on); }
    bool IsCameraOverlayTxtEnabled() const { return testFlag(CameraOverlayTxt); }
    void SetCameraOverlayTxt(bool on) { setFlag(CameraOverlayTxt, on); }
    bool IsCameraOverlayDateTimeEnabled() const { return testFlag(CameraOverlayDateTime); }
    void SetCameraOverlayDateTime(bool on) { setFlag(CameraOverlayDateTime, on); }
    bool IsCameraOverlayDateMonthFirst() const { return testFlag(CameraOverlayDateMonthFirst); }
    void SetCameraOverlayDateMonthFirst(bool on) { setFlag(CameraOverlayDateMonthFirst, on); }
    bool IsCameraOverlayDateFormatDDMMYYYY() const { return !IsCameraOverlayDateMonthFirst(); }
    bool IsAutoSaveBackupEnabled() const { return testFlag(AutoSaveBackup); }
    void SetAutoSaveBackup(bool on) { setFlag(AutoSaveBackup, on); }
    bool IsSpellCheckEnabled() const { return testFlag(SpellCheck); }
    void SetSpellCheck(bool on) { setFlag(SpellCheck, on); }
    bool IsAskUserSFOnSRSWhenLinking() const { return testFlag(AskUserSFOnSRSWhenLinking); }
    void SetAskUserSFOnSRSWhenLinking(bool on) { setFlag(AskUserSFOnSRSWhenLinking, on); }
    bool IsVDMALoadOnStartUp() const { return testFlag(VDMALoadOnStartUp); }
    void SetVDMALoadOnStartUp(bool on) { setFlag(VDMALoadOnStartUp, on); }
    uint32_t GetFlags() const { return m_flags; }

    // ---- grids
    uint8_t GetColorSchema() const { return m_colorSchema; }
    void SetColorSchema(uint8_t schema) { m_colorSchema = schema; }
    uint8_t GetIconType() const { return m_iconType; }
    void SetIconType(uint8_t type) { m_iconType = type; }
    int32_t GetFixedImageHeight() const { return m_fixedImageHeight; }
    void SetFixedImageHeight(int32_t height) { m_fixedImageHeight = height; }
    uint8_t GetImgSourceCellClick() const { return m_imgSourceCellClick; }
    void SetImgSourceCellClick(uint8_t source) { m_imgSourceCellClick = source; }

    // ---- webcam
    // True when a camera was chosen.
    bool GetCameraAndFormat(QString& name, int32_t& format) const;
    void SetCameraAndFormat(const QString& name, int32_t format);
    QString GetCameraOverlayTxt() const { return m_cameraOverlayTxt; }
    void SetCameraOverlayText(const QString& text) { m_cameraOverlayTxt = text.left(MaxOverlayTextLength); }
    uint32_t GetCameraOverlayColor() const { return m_cameraOverlayColor; }
    void SetCameraOverlayColor(uint32_t color) { m_cameraOverlayColor = color; }
    int32_t GetCameraOverlayFontHeight() const { return m_cameraOverlayFontHeight; }
    void SetCameraOverlayFontHeight(int32_t height) { m_cameraOverlayFontHeight = height; }
    // The text stamped over a capture taken at `now`: the custom text and, when wanted, the local
    // date and time in the chosen day/month order.
    QString GetCameraOverlayStamp(const QDateTime& now) const;

    // ---- largest picture
    int32_t GetSamplingXRes() const { return m_samplingXRes; }
    int32_t GetSamplingYRes() const { return m_samplingYRes; }
    // Refused (0, nothing changes) outside 320..4096 × 240..4096.
    int SetSamplingResolution(int32_t width, int32_t height);

    // ---- image search
    QString GetGoogleAPIKey() const { return m_googleAPIKey; }
    void SetGoogleAPIKey(const QString& key) { m_googleAPIKey = key; }
    QString GetSearchEngineID() const { return m_searchEngineID; }
    void SetSearchEngineID(const QString& id) { m_searchEngineID = id; }

private:
    enum Flag : uint32_t {
        AutoSizeHazardRows = 1u << 0,
        ForceImageHeight = 1u << 1,
        TextScaleFromOS = 1u << 2,
        CameraOverlayTxt = 1u << 3,
        CameraOverlayDateTime = 1u << 4,
        CameraOverlayDateMonthFirst = 1u << 5,
        AutoSaveBackup = 1u << 6,
        SpellCheck = 1u << 7,
        AskUserSFOnSRSWhenLinking = 1u << 8,
        VDMALoadOnStartUp = 1u << 9,
    };

    bool testFlag(Flag flag) const { return (m_flags & flag) != 0; }
    void setFlag(Flag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~uint32_t(flag); }
    static bool isSamplingInRange(int32_t width, int32_t height);

    uint32_t m_flags = DefaultFlags;
    uint8_t m_colorSchema = 0;
    uint8_t m_iconType = 0;
    int32_t m_fixedImageHeight = 32;
    uint8_t m_imgSourceCellClick = 0;
    QString m_cameraName;
    QString m_cameraOverlayTxt;
    int32_t m_cameraFormat = 0;
    uint32_t m_cameraOverlayColor = 0x00FF00; // green
    int32_t m_cameraOverlayFontHeight = 16;
    int32_t m_samplingXRes = MinSamplingXRes;
    int32_t m_samplingYRes = MinSamplingYRes;
    QString m_googleAPIKey;
    QString m_searchEngineID;
};

} // namespace RisksAssessmentSpace
