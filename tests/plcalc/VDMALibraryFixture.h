#pragma once

#include "VdmaTestFiles.h"

#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "plcalc/vdma/VDMARecords.h"

#include <QString>

#include <gtest/gtest.h>

// The devices of the PL conversion's library fixture, as the program hands them to the
// conversion: read by the component-library reader, with the library's folder known.
class VDMALibraryFixture : public ::testing::Test
{
protected:
    static inline const QString Manufacturer = QStringLiteral("Acme Safety GmbH");

    void SetUp() override { ASSERT_TRUE(Load(VdmaTestFiles::Fixture(QStringLiteral("pl-devices.xml")))); }

    bool Load(const QString& path)
    {
        if (!library.ParseVDMAFile(path, QStringLiteral("en"), QStringLiteral("en")))
            return false;
        library.BuildDevicesDocsPaths(path);
        return true;
    }

    const vdml::CDevice& Device(const QString& identifier) const { return *library.QueryByIdentifier(identifier); }
    PerformanceLevelCalculation::VDMADeviceRecord DeviceRecord(const QString& identifier) const
    {
        return PerformanceLevelCalculation::VDMARecords::FromDevice(Device(identifier));
    }
    PerformanceLevelCalculation::VDMAUsecaseRecord Usecase(const QString& identifier, unsigned index = 0) const
    {
        return PerformanceLevelCalculation::VDMARecords::FromUsecase(Device(identifier).GetUsecase(index));
    }

    vdml::CVDMALib library;
};
