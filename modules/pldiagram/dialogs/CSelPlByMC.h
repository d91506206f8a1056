#pragma once

#include <QDialog>

#include <vector>

class CMovrekDoc;
namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
} // namespace RisksAssessmentSpace

// "Select PLr from risk analisys": the corrective measures that refer to one safety function
// and carry a PLr, with their hazards; the chosen one gives the function its PLr.
class CSelPlByMC : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 1150, IDC_OK = 1, IDC_CANCEL = 2, IDC_LIST = 1036 };
    enum Column { ColumnRisk = 0, ColumnDescription, ColumnPLr, ColumnCategory, ColumnSF };

    // The measures of the safety function of that id in the document's graphic PL model.
    CSelPlByMC(long safetyFunctionId, CMovrekDoc* document, QWidget* parent = nullptr);
    // The measures of the access point's hazards that name its safety function of that code
    // in the standard PL model.
    CSelPlByMC(RisksAssessmentSpace::CRiskZone* accessPoint, quint32 safetyFunctionCode, QWidget* parent = nullptr);
    ~CSelPlByMC() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL, through the program's services.
    int DoModal();

    // After OK: the chosen measure, its PL number (1 'a' to 5 'e') and its category.
    const RisksAssessmentSpace::MCData* GetMeasure() const { return m_measure; }
    int GetPL() const { return m_pl; }
    int GetCategory() const { return m_category; }

    CustomUICtrls::CListCtrlEx* List() const { return m_list; }
    CustomUICtrls::CMFCButtonEx* OkButton() const { return m_ok; }

    void FillList();
    // OK follows the selection: enabled exactly when a row is selected.
    void OnListClicked();
    void OnOK();

private:
    CSelPlByMC(long safetyFunctionId, CMovrekDoc* document, RisksAssessmentSpace::CRiskZone* accessPoint,
               QWidget* parent);
    void setTexts();

    long m_safetyFunctionId;
    CMovrekDoc* m_document;
    // Set for the standard model; the graphic model's document is used without it.
    RisksAssessmentSpace::CRiskZone* m_accessPoint;
    // The listed measures; a row keeps its measure's index as the data of its first cell, so
    // sorting never separates them.
    std::vector<const RisksAssessmentSpace::MCData*> m_measures;
    const RisksAssessmentSpace::MCData* m_measure = nullptr;
    int m_pl = 0;
    int m_category = 0;
    CustomUICtrls::CListCtrlEx* m_list;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
