#pragma once

#include <QString>
#include <QStringList>
#include <future>
#include <map>
#include <vector>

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

    // Starts asking the keyring for the secrets on a thread of its own, so that its library
    // loads and its service answers while the caller goes on. The next call of any other member
    // takes the answers, in the order of the names, as if it had asked for them itself.
    void Prefetch(const QStringList& names);
    // The secret kept under the name, or empty.
    QString Lookup(const QString& name);
    // Keeps the secret (an empty one is forgotten); true when the keyring holds it beyond this run.
    bool Store(const QString& name, const QString& secret);
    // Whether secrets outlive the run: false once the keyring has failed to answer.
    bool IsPersistent() const;

private:
    // One answer of the keyring: the secret, or why it did not answer.
    struct KeyringAnswer
    {
        QString name;
        QString secret;
        bool answered = false;
        QString failure;
    };

    // Safe on any thread: the library's synchronous calls run a main loop of their own.
    static KeyringAnswer askKeyring(const QString& name);
    bool keyringUsable() const { return m_backend == Backend::DesktopKeyring && !m_keyringFailed; }
    bool keyringLookup(const QString& name, QString& secret);
    bool keyringStore(const QString& name, const QString& secret);
    // Takes what a prefetch found; the failure it met counts from here on.
    void takePrefetched() const;
    void noteFailure(const QString& failure) const;

    Backend m_backend;
    mutable bool m_keyringFailed = false;
    mutable std::map<QString, QString> m_memory;
    mutable std::future<std::vector<KeyringAnswer>> m_prefetched;
};
