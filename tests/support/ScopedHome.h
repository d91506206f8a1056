#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Points HOME, and the desktop's data, configuration, cache and state folders below it, at
// a test's own folder for the object's life, so nothing a test writes lands in the real home.
class ScopedHome
{
public:
    explicit ScopedHome(const QString& home)
    {
        const QDir folder(home);
        set("HOME", home);
        set("XDG_DATA_HOME", folder.filePath(QStringLiteral(".local/share")));
        set("XDG_CONFIG_HOME", folder.filePath(QStringLiteral(".config")));
        set("XDG_CACHE_HOME", folder.filePath(QStringLiteral(".cache")));
        set("XDG_STATE_HOME", folder.filePath(QStringLiteral(".local/state")));
    }
    ~ScopedHome()
    {
        for (const auto& [name, value] : m_previous) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    void set(const char* name, const QString& value)
    {
        m_previous.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, QFile::encodeName(value));
    }

    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_previous;
};
