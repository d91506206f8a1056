#pragma once

#include "riskui/CTabbedViewView.h"

// The tabbed bottom view of the PL diagram tab: the program's components, safety functions
// and requirements log tabs, the PL error log tab, and a toolbar of the layout's commands,
// each handed to the layout view.
class CPLGfxTabbedView : public RiskAssessmentUI::CTabbedViewView
{
    Q_OBJECT
public:
    static constexpr int ToolBarId = 3061;

    explicit CPLGfxTabbedView(QWidget* parent = nullptr);

    bool CreateToolBar() override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
};
