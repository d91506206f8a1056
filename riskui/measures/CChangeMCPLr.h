#pragma once

#include "riskui/measures/MeasureLevelRows.h"

#include <QDialog>

#include <vector>

class CMovrekDoc;
class QLabel;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Revises the required levels of a hazard's measures that are linked to a safety function, each
// through the required-level dialog; a measure never ends below the level it has. Nothing is
// stored: the caller reads the entries after OK.
class CChangeMCPLr : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 370;
    enum ControlId : int { IDC_OK = 1, IDC_CANCEL = 2, IDC_LIST = 1227, IDC_LABEL = 1606 };
    enum Column : int { ColumnMeasure, ColumnFunction, ColumnCurrent, ColumnFunctionPLr, ColumnNew, ColumnFinal };

    // The new level and answers as the required-level dialog gave them (level 0: none yet).
    struct PLrData : MeasureLevelAnswer
    {
        // The higher of the measure's current level and the new one; 0 none yet.
        int finalLevel = 0;
        // The measure's index in the hazard's list.
        int position = 0;
    };

    explicit CChangeMCPLr(QWidget* parent = nullptr);
    ~CChangeMCPLr() override;

    // None owned; set the document and the access point before the hazard.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetAccessPoint(RisksAssessmentSpace::CRiskZone* point) { m_point = point; }
    // Keeps the measures whose safety function exists, each with an empty entry.
    void SetHazard(RisksAssessmentSpace::RiskData* hazard);

    int DoModal();
    const std::vector<PLrData>& GetPLrData() const { return m_entries; }

    CustomUICtrls::CListCtrlEx& GetList() const { return *m_list; }
    // The row's required-level question, as a double click on it asks it.
    void OnDblClkRow(int row);

private:
    void OnInitDialog();
    void FillList();
    void UpdateOK();

    CMovrekDoc* m_document = nullptr;
    RisksAssessmentSpace::CRiskZone* m_point = nullptr;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    std::vector<PLrData> m_entries;
    QLabel* m_label;
    CustomUICtrls::CListCtrlEx* m_list;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
