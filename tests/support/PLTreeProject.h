#pragma once

#include <QString>

class CMovrekDoc;

// The project the PL tree tab is tested on: two access points whose safety functions use the
// standard PL model in all its forms, and a risk assessment whose measures name them.
//
// Robot cell (id 1), task "Automatic operation" with hazards of codes 10 and 11, task
// "Maintenance" with the same two hazards:
//   SF 1 "Door interlock", PLr d entered directly; measures of both hazards of both tasks
//     name it, with the reference element "-S1".
//     SB "Door switches", category 3, CCF 70 entered: channel 1 block "S1" with element
//       "S1 contact" (MTTFd from B10d 2E6 at 52800 operations a year), channel 2 block "S2"
//       with element "S2 contact" (MTTFd 100, DC 99)
//     SB "Safety PLC", PL 'e' entered directly with a PFH of 5E-9
//     SB "Contactors", category 2, CCF 65: channel 1 block "K1" (element "K1 coil", MTTFd
//       100, DC 90), test channel block "K3" (element "K3 coil", MTTFd 50)
//   SF 2 "Light curtain", PLr e, named by no measure.
//     SB "Curtain", category 4, CCF 80: each channel a block "OSSD" with MTTFd 150 and DC 99
//       entered directly (it keeps an element that the tree does not show)
//     SB "Motor", category B: channel 1 block "M1" with element "M1 drive" (MTTFd 20)
// Conveyor (id 2), task "Cleaning" with the hazard of code 10:
//   SF 1 "Emergency stop", PLr c from the risk graph; the measure of the hazard names it,
//     with the reference element "-E1".
//     SB "E-stop button", category 1 with its requirements: block "E1", element "E1 contact"
//       (MTTFd 100)
//     SB "Cable", category 1, excluded from faults as a whole
// Every subsystem has a mission time of 20 years.
namespace PLTreeProject {

inline constexpr int RobotCellId = 1;
inline constexpr int ConveyorId = 2;
inline constexpr unsigned DoorInterlockSF = 1;
inline constexpr unsigned LightCurtainSF = 2;
inline constexpr unsigned EmergencyStopSF = 1;
inline constexpr int HazardCode = 10;
inline constexpr int SecondHazardCode = 11;
// The reference elements the measures give for their safety functions.
inline constexpr char DoorInterlockReference[] = "-S1";
inline constexpr char EmergencyStopReference[] = "-E1";
// A measure option the language databases describe.
inline constexpr int MeasureOption = 2;

// The test data file written from Fill.
QString FixturePath();
// The project as the program holds it, replacing what the document held; the standard PL
// model is the project's active one, every safety function computed. Assessed by tasks unless
// another assessment type is given.
void Fill(CMovrekDoc& document, int assessmentType = 1);
// Reads the fixture file into the document; true when read.
bool Open(CMovrekDoc& document);

} // namespace PLTreeProject
