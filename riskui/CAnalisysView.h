#pragma once

#include "QWidget"

namespace RiskAssessmentUI {

// The risk analysis view, whose tabs assess the project by hazards or by tasks.
class CAnalisysView : public QWidget
{
    Q_OBJECT
public:
    explicit CAnalisysView(QWidget* parent = nullptr);
};

} // namespace RiskAssessmentUI
