#include "app/PreviousVersion.h"

#include "platform/CSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QVersionNumber>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
const QString KeyPrefix = QStringLiteral("Qentar v");

// The whole text as a version, trailing zero parts dropped; null when it is none.
QVersionNumber versionOf(const QString& text)
{
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(text, &end);
    return end == text.size() ? version.normalized() : QVersionNumber();
}
} // namespace

QString PreviousVersionFolder(const QString& programFiles, const QString& keyName)
{
    return QDir(programFiles).filePath(QStringLiteral("Varnex/") + keyName.chopped(std::min<qsizetype>(2, keyName.size())));
}

bool FindPreviousVersion(const CSettingsStore& vendorKey, const QString& currentVersion, const QString& programFiles,
                         QString& keyName)
{
    if (!vendorKey.KeyExists({}))
        return false;
    const QVersionNumber current = versionOf(currentVersion);
    const QVersionNumber first(1);
    std::vector<std::pair<QVersionNumber, QString>> candidates;
    for (const QString& key : vendorKey.SubKeys()) {
        if (!key.startsWith(KeyPrefix) || key.size() <= KeyPrefix.size())
            continue;
        const QVersionNumber version = versionOf(key.mid(KeyPrefix.size()));
        if (!version.isNull() && first < version && version < current)
            candidates.emplace_back(version, key);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
    for (const auto& [version, key] : candidates) {
        if (QFileInfo::exists(QDir(PreviousVersionFolder(programFiles, key)).filePath(QStringLiteral("movrek.mdb")))) {
            keyName = key;
            return true;
        }
    }
    return false;
}
