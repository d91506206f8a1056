#pragma once

#include "QWidget"

namespace RiskAssessmentUI {

// The zone drawing view of the access points.
class CMovrekView : public QWidget
{
    Q_OBJECT
public:
    explicit CMovrekView(QWidget* parent = nullptr);
};

} // namespace RiskAssessmentUI
