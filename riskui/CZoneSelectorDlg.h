#pragma once

#include "controls/CDialogExPos.h"

#include <vector>

class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}
namespace RisksAssessmentSpace {
class CAccessPoints;
class CRiskZone;
}

namespace RiskAssessmentUI {

// Picks one access point of the project from a list; an active layout view previews each one
// the user moves to.
class CZoneSelectorDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId { IDD = 32906, IDC_PROMPT = 2026, IDC_ACCESSPOINTS = 1536, IDC_OK = 1, IDC_CANCEL = 2 };

    explicit CZoneSelectorDlg(QWidget* parent = nullptr);
    ~CZoneSelectorDlg() override;

    int DoModal() { return exec(); }
    // The main frame's active view when it is a layout view, else null.
    static LayoutMatrixUI::CLayoutViewBasic* GetActiveLayoutView();

    // The access points offered, set before the dialog opens; null offers none.
    RisksAssessmentSpace::CAccessPoints* m_accessPoints = nullptr;
    // When not empty, offered in place of m_accessPoints, such as those under a point.
    std::vector<RisksAssessmentSpace::CRiskZone*> m_offered;
    // The chosen access point after OK.
    RisksAssessmentSpace::CRiskZone* m_selected = nullptr;

private:
    void OnInitDialog();
    void TranslateStaticCtrls();
    void PopulateAccessPoints();
    std::vector<RisksAssessmentSpace::CRiskZone*> offeredAccessPoints() const;
    void OnCbnSelchangeCombo1();
    void OnBnClickedOk();
    RisksAssessmentSpace::CRiskZone* selectedAccessPoint() const;

    QLabel* m_prompt;
    QComboBox* m_list;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
