#pragma once

#include "app/IHostResolver.h"

#include <QString>
#include <cstdint>

class CMovrekAppServices;
class CSecretStore;
class CSettingsStore;

// Logs a user on at start-up: the Unix account this process runs as, or, where the
// settings name a directory domain, a directory user proven by the log-on dialog. The user
// is then found in the users database or added to it, with folders and rights level.
class CUserLogOn
{
public:
    // Rights levels of the users database.
    enum Level : int32_t { Administrator = 0, Editor = 1 };

    // The program's settings key and value that name the directory domain.
    static constexpr const char* SettingsKey = "LogOn";
    static constexpr const char* DomainValue = "DirectoryDomain";
    static constexpr const char* VendorKey = "Software\\Varnex, s.l.";

    // `resolver` checks the directory domain the user types in.
    CUserLogOn(CMovrekAppServices& app, CSettingsStore& settings, CSecretStore& secrets,
               const IHostResolver& resolver = IHostResolver::System());

    // True when a user is logged on; false after a cancel or a failure (already reported).
    bool Run();
    // Finds or adds the user and makes it the application's logged-on user; non-zero on success.
    int LogOnUser(const QString& userName, int32_t netLogon);
    // The stored user that a directory name stands for, whatever its case; else the name.
    QString StoredDirectoryName(const QString& userName);
    // Administrator while the database holds none, else editor.
    int32_t NewUserLevel();

private:
    CMovrekAppServices& m_app;
    CSettingsStore& m_settings;
    CSecretStore& m_secrets;
    const IHostResolver& m_resolver;
};
