#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"

namespace RiskAssessmentUI {

// The form below the zone drawing that lists the access points of the project.
class CZoneViewFrm : public TUpdatableView<CFormView>
{
    Q_OBJECT
public:
    explicit CZoneViewFrm(QWidget* parent = nullptr);
};

} // namespace RiskAssessmentUI
