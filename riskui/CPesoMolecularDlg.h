#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace CustomUICtrls {
class CNumEditCtrl;
}

namespace RiskAssessmentUI {

// Asks the molecular weight of a substance, in grams per mole, to convert exposure values
// between ppm and mg/m3. After MsgBox::IDOK the weight is in MolecularWeight, never 0.
class CPesoMolecularDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 187, IDC_WEIGHT = 1087, IDC_PROMPT = 1239, IDC_OK = 1, IDC_CANCEL = 2 };

    explicit CPesoMolecularDlg(QWidget* parent = nullptr);

    int DoModal();

    float MolecularWeight = 0.0f;

private:
    void OnInitDialog();
    void OnOK();

    QLabel* m_prompt;
    CustomUICtrls::CNumEditCtrl* m_weight;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace RiskAssessmentUI
