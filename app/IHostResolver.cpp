#include "app/IHostResolver.h"

#include "serialization/WinUtils.h"

namespace {
class SystemHostResolver : public IHostResolver
{
public:
    bool Resolve(const QString& hostName, quint32& ipv4Address) const override
    {
        return IsHostResolvable(hostName, ipv4Address);
    }
};
} // namespace

const IHostResolver& IHostResolver::System()
{
    static const SystemHostResolver resolver;
    return resolver;
}
