#pragma once

#include "controls/CDialogExPos.h"

#include <map>
#include <memory>

class CImageList;

namespace CustomUICtrls {
class CListBoxST;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace RiskAssessmentUI {

// Puts the hazards of one access point in an order of the user's own, by buttons or by
// dragging; OK answers each hazard's new place by its place before, for the caller to apply.
class CSortHazardsDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 386,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_HAZARDS = 1227,
        IDC_MOVEUP = 1683,
        IDC_MOVEDOWN = 1684,
        IDC_MOVEBOTTOM = 1685,
        IDC_MOVETOP = 1691,
    };
    static constexpr int PictureSize = 64;

    explicit CSortHazardsDlg(QWidget* parent = nullptr);
    ~CSortHazardsDlg() override;

    // Only referenced.
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_point = point; }
    int DoModal() { return exec(); }
    // The caller's map becomes the answer (index before sorting to new index); its size.
    int GetNewIndexes(std::map<unsigned, unsigned>& positions) const;

    CustomUICtrls::CListBoxST& GetList() const { return *m_list; }

private:
    void OnInitDialog();
    void FillList();
    void OnOK();

    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    std::unique_ptr<CImageList> m_pictures;
    std::map<unsigned, unsigned> m_newIndexes;
    CustomUICtrls::CListBoxST* m_list;
    CustomUICtrls::CMFCButtonEx* m_top;
    CustomUICtrls::CMFCButtonEx* m_up;
    CustomUICtrls::CMFCButtonEx* m_down;
    CustomUICtrls::CMFCButtonEx* m_bottom;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
