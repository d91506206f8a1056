#pragma once

#include <QString>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace vdml {

class CDevice;
class CGroup;
class CVDMALib;

// Device and function types are bit masks: a query for several kinds passes their sum.
enum eDeviceType : std::int32_t {
    eDevTypeUnknown = 0,
    eDevType1 = 1,
    eDevType2 = 2,
    eDevType3 = 8,
    eDevType4 = 16,
    eDevTypeElectroMechanical = eDevType2 | eDevType3,
    eDevTypeElectronic = eDevType1 | eDevType4,
    eDevTypeAll = eDevTypeElectroMechanical | eDevTypeElectronic,
};

enum eFuncType : std::int32_t {
    eFuncLogic = 1,
    eFuncInput = 2,
    eFuncOutput = 4,
    eFuncAny = eFuncLogic | eFuncInput | eFuncOutput,
};

enum eDeviceCategory : std::int32_t {
    eCatNone = -1,
    eCatUnset = 0,
    eCat1 = 1,
    eCat2 = 2,
    eCat3 = 3,
    eCat4 = 4,
    eCatNotApplicable = 9,
};

// Results of the queries point into the libraries that own the objects.
using DeviceList = std::vector<const CDevice*>;
using GroupList = std::vector<const CGroup*>;
using LibrarySet = std::set<const CVDMALib*>;
using PartNumberPair = std::pair<const CDevice*, QString>;
using PartNumberList = std::vector<PartNumberPair>;

} // namespace vdml
