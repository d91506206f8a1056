#include "media/InternetConnection.h"

#include <ifaddrs.h>
#include <net/if.h>

bool IsInternetConnected()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool connected = false;
    for (const ifaddrs* item = interfaces; item && !connected; item = item->ifa_next) {
        const unsigned flags = item->ifa_flags;
        connected = item->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected;
}
