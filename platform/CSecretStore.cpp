#include "platform/CSecretStore.h"

#include "platform/LazySecret.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
const SecretSchema* schema()
{
    static const SecretSchema value = [] {
        SecretSchema s{};
        s.name = "org.qentar.Qentar.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &value;
}

// Why no session bus can answer, or empty when one may. The keyring's library would look for it
// the same way, in the address named, the runtime folder's socket and an X11 display to start
// one on; loading it and its GLib stack only to learn there is none costs a start its time.
QString missingSessionBus()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") || qEnvironmentVariableIsSet("DISPLAY"))
        return {};
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a runtime folder the library looks in the user's cache folder.
    if (runtime.isEmpty())
        runtime = qEnvironmentVariable("XDG_CACHE_HOME");
    if (runtime.isEmpty())
        runtime = QDir::home().filePath(QStringLiteral(".cache"));
    if (QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus"))))
        return {};
    return QStringLiteral("No session bus: no DBUS_SESSION_BUS_ADDRESS, no bus in the runtime folder and no X11 $DISPLAY");
}

// The keyring's complaint, without the secret (D-Bus errors never carry it).
QString takeFailure(GError* error)
{
    const QString failure = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    return failure;
}
} // namespace

CSecretStore::CSecretStore(Backend backend)
    : m_backend(backend)
{
}

CSecretStore& CSecretStore::instance()
{
    static CSecretStore store;
    return store;
}

CSecretStore::KeyringAnswer CSecretStore::askKeyring(const QString& name)
{
    KeyringAnswer answer{name, {}, false, missingSessionBus()};
    if (!answer.failure.isEmpty())
        return answer;
    GError* error = nullptr;
    gchar* found = LazySecret::secret_password_lookup_sync(schema(), nullptr, &error, "name", name.toUtf8().constData(), nullptr);
    if (error) {
        answer.failure = takeFailure(error);
        return answer;
    }
    answer.secret = QString::fromUtf8(found);
    answer.answered = true;
    LazySecret::secret_password_free(found);
    return answer;
}

void CSecretStore::Prefetch(const QStringList& names)
{
    takePrefetched();
    if (!keyringUsable() || names.isEmpty())
        return;
    m_prefetched = std::async(std::launch::async, [names] {
        std::vector<KeyringAnswer> answers;
        for (const QString& name : names) {
            answers.push_back(askKeyring(name));
            if (!answers.back().answered)
                break;
        }
        return answers;
    });
}

void CSecretStore::takePrefetched() const
{
    if (!m_prefetched.valid())
        return;
    for (const KeyringAnswer& answer : m_prefetched.get()) {
        if (!answer.answered) {
            noteFailure(answer.failure);
            return;
        }
        m_memory.emplace(answer.name, answer.secret);
    }
}

void CSecretStore::noteFailure(const QString& failure) const
{
    m_keyringFailed = true;
    qDebug().noquote() << QStringLiteral("\nDesktop keyring not available, secrets are kept for this run only: %1").arg(failure);
}

bool CSecretStore::IsPersistent() const
{
    takePrefetched();
    return keyringUsable();
}

QString CSecretStore::Lookup(const QString& name)
{
    takePrefetched();
    const auto it = m_memory.find(name);
    if (it != m_memory.end())
        return it->second;
    QString secret;
    if (keyringUsable() && keyringLookup(name, secret))
        m_memory[name] = secret;
    return secret;
}

bool CSecretStore::Store(const QString& name, const QString& secret)
{
    takePrefetched();
    m_memory[name] = secret;
    return keyringUsable() && keyringStore(name, secret);
}

bool CSecretStore::keyringLookup(const QString& name, QString& secret)
{
    const KeyringAnswer answer = askKeyring(name);
    if (!answer.answered) {
        noteFailure(answer.failure);
        return false;
    }
    secret = answer.secret;
    return true;
}

bool CSecretStore::keyringStore(const QString& name, const QString& secret)
{
    if (const QString failure = missingSessionBus(); !failure.isEmpty()) {
        noteFailure(failure);
        return false;
    }
    GError* error = nullptr;
    const QByteArray attribute = name.toUtf8();
    if (secret.isEmpty()) {
        LazySecret::secret_password_clear_sync(schema(), nullptr, &error, "name", attribute.constData(), nullptr);
    } else {
        const QByteArray label = QStringLiteral("Qentar: %1").arg(name).toUtf8();
        LazySecret::secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.toUtf8().constData(),
                                   nullptr, &error, "name", attribute.constData(), nullptr);
    }
    if (error) {
        noteFailure(takeFailure(error));
        return false;
    }
    return true;
}
