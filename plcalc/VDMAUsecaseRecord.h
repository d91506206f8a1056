#pragma once

#include <QString>
#include <QtGlobal>

namespace PerformanceLevelCalculation {

// What the PL conversion takes of a use case of a VDMA 66413 device: its type, its category
// and the safety data of its type, in the library's numbering.
struct VDMAUsecaseRecord
{
    static constexpr qint32 DeviceType1 = 1;
    static constexpr qint32 DeviceType2 = 2;
    static constexpr qint32 DeviceType3 = 8;
    static constexpr qint32 DeviceType4 = 16;
    // Categories 1 to 4 are their numbers.
    static constexpr qint32 CategoryNotGiven = -1;
    static constexpr qint32 CategoryNotApplicable = 9;

    qint32 DeviceType = 0;
    qint32 Category = CategoryNotGiven;
    // Types 1 and 4, as the library writes it ("PL_d").
    QString PL;
    // Type 1, per hour.
    double PFHd = 0.0;
    // Type 2, years.
    qint32 MTTFd = 0;
    // Type 3, cycles.
    double B10d = 0.0;
    // Every type, years.
    qint32 MissionTime = 0;
};

} // namespace PerformanceLevelCalculation
