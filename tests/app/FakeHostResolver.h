#pragma once

#include "app/IHostResolver.h"

#include <QMap>
#include <QStringList>

// Knows only the names it is given (localhost from the start) and records the names asked,
// so a log-on test never sends a name to the machine's name servers.
class FakeHostResolver : public IHostResolver
{
public:
    QMap<QString, quint32> known{{QStringLiteral("localhost"), 0x7F000001}};
    mutable QStringList asked;

    bool Resolve(const QString& hostName, quint32& ipv4Address) const override
    {
        asked.append(hostName);
        const auto found = known.constFind(hostName);
        if (found == known.constEnd())
            return false;
        ipv4Address = *found;
        return true;
    }
};
