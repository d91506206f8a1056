#include "plcalc/VDMADeviceRecord.h"

#include <QDir>

namespace PerformanceLevelCalculation {

QString VDMADeviceRecord::IconPath() const
{
    const bool plainName = !IconFileName.isEmpty() && !IconFileName.contains(u'/') && !IconFileName.contains(u'\\')
            && !IconFileName.contains(u':') && !IconFileName.contains(QLatin1String(".."));
    if (!plainName || LibraryFolder.isEmpty())
        return {};
    return QDir(LibraryFolder).filePath(IconFileName);
}

} // namespace PerformanceLevelCalculation
