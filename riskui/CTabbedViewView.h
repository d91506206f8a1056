#pragma once

#include "app/TUpdatableView.h"

#include <QWidget>

namespace RiskAssessmentUI {

class CLogView;

// The tabbed bottom view of the layout modules; its tabs are its child views.
class CTabbedViewView : public TUpdatableView<QWidget>
{
    Q_OBJECT
public:
    using TUpdatableView<QWidget>::TUpdatableView;

    // The requirements log among the tabs, or null.
    CLogView* GetSRSLogView() const;
    // The project changed under the tabs: the log is rebuilt when the program is idle and
    // every tab is redrawn.
    void UpdateTabs();
    // Fits the components grid's columns to their contents.
    void AutoFitComponentsGrid();
};

} // namespace RiskAssessmentUI
