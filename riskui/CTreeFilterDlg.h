#pragma once

#include <QDialog>

#include <vector>

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBox;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// The check list of the kinds of information the measure tree shows. It edits the caller's
// array of display options in place: one entry per line, 1 = shown.
class CTreeFilterDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 239, IDC_OPTIONS = 1535, IDC_OK = 1, IDC_CANCEL = 2 };
    static constexpr int LineCount = 6;

    explicit CTreeFilterDlg(QWidget* parent = nullptr);

    // MsgBox::IDOK after the array was rewritten, MsgBox::IDCANCEL with it untouched.
    int DoModal();

    // Set before DoModal; null leaves the dialog nothing to edit.
    std::vector<int>* m_options = nullptr;

private:
    void OnInitDialog();
    void OnOK();

    CustomUICtrls::CMultiLineCheckListBox* m_list;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
