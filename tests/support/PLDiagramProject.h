#pragma once

#include <QString>

class CMovrekDoc;

// The project the PL diagram tab is tested on: a press line whose layout holds every kind of
// element that can carry PL data, a graphic PL model over it and a risk assessment whose
// measures use its safety functions. The constants name what tests refer to.
//
// Access points, listed in the document out of id order: Press (7) first, Cell (3) second.
// Layout (element type in brackets): guard switches S1, S2 [1] and an emergency stop [3] as
// inputs; an AND logic block [15]; a safety PLC [30] with a safe I/O module [32] assigned to
// it; contactors K1, K2 [9] as outputs; an auxiliary relay [31]; a container [34] holding a
// valve [11]; an embedded safety solution [47]. Links carry the safety function they serve.
//
// Graphic PL model (elements En stand on the layout element named in their constant):
//   SB 1 guard switches, category 3: channel 1 E1 (S1), channel 2 E2 (S2)         input
//   SB 2 safety PLC, PL 'e' given directly on E3, shared by SF 1 and SF 2          logic
//   SB 3 contactors, category 2: channel 1 E4 (K1), test channel E5 (K2)           output
//   SB 4 emergency stop, category 1, fault-excluded: E6 is excluded from faults     input
//   SB 5 auxiliary relay, category 1: E7                                           output
//   SB 6 valve in the container, category 1: E8                                    output
//   SB 7 safe I/O module, category 1: E9                                           logic
//   SB 8 embedded safety solution, PL 'd' given directly on E10                    logic
//   SF 1 "Guard door" on Press: SB 1, 7, 2, 3     PLr d
//   SF 2 "Emergency stop" on Cell: SB 4, 2, 5, 6  PLr b
//   SF 3 "Solution" on no access point: SB 8      PLr d
// Computed: SF 1 fails (SB 3 scores 64.9 against common cause failures), SF 2 passes with a
// warning (E7, worn by its operations, must be replaced before its T10d; SB 5 warns with it),
// SF 3 passes. E6, excluded from faults, is not correct by itself.
//
// Measures (Press, task "Normal operation"): hazard 1 (code with a description) holds two
// measures of SF 1, one of an option with a description and one of an option without; hazard
// 2 (a code without description) holds a measure of SF 1 with a further option. Cell, task
// "Setting": hazard 1 holds a measure of SF 2.
namespace PLDiagramProject {

// ---- access points
inline constexpr int PressId = 7;
inline constexpr int CellId = 3;

// ---- layout element ids and their element types
inline constexpr long GuardSwitch1 = 1001;
inline constexpr long GuardSwitch2 = 1002;
inline constexpr long EmergencyStop = 3001;
inline constexpr long AndBlock = 15001;
inline constexpr long SafetyPlc = 30001;
inline constexpr long IoModule = 32001;
inline constexpr long Contactor1 = 9001;
inline constexpr long Contactor2 = 9002;
inline constexpr long AuxRelay = 31001;
inline constexpr long Container = 34001;
inline constexpr long Valve = 11001;
inline constexpr long SafetySolution = 47001;

inline constexpr short GuardSwitchType = 1;
inline constexpr short EmergencyStopType = 3;
inline constexpr short ContactorType = 9;
inline constexpr short ValveType = 11;
inline constexpr short AndBlockType = 15;
inline constexpr short PlcType = 30;
inline constexpr short AuxRelayType = 31;
inline constexpr short IoModuleType = 32;
inline constexpr short ContainerType = 34;
inline constexpr short SafetySolutionType = 47;

// ---- graphic PL model
inline constexpr long ElementS1 = 1;
inline constexpr long ElementS2 = 2;
inline constexpr long ElementPlc = 3;
inline constexpr long ElementK1 = 4;
inline constexpr long ElementK2 = 5;
inline constexpr long ElementEmergencyStop = 6;
inline constexpr long ElementAuxRelay = 7;
inline constexpr long ElementValve = 8;
inline constexpr long ElementIoModule = 9;
inline constexpr long ElementSolution = 10;

inline constexpr long GuardSwitchesSB = 1;     // category 3
inline constexpr long PlcSB = 2;               // direct PL, shared by two functions
inline constexpr long ContactorsSB = 3;        // category 2
inline constexpr long EmergencyStopSB = 4;     // fault-excluded
inline constexpr long AuxRelaySB = 5;
inline constexpr long ValveSB = 6;
inline constexpr long IoModuleSB = 7;
inline constexpr long SolutionSB = 8;          // direct PL

inline constexpr long GuardDoorSF = 1;         // on Press
inline constexpr long EmergencyStopSF = 2;     // on Cell
inline constexpr long UnassignedSF = 3;        // on no access point

// ---- risk assessment
// Hazard codes: one the language databases describe, one none describes, and one that no
// project file can hold (codes are never negative there).
inline constexpr int DescribedHazardCode = 10;
inline constexpr int UndescribedHazardCode = 9999;
inline constexpr int NegativeHazardCode = -1;
// Corrective-measure options: one the language databases describe, one none describes.
inline constexpr int DescribedOption = 2;
inline constexpr int UndescribedOption = 9999;
inline constexpr char PressTask[] = "Normal operation";
inline constexpr char CellTask[] = "Setting";

// The test data file written from Fill.
QString FixturePath();

// The project as the program holds it, replacing what the document held; the PL model is the
// project's active one and its results are computed.
void Fill(CMovrekDoc& document);
// Reads the fixture file into the document; true when read. The reader lists the access
// points by id: Cell first.
bool Open(CMovrekDoc& document);
// Gives Press a third hazard of a negative code, in the task, with a measure of SF 1: a
// project read from elsewhere may hold one, a project file never does.
void AddNegativeCodeHazard(CMovrekDoc& document);

} // namespace PLDiagramProject
