#pragma once

#include <QDialog>

namespace LayoutMatrixSpace {
class CLayoutElement;
}

// Step-by-step validation of one input: every test of the input against every output it acts
// on (the step matrix), its resets, comments and drawing and software checks. Nothing reaches
// the input, its links or its resets before OK.
class CEasyValidationDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CEasyValidationDlg(QWidget* parent = nullptr);
    ~CEasyValidationDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* input);
    // 0: the output columns show element ids; otherwise user codes where there are.
    void SetLabelDisplayOption(int option);
};
