#pragma once

#include "riskui/CManualSortDlg.h"

#include <memory>

class CImageList;

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// Puts the hazards of one access point in an order of the user's own.
class CSortHazardsDlg : public CManualSortDlg
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 386;
    static constexpr int IDC_HAZARDS = IDC_LIST;

    explicit CSortHazardsDlg(QWidget* parent = nullptr);
    ~CSortHazardsDlg() override;

    // Only referenced.
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_point = point; }

private:
    void FillList() override;

    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    std::unique_ptr<CImageList> m_pictures;
};

} // namespace RiskAssessmentUI
