#pragma once

class CMovrekDoc;

// The project the Corvane exchange file is tested on.
//
// Project "Line4" (title "Line4.zub"), responsible "Jörg & <QA>", minimum category B, minimum
// level d; machine "Presse & <Linie> à froid" by "Müller GmbH", model "P-500", serial "SN-42",
// built on 7 March 2019 at noon, local time.
// Access points, in list order, each with a task of one hazard:
//   Press (id 7) "Presse Tür & <Schutz>", rectangle (300, 400)-(100, 200)
//   Cell  (id 3) "Zelle", polygon (10, 20) (50, 5) (40, 60)
// Standard model: Press holds "Tür verriegeln": PLr e entered directly over an analysis PLr b,
//   category 3, 8760 operations a year, inputs 1 and 3, logic 30, output 9. Cell holds none.
// Graphic model, both functions on Press, in this order:
//   SF "Not-Halt & <Stopp>": PLr d from the analysis, category B, 0.4 operations a year, input
//     3, outputs 9 and 11, no logic
//   SF "Überwachung": no PLr, category 4, 1E5 operations, input 1, logic 30, output 11
//   Cell has no safety function of the graphic model.
namespace CorvaneExportProject {

inline constexpr int PressId = 7;
inline constexpr int CellId = 3;

// Replaces what the document held by the project; the graphic model is the active one.
void Fill(CMovrekDoc& document);

} // namespace CorvaneExportProject
