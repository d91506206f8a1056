#pragma once

#include <QString>

class QLibrary;

// Version texts of a module library, from the record that QENTAR_MODULE_VERSION_INFO embeds.
struct ModuleVersionInfo
{
    QString value;          // the named string value, when a key name was asked for
    QString fileVersion;    // "%u.%u.%u.%u"
    QString productVersion; // "%u.%u.%u.%u"
};

// Fills info from the library file; a file without version information leaves all three
// empty and gives false. The record is read from the file, so the library need not be loaded.
bool GetModuleVersionInfo(const QString& path, ModuleVersionInfo& info, const QString& keyName = {});
bool GetModuleVersionInfo(const QLibrary& module, ModuleVersionInfo& info, const QString& keyName = {});
