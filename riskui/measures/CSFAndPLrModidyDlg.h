#pragma once

#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskui/measures/MeasureLevelRows.h"

#include <QDialog>

#include <vector>

class CMovrekDoc;
class QLabel;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// The second step of copying measures with safety functions to another hazard: each copied
// measure that needs a safety function of its own gets one through the editor of the project's
// PL model (double click in the upper list), each that keeps its function gets a new required
// level (double click in the lower list). OK only when every row has its level; Cancel goes
// back to the copy options. Nothing is stored: the caller reads the entries after OK.
class CSFAndPLrModidyDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 278;
    enum ControlId : int {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_PLRLIST = 1227,
        IDC_SFLIST = 1228,
        IDC_PLRLABEL = 1606,
        IDC_SFLABEL = 1607,
    };
    enum PLrColumn : int { PLrColumnMeasure, PLrColumnFunction, PLrColumnCurrent, PLrColumnFunctionPLr, PLrColumnNew };
    enum SFColumn : int { SFColumnMeasure, SFColumnFunction, SFColumnFunctionPLr, SFColumnNewName, SFColumnNew };
    static constexpr int PreviousButtonBitmap = 231;

    using PLrData = MeasureLevelAnswer;
    // The new safety function, of the project's PL model, and the level the measure takes.
    struct SFAndPLrData : MeasureLevelAnswer
    {
        PerformanceLevelCalculation::FuncData standard;
        PerformanceLevelCalculation::FuncDataPLGfx graphic;
    };

    // The scoring names the hazard's factors in the required-level dialog; not owned.
    explicit CSFAndPLrModidyDlg(const RisksAssessmentSpace::userDefHRN* hrnTemplate, QWidget* parent = nullptr);
    ~CSFAndPLrModidyDlg() override;

    // None owned; the document gives the PL model and the editors of safety functions.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_point = point; }
    void SetHazard(RisksAssessmentSpace::RiskData* hazard) { m_hazard = hazard; }
    // The copies that take a new level, each with an empty entry.
    void SetMCsForPLr(const std::vector<int>& positions);
    // The copies that take a safety function of their own, each with an empty entry.
    void SetMCsForSF(const std::vector<int>& positions);

    int DoModal();
    const std::vector<PLrData>& GetPLrData() const { return m_levels; }
    const std::vector<SFAndPLrData>& GetSFAndPLrData() const { return m_functions; }

    CustomUICtrls::CListCtrlEx& GetPLrList() const { return *m_plrList; }
    CustomUICtrls::CListCtrlEx& GetSFList() const { return *m_sfList; }
    // What a double click on the row of each list asks.
    void OnDblClkPLrRow(int row);
    void OnDblClkSFRow(int row);

private:
    void OnInitDialog();
    void FillPLrList();
    void FillSFList();
    void UpdateOK();
    // The editor of the standard model, or of the PL diagram, for the entry; true on OK with
    // the safety function of a copy or a template stored.
    bool askStandardFunction(int position, SFAndPLrData& entry);
    bool askGraphicFunction(int position, SFAndPLrData& entry);

    const RisksAssessmentSpace::userDefHRN* m_hrnTemplate;
    CMovrekDoc* m_document = nullptr;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    std::vector<int> m_plrPositions;
    std::vector<int> m_sfPositions;
    std::vector<PLrData> m_levels;
    std::vector<SFAndPLrData> m_functions;
    QLabel* m_sfLabel;
    CustomUICtrls::CListCtrlEx* m_sfList;
    QLabel* m_plrLabel;
    CustomUICtrls::CListCtrlEx* m_plrList;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
