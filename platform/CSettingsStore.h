#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSettings;

// The current user's settings tree, addressed as registry paths below "Software":
// "Software\Org\App\Key\Sub" lives in the INI file Org/App.ini of the configuration
// folder, in the group "Key/Sub", so the program's own key "Software\Qentar\Qentar" is
// the Qentar/Qentar.ini that QSettings gives organisation "Qentar", application "Qentar".
// Key paths are backslash-separated and relative to the store's root; names may hold
// any character, slashes and backslashes included. Names are case-sensitive.
// An INI file keeps no empty groups: a key exists while it holds a value somewhere below.
class CSettingsStore
{
public:
    // An empty folder means the user's configuration folder where QSettings keeps INI files.
    explicit CSettingsStore(const QString& rootKey = QStringLiteral("Software\\Qentar\\Qentar"),
                            const QString& configFolder = {});
    ~CSettingsStore();

    QString GetRootKey() const { return m_rootKey; }
    QString GetConfigFolder() const { return m_folder; }

    bool KeyExists(const QString& key) const;
    bool ValueExists(const QString& key, const QString& name) const;
    // A missing value, or one of another type, gives the default.
    quint32 GetInt(const QString& key, const QString& name, quint32 defaultValue) const;
    QString GetString(const QString& key, const QString& name, const QString& defaultValue = {}) const;
    QByteArray GetBinary(const QString& key, const QString& name) const;

    // Writes reach the file at once; false when it cannot be written. A value the file already
    // gives back is left as it is, and the file is not written.
    bool WriteInt(const QString& key, const QString& name, quint32 value);
    bool WriteString(const QString& key, const QString& name, const QString& value);
    bool WriteBinary(const QString& key, const QString& name, const QByteArray& value);
    // Deletes the key with all its values and subkeys.
    bool DeleteKey(const QString& key);

    QStringList SubKeys(const QString& key = {}) const;
    QStringList ValueNames(const QString& key = {}) const;

private:
    // Where a key path lands: a folder above the files (the settings root or an
    // organisation), or a group inside one file.
    struct Place
    {
        int folderDepth = -1; // 0 or 1 for a folder; -1 inside a file
        QString path;         // the folder, or the file
        QString group;
    };

    Place resolve(const QString& key) const;
    std::unique_ptr<QSettings> open(const Place& place) const;
    QVariant read(const QString& key, const QString& name) const;
    bool write(const QString& key, const QString& name, const QVariant& value);

    QString m_rootKey;
    QStringList m_rootSegments;
    QString m_folder;
};
