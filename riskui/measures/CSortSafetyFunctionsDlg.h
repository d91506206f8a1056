#pragma once

#include "riskui/CManualSortDlg.h"

#include <memory>

class CImageList;
class CMovrekDoc;

namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// Puts the safety functions of one access point of the PL diagram in an order of the user's
// own, each shown with its picture; the caller applies the order to the diagram data.
class CSortSafetyFunctionsDlg : public CManualSortDlg
{
    Q_OBJECT
public:
    static constexpr unsigned IDD = 4007;

    // Neither owned; the document gives the diagram data and the pictures.
    CSortSafetyFunctionsDlg(CMovrekDoc* document, const RisksAssessmentSpace::CRiskZone* point,
                            QWidget* parent = nullptr);
    ~CSortSafetyFunctionsDlg() override;

private:
    void FillList() override;

    CMovrekDoc* m_document;
    const RisksAssessmentSpace::CRiskZone* m_point;
    std::unique_ptr<CImageList> m_pictures;
};

} // namespace RiskAssessmentUI
