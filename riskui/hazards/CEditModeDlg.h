#pragma once

#include "controls/CDialogExPos.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Changes the type and description of a mode of operation or of a task step of an access
// point. Only the free type lets the user type a description; every other type is named by
// its predefined name. The access point and the mode are only referenced.
class CEditModeDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 241,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_MODETYPE = 1050,
        IDC_DESCRIPTION = 1052,
        IDC_TASK = 1053,
        IDC_ZONE = 1054,
        IDC_STATICZONE = 1056,
        IDC_STATICMODETYPE = 1347,
        IDC_STATICDESCRIPTION = 1348,
        IDC_STATICTASK = 1350,
    };

    explicit CEditModeDlg(QWidget* parent = nullptr);
    ~CEditModeDlg() override;

    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_point = point; }
    void SetMode(RisksAssessmentSpace::ModeData* mode) { m_mode = mode; }
    int DoModal() { return exec(); }
    // The warning that another mode already has the description.
    static void ShowModeExists(const QString& description);

private:
    void OnInitDialog();
    void TranslateControls();
    void FillModeTypes();
    void ShowMode();
    // Locks the description to the chosen type's name, or frees it for the free type.
    void OnModeTypeChanged();
    void OnOK();
    int selectedType() const;

    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    RisksAssessmentSpace::ModeData* m_mode = nullptr;

    QLabel* m_zoneLabel;
    QLineEdit* m_zone;
    QLabel* m_taskLabel;
    QLineEdit* m_task;
    QLabel* m_typeLabel;
    QComboBox* m_type;
    QLabel* m_descriptionLabel;
    QLineEdit* m_description;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
