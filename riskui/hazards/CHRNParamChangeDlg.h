#pragma once

#include "controls/CDialogExPos.h"
#include "document/CMovrekDoc.h"

#include <map>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace CustomUICtrls {
class CMFCButtonEx;
class CWndStackedCtrl;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// Gathers one change of HRN factors over many hazards of an access point: the hazards (the
// ticked ones of a mode, or every hazard of a task's steps), the scores it applies to (initial,
// final, gap) and, per factor of the project's scoring template, a new value or none. OK stays
// off until the change would change something; the caller applies the record it fills.
class CHRNParamChangeDlg : public CDialogExPos
{
    Q_OBJECT
public:
    using HRNGlobalChange = CMovrekDoc::HRNGlobalChange;
    enum ControlId {
        IDD = 741,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_ACCESSPOINT = 7401,
        IDC_SCOPEMODE = 7402,
        IDC_SCOPETASK = 7403,
        IDC_MODE = 7404,
        IDC_HAZARDS = 7405,
        IDC_TASK = 7406,
        IDC_INITIAL = 7407,
        IDC_FINAL = 7408,
        IDC_GAP = 7409,
        IDC_FACTORS = 7410,
        IDC_STATICACCESSPOINT = 7411,
        IDC_STATICSTAGES = 7412,
    };
    // The factors' lists take ids from here on in the stacked control.
    static constexpr int FirstFactorCtrlID = 100;

    // Offers the access points of the document and the factors of its scoring template.
    explicit CHRNParamChangeDlg(CMovrekDoc& document, QWidget* parent = nullptr);
    ~CHRNParamChangeDlg() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The change as chosen; complete after OK.
    const HRNGlobalChange& GetChange() const { return m_change; }

    // The list of new values of the factor, null when the template lists no such factor.
    QComboBox* FactorList(int factor) const;
    QListWidget* Hazards() const { return m_hazards; }

private:
    void translateControls();
    void fillFactors();
    void onAccessPointChanged();
    void onModeChanged();
    void updateScope();
    // Reads the controls into the record; true when it would change something.
    bool gather();
    void updateOk();
    void onOk();
    RisksAssessmentSpace::CRiskZone* chosenPoint() const;
    RisksAssessmentSpace::ModeData* chosenMode() const;

    CMovrekDoc& m_document;
    HRNGlobalChange m_change;
    std::map<int, int> m_factorCtrlIds;

    QLabel* m_pointLabel;
    QComboBox* m_point;
    QRadioButton* m_byMode;
    QRadioButton* m_byTask;
    QButtonGroup* m_scope;
    QComboBox* m_mode;
    QListWidget* m_hazards;
    QComboBox* m_task;
    QLabel* m_stagesLabel;
    QCheckBox* m_initial;
    QCheckBox* m_final;
    QCheckBox* m_gap;
    CustomUICtrls::CWndStackedCtrl* m_factors;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
