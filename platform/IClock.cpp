#include "platform/IClock.h"

namespace {

class SystemClock : public IClock
{
public:
    QDateTime Now() const override { return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()); }
};

} // namespace

const IClock& IClock::System()
{
    static const SystemClock clock;
    return clock;
}
