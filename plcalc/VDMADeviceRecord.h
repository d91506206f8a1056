#pragma once

#include <QString>

namespace PerformanceLevelCalculation {

// What the PL conversion takes of a device of a VDMA 66413 component library. The data
// layers never link the library reader: the program fills this record from it.
struct VDMADeviceRecord
{
    QString Name;
    QString Description;
    QString PartNumber;
    // As the library names it.
    QString IconFileName;
    // The folder of the library file; empty when the device comes from no file.
    QString LibraryFolder;

    // The icon file in the library's folder, or empty: a library is foreign input, so a name
    // that could lead elsewhere (a path, "..", a drive) gives no picture.
    QString IconPath() const;
};

} // namespace PerformanceLevelCalculation
