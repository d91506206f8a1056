// The access point's form as the drawing and the list open it.
#include "app/CDocumentDialogs.h"

#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CRiskZoneForm.h"

bool CDocumentDialogs::EditAccessPointData(QWidget* parent, CMovrekDoc& document,
                                           RisksAssessmentSpace::CRiskZone& point, const QImage& detail)
{
    RiskAssessmentUI::CRiskZoneForm form(&document, dialogParent(parent));
    form.SetAccessPoint(&point);
    RisksAssessmentSpace::MachineData machine;
    form.SetMachineInfo(point.GetMachineInfo(machine), machine);
    form.SetMetaFiletoShow(detail);
    if (form.DoModal() != QDialog::Accepted)
        return false;
    if (!document.IsEditAllowed())
        return true;
    if (form.HasMachineInfo())
        point.SetMachineInfo(form.GetMachineInfo());
    else
        point.ClearMachineInfo();
    return true;
}
