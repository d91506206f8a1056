#pragma once

#include <QDialog>

class QPushButton;
namespace CustomUICtrls {
class CMultiLineListBox;
class CStaticPicture;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class RiskData;
}

// The statuses of a hazard's HRN gap analysis with the picture of the selected one.
class CValidationHRNGapStatusDlg : public QDialog
{
    Q_OBJECT
public:
    enum : int { IDD = 2052, IDC_STATUSES = 2103, IDC_PICTURE = 2104, IDC_OK = 1 };

    explicit CValidationHRNGapStatusDlg(RisksAssessmentSpace::RiskData* hazard, QWidget* parent = nullptr);
    ~CValidationHRNGapStatusDlg() override;

private:
    void FillStatuses();
    void ShowSelectedPicture();

    RisksAssessmentSpace::RiskData* m_hazard;
    CustomUICtrls::CMultiLineListBox* m_statuses;
    CustomUICtrls::CStaticPicture* m_picture;
    QPushButton* m_ok;
};
