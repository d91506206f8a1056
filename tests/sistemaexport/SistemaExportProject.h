#pragma once

#include <QString>

class CMovrekDoc;

// The graphic-model project the SISTEMA export is tested on.
//
// Layout: door switches S1, S2 and a stop button as inputs, a safety PLC as logic, contactors
// K1, K2, K3 and a valve as outputs.
// Model (subsystem ids mixed, elements En):
//   SB 12345 "Door switches" input, category 3, CCF from measures (15 and 20 points),
//            basic and well-tried principles and single fault: channel 1 E1 (MTTFd from B10d
//            2E6, nop 1000 + 500, DC direct 99), channel 2 E2 (MTTFd 62.5, DC from a measure)
//   SB 7     "Safety PLC" logic, PL e given directly on E7, shared by SF 1 and SF 3
//   SB 3     "Contactors" output, category 2: channel 1 E4 (MTTFd 100, technology 0) and
//            E3 (MTTFd 2.5, DC from a measure) in one block, test channel E5 (MTTFd 1234567),
//            second channel a block of E8 that category 2 does not use
//   SB 5     "Stop" input, category 1: E6 excluded from faults
//   SB 1     "Valve" output, category B, no requirement flags: E8
//   SB 9     "Software" on no layout element, PL d and PFH 2.5E-7 given directly
//   SF 3 "Guard & <door>"  SB 3, 7, 12345; PLr not set; nop 1.5E6
//   SF 1 "Emergency "stop"" SB 1, 5, 7; PLr d given directly; risk graph S2 F1 P2; nop 8760
//   SF 2 "Software"        SB 9; PLr c from the risk graph S1 F2 P1; PFH 2.5E-7
// SF 1 and SF 3 hold one UUID; SF 2 and the project hold none.
namespace SistemaExportProject {

inline constexpr long DoorSwitchesSB = 12345;
inline constexpr long PlcSB = 7;
inline constexpr long ContactorsSB = 3;
inline constexpr long StopSB = 5;
inline constexpr long ValveSB = 1;
inline constexpr long SoftwareSB = 9;
inline constexpr long GuardSF = 3;
inline constexpr long EmergencyStopSF = 1;
inline constexpr long SoftwareSF = 2;
inline constexpr char SharedUuid[] = "5d0c4b8e-2a61-4f3b-9c7d-8e1f2a3b4c5d";

// Replaces what the document held by the project, its results computed.
void Fill(CMovrekDoc& document);

} // namespace SistemaExportProject
