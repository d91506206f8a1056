#pragma once

#include <QString>

namespace CustomUICtrls {
class CListCtrlEx;
}
namespace RisksAssessmentSpace {
class MCData;
}

namespace RiskAssessmentUI {

// What the measure dialogs show of one corrective measure, in the order they show it.

// The columns of a list of a hazard's measures: the first option, the PLr and the reference
// element, the last on its own colour.
void InsertMeasureListColumns(CustomUICtrls::CListCtrlEx& list);

// The description of a measure option of the language database; false when it has none.
bool MeasureOptionDescription(int option, QString& text);
// One "\r\n-" line per option of the measure's path with the option's description, or the
// caller's line for an option without one (the dialogs word it differently).
QString MeasureOptionLines(const RisksAssessmentSpace::MCData& measure, const QString& unknownOptionLine);
// The result text under its heading, every line ended, an empty line twice; empty when the
// measure has no result.
QString MeasureResultLines(const RisksAssessmentSpace::MCData& measure, const QString& heading);
// The result after an empty line, its lines as stored (an empty line stays one); empty when
// the measure has no result.
QString MeasureResultAsStored(const RisksAssessmentSpace::MCData& measure);

} // namespace RiskAssessmentUI
