#include "platform/CSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
const QString AppRoot = QStringLiteral("Software\\Qentar\\Qentar");
const QString SessionRoot = QStringLiteral("SOFTWARE\\Varnex, s.l.\\Qentar v7.5.5.0");

class SettingsStoreTest : public ::testing::Test
{
protected:
    QString appFile() const { return m_dir.filePath(QStringLiteral("Qentar/Qentar.ini")); }

    QTemporaryDir m_dir;
    CSettingsStore m_store{AppRoot, m_dir.path()};
};

// Enumeration order is the storage's business; callers get names, not positions.
QSet<QString> asSet(const QStringList& names)
{
    return QSet<QString>(names.begin(), names.end());
}
} // namespace

TEST_F(SettingsStoreTest, DefaultStoreIsTheApplicationsIniFile)
{
    const CSettingsStore store;
    EXPECT_EQ(store.GetConfigFolder() + QStringLiteral("/Qentar/Qentar.ini"),
              QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Qentar"), QStringLiteral("Qentar"))
                  .fileName());
    EXPECT_EQ(store.GetRootKey(), AppRoot);
}

TEST_F(SettingsStoreTest, ValuesRoundTripThroughTheFileWithKeysAsGroups)
{
    QByteArray placement(44, '\0');
    for (int i = 0; i < placement.size(); ++i)
        placement[i] = char(i * 37);
    ASSERT_TRUE(m_store.WriteInt(QStringLiteral("HazardsGridCfg"), QStringLiteral("flags"), 0x3D8));
    ASSERT_TRUE(m_store.WriteInt(QStringLiteral("HazardsGridCfg"), QStringLiteral("CameraOverlayColor"), 0xFFFFFFFF));
    ASSERT_TRUE(m_store.WriteString({}, QStringLiteral("Name"), QStringLiteral("top level")));
    ASSERT_TRUE(m_store.WriteBinary(QStringLiteral("Qentar_WndPlacements"), QStringLiteral("DLG_00000106"), placement));

    const CSettingsStore reader(AppRoot, m_dir.path());
    EXPECT_EQ(reader.GetInt(QStringLiteral("HazardsGridCfg"), QStringLiteral("flags"), 0), 0x3D8u);
    EXPECT_EQ(reader.GetInt(QStringLiteral("HazardsGridCfg"), QStringLiteral("CameraOverlayColor"), 0), 0xFFFFFFFFu);
    EXPECT_EQ(reader.GetString({}, QStringLiteral("Name")), QStringLiteral("top level"));
    EXPECT_EQ(reader.GetBinary(QStringLiteral("Qentar_WndPlacements"), QStringLiteral("DLG_00000106")), placement);

    QSettings raw(appFile(), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("HazardsGridCfg/flags")).toUInt(), 0x3D8u);
    EXPECT_EQ(raw.value(QStringLiteral("Name")).toString(), QStringLiteral("top level"));
}

TEST_F(SettingsStoreTest, StringValuesKeepEveryCharacter)
{
    const QString values[] = {
        QString(),
        QStringLiteral("a, b; c = d"),
        QStringLiteral("  spaces around  "),
        QStringLiteral("@ByteArray(not binary)"),
        QStringLiteral("line\nbreak\ttab"),
        QStringLiteral("\"quoted\" \\back\\slash"),
        QStringLiteral("Gr\u00f6\u00dfe \u2603 50%"),
        QStringLiteral("12"),
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_TRUE(m_store.WriteString(QStringLiteral("Texts"), QStringLiteral("value"), value));
        const QString back = CSettingsStore(AppRoot, m_dir.path()).GetString(QStringLiteral("Texts"),
                                                                             QStringLiteral("value"),
                                                                             QStringLiteral("missing"));
        EXPECT_EQ(back, value);
    }
}

TEST_F(SettingsStoreTest, MissingOrMistypedValuesGiveTheDefault)
{
    const QString key = QStringLiteral("HazardsGridCfg");
    ASSERT_TRUE(m_store.WriteString(key, QStringLiteral("text"), QStringLiteral("abc")));
    ASSERT_TRUE(m_store.WriteString(key, QStringLiteral("negative"), QStringLiteral("-5")));
    ASSERT_TRUE(m_store.WriteBinary(key, QStringLiteral("blob"), QByteArray("12")));

    EXPECT_EQ(m_store.GetInt(key, QStringLiteral("absent"), 216), 216u);
    EXPECT_EQ(m_store.GetInt(key, QStringLiteral("text"), 7), 7u);
    EXPECT_EQ(m_store.GetInt(key, QStringLiteral("negative"), 7), 7u);
    EXPECT_EQ(m_store.GetInt(key, QStringLiteral("blob"), 7), 7u);
    EXPECT_EQ(m_store.GetString(key, QStringLiteral("blob"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(m_store.GetString(QStringLiteral("Elsewhere"), QStringLiteral("text"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_TRUE(m_store.GetBinary(key, QStringLiteral("text")).isEmpty());
    EXPECT_TRUE(m_store.ValueExists(key, QStringLiteral("blob")));
    EXPECT_FALSE(m_store.ValueExists(key, QStringLiteral("absent")));
    EXPECT_FALSE(m_store.WriteInt(key, QString(), 1));
}

TEST_F(SettingsStoreTest, NestedKeysListAndDeleteAsSubtrees)
{
    ASSERT_TRUE(m_store.WriteInt(QStringLiteral("Workspace\\Panes\\Bar"), QStringLiteral("Width"), 5));
    ASSERT_TRUE(m_store.WriteInt(QStringLiteral("Workspace"), QStringLiteral("Version"), 1));
    ASSERT_TRUE(m_store.WriteInt(QStringLiteral("WorkspaceOld"), QStringLiteral("Version"), 2));
    ASSERT_TRUE(m_store.WriteInt(QStringLiteral("splt\\init_h1153"), QStringLiteral("HorizSplitPos"), 80));

    EXPECT_EQ(QSettings(appFile(), QSettings::IniFormat).value(QStringLiteral("Workspace/Panes/Bar/Width")).toInt(), 5);
    EXPECT_EQ(asSet(m_store.SubKeys()), (QSet<QString>{"splt", "Workspace", "WorkspaceOld"}));
    EXPECT_EQ(m_store.SubKeys(QStringLiteral("Workspace")), QStringList{"Panes"});
    EXPECT_EQ(m_store.ValueNames(QStringLiteral("Workspace")), QStringList{"Version"});
    EXPECT_EQ(m_store.GetInt(QStringLiteral("\\splt\\\\init_h1153\\"), QStringLiteral("HorizSplitPos"), 0), 80u);
    EXPECT_TRUE(m_store.KeyExists(QStringLiteral("Workspace\\Panes")));
    EXPECT_FALSE(m_store.KeyExists(QStringLiteral("Workspace\\Toolbars")));

    EXPECT_TRUE(m_store.DeleteKey(QStringLiteral("Workspace")));
    EXPECT_FALSE(m_store.KeyExists(QStringLiteral("Workspace")));
    EXPECT_FALSE(m_store.KeyExists(QStringLiteral("Workspace\\Panes\\Bar")));
    EXPECT_EQ(m_store.GetInt(QStringLiteral("WorkspaceOld"), QStringLiteral("Version"), 0), 2u);
    EXPECT_EQ(asSet(m_store.SubKeys()), (QSet<QString>{"splt", "WorkspaceOld"}));
    EXPECT_TRUE(m_store.DeleteKey(QStringLiteral("Workspace")));
}

TEST_F(SettingsStoreTest, NamesWithSpecialCharactersStayDistinct)
{
    const QStringList names = {
        QStringLiteral("Varnex, s.l."), QStringLiteral("with space"), QStringLiteral("a/b"), QStringLiteral("a%2Fb"),
        QStringLiteral("50%"),          QStringLiteral(".."),         QStringLiteral(".hidden"),
        QStringLiteral("General"),      QStringLiteral("semi;colon=x"), QStringLiteral("[bracket]"),
        QStringLiteral("Gr\u00f6\u00dfe"),
    };
    for (const QString& name : names) {
        ASSERT_TRUE(m_store.WriteString(QStringLiteral("Outer\\") + name, name, name)) << name.toStdString();
        ASSERT_TRUE(m_store.WriteString(QStringLiteral("Outer"), name, name)) << name.toStdString();
    }
    ASSERT_TRUE(m_store.WriteString(QStringLiteral("Outer"), QStringLiteral("a\\b"), QStringLiteral("backslash")));

    const CSettingsStore reader(AppRoot, m_dir.path());
    QStringList expectedValues = names;
    expectedValues.append(QStringLiteral("a\\b"));
    EXPECT_EQ(asSet(reader.SubKeys(QStringLiteral("Outer"))), asSet(names));
    EXPECT_EQ(asSet(reader.ValueNames(QStringLiteral("Outer"))), asSet(expectedValues));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(reader.GetString(QStringLiteral("Outer\\") + name, name), name);
        EXPECT_EQ(reader.ValueNames(QStringLiteral("Outer\\") + name), QStringList{name});
    }
    EXPECT_EQ(reader.GetString(QStringLiteral("Outer"), QStringLiteral("a\\b")), QStringLiteral("backslash"));
}

TEST_F(SettingsStoreTest, OtherRootsLiveInTheirOwnFiles)
{
    CSettingsStore session(SessionRoot, m_dir.path());
    ASSERT_TRUE(session.WriteString({}, QStringLiteral("LastDomain"), QStringLiteral("corp.example")));
    ASSERT_TRUE(session.WriteInt({}, QStringLiteral("IsNetLogon"), 1));
    ASSERT_TRUE(CSettingsStore(QStringLiteral("Software\\Varnex, s.l.\\Qentar v7.4.0.0"), m_dir.path())
                    .WriteInt({}, QStringLiteral("IsNetLogon"), 0));

    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Varnex, s.l./Qentar v7.5.5.0.ini"))));
    CSettingsStore vendor(QStringLiteral("SOFTWARE\\Varnex, s.l."), m_dir.path());
    EXPECT_EQ(asSet(vendor.SubKeys()), (QSet<QString>{"Qentar v7.4.0.0", "Qentar v7.5.5.0"}));
    EXPECT_EQ(vendor.GetString(QStringLiteral("Qentar v7.5.5.0"), QStringLiteral("LastDomain")),
              QStringLiteral("corp.example"));
    EXPECT_TRUE(vendor.KeyExists({}));
    EXPECT_FALSE(vendor.WriteInt({}, QStringLiteral("x"), 1));
    EXPECT_FALSE(vendor.DeleteKey({}));
    EXPECT_FALSE(m_store.KeyExists({}));
    EXPECT_FALSE(CSettingsStore(QStringLiteral("Software\\Unknown vendor"), m_dir.path()).KeyExists({}));
}

TEST_F(SettingsStoreTest, UnwritableFolderReportsFailedWrites)
{
    const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    CSettingsStore store(AppRoot, blocker);
    EXPECT_FALSE(store.WriteInt(QStringLiteral("HazardsGridCfg"), QStringLiteral("version"), 2));
    EXPECT_FALSE(store.WriteString(QStringLiteral("HazardsGridCfg"), QStringLiteral("CameraName"), QStringLiteral("cam")));
    EXPECT_EQ(store.GetInt(QStringLiteral("HazardsGridCfg"), QStringLiteral("version"), 0), 0u);
}

// The file is written anew only for a value it does not give back already; a comment the user
// added by hand stays while nothing changes.
TEST_F(SettingsStoreTest, AValueTheFileAlreadyGivesBackLeavesTheFileAsItIs)
{
    const QString key = QStringLiteral("HazardsGridCfg");
    const QString name = QStringLiteral("flags");
    const struct
    {
        const char* stored; // the group's line for the value; empty for none
        std::function<bool(CSettingsStore&)> write;
        bool rewritten;
    } cases[] = {
        {"flags=984", [&](CSettingsStore& s) { return s.WriteInt(key, name, 984); }, false},
        {"flags=984", [&](CSettingsStore& s) { return s.WriteString(key, name, QStringLiteral("984")); }, false},
        {"flags=", [&](CSettingsStore& s) { return s.WriteString(key, name, QString()); }, false},
        {"flags=@ByteArray(ab)", [&](CSettingsStore& s) { return s.WriteBinary(key, name, "ab"); }, false},
        {"flags=984", [&](CSettingsStore& s) { return s.WriteInt(key, name, 985); }, true},
        {"flags=@ByteArray(984)", [&](CSettingsStore& s) { return s.WriteString(key, name, QStringLiteral("984")); }, true},
        {"", [&](CSettingsStore& s) { return s.WriteString(key, name, QString()); }, true},
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(appFile()).absolutePath()));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.rewritten ? " rewritten" : " kept"));
        const QByteArray text = QByteArray("; kept by hand\n[HazardsGridCfg]\nother=1\n") + c.stored + '\n';
        QFile file(appFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        CSettingsStore store(AppRoot, m_dir.path());
        ASSERT_TRUE(c.write(store));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll() != text, c.rewritten);
        EXPECT_EQ(store.GetInt(key, QStringLiteral("other"), 0), 1u);
    }
}
