#pragma once

#include <QDialog>

#include <vector>

class CMovrekDoc;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
}
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutPLC;
class CLayoutTypedElement;
class PLCCfgParams;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

// Connects one typed element to a PLC of the project and edits, in place, the element's values
// for that PLC's parameters (an output's or auxiliary relay's feedback values too). The PLC
// chosen stays the dialog's until the caller applies GetPLC; the values are written at once.
// "Copy to..." hands the PLC and values to other elements of the class, "Copy from..." takes
// them from one. While the document refuses edits nothing is written.
class CEditElPLCParamDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1124,
        IDC_CELL_EDITOR = 1087,
        IDC_FEEDBACK_LIST = 1128,
        IDC_PLC_LABEL = 1133,
        IDC_FEEDBACK_LABEL = 1138,
        IDC_COPY_TO = 1140,
        IDC_PLC_COMBO = 1536,
        IDC_COPY_FROM = 1647,
        IDC_PARAM_LIST = 1227
    };
    enum Column
    {
        ColumnParameter = 0,
        ColumnValue = 1
    };

    CEditElPLCParamDlg(LayoutMatrixSpace::CLayoutTypedElement* element, LayoutMatrixSpace::PLCCfgParams* values,
                       QWidget* parent = nullptr);
    ~CEditElPLCParamDlg() override;

    // The project whose PLCs are offered; without one the active layout view's.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // The PLC of that id becomes current; false, and none current, when the project has none.
    bool SetPLC(long plcId);
    // The current PLC's id, -1 for none.
    long GetPLC() const;
    void SetElement(LayoutMatrixSpace::CLayoutTypedElement* element) { m_pElement = element; }
    void SetParams(LayoutMatrixSpace::PLCCfgParams* values) { m_pParams = values; }
    LayoutMatrixSpace::PLCCfgParams* GetNewParams() const { return m_pParams; }

    void OnInitDialog();
    int DoModal();

    void OnCbnSelchangeCombo1();
    void OnBnClickedBtcopy();
    void OnBnClickedBtcopyfrom();

    QComboBox* GetPLCCombo() const { return m_plcCombo; }
    CustomUICtrls::CListCtrlEx* GetParamList() const { return m_paramList; }
    CustomUICtrls::CListCtrlEx* GetFeedbackList() const { return m_feedbackList; }
    CustomUICtrls::CMFCButtonEx* GetCopyToButton() const { return m_copyTo; }
    CustomUICtrls::CMFCButtonEx* GetCopyFromButton() const { return m_copyFrom; }

protected:
    // Enter and Escape end a cell edit, keeping or dropping its text, and never close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CMovrekDoc* Document() const;
    bool EditAllowed() const;
    int RequiredMapType() const;
    LayoutMatrixSpace::PLCCfgParams* FeedbackParams() const;
    void TranslateStaticCtrls();
    void PrepareHeaders(CustomUICtrls::CListCtrlEx* list);
    void PopulatePLCcb();
    void SelectPLCFromCb(long plcId);
    void MatchParametersToPLC();
    void MatchFBackParametersToPLC();
    int CompleteMissingParameters();
    int CompleteFBackMissingParameters();
    void PopulateParams();
    void FillList(CustomUICtrls::CListCtrlEx* list, int mapType, const LayoutMatrixSpace::PLCCfgParams* values);
    void SetVal(quint32 id, const QString& value, const CustomUICtrls::CListCtrlEx* list);
    // The elements of the edited element's class, never itself, the user checks in the picker;
    // none after Cancel.
    std::vector<LayoutMatrixSpace::CLayoutElement*> PickElementsOfClass(CMovrekDoc& document, bool oneOnly);

    QLineEdit* m_cellEditor;
    LayoutMatrixSpace::CLayoutPLC* m_pPLC = nullptr;
    LayoutMatrixSpace::CLayoutTypedElement* m_pElement;
    LayoutMatrixSpace::PLCCfgParams* m_pParams;
    CMovrekDoc* m_document = nullptr;
    QLabel* m_plcLabel;
    CustomUICtrls::CListCtrlEx* m_feedbackList;
    QLabel* m_feedbackLabel;
    CustomUICtrls::CMFCButtonEx* m_copyTo;
    CustomUICtrls::CMFCButtonEx* m_copyFrom;
    QComboBox* m_plcCombo;
    CustomUICtrls::CListCtrlEx* m_paramList;
};

} // namespace LayoutMatrixUI
