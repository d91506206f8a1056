#pragma once

#include "complib/CUsecase.h"
#include "plcalc/BElement.h"
#include "plcalc/PLCommonDCData.h"
#include "plcalc/PLTypes.h"
#include "plcalc/Subsistema.h"

#include <QString>

namespace vdml {
class CDevice;
class CVDMALib;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// What the application asks of the device use-case chooser.
struct USECASEDATA_INPARAMS
{
    vdml::eFuncType FuncTypes = vdml::eFuncAny;
    // The device's data become a subsystem built from components: DC, CCF and redundancy are asked.
    int SubsystemData = 0;
    // A category must be picked where the use case defines none.
    int CategoryChoice = 0;
    int PickFromLayout = 0;
    // The layout element being edited; never offered as its own redundant component.
    int ElementId = 0;
    // Not owned.
    vdml::CDevice* Device = nullptr;
    // The device's library; not owned.
    const vdml::CVDMALib* Library = nullptr;
};

// What the application takes back from the chooser.
struct USECASEDATA_OUTPARAMS
{
    PerformanceLevelCalculation::redundancyGeneration Redundancy = -1;
    // Not owned: the layout keeps it.
    LayoutMatrixSpace::CLayoutElement* RedundantElement = nullptr;
    vdml::CUsecase UseCase;
    // Receives the CCF data.
    PerformanceLevelCalculation::Subsistema Subsystem;
    // Receives the DC data and the not-enough-PL text of channel 1.
    PerformanceLevelCalculation::BElement Element;
    int FulfilCategory = 0;
    int Reserved = 0;
    PerformanceLevelCalculation::PLCommonDCData DCData2;
    QString NotEnoughPL2;
};
