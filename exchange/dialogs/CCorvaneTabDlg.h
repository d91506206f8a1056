#pragma once

#include "plcalc/CommonSFData.h"

#include <QDialog>

class CXMLBuildComponentsLstDlg;
class QLabel;
class QTabWidget;

namespace CustomUICtrls {
class CMFCButtonEx;
} // namespace CustomUICtrls

// The three component lists of one safety function for the Corvane design tool, built on an
// input, a logic and an output page. The caller fills the lists before the dialog runs and
// takes them back after OK; OK needs inputs and outputs, logic may stay empty.
class CCorvaneTabDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 329;
    enum ControlId : int {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_HELPTEXT = 1640,
    };
    // The pages in the order of their tabs.
    enum Page : int { InputPage = 0, LogicPage = 1, OutputPage = 2 };

    explicit CCorvaneTabDlg(QWidget* parent = nullptr);
    ~CCorvaneTabDlg() override;

    PerformanceLevelCalculation::CommonSFData::ComponentList& Inputs() { return m_inputs; }
    PerformanceLevelCalculation::CommonSFData::ComponentList& Outputs() { return m_outputs; }
    PerformanceLevelCalculation::CommonSFData::ComponentList& Logic() { return m_logic; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The pages take the lists as they are now; DoModal runs it first.
    void OnInitDialog();
    // Keeps the dialog open while the inputs or the outputs are empty; otherwise the lists
    // become the pages' rows, without identifiers, and the dialog closes.
    void OnOK();

    CXMLBuildComponentsLstDlg* GetPage(Page page) const;
    QTabWidget* GetTabs() const { return m_tabs; }

private:
    PerformanceLevelCalculation::CommonSFData::ComponentList m_inputs;
    PerformanceLevelCalculation::CommonSFData::ComponentList m_outputs;
    PerformanceLevelCalculation::CommonSFData::ComponentList m_logic;
    QLabel* m_help;
    QTabWidget* m_tabs;
    CXMLBuildComponentsLstDlg* m_inputPage;
    CXMLBuildComponentsLstDlg* m_outputPage;
    CXMLBuildComponentsLstDlg* m_logicPage;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
