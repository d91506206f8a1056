#pragma once

#include "controls/CDialogExPos.h"

#include <memory>
#include <set>
#include <vector>

class CImageList;
class CMovrekDoc;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBoxImg;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// The access points and options with which the layout's safety-requirements matrix is
// written. The options are kept for the program's run, shared by every use of the dialog, and
// are stored at every reading of the controls, also when the dialog is then cancelled.
class CZoneFilterDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 412,
        IDC_HEADER = 1795,
        IDC_ACCESSPOINTS = 1227,
        IDC_PRINTPLMATRIX = 2051,
        IDC_SHOWMODULEIO = 2053,
        IDC_PRINTLAYOUTSHEET = 2108,
        IDC_GROUPBYAP = 2075,
        IDC_GROUPBYMODULE = 2076,
        IDC_GROUPIOSBY = 2079,
        IDC_SORTBYAP = 2052,
        IDC_SPLITZONES = 1636,
        IDC_NONLINKEDINPUTS = 1872,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    enum GroupIOBy { GroupByAccessPoint = 0, GroupByIOModule = 1 };
    // The size of the access points' pictures in the list.
    static constexpr int PictureSize = 64;

    explicit CZoneFilterDlg(QWidget* parent = nullptr);
    ~CZoneFilterDlg() override;

    void SetDocument(CMovrekDoc* document, const QString& header);
    int DoModal() { return exec(); }
    // The numbers of the access points checked at the last OK; the set's size.
    unsigned GetSetOfSelected(std::set<long>& numbers) const;

    static int getPrintPLMatrix() { return m_bPrintPLMatrix; }
    static int getShowModuleIO() { return m_bShowModuleIO; }
    static int getSortByAP() { return m_bSortByAP; }
    static int GetZoneSplitting() { return m_bSplitZones; }
    static int GetPrintNonLinkedInputs() { return m_bPrintNonLinkedInputs; }
    static int GetPrintLayoutSheet() { return m_bPrintLayoutSheet; }
    static int GetGroupIOBy() { return m_nRadioGroupIOBy; }

    static int m_bPrintPLMatrix;
    static int m_bShowModuleIO;
    static int m_bPrintLayoutSheet;
    static int m_nRadioGroupIOBy;
    static int m_bSortByAP;
    static int m_bSplitZones;
    static int m_bPrintNonLinkedInputs;

private:
    void OnInitDialog();
    void TranslateControls();
    // The number of entries.
    int PopulateAPList();
    // The options from the controls, and back.
    void ReadFields();
    void ShowFields();
    void OnSplitZones();
    void UpdateContent();
    void OnOK();

    CMovrekDoc* m_document = nullptr;
    QString m_headerText;
    std::vector<int> m_checked;
    std::unique_ptr<CImageList> m_pictures;
    QLabel* m_header;
    CustomUICtrls::CMultiLineCheckListBoxImg* m_accessPoints;
    QCheckBox* m_printPLMatrix;
    QCheckBox* m_showModuleIO;
    QCheckBox* m_printLayoutSheet;
    QGroupBox* m_groupBy;
    QRadioButton* m_groupByAccessPoint;
    QRadioButton* m_groupByModule;
    QCheckBox* m_sortByAP;
    QCheckBox* m_splitZones;
    QCheckBox* m_nonLinkedInputs;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
