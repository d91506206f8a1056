#pragma once

#include "riskui/CTabbedViewView.h"

// The lower pane of the validation tab: the program's tabbed views with the validation data
// form as the last tab and the validation toolbar, whose commands go to the validation view.
class CValidationTabbedViews : public RiskAssessmentUI::CTabbedViewView
{
    Q_OBJECT
public:
    static constexpr int ToolBarId = 2048;
    static constexpr int ButtonSize = 24;
    // The toolbar's commands in button order.
    static constexpr int Buttons[] = {32794, 32908, 32909, 33064, 32791};

    explicit CValidationTabbedViews(QWidget* parent = nullptr);

    bool CreateToolBar() override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
};
