#pragma once

#include <QString>

// Finds the IPv4 address of a host name. The log-on asks it before it contacts a directory;
// tests give their own, so that no name ever leaves the machine.
class IHostResolver
{
public:
    virtual ~IHostResolver() = default;

    // False for an empty or unknown name; the address in host byte order.
    virtual bool Resolve(const QString& hostName, quint32& ipv4Address) const = 0;

    // The resolver of the machine, which may ask the network's name servers.
    static const IHostResolver& System();
};
