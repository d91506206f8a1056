#pragma once

#include "riskui/CTabbedViewView.h"

// The lower pane of the requirements matrix tab: the program's tabbed views (components,
// safety functions, requirements log) with the matrix's toolbar, whose commands go to the
// matrix view above.
class CLayoutMatrixTabbedViews : public RiskAssessmentUI::CTabbedViewView
{
    Q_OBJECT
public:
    static constexpr int ToolBarId = 1080;
    static constexpr int ButtonSize = 24;
    // The toolbar's commands in button order.
    static constexpr int Buttons[] = {32794, 32773, 32782, 32793, 32813, 32799, 32788,
                                      32797, 32903, 32904, 32901, 32798, 32804, 32812};

    explicit CLayoutMatrixTabbedViews(QWidget* parent = nullptr);

    bool CreateToolBar() override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
    // The state of the grid command as the matrix view gives it.
    virtual void OnUpdateViewGrid(CCmdUI& state);
};
