#include "platform/CSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {
const QString IniSuffix = QStringLiteral(".ini");

// QSettings takes '/' as a group separator and file names cannot hold it either; a
// leading dot would make "." and ".." name folders. '%' is escaped to keep names apart.
QString encodeName(const QString& name)
{
    QString encoded = name;
    encoded.replace(u'%', QLatin1String("%25")).replace(u'/', QLatin1String("%2F"));
    if (encoded.startsWith(u'.'))
        encoded.replace(0, 1, QLatin1String("%2E"));
    return encoded;
}

QStringList decodeNames(const QStringList& encoded)
{
    QStringList names;
    for (const QString& name : encoded)
        names.append(QUrl::fromPercentEncoding(name.toUtf8()));
    return names;
}

// The value as the file gives it back: a number comes back as its text.
QVariant asRead(const QVariant& value)
{
    return value.typeId() == QMetaType::UInt ? QVariant(value.toString()) : value;
}

QStringList encodedSegments(const QString& keyPath)
{
    QStringList segments = keyPath.split(u'\\', Qt::SkipEmptyParts);
    for (QString& segment : segments)
        segment = encodeName(segment);
    return segments;
}

QString userConfigFolder()
{
    const QFileInfo ini(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Qentar"),
                                  QStringLiteral("Qentar"))
                            .fileName());
    return QFileInfo(ini.absolutePath()).absolutePath();
}
} // namespace

CSettingsStore::CSettingsStore(const QString& rootKey, const QString& configFolder)
    : m_rootKey(rootKey)
    , m_rootSegments(encodedSegments(rootKey))
    , m_folder(configFolder.isEmpty() ? userConfigFolder() : configFolder)
{
    if (!m_rootSegments.isEmpty() && m_rootSegments.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        m_rootSegments.removeFirst();
}

CSettingsStore::~CSettingsStore() = default;

CSettingsStore::Place CSettingsStore::resolve(const QString& key) const
{
    const QStringList segments = m_rootSegments + encodedSegments(key);
    if (segments.size() < 2)
        return {int(segments.size()), QDir(m_folder).filePath(segments.join(u'/')), {}};
    return {-1, m_folder + u'/' + segments[0] + u'/' + segments[1] + IniSuffix, segments.mid(2).join(u'/')};
}

std::unique_ptr<QSettings> CSettingsStore::open(const Place& place) const
{
    auto settings = std::make_unique<QSettings>(place.path, QSettings::IniFormat);
    settings->beginGroup(place.group);
    return settings;
}

bool CSettingsStore::KeyExists(const QString& key) const
{
    const Place place = resolve(key);
    if (place.folderDepth >= 0)
        return QFileInfo(place.path).isDir();
    return !open(place)->allKeys().isEmpty();
}

QVariant CSettingsStore::read(const QString& key, const QString& name) const
{
    const Place place = resolve(key);
    if (place.folderDepth >= 0 || name.isEmpty())
        return {};
    return open(place)->value(encodeName(name));
}

bool CSettingsStore::ValueExists(const QString& key, const QString& name) const
{
    return read(key, name).isValid();
}

quint32 CSettingsStore::GetInt(const QString& key, const QString& name, quint32 defaultValue) const
{
    const QVariant value = read(key, name);
    bool ok = false;
    const quint32 number = value.typeId() == QMetaType::QByteArray ? 0 : value.toUInt(&ok);
    return ok ? number : defaultValue;
}

QString CSettingsStore::GetString(const QString& key, const QString& name, const QString& defaultValue) const
{
    const QVariant value = read(key, name);
    return value.isValid() && value.typeId() != QMetaType::QByteArray ? value.toString() : defaultValue;
}

QByteArray CSettingsStore::GetBinary(const QString& key, const QString& name) const
{
    const QVariant value = read(key, name);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

bool CSettingsStore::write(const QString& key, const QString& name, const QVariant& value)
{
    const Place place = resolve(key);
    if (place.folderDepth >= 0 || name.isEmpty())
        return false;
    auto settings = open(place);
    const QString encoded = encodeName(name);
    // Every write makes the file anew and waits for the disk; the settings saved at every start
    // are mostly those saved at the last.
    if (settings->value(encoded) == asRead(value))
        return true;
    settings->setValue(encoded, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool CSettingsStore::WriteInt(const QString& key, const QString& name, quint32 value)
{
    return write(key, name, value);
}

bool CSettingsStore::WriteString(const QString& key, const QString& name, const QString& value)
{
    return write(key, name, value);
}

bool CSettingsStore::WriteBinary(const QString& key, const QString& name, const QByteArray& value)
{
    return write(key, name, value);
}

bool CSettingsStore::DeleteKey(const QString& key)
{
    const Place place = resolve(key);
    // Whole organisations and the settings root are never wiped from here.
    if (place.folderDepth >= 0)
        return false;
    auto settings = open(place);
    settings->remove(QString());
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QStringList CSettingsStore::SubKeys(const QString& key) const
{
    const Place place = resolve(key);
    if (place.folderDepth == 0)
        return decodeNames(QDir(place.path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    if (place.folderDepth == 1) {
        QStringList files = QDir(place.path).entryList({u'*' + IniSuffix}, QDir::Files, QDir::Name);
        for (QString& file : files)
            file.chop(IniSuffix.size());
        return decodeNames(files);
    }
    return decodeNames(open(place)->childGroups());
}

QStringList CSettingsStore::ValueNames(const QString& key) const
{
    const Place place = resolve(key);
    return place.folderDepth >= 0 ? QStringList() : decodeNames(open(place)->childKeys());
}
