#pragma once

#include <QString>

class CMovrekDoc;

namespace CustomUICtrls {
class CListCtrlEx;
}
namespace PerformanceLevelCalculation {
class CommonSFData;
}
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class RiskData;
class userDefHRN;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// What the dialogs that revise the required levels of a hazard's measures share: the rows'
// texts and colours and the required-level question for one measure.

// The answers of the required-level dialog for one measure.
struct MeasureLevelAnswer
{
    int level = 0;
    int direct = 0;
    int frequency = 0;
    int lesion = 0;
    int probability = 0;
    int category = 0;
    int probabilityW = 0;
};

// The safety function the measure's id names where the project's PL model keeps it (the access
// point's list or the diagram data); null for none, for another model or without access point.
const PerformanceLevelCalculation::CommonSFData* MeasureSafetyFunction(const CMovrekDoc& document,
                                                                        const RisksAssessmentSpace::CRiskZone* point,
                                                                        quint32 id);
// The description of the first option of the measure's path; an error text without options.
QString MeasureFirstOptionText(const RisksAssessmentSpace::MCData& measure);
// A measure's level (1 for a, 0 for none) as the project's norm names it, the active project's
// without one; the letter when no project is open.
QString MeasureLevelText(const CMovrekDoc* document, int level);
// The cell shows the level as the project's norm names it, green when set and red when not.
void ShowMeasureLevelCell(CustomUICtrls::CListCtrlEx& list, const CMovrekDoc& document, int row, int column,
                          int level);
// The cell shows the name in the colour that tells whether it is there.
void ShowPresenceCell(CustomUICtrls::CListCtrlEx& list, int row, int column, const QString& text, bool present);
// Whole-row selection, as the level lists show their rows.
void SetUpMeasureLevelList(CustomUICtrls::CListCtrlEx& list);
// The title of the key in the measures' section, or the English one.
QString MeasureLevelTitle(const char* key, const char* english);
// The columns measure, safety function, current PLr, SF PLr and new PLr.
void InsertMeasureLevelColumns(CustomUICtrls::CListCtrlEx& list);
// A row of those columns for the hazard's measure at the position, its item data the position;
// the row, -1 without such a measure.
int AddMeasureLevelRow(CustomUICtrls::CListCtrlEx& list, const CMovrekDoc& document,
                       const RisksAssessmentSpace::CRiskZone* point, const RisksAssessmentSpace::RiskData& hazard,
                       int position, int newLevel);
// Runs the required-level dialog (no parent) for the hazard's measure at the position; true on
// OK with the answers.
bool AskMeasureLevel(const RisksAssessmentSpace::userDefHRN* scoring, const RisksAssessmentSpace::RiskData& hazard,
                     int position, MeasureLevelAnswer& answer);

} // namespace RiskAssessmentUI
