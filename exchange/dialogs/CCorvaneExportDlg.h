#pragma once

#include <QDialog>
#include <QString>

class CMovrekDoc;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace RiskAssessmentUI {
class MCTree;
}

// The export to the Corvane tool: the access points with the safety functions that go to the
// tool, each coloured by whether its device lists are complete, and the exchange file's name,
// made from the installation folder, the project's title and the time the dialog opened.
class CCorvaneExportDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 334,
        IDC_TREE = 1610,
        IDC_GRIDREPORT = 1664,
        IDC_EXPAND = 1667,
        IDC_REFRESH = 1690,
    };

    explicit CCorvaneExportDlg(QWidget* parent = nullptr);
    ~CCorvaneExportDlg() override;

    // Set before DoModal.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Builds the file name and fills the tree; without an installation it tells the user and
    // leaves the dialog as it is, its OK doing nothing.
    void OnInitDialog();
    // Accepts unless the file name is empty or an existing file is not to be overwritten.
    void OnOK();
    void OnExpandAll();
    void OnGridReport();
    void FillTree();

    QString GetExportFileName() const { return m_exportFile; }
    RiskAssessmentUI::MCTree* GetTree() const { return m_tree; }

private:
    CMovrekDoc* m_document = nullptr;
    QString m_exportFile;
    RiskAssessmentUI::MCTree* m_tree;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_refresh;
};
