#pragma once

#include "controls/CDialogExPos.h"
#include "platform/CRuntimeClass.h"

#include <QString>

#include <map>
#include <unordered_map>

class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
class CWndStackedCtrl;
} // namespace CustomUICtrls

namespace RisksAssessmentSpace {
class RiskData;
class userDefHRN;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Scores a hazard by the project's HRN scoring template: one list per factor, the guidance of
// each value chosen, and the resulting HRN with its band. The initial, final (after the
// corrective measures) and gap HRN are scored alike; the caller stores the factor values and
// the band after OK.
class CMCUpdateDlg : public CDialogExPos, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCUpdateDlg)
public:
    enum HRNUse { HRNInitial = 0, HRNFinal = 1, HRNGap = 2 };
    enum ControlId {
        IDD = 153,
        IDC_RESULT = 1087,
        IDC_RESULT_LABEL = 1152,
        IDC_HEADING = 1153,
        IDC_ICON = 1884,
        IDC_FACTORS = 1924,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    // The ids the factors' lists and guidance texts take in the stacked control.
    static constexpr int FirstFactorCtrlID = 100;
    static constexpr int LastFactorCtrlID = 200;

    explicit CMCUpdateDlg(const RisksAssessmentSpace::userDefHRN* hrnTemplate, QWidget* parent = nullptr);
    ~CMCUpdateDlg() override;

    // The hazard's factor values and HRN band of that use; nothing without a hazard.
    void SetInitialData(const RisksAssessmentSpace::RiskData* hazard, HRNUse use);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    const std::map<int, int>& GetFactorValues() const { return m_factorValues; }
    // The band found for the result, -1 when it falls in none.
    int GetHrn() const { return m_band; }
    // 1 when every factor is answered and the HRN falls in a band.
    int UpdateHRN();

    CustomUICtrls::CWndStackedCtrl* Factors() const { return m_factors; }
    // The list of the factor, null when it has none.
    QWidget* FactorList(int factor) const;
    QLineEdit* Result() const { return m_result; }

private:
    void OnInitDialog();
    void TranslateStaticCtrls();
    void InitStackedCtrl();
    void OnComboSelChange(int id);
    void OnBnClickedOk();

    std::map<int, int> m_factorValues;
    std::unordered_map<int, int> m_comboIds;
    std::unordered_map<int, int> m_guidanceIds;
    int m_band = 0;
    HRNUse m_use = HRNInitial;
    const RisksAssessmentSpace::userDefHRN* m_template;
    QString m_hazardDescription;

    QLabel* m_heading;
    QLabel* m_icon;
    QLabel* m_resultLabel;
    QLineEdit* m_result;
    CustomUICtrls::CWndStackedCtrl* m_factors;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
