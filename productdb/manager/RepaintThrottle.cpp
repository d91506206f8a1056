#include "productdb/manager/RepaintThrottle.h"

#include <QElapsedTimer>

namespace UniversalDbUI {

bool RepaintThrottle::Allow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const qint64 now = clock.elapsed();
    if (m_last >= 0 && now - m_last < m_interval)
        return false;
    m_last = now;
    return true;
}

} // namespace UniversalDbUI
