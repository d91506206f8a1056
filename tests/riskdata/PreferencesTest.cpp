#include "riskdata/CPreferencesConfiguration.h"

#include "platform/CArchive.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

#include "ArchiveBytes.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using RisksAssessmentSpace::CPreferencesConfiguration;

namespace {
const QString Section = QStringLiteral("HazardsGridCfg");
const QString Key = QStringLiteral("AIza'Secret\"Key-0123456789");

class PreferencesTest : public ::testing::Test
{
protected:
    CSettingsStore settings() const { return CSettingsStore(QStringLiteral("Software\\Qentar\\Qentar"), m_dir.path()); }
    void write(const QString& name, quint32 value) { ASSERT_TRUE(settings().WriteInt(Section, name, value)); }
    CPreferencesConfiguration loaded()
    {
        CPreferencesConfiguration prefs;
        prefs.LoadFromRegistry(settings(), m_secrets);
        return prefs;
    }
    // Every byte the settings store has written.
    QByteArray settingsFiles() const
    {
        QByteArray all;
        for (QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

    QTemporaryDir m_dir;
    CSecretStore m_secrets{CSecretStore::Backend::MemoryOnly};
};

CPreferencesConfiguration changedRecord()
{
    CPreferencesConfiguration prefs;
    prefs.SetSpellCheck(false);
    prefs.SetForceImageHeight(true);
    prefs.SetColorSchema(1);
    prefs.SetIconType(2);
    prefs.SetFixedImageHeight(48);
    prefs.SetImgSourceCellClick(1);
    prefs.SetCameraAndFormat(QStringLiteral("USB Camera \"HD\""), 3);
    prefs.SetCameraOverlayText(QStringLiteral("Plant 4"));
    prefs.SetCameraOverlayColor(0x0000FF);
    prefs.SetCameraOverlayFontHeight(20);
    prefs.SetSamplingResolution(1920, 1080);
    prefs.SetGoogleAPIKey(Key);
    prefs.SetSearchEngineID(QStringLiteral("engine:1"));
    return prefs;
}

void expectSameSettings(const CPreferencesConfiguration& a, const CPreferencesConfiguration& b)
{
    EXPECT_EQ(a.GetFlags(), b.GetFlags());
    EXPECT_EQ(a.GetColorSchema(), b.GetColorSchema());
    EXPECT_EQ(a.GetIconType(), b.GetIconType());
    EXPECT_EQ(a.GetImgSourceCellClick(), b.GetImgSourceCellClick());
    QString nameA, nameB;
    int32_t formatA = 0, formatB = 0;
    EXPECT_EQ(a.GetCameraAndFormat(nameA, formatA), b.GetCameraAndFormat(nameB, formatB));
    EXPECT_EQ(nameA, nameB);
    EXPECT_EQ(formatA, formatB);
    EXPECT_EQ(a.GetCameraOverlayTxt(), b.GetCameraOverlayTxt());
    EXPECT_EQ(a.GetCameraOverlayColor(), b.GetCameraOverlayColor());
    EXPECT_EQ(a.GetCameraOverlayFontHeight(), b.GetCameraOverlayFontHeight());
    EXPECT_EQ(a.GetSamplingXRes(), b.GetSamplingXRes());
    EXPECT_EQ(a.GetSamplingYRes(), b.GetSamplingYRes());
    EXPECT_EQ(a.GetSearchEngineID(), b.GetSearchEngineID());
}

bool holdsKey(const QByteArray& bytes)
{
    const QByteArray utf16(reinterpret_cast<const char*>(Key.utf16()), Key.size() * 2);
    return bytes.contains(Key.toUtf8()) || bytes.contains(utf16);
}

// The archive form of a new record, class record included.
const QByteArray DefaultRecordBytes = hexBytes("FFFF 0200 1900") + QByteArray("CPreferencesConfiguration")
    + hexBytes("D8030000 00 00 00"   // flags, colour schema, icon type, picture source
               "FFFEFF00 00000000"   // camera name, format
               "10000000 00FF0000"   // overlay font height, colour
               "FFFEFF00"            // overlay text
               "40010000 F0000000"   // sampling 320 x 240
               "FFFEFF00 FFFEFF00"); // image-search key (never written), engine id
} // namespace

TEST_F(PreferencesTest, NewRecordAndEmptySettingsGiveTheDefaults)
{
    const CPreferencesConfiguration fresh;
    EXPECT_EQ(fresh.GetFlags(), 0x3D8u);
    EXPECT_TRUE(fresh.GetCameraOverlayTxt().isEmpty());
    EXPECT_EQ(fresh.GetCameraOverlayColor(), 0x00FF00u);
    EXPECT_EQ(fresh.GetFixedImageHeight(), 32);

    const CPreferencesConfiguration prefs = loaded();
    EXPECT_EQ(prefs.GetFlags(), 0x3D8u);
    for (bool on : {prefs.IsAutoSaveBackupEnabled(), prefs.IsSpellCheckEnabled(), prefs.IsAskUserSFOnSRSWhenLinking(),
                    prefs.IsVDMALoadOnStartUp(), prefs.IsCameraOverlayTxtEnabled(), prefs.IsCameraOverlayDateTimeEnabled(),
                    prefs.IsCameraOverlayDateFormatDDMMYYYY()})
        EXPECT_TRUE(on);
    EXPECT_EQ(prefs.GetCameraOverlayTxt(), QStringLiteral("Qentar"));
    EXPECT_EQ(prefs.GetSamplingXRes(), 320);
    EXPECT_EQ(prefs.GetSamplingYRes(), 240);
    EXPECT_EQ(prefs.GetCameraOverlayFontHeight(), 16);
    EXPECT_TRUE(prefs.GetGoogleAPIKey().isEmpty());
}

TEST_F(PreferencesTest, SectionVersionDecidesWhetherTheNewerSwitchesAreForcedOn)
{
    const struct
    {
        bool writeVersion;
        quint32 version;
        quint32 flags;
        quint32 expected;
    } cases[] = {
        {false, 0, 0, 0x3C0},
        {true, 0, 0x5, 0x3C5},
        {true, 1, 0, 0},
        {true, 2, 0x80000001, 0x80000001}, // bits without a meaning are kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.flags);
        settings().DeleteKey(Section);
        if (c.writeVersion)
            write(QStringLiteral("version"), c.version);
        write(QStringLiteral("flags"), c.flags);
        EXPECT_EQ(loaded().GetFlags(), c.expected);
    }
}

TEST_F(PreferencesTest, SamplingResolutionStaysInRange)
{
    write(QStringLiteral("SamplingXRes"), 5000);
    write(QStringLiteral("SamplingYRes"), 480);
    CPreferencesConfiguration prefs = loaded();
    EXPECT_EQ(prefs.GetSamplingXRes(), 320);
    EXPECT_EQ(prefs.GetSamplingYRes(), 240);

    const struct
    {
        int32_t width, height;
        int accepted;
    } cases[] = {{319, 240, 0}, {4097, 240, 0}, {320, 239, 0}, {320, 4097, 0}, {320, 4096, 1}, {4096, 240, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        prefs.SetSamplingResolution(640, 480);
        EXPECT_EQ(prefs.SetSamplingResolution(c.width, c.height), c.accepted);
        EXPECT_EQ(prefs.GetSamplingXRes(), c.accepted ? c.width : 640);
        EXPECT_EQ(prefs.GetSamplingYRes(), c.accepted ? c.height : 480);
    }
}

TEST_F(PreferencesTest, EachSwitchOwnsOneBit)
{
    using Set = void (CPreferencesConfiguration::*)(bool);
    using Is = bool (CPreferencesConfiguration::*)() const;
    const struct
    {
        Set set;
        Is is;
        quint32 bit;
    } cases[] = {
        {&CPreferencesConfiguration::SetAutoSizeHazardRows, &CPreferencesConfiguration::IsAutoSizeHazardRows, 1u << 0},
        {&CPreferencesConfiguration::SetForceImageHeight, &CPreferencesConfiguration::IsForceImageHeight, 1u << 1},
        {&CPreferencesConfiguration::SetTextScaleFromOS, &CPreferencesConfiguration::IsTextScaleFromOS, 1u << 2},
        {&CPreferencesConfiguration::SetCameraOverlayTxt, &CPreferencesConfiguration::IsCameraOverlayTxtEnabled, 1u << 3},
        {&CPreferencesConfiguration::SetCameraOverlayDateTime, &CPreferencesConfiguration::IsCameraOverlayDateTimeEnabled,
         1u << 4},
        {&CPreferencesConfiguration::SetCameraOverlayDateMonthFirst,
         &CPreferencesConfiguration::IsCameraOverlayDateMonthFirst, 1u << 5},
        {&CPreferencesConfiguration::SetAutoSaveBackup, &CPreferencesConfiguration::IsAutoSaveBackupEnabled, 1u << 6},
        {&CPreferencesConfiguration::SetSpellCheck, &CPreferencesConfiguration::IsSpellCheckEnabled, 1u << 7},
        {&CPreferencesConfiguration::SetAskUserSFOnSRSWhenLinking,
         &CPreferencesConfiguration::IsAskUserSFOnSRSWhenLinking, 1u << 8},
        {&CPreferencesConfiguration::SetVDMALoadOnStartUp, &CPreferencesConfiguration::IsVDMALoadOnStartUp, 1u << 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        CPreferencesConfiguration prefs;
        const quint32 before = prefs.GetFlags();
        (prefs.*c.set)(true);
        EXPECT_TRUE((prefs.*c.is)());
        EXPECT_EQ(prefs.GetFlags(), before | c.bit);
        (prefs.*c.set)(false);
        EXPECT_FALSE((prefs.*c.is)());
        EXPECT_EQ(prefs.GetFlags(), before & ~c.bit);
    }
    CPreferencesConfiguration prefs;
    prefs.SetCameraOverlayDateMonthFirst(true);
    EXPECT_FALSE(prefs.IsCameraOverlayDateFormatDDMMYYYY());
}

TEST_F(PreferencesTest, CameraSettersKeepTheirLimits)
{
    CPreferencesConfiguration prefs;
    QString name = QStringLiteral("stale");
    int32_t format = 9;
    EXPECT_FALSE(prefs.GetCameraAndFormat(name, format));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(format, 0);
    prefs.SetCameraOverlayText(QString(70, QLatin1Char('x')));
    EXPECT_EQ(prefs.GetCameraOverlayTxt(), QString(64, QLatin1Char('x')));
}

TEST_F(PreferencesTest, CameraStampWritesTheDateInTheChosenOrder)
{
    struct Case
    {
        const char* text;
        bool dateTime;
        bool monthFirst;
        const char* stamp;
    };
    const Case cases[] = {
        {"Plant 4", false, false, "Plant 4"},
        {"Plant 4", false, true, "Plant 4"},
        {"Plant 4", true, false, "Plant 4, 04/03/2026 - 05:06:07"},
        {"Plant 4", true, true, "Plant 4, 03/04/2026 - 05:06:07"},
        {"", true, false, ", 04/03/2026 - 05:06:07"},
        {"%1 %2 50%", true, true, "%1 %2 50%, 03/04/2026 - 05:06:07"},
    };
    const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        CPreferencesConfiguration prefs;
        prefs.SetCameraOverlayText(QString::fromUtf8(c.text));
        prefs.SetCameraOverlayDateTime(c.dateTime);
        prefs.SetCameraOverlayDateMonthFirst(c.monthFirst);
        EXPECT_EQ(prefs.GetCameraOverlayStamp(now), QString::fromUtf8(c.stamp));
    }
}

TEST_F(PreferencesTest, SettingsRoundTripWithoutTheKeyInTheFile)
{
    const CPreferencesConfiguration saved = changedRecord();
    CSettingsStore store = settings();
    ASSERT_EQ(saved.SaveToRegistry(store, m_secrets), 1);
    EXPECT_EQ(store.GetInt(Section, QStringLiteral("version"), 0), 2u);

    const CPreferencesConfiguration read = loaded();
    expectSameSettings(read, saved);
    EXPECT_EQ(read.GetFixedImageHeight(), 48);
    EXPECT_EQ(read.GetGoogleAPIKey(), Key); // from the secret store
    EXPECT_FALSE(holdsKey(settingsFiles()));

    // Without a keyring, a later run does not remember the key.
    CSecretStore nextRun(CSecretStore::Backend::MemoryOnly);
    CPreferencesConfiguration later;
    later.LoadFromRegistry(store, nextRun);
    EXPECT_TRUE(later.GetGoogleAPIKey().isEmpty());
    EXPECT_EQ(later.GetSearchEngineID(), QStringLiteral("engine:1"));
}

TEST_F(PreferencesTest, KeyFoundInTheClearIsTakenAndBlankedByTheNextSave)
{
    ASSERT_TRUE(settings().WriteString(Section, QStringLiteral("GoogleAPIKey"), Key));
    const CPreferencesConfiguration prefs = loaded();
    EXPECT_EQ(prefs.GetGoogleAPIKey(), Key);
    CSettingsStore store = settings();
    ASSERT_EQ(prefs.SaveToRegistry(store, m_secrets), 1);
    EXPECT_FALSE(holdsKey(settingsFiles()));
    EXPECT_EQ(loaded().GetGoogleAPIKey(), Key);
}

TEST_F(PreferencesTest, CameraSaveWritesOnlyTheCameraValues)
{
    CSettingsStore store = settings();
    ASSERT_EQ(changedRecord().SaveCameraToRegistry(store), 1);
    QStringList names = store.ValueNames(Section);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("CameraFormat"), QStringLiteral("CameraName"),
                                  QStringLiteral("CameraOverlayColor"), QStringLiteral("CameraOverlayFontHeight")}));
    EXPECT_EQ(store.GetString(Section, QStringLiteral("CameraName")), QStringLiteral("USB Camera \"HD\""));
}

TEST_F(PreferencesTest, ArchiveFormKeepsItsLayoutWithoutTheKey)
{
    const CPreferencesConfiguration fresh;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { ar.WriteObject(&fresh); }), DefaultRecordBytes);

    CPreferencesConfiguration saved = changedRecord();
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&saved); });
    EXPECT_FALSE(holdsKey(bytes));
    // Same layout as the default record: only the values differ, the key's text stays empty.
    EXPECT_TRUE(bytes.endsWith(hexBytes("FFFEFF00 FFFEFF08") + QByteArray("e\0n\0g\0i\0n\0e\0:\0001\0", 16)));

    const auto read = loadBytes(bytes, [](CArchive& ar) {
        return std::unique_ptr<CPreferencesConfiguration>(ar.ReadObjectAs<CPreferencesConfiguration>());
    });
    ASSERT_TRUE(read);
    saved.SetFixedImageHeight(32); // not part of the archive form
    expectSameSettings(*read, saved);
    EXPECT_EQ(read->GetFixedImageHeight(), 32);
    EXPECT_TRUE(read->GetGoogleAPIKey().isEmpty());
}

TEST_F(PreferencesTest, ArchiveReadingOfOlderSchemaAndShortData)
{
    // Schema 1 has no sampling pair; a key written by someone else is not taken over.
    const QByteArray schemaOne = hexBytes("FFFF 0100 1900") + QByteArray("CPreferencesConfiguration")
        + hexBytes("00000000 01 02 01 FFFEFF00 00000000 10000000 00FF0000 FFFEFF00 FFFEFF01 4100 FFFEFF00");
    const auto read = loadBytes(schemaOne, [](CArchive& ar) {
        return std::unique_ptr<CPreferencesConfiguration>(ar.ReadObjectAs<CPreferencesConfiguration>());
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetFlags(), 0u);
    EXPECT_EQ(read->GetIconType(), 2);
    EXPECT_EQ(read->GetSamplingXRes(), 320);
    EXPECT_EQ(read->GetSamplingYRes(), 240);
    EXPECT_TRUE(read->GetGoogleAPIKey().isEmpty());

    for (int size : {31, 41, int(DefaultRecordBytes.size()) - 1}) {
        SCOPED_TRACE(size);
        QByteArray data = DefaultRecordBytes.left(size); // the class record and part of the values
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        try {
            delete ar.ReadObjectAs<CPreferencesConfiguration>();
            ADD_FAILURE() << "short data was read";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
        }
    }
}

TEST_F(PreferencesTest, CreatedByClassName)
{
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CPreferencesConfiguration");
    ASSERT_EQ(runtimeClass, CPreferencesConfiguration::staticClass());
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    const auto* prefs = dynamic_cast<const CPreferencesConfiguration*>(object.get());
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetFlags(), 0x3D8u);
}

// Without a session bus the keyring cannot answer; a prefetch must leave the store as a lookup
// would: the failure traced once, when the answers are taken, and secrets kept for the run.
class SecretStoreWithoutBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            m_saved[i] = qgetenv(Variables[i]);
            qunsetenv(Variables[i]);
        }
        m_previousHandler = qInstallMessageHandler(&SecretStoreWithoutBus::collect);
        s_messages.clear();
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        for (int i = 0; i < 3; ++i) {
            if (!m_saved[i].isEmpty())
                qputenv(Variables[i], m_saved[i]);
        }
    }
    static int failuresTraced()
    {
        return int(s_messages.filter(QStringLiteral("Desktop keyring not available")).size());
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages << message; }

    static constexpr const char* Variables[3] = {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR"};
    QByteArray m_saved[3];
    QtMessageHandler m_previousHandler = nullptr;
    static inline QStringList s_messages;
};

TEST_F(SecretStoreWithoutBus, SecretsLastTheRunOnly)
{
    for (const bool prefetch : {false, true}) {
        SCOPED_TRACE(prefetch ? "prefetched" : "looked up");
        CSecretStore store(CSecretStore::Backend::DesktopKeyring);
        if (prefetch)
            store.Prefetch({QStringLiteral("test/none"), QStringLiteral("test/key")});
        EXPECT_TRUE(store.Lookup(QStringLiteral("test/none")).isEmpty());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.Store(QStringLiteral("test/key"), Key));
        EXPECT_EQ(store.Lookup(QStringLiteral("test/key")), Key);
        EXPECT_FALSE(store.Store(QStringLiteral("test/key"), QString()));
        EXPECT_TRUE(store.Lookup(QStringLiteral("test/key")).isEmpty());
    }
    EXPECT_EQ(failuresTraced(), 2);
}

TEST_F(SecretStoreWithoutBus, APrefetchedFailureIsTracedWhenTheAnswersAreTaken)
{
    CSecretStore store(CSecretStore::Backend::DesktopKeyring);
    store.Prefetch(CPreferencesConfiguration::SecretNames());
    // The answer may be in long before it is taken: what is traced must not depend on that.
    QThread::msleep(50);
    EXPECT_EQ(failuresTraced(), 0);
    EXPECT_FALSE(store.Store(QStringLiteral("test/key"), Key));
    EXPECT_EQ(failuresTraced(), 1);
    EXPECT_EQ(store.Lookup(QStringLiteral("test/key")), Key);
    store.Prefetch({QStringLiteral("test/key")});
    EXPECT_EQ(store.Lookup(QStringLiteral("test/key")), Key);
    EXPECT_EQ(failuresTraced(), 1);
}

// Whether the keyring's library is mapped into this process.
bool secretLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libsecret-1.");
}

using SecretStoreWithoutBusDeathTest = SecretStoreWithoutBus;

// Each case in a process of its own, where the library has not been loaded yet. A file named as
// the runtime folder's bus is no socket: the library is loaded for it, and still fails.
TEST_F(SecretStoreWithoutBusDeathTest, TheKeyringsLibraryIsLoadedOnlyWhereABusMayAnswer)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile bus(runtime.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
    bus.close();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const bool busFile : {false, true}) {
        SCOPED_TRACE(busFile ? "a bus file in the runtime folder" : "no bus anywhere");
        EXPECT_EXIT(
            {
                qputenv("HOME", home.path().toLocal8Bit());
                qunsetenv("XDG_CACHE_HOME");
                if (busFile)
                    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
                CSecretStore store(CSecretStore::Backend::DesktopKeyring);
                if (secretLibraryMapped() || !store.Lookup(QStringLiteral("test/key")).isEmpty() || store.IsPersistent()
                    || failuresTraced() != 1)
                    std::_Exit(2);
                std::_Exit(secretLibraryMapped() == busFile ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST_F(SecretStoreWithoutBus, AStoreKeptInMemoryAsksTheKeyringNothing)
{
    CSecretStore store(CSecretStore::Backend::MemoryOnly);
    store.Prefetch({QStringLiteral("test/key")});
    EXPECT_FALSE(store.Store(QStringLiteral("test/key"), Key));
    EXPECT_EQ(store.Lookup(QStringLiteral("test/key")), Key);
    EXPECT_EQ(failuresTraced(), 0);
}
