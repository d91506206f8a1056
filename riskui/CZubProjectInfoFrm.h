#pragma once

#include "app/CFormView.h"

namespace RiskAssessmentUI {

// The project information form, the first main view. Its fields come with the project document.
class CZubProjectInfoFrm : public CFormView
{
    Q_OBJECT
public:
    explicit CZubProjectInfoFrm(QWidget* parent = nullptr);
};

} // namespace RiskAssessmentUI
