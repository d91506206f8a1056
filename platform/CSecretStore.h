#pragma once

#include <QString>
#include <map>

// Secrets of the current user (access keys, passwords). They are kept in the desktop
// keyring through the Secret Service when one answers, else only in memory for this run;
// never in a settings file, an archive or a log.
class CSecretStore
{
public:
    enum class Backend { DesktopKeyring, MemoryOnly };

    explicit CSecretStore(Backend backend = Backend::DesktopKeyring);

    // The process's store, on the desktop keyring.
    static CSecretStore& instance();

    // The secret kept under the name, or empty.
    QString Lookup(const QString& name);
    // Keeps the secret (an empty one is forgotten); true when the keyring holds it beyond this run.
    bool Store(const QString& name, const QString& secret);
    // Whether secrets outlive the run: false once the keyring has failed to answer.
    bool IsPersistent() const { return keyringUsable(); }

private:
    bool keyringUsable() const { return m_backend == Backend::DesktopKeyring && !m_keyringFailed; }
    bool keyringLookup(const QString& name, QString& secret);
    bool keyringStore(const QString& name, const QString& secret);

    Backend m_backend;
    bool m_keyringFailed = false;
    std::map<QString, QString> m_memory;
};
