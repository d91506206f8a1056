#pragma once

#include "layoutui/CLinkRequestDlg.h"

#include <QStringList>

class QCheckBox;

namespace CustomUICtrls {
class CListCtrlExMultiLine;
class CRadioListBox;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutIOModule;
}

namespace LayoutMatrixUI {

class CSFComboBox;

// The links of an input-side element: ticked rows of the candidates of a zone, each with a
// safety function of its own, and one IO module the element is wired to with the signals it
// takes. A safety function created through the cell editor stays in the project even after
// Cancel.
class CInputAddLink : public CLinkRequestDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 318,
        IDC_IO_LIST = 1062,
        IDC_OUTPUTS_LABEL = 1630,
        IDC_IO_LABEL = 1631,
        IDC_IO_EXISTS_LABEL = 1632,
        IDC_SEPARATOR = 1531,
        IDC_SF_COMBO = 1536,
        IDC_ELEMENT_LIST = 1107
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnSafetyFunction = 1
    };

    explicit CInputAddLink(QWidget* parent = nullptr);
    ~CInputAddLink() override;

    void OnInitDialog() override;

    // The safety-function cell editor's callbacks: the cell's entry chosen; the choice taken.
    int InitEditor(int row, int column, const QString& text);
    int EndEditor(int row, int column, QString& text);
    // The record takes the entry's safety function; -2 creates one. Non-zero when handled.
    int SetOutputSafety(LayoutMatrixSpace::linkData* record, long itemData, int& index);
    // Non-zero for an IO module whose inputs are all in use.
    int IONoAvailableInputs(const LayoutMatrixSpace::CLayoutIOModule* module) const;
    void PopulateSafetyComboEditor();

    // The handlers.
    void OnCbnSelchangeCbselzone();
    void OnLbnSelchangeOptionlist();
    void OnLvnItemchangedLstlinkto2(int row);
    void OnHdnItemStateIconClickLstlinkto2();
    void OnBnClickedOk();

    unsigned GetIOSignals() const { return m_nIOSignals; }
    CustomUICtrls::CListCtrlExMultiLine* GetElementList() const { return m_elementList; }
    CustomUICtrls::CRadioListBox* GetIOModuleList() const { return m_ioList; }
    CSFComboBox* GetSFCombo() const { return m_sfCombo; }
    QLabel* GetIOExistsLabel() const { return m_ioExistsLabel; }
    // The header's check mark of column 0.
    bool IsHeaderChecked() const { return m_headerChecked; }

protected:
    // The input-signal question for the chosen module: the signals on OK, 0 on Cancel.
    virtual int AskInputSignals(int allowOnly1Signal);

private:
    void PrepareInputListHeaders();
    void TranslateStaticCtrls();
    void PopulateOutputList();
    void PopulateIOList();
    LayoutMatrixSpace::linkData* RecordOfRow(int row) const;
    LayoutMatrixSpace::linkData* SelectedIORecord() const;
    bool HasIOModuleLink() const;
    void SetHeaderChecked(bool checked);

    QStringList m_arrHeaders;
    unsigned m_nIOSignals = 0;
    LinkDialogSupport::LinkDataList m_lstIOModuleLinks;
    bool m_headerChecked = false;
    bool m_populating = false;
    QCheckBox* m_headerCheck = nullptr;

    CustomUICtrls::CRadioListBox* m_ioList;
    QLabel* m_outputsLabel;
    QLabel* m_ioLabel;
    QLabel* m_ioExistsLabel;
    CSFComboBox* m_sfCombo;
    CustomUICtrls::CListCtrlExMultiLine* m_elementList;
};

} // namespace LayoutMatrixUI
