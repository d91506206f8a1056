#pragma once

#include "layoutui/CLinkRequestDlg.h"

#include <QStringList>



namespace CustomUICtrls {
class CColorStaticST;
class CListCtrlEx;
class CListCtrlExMultiLine;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutIOModule;
}

namespace LayoutMatrixUI {

// The elements wired to the channels of one IO module, each with the module signals it takes:
// inputs in one list, outputs and auxiliary relays (output signals and a feedback) in another.
// Two counters show the module's used inputs and outputs; OK stays locked while either
// exceeds the module's capacity.
class CIOModuleAddLinkDlg : public CLinkRequestDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 321,
        IDC_INPUTS_LABEL = 1633,
        IDC_INPUT_LIST = 1227,
        IDC_OUTPUTS_LABEL = 1630,
        IDC_OUTPUT_LIST = 1228,
        IDC_INPUT_SIGNAL_COMBO = 1536,
        IDC_INPUT_COUNTER = 1635,
        IDC_FEEDBACK_COMBO = 1566,
        IDC_OUTPUT_SIGNAL_COMBO = 1537,
        IDC_OUTPUT_COUNTER = 1636,
        IDC_SEPARATOR = 1531
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnElement = 1,
        ColumnInSignal = 2,
        ColumnOutSignal = 3
    };
    enum SignalCode
    {
        SignalEmpty = 0,
        Signal1 = 1,
        Signal2 = 2,
        SignalFeedback = 3,
        SignalOutput = 4
    };

    explicit CIOModuleAddLinkDlg(QWidget* parent = nullptr);
    ~CIOModuleAddLinkDlg() override;

    void OnInitDialog() override;

    LayoutMatrixSpace::CLayoutIOModule* GetIOModule() const;
    unsigned GetUsedInputs() const { return m_nUsedInputs; }
    unsigned GetUsedOutputs() const { return m_nUsedOutputs; }
    // The signals the ticked requests take of the module's inputs, and of its outputs.
    unsigned GetUserRequiredInputCount() const;
    unsigned GetUserRequiredOutputCount() const;
    // The signal code chosen in the row's column applied to its request, then the budgets.
    void AddSignal(CustomUICtrls::CListCtrlEx* list, long code, int column, int row);
    // The signal cell editors' callbacks.
    int InitInputEditor(CustomUICtrls::CListCtrlEx* list, int column, const QString& text);
    int EndInputEditor(CustomUICtrls::CListCtrlEx* list, int row, int column, QString& text);

    void OnBnClickedOk();
    void OnCbnSelchangeCbselzone();

    bool InputsInRange() const { return m_bInputsInRange; }
    bool OutputsInRange() const { return m_bOutputsInRange; }
    CustomUICtrls::CListCtrlExMultiLine* GetInputList() const { return m_inputList; }
    CustomUICtrls::CListCtrlExMultiLine* GetOutputList() const { return m_outputList; }
    CustomUICtrls::CColorStaticST* GetInputCounter() const { return m_inputCounter; }
    CustomUICtrls::CColorStaticST* GetOutputCounter() const { return m_outputCounter; }
    QComboBox* GetSignalCombo(int id) const;

private:
    void TranslateStaticCtrls();
    void PrepareListHeaders();
    void PopulateInputList();
    void PopulateOutputList();
    void AddElementToInputList(const LayoutMatrixSpace::CLayoutElement& element, const QString& text,
                               LayoutMatrixSpace::linkData& record);
    void AddElementToOutputList(const LayoutMatrixSpace::CLayoutElement& element, const QString& text,
                                LayoutMatrixSpace::linkData& output, LayoutMatrixSpace::linkData& feedback);
    // The row's picture, label colour and the type's name.
    int InsertElementRow(CustomUICtrls::CListCtrlExMultiLine* list, const LayoutMatrixSpace::CLayoutElement& element,
                         const QString& text, LayoutMatrixSpace::linkData& record, bool allInUse);
    void UpdateUsedInputs();
    void UpdateUsedOutputs();
    // The counter shows used of max, green within the budget and red over it; true within.
    bool ShowBudget(CustomUICtrls::CColorStaticST* counter, const QString& format, unsigned used, unsigned max);
    QComboBox* EditorOf(CustomUICtrls::CListCtrlEx* list, int column) const;

    bool m_bOutputsInRange = true;
    bool m_bInputsInRange = true;
    unsigned m_nUsedInputs = 0;
    unsigned m_nUsedOutputs = 0;
    QStringList m_arrSignalNames;
    QString m_strUsedInputsFmt;
    QString m_strUsedOutputsFmt;
    QString m_strEmpty;
    LinkDialogSupport::LinkDataList m_lstOutputLinks;
    LinkDialogSupport::LinkDataList m_lstFeedbackLinks;

    QLabel* m_outputsLabel;
    QLabel* m_inputsLabel;
    CustomUICtrls::CColorStaticST* m_inputCounter;
    QComboBox* m_inputSignals;
    QComboBox* m_feedbackSignals;
    QComboBox* m_outputSignals;
    CustomUICtrls::CColorStaticST* m_outputCounter;
    CustomUICtrls::CListCtrlExMultiLine* m_inputList;
    CustomUICtrls::CListCtrlExMultiLine* m_outputList;
};

} // namespace LayoutMatrixUI
