#pragma once

#include "MatrixLayoutFixture.h"

#include <QString>

#include <memory>
#include <vector>

class IClock;
namespace LayoutMatrixSpace {
class CLayoutBridge;
class CLayoutESSElement;
} // namespace LayoutMatrixSpace

// The project the validation tab is tested on: the matrix layout (see MatrixLayoutFixture.h),
// validated step by step, with what the validation dialogs work on besides:
//
//   access points with modes: 1 "Press" has "Automatic" (mode 1) and "Setup" (mode 2),
//     2 "Robot cell" has "Automatic" (mode 1);
//   test types: the door switch 1001 tests "Open guard" Normal and "Channel fault" Abnormal;
//     the emergency stop 3001 "Press button" Normal and "Contact check" IO-Check; the light
//     curtain 2001 (detection fields "OSSD1", linked through the relay, and "OSSD2")
//     "Interrupt beams" Normal;
//   step lists: the door switch's on its link to the logic block 15001 (for the contactor
//     9001 and the drive 10001) hold its two tests, a matching count; the emergency stop's on
//     its logic link (drive, valve 11001) and on its direct link to the contactor (validated)
//     hold one step for its two tests, a stale count; the curtain's link to the relay 25001
//     (validated) holds one step for the cell contactor 9002 and none for the auxiliary relay
//     31001, which drives no outputs;
//   a bridge: pull cord 3002 "Conveyor pull cord" (tests Abnormal, Normal and IO-Check, in
//     that order) -> series bridge 26001 "Conveyor bridge" -> drive 10002 "Conveyor drive";
//     the cord's link holds three steps for the conveyor, all passed but the IO-Check;
//   resets: 21002 directly on the curtain, 21001 through the reset logic block 24001 on the
//     door switch (from the matrix layout);
//   the container 34001 "Valve island" holds the clamp valve 11001 (tests "Clamp closes"
//     Normal) and the vent valve 11002 (tests "Vent opens" Normal, "Coil check" IO-Check),
//     both tested, and the untested spare valve 11003;
//   the PLC 30001 with parameter maps of the inputs, outputs and its IO module (the matrix
//     layout's); the emergency stop leaves its second input parameter empty;
//   an embedded safety device 47001 "Door interlock kit" (tests "Kit stop" Normal, "Kit
//     diagnostics" IO-Check) holding the guard switch 1002 "Kit guard switch" (test "Kit door
//     open" Normal) and the contactor 9003 "Kit contactor" (test "Kit contactor drops"
//     Abnormal); it refers to the subsystems 12 "Kit logic B" and 11 "Kit logic A" of the
//     graphic PL model (ids against name order), A with test "Logic A reacts" Normal;
//   every element placed on the page, six to a row;
//   corrective measures on the robot cell "Z02", mode "Automatic", hazards of the codes 1 to 6:
//     index 0 a key hazard with one measure Implemented and Pass, an initial HRN picture and an
//       applied HRN gap analysis of two statuses, "Fixed guard at the rear" and "Warning sign at
//       the infeed" (the second with a picture);
//     index 1 its clone, sharing its measures; index 2 not applied (its measure passed);
//     index 3 one measure Implemented and Fail, the gap analysis applied without statuses;
//     index 4 three measures: Implemented and Pass (validated, a picture on the measure, the
//       validation record with text, date 5 March 2024, a picture and a responsible who
//       signed), Not Implemented, and Implemented but Not Tested ("MC03.Z02.H05"; reading a
//       file drops measures without options, so tests that need one insert it);
//     index 5 applied without measures;
//   the press "A01" has its two modes without hazards; the implementer is not the validator.
//
// The file tests/data/zub/validation.zub is this project as the program writes it
// (ValidationProjectTest regenerates it with QENTAR_UPDATE_GOLDEN=1).
struct ValidationProject : MatrixLayout
{
    ValidationProject();

    static constexpr long PullCordId = 3002;
    static constexpr long BridgeId = 26001;
    static constexpr long ConveyorId = 10002;
    static constexpr long VentValveId = 11002;
    static constexpr long SpareValveId = 11003;
    static constexpr long KitId = 47001;
    static constexpr long KitSwitchId = 1002;
    static constexpr long KitContactorId = 9003;
    static constexpr long KitSubsystemA = 11;
    static constexpr long KitSubsystemB = 12;
    static constexpr qint16 SeriesBridgeType = 26;
    static constexpr qint16 EmbeddedSolutionType = 47;

    // The robot cell's hazards by index (mode "Automatic").
    static constexpr int CellHazardCodes[] = {1, 2, 3, 4, 5, 6};
    static constexpr int KeyHazard = 0;
    static constexpr int CloneHazard = 1;
    static constexpr int UnappliedHazard = 2;
    static constexpr int FailedHazard = 3;
    static constexpr int MeasuresHazard = 4;
    static constexpr int NoMeasureHazard = 5;
    static constexpr quint32 CloneGroup = 200;

    // The element types the project places; each type's ids start at a thousand times it.
    static std::vector<qint16> ElementTypes();

    // The test data file.
    static QString FixturePath();
    // The project read from the file; null when it could not be read.
    static std::unique_ptr<CMovrekDoc> Open(const IClock* clock = nullptr);
    // The document's link from the one element to the other; null when there is none.
    static LayoutMatrixSpace::CLayoutLink* LinkBetween(CMovrekDoc& document, long from, long to);

    LayoutMatrixSpace::CLayoutInputElement* pullCord;
    LayoutMatrixSpace::CLayoutBridge* bridge;
    LayoutMatrixSpace::CLayoutOutputElement* conveyor;
    LayoutMatrixSpace::CLayoutOutputElement* ventValve;
    LayoutMatrixSpace::CLayoutOutputElement* spareValve;
    LayoutMatrixSpace::CLayoutESSElement* kit;
    LayoutMatrixSpace::CLayoutInputElement* kitSwitch;
    LayoutMatrixSpace::CLayoutOutputElement* kitContactor;

    LayoutMatrixSpace::CLayoutLink* cordToBridge;
    LayoutMatrixSpace::CLayoutLink* bridgeToConveyor;
};
