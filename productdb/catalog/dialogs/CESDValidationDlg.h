#pragma once

#include "layout/ValidationParam.h"
#include "productdb/ESSDValParam.h"

#include <QDialog>
#include <QString>

class QLabel;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace LayoutMatrixUI {
class CValidationTestGrid;
}

namespace ESDCatalogData {

// The validation tests of one catalog solution. The caller fills the dialog's list with a copy
// of the solution's tests and takes the list back after OK; the dialog shows and edits them
// numbered 1, 2, 3 ... in list order.
class CESDValidationDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 5003,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_HEADER = 1034,
        IDC_GRID = 1035,
        IDC_DELETE = 1157,
        IDC_ADD = 1617
    };
    static constexpr int TextLimit = 512;

    explicit CESDValidationDlg(QWidget* parent = nullptr);
    ~CESDValidationDlg() override;

    // The tests: filled by the caller before the dialog opens, the edited ones after OK.
    ESSDValParamList& GetValidations() { return m_tests; }
    void SetSolutionName(const QString& name) { m_solutionName = name; }

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    void OnInitDialog();
    void OnAddTest();
    void OnDeleteTests();
    // The list takes the edited tests. Their numbers cannot repeat: every change renumbers them.
    void accept() override;

    LayoutMatrixUI::CValidationTestGrid* GetGrid() const { return m_grid; }

private:
    void RebuildGrid();

    ESSDValParamList m_tests;
    // The tests as the grid edits them, taken from and given back to the list.
    LayoutMatrixSpace::ValidationParamList m_edited;
    QString m_solutionName;
    QLabel* m_header;
    LayoutMatrixUI::CValidationTestGrid* m_grid;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace ESDCatalogData
