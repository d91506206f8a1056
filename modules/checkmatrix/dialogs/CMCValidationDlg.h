#pragma once

#include <QDialog>

#include <vector>

class CMovrekDoc;
namespace RisksAssessmentSpace {
class CRiskZone;
}

// The validation of the corrective measures of the access points: access point, mode and
// hazard lists coloured by their measures' results, the hazard's measures with their statuses
// edited in place, and the pages of the current measure.
class CMCValidationDlg : public QDialog
{
    Q_OBJECT
public:
    enum : int { IDD = 2015 };

    CMCValidationDlg(CMovrekDoc* document, const std::vector<RisksAssessmentSpace::CRiskZone*>& accessPoints,
                     QWidget* parent = nullptr);
    ~CMCValidationDlg() override;

    // The access point shown first; the first of the list when not called.
    void SetInitialAccessPoint(RisksAssessmentSpace::CRiskZone* accessPoint);

private:
    CMovrekDoc* m_document;
    std::vector<RisksAssessmentSpace::CRiskZone*> m_accessPoints;
};
