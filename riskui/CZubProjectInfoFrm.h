#pragma once

#include "app/CFormView.h"

class CMovrekDoc;

namespace RiskAssessmentUI {

// The project information form, the first main view. Its fields come with the project document.
class CZubProjectInfoFrm : public CFormView
{
    Q_OBJECT
public:
    // The HRN scoring button.
    static constexpr int IdViewHRNScoring = 1617;

    explicit CZubProjectInfoFrm(QWidget* parent = nullptr);

    // The project the form shows; the form does not own it.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // The project's HRN scoring template, edited in its dialog over this form.
    void OnViewHRNScoring();

private:
    CMovrekDoc* m_document = nullptr;
};

} // namespace RiskAssessmentUI
