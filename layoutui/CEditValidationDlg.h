#pragma once

#include "controls/CDialogExPos.h"
#include "layout/ValidationParam.h"

#include <QString>

class QLabel;

namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CXMLValidations;
}

namespace LayoutMatrixUI {

class CValidationTestGrid;

// The tests of one element type of a validation template library. The dialog edits a copy
// of the caller's list and writes it back only when OK closes it; Cancel and the close box
// leave the list as it was. Tests are numbered 1, 2, 3 ... in list order.
class CEditValidationDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1119,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_GRID = 1035,
        IDC_COPYFROM_LABEL = 1121,
        IDC_DELETE = 1157,
        IDC_FROMFILE = 1585,
        IDC_ADD = 1617,
        IDC_COPYFROM = 2148
    };
    static constexpr int DescriptionLimit = 512;
    static constexpr int MethodLimit = 512;

    // The list is written only after OK; a null list leaves nothing to edit. The library
    // offers the tests of other types to copy.
    CEditValidationDlg(LayoutMatrixSpace::ValidationParamList* tests, const LayoutMatrixSpace::CXMLValidations* library,
                       QWidget* parent = nullptr);
    ~CEditValidationDlg() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The tests being edited.
    const LayoutMatrixSpace::ValidationParamList& GetTests() const { return m_edited; }

    void OnInitDialog();
    // Renumbers the tests and shows them.
    void PopulateGrid();
    // The element types the library has tests for; their number.
    int PopulateExistingTypes();
    // True when all test numbers differ.
    bool VerifyTestDuplication() const;
    void OnAdd();
    void OnDelete();
    void OnCopyFromType(int index);
    void OnFromFile();
    // OK unless two tests share a number; the caller's list then takes the tests.
    void accept() override;

    CValidationTestGrid* GetGrid() const { return m_grid; }
    CustomUICtrls::CComboBoxImg* GetTypes() const { return m_copyFrom; }
    CustomUICtrls::CMFCButtonEx* GetDeleteButton() const { return m_delete; }

private:
    void TranslateStaticCtrls();
    void UpdateDeleteButton();

    LayoutMatrixSpace::ValidationParamList* m_tests;
    LayoutMatrixSpace::ValidationParamList m_edited;
    const LayoutMatrixSpace::CXMLValidations* m_library;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CValidationTestGrid* m_grid;
    CustomUICtrls::CComboBoxImg* m_copyFrom;
    CustomUICtrls::CMFCButtonEx* m_fromFile;
    QLabel* m_copyFromLabel;
};

} // namespace LayoutMatrixUI
