#pragma once

#include <QString>

class CSettingsStore;

// The key name ("Qentar v" and a version) of the newest installed version older than the
// current one: its key lies below the vendor key and its install folder holds the old
// program's database. Versions are compared part by part. False when none qualifies.
bool FindPreviousVersion(const CSettingsStore& vendorKey, const QString& currentVersion, const QString& programFiles,
                         QString& keyName);
// Where the version of that key was installed.
QString PreviousVersionFolder(const QString& programFiles, const QString& keyName);
