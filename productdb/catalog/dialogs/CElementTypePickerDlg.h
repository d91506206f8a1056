#pragma once

#include <QDialog>

#include <set>

namespace CustomUICtrls {
class CListBoxST;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace ESDCatalogData {

// Picks one element type of the program's element table, leaving out the types whose
// function kind is excluded.
class CElementTypePickerDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 5004,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_LIST = 1227
    };

    explicit CElementTypePickerDlg(const std::set<int>& excludedFunctionTypes, QWidget* parent = nullptr);
    ~CElementTypePickerDlg() override;

    // MsgBox::IDOK with a chosen type, else MsgBox::IDCANCEL.
    int DoModal();
    void OnInitDialog();
    // Takes the selected item's type and closes; without a selection the dialog stays open.
    void OnAccept();

    // The chosen element type id; -1 until one is chosen.
    int GetSelectedType() const { return m_selectedType; }
    CustomUICtrls::CListBoxST* GetList() const { return m_list; }

private:
    std::set<int> m_excluded;
    int m_selectedType = -1;
    CustomUICtrls::CListBoxST* m_list;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace ESDCatalogData
