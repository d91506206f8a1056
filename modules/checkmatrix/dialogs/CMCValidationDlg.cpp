// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"

CMCValidationDlg::CMCValidationDlg(CMovrekDoc* document,
                                   const std::vector<RisksAssessmentSpace::CRiskZone*>& accessPoints, QWidget* parent)
    : QDialog(parent), m_document(document), m_accessPoints(accessPoints)
{
}

CMCValidationDlg::~CMCValidationDlg() = default;

void CMCValidationDlg::SetInitialAccessPoint(RisksAssessmentSpace::CRiskZone*) {}
