#pragma once

#include "riskui/OkCancelButtons.h"

#include <QDialog>

#include <cstdint>

class QComboBox;

namespace RiskAssessmentUI {

// Asks the paper size of the layout's RTF output. After MsgBox::IDOK the size chosen is in
// PaperWidth x PaperHeight (twips); Cancel leaves A4 landscape there.
class CPaperSelDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 32878, IDC_PAPER = 1090, IDC_OK = 1, IDC_CANCEL = 2 };

    explicit CPaperSelDlg(QWidget* parent = nullptr);

    int DoModal();

    int32_t PaperWidth = 16839;
    int32_t PaperHeight = 11907;

private:
    void OnInitDialog();
    void OnOK();

    QComboBox* m_paper;
    OkCancelButtons m_buttons;
};

} // namespace RiskAssessmentUI
