#pragma once

#include <QDialog>

#include <vector>

class CMovrekDoc;
class QLabel;
class QPlainTextEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBox;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// The first step of copying measures with safety functions to another hazard: per copied
// measure, a safety function of its own or the one it had with a new PLr. The two lists stay
// complementary; to another access point every measure takes a new safety function.
class CCopySFFilterDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 277;
    enum ControlId : int {
        IDC_NEXT = 1,
        IDC_CANCEL = 2,
        IDC_INFO = 1269,
        IDC_NEWSFLIST = 1510,
        IDC_NEWPLRLIST = 1511,
        IDC_NEWPLRLABEL = 1603,
        IDC_NEWSFLABEL = 1604,
    };
    static constexpr int NextButtonBitmap = 230;

    explicit CCopySFFilterDlg(QWidget* parent = nullptr);
    ~CCopySFFilterDlg() override;

    // The document whose PL model finds the measures' safety functions; not owned.
    void SetDocument(const CMovrekDoc* document) { m_document = document; }
    // Where the safety functions are looked up, the hazard holding the copies and their positions.
    void SetCopyData(RisksAssessmentSpace::CRiskZone* point, RisksAssessmentSpace::RiskData* hazard,
                     const std::vector<int>& positions);
    int DoModal();
    // Read after OK.
    void GetNewSFPositions(std::vector<int>& positions) const { positions = m_newSF; }
    void GetNewPLrPositions(std::vector<int>& positions) const { positions = m_newPLr; }

    // Set by the caller when the measures go to another access point.
    int m_otherAccessPoint = 0;

    CustomUICtrls::CMultiLineCheckListBox& GetNewSFList() const { return *m_newSFList; }
    CustomUICtrls::CMultiLineCheckListBox& GetNewPLrList() const { return *m_newPLrList; }

private:
    void OnInitDialog();
    void FillNewSFList();
    void FillNewPLrList();
    void OnNewSFChanged();
    void OnNewPLrChanged();
    void ShowMCInfo(const CustomUICtrls::CMultiLineCheckListBox& list);
    void UpdateNext();
    void OnOK();

    const CMovrekDoc* m_document = nullptr;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    std::vector<int> m_positions;
    std::vector<int> m_newSF;
    std::vector<int> m_newPLr;
    QString m_functionLabel = QStringLiteral("Safety Function: ");
    QLabel* m_newSFLabel;
    CustomUICtrls::CMultiLineCheckListBox* m_newSFList;
    QLabel* m_newPLrLabel;
    CustomUICtrls::CMultiLineCheckListBox* m_newPLrList;
    QPlainTextEdit* m_info;
    CustomUICtrls::CMFCButtonEx* m_next;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
