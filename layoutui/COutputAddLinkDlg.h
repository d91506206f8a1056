#pragma once

#include "layoutui/CLinkRequestDlg.h"

#include <QStringList>

namespace CustomUICtrls {
class CListCtrlEx;
class CMultiLineCheckListBoxImg;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

// The links of an output or auxiliary relay: the input-side elements that drive it, ticked in
// a check list, and in a grid of IO modules at most one module carrying its output signal (one
// or two) and at most one carrying its feedback.
class COutputAddLinkDlg : public CLinkRequestDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 319,
        IDC_ELEMENT_LIST = 1107,
        IDC_INPUTS_LABEL = 1633,
        IDC_IO_LABEL = 1631,
        IDC_IO_GRID = 1227,
        IDC_FEEDBACK_COMBO = 1634,
        IDC_OUTPUT_COMBO = 1635,
        IDC_SEPARATOR = 1531
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnInputs = 1,
        ColumnOutputs = 2,
        ColumnInSignal = 3,
        ColumnOutSignal = 4
    };
    enum SignalCode
    {
        SignalEmpty = 0,
        Signal1 = 1,
        Signal2 = 2,
        SignalFeedback = 3
    };

    explicit COutputAddLinkDlg(QWidget* parent = nullptr);
    ~COutputAddLinkDlg() override;

    void OnInitDialog() override;

    // A choice of the IO module grid recorded.
    void SelectSignal(long code, int column, int row);
    // 1 when a row shows an output signal, or a feedback.
    int UserConnectedOutput() const;
    int UserFeedBackConnected() const;
    // The signal cell editors' callbacks; a second output or feedback is refused.
    int InitEditor(int column, const QString& text);
    int EndEditor(int row, int column, QString& text);

    void OnBnClickedOk();
    void OnCbnSelchangeCbselzone();

    CustomUICtrls::CMultiLineCheckListBoxImg* GetElementList() const { return m_elementList; }
    CustomUICtrls::CListCtrlEx* GetIOGrid() const { return m_ioGrid; }
    QComboBox* GetFeedbackCombo() const { return m_feedbackCombo; }
    QComboBox* GetOutputCombo() const { return m_outputCombo; }
    const LayoutMatrixSpace::linkData* GetFeedbackLink() const { return m_pFeedbackLink; }
    const LayoutMatrixSpace::linkData* GetOutputLink() const { return m_pOutputLink; }

private:
    void TranslateStaticCtrls();
    void PrepareListHeaders();
    void PopulateInputList();
    void PopulateIOList();
    void AddElementToList(const LayoutMatrixSpace::CLayoutElement& module, const QString& text,
                          LayoutMatrixSpace::linkData& feedback, LayoutMatrixSpace::linkData& output);
    bool GridShows(int column, std::initializer_list<int> codes) const;
    QComboBox* EditorOf(int column) const;

    QStringList m_arrSignalNames;
    QString m_strEmpty;
    LinkDialogSupport::LinkDataList m_lstFeedbackLinks;
    LinkDialogSupport::LinkDataList m_lstOutputLinks;
    LayoutMatrixSpace::linkData* m_pFeedbackLink = nullptr;
    LayoutMatrixSpace::linkData* m_pOutputLink = nullptr;

    CustomUICtrls::CMultiLineCheckListBoxImg* m_elementList;
    QLabel* m_inputsLabel;
    QLabel* m_ioLabel;
    CustomUICtrls::CListCtrlEx* m_ioGrid;
    QComboBox* m_feedbackCombo;
    QComboBox* m_outputCombo;
};

} // namespace LayoutMatrixUI
