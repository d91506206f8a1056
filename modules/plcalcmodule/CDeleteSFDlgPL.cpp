// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CDeleteSFDlgPL.h"

CDeleteSFDlgPL::CDeleteSFDlgPL(QWidget* parent) : QDialog(parent) {}
CDeleteSFDlgPL::~CDeleteSFDlgPL() = default;
void CDeleteSFDlgPL::SetRelations(RisksAssessmentSpace::CRiskZone*, long,
                                  const std::vector<RisksAssessmentSpace::CRiskZone*>&,
                                  const std::vector<RisksAssessmentSpace::ModeData*>&,
                                  const std::vector<RisksAssessmentSpace::MCData*>&, const std::vector<int>&)
{
}
