#pragma once

class QDialog;
class QHBoxLayout;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace RiskAssessmentUI {

// The OK (id 1, the default) and Cancel (id 2, rejects) picture buttons of a small question
// dialog, with the template's texts until Translate.
struct OkCancelButtons
{
    explicit OkCancelButtons(QDialog* dialog);

    // Their pictures, and the language's texts where it has them.
    void Translate() const;
    QHBoxLayout* Row() const;

    CustomUICtrls::CMFCButtonEx* ok;
    CustomUICtrls::CMFCButtonEx* cancel;
};

} // namespace RiskAssessmentUI
