#pragma once

#include "MatrixLayoutFixture.h"

#include <QString>

#include <memory>
#include <vector>

class IClock;
namespace LayoutMatrixSpace {
class CLayoutIOModule;
class CLayoutInputElement;
class CLayoutLogicBlock;
} // namespace LayoutMatrixSpace

// The project the requirements matrix tab is tested on: the matrix layout (see
// MatrixLayoutFixture.h) with what its editors and the E-Plan import work on besides:
//
//   the light curtain 2001 has two detection fields, "OSSD1" and "OSSD2";
//   inputs 12 "Left door switch" (guard switch, user code "S12") and 13 "Right door switch"
//     (guard switch, "S13"), both on the PLC (addresses "I1.2" and "I1.3", test pulse "T2"), feeding logic block 15002 "12 OR 13"
//     ("Either door open", valid) which switches the contactor 9001 ON;
//   the contactor 9001 has feedback information: feedback on, its feedback contact on "I1.0",
//     channel 7, with the PLC's input parameter 1 set to "I1.0";
//   IO modules 49001 (type 49, inputs only, "IN1", slot "4") and 50001 (type 50, outputs only,
//     "OUT1", slot "5") on the PLC, besides the module 32001 of type 32;
//   every element placed on the page, six to a row;
//   the safety relay 25001 realises function 3 through (2001, 9002) and (2001, 31001) in its
//     safe-function table, its input parameter 1 set to "S12".
//
// The file tests/data/zub/req-matrix.zub is this project as the program writes it
// (ReqMatrixProjectTest regenerates it with QENTAR_UPDATE_GOLDEN=1).
struct ReqMatrixProject : MatrixLayout
{
    ReqMatrixProject();

    static constexpr long LeftDoorId = 12;
    static constexpr long RightDoorId = 13;
    static constexpr long DoorLogicId = 15002;
    static constexpr qint16 InputModuleType = 49;
    static constexpr qint16 OutputModuleType = 50;

    // The element types the project places (the validation project's and the two IO module
    // types); each type's ids start at a thousand times it.
    static std::vector<qint16> ElementTypes();

    // The test data file.
    static QString FixturePath();
    // The project read from the file; null when it could not be read.
    static std::unique_ptr<CMovrekDoc> Open(const IClock* clock = nullptr);

    LayoutMatrixSpace::CLayoutInputElement* leftDoor;
    LayoutMatrixSpace::CLayoutInputElement* rightDoor;
    LayoutMatrixSpace::CLayoutLogicBlock* doorLogic;
    LayoutMatrixSpace::CLayoutIOModule* inputModule;
    LayoutMatrixSpace::CLayoutIOModule* outputModule;
};
