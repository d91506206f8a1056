#include "platform/IGuidSource.h"

#include <atomic>

namespace {

class SystemGuidSource : public IGuidSource
{
public:
    QUuid NewGuid() override { return QUuid::createUuid(); }
};

std::atomic<IGuidSource*> currentGuidSource{nullptr};

} // namespace

IGuidSource& IGuidSource::System()
{
    static SystemGuidSource source;
    return source;
}

IGuidSource& IGuidSource::Current()
{
    IGuidSource* source = currentGuidSource.load();
    return source ? *source : System();
}

IGuidSource* IGuidSource::SetCurrent(IGuidSource* source)
{
    return currentGuidSource.exchange(source);
}
