#pragma once

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// The test validations of one element, or of each element of a container: every test's
// status, the drawing and software (for a safety relay: device configuration) checks and two
// comments.
class CElTestValidation : public QDialog
{
    Q_OBJECT
public:
    CElTestValidation(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CElTestValidation() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* element);
    // 1: step by step.
    void SetValidationMethod(int method);
};
