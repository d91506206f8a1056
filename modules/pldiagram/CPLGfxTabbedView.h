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
    static constexpr int ButtonSize = 24;
    static constexpr int EditCopyCommand = 57634;
    static constexpr int SelectToolCommand = 32794;
    static constexpr int ElementsPaneCommand = 32797;
    // The toolbar's commands in button order, 0 for a separator; the strip's pictures follow the
    // buttons.
    static constexpr int Buttons[] = {SelectToolCommand, 0, 32914, 32912, 32919, 0, ElementsPaneCommand, 32920, 33061,
                                      32897};

    explicit CPLGfxTabbedView(QWidget* parent = nullptr);

    bool CreateToolBar() override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    bool OnViewCommand(int command) override;
};
