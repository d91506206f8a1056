// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CMSingleDocuments.h"

#include <QStandardPaths>

namespace CMSingleDocuments {

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString WriteAccessPointCMDocument(CMovrekDoc&, RisksAssessmentSpace::CRiskZone*, QWidget*)
{
    return {};
}

QString WriteSingleCMDocument(CMovrekDoc&, RisksAssessmentSpace::CRiskZone*, RisksAssessmentSpace::ModeData*, int,
                              RisksAssessmentSpace::MCData*, QWidget*)
{
    return {};
}

} // namespace CMSingleDocuments
