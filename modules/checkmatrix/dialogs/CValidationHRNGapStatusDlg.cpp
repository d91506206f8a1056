// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CValidationHRNGapStatusDlg.h"

CValidationHRNGapStatusDlg::CValidationHRNGapStatusDlg(RisksAssessmentSpace::RiskData* hazard, QWidget* parent)
    : QDialog(parent), m_hazard(hazard)
{
}

CValidationHRNGapStatusDlg::~CValidationHRNGapStatusDlg() = default;
