#pragma once

#include <QDialog>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// Validation of an embedded safety device: its embedded inputs and outputs, the tests of the
// device or of one of its logic subsystems, its checks and comments.
class CValESDDeviceStepByStep : public QDialog
{
    Q_OBJECT
public:
    explicit CValESDDeviceStepByStep(QWidget* parent = nullptr);
    ~CValESDDeviceStepByStep() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* device);
    void SetDocument(CMovrekDoc* document);
    // 1: step by step.
    void SetValidationMethod(int method);
    // Whether anything of the device was changed: after OK, or a test status clicked, which is
    // stored at once.
    bool HasChanged() const;
};
