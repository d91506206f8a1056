#pragma once

#include <QWidget>

namespace RiskAssessmentUI {

class CLogView;

// The tabbed bottom view of the layout modules; its tabs are its child views.
class CTabbedViewView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The requirements log among the tabs, or null.
    CLogView* GetSRSLogView() const;
    // Fits the components grid's columns to their contents.
    void AutoFitComponentsGrid();
};

} // namespace RiskAssessmentUI
