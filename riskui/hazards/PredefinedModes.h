#pragma once

#include "app/CQentarLanguageDb.h"

class QComboBox;

namespace RiskAssessmentUI {

// The predefined modes of operation of the language database, in its order (id, name); none
// without the program's services.
CQentarLanguageDb::IdTextList PredefinedModes();

// The combo lists the predefined modes with their ids as item data, none chosen.
void FillWithPredefinedModes(QComboBox& combo);

} // namespace RiskAssessmentUI
