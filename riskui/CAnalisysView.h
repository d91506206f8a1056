#pragma once

#include <QWidget>

class QTabWidget;
class QTableWidget;

namespace RiskAssessmentUI {

// The risk analysis view, whose tabs assess the project by hazards or by tasks.
class CAnalisysView : public QWidget
{
    Q_OBJECT
public:
    explicit CAnalisysView(QWidget* parent = nullptr);

    // False when the tab is gone.
    bool ActivateHazardsTab();
    bool ActivateTasksTab();
    // 0 by hazards, 1 by tasks: only the tab of that type is offered.
    void ShowTabsForAssessmentType(int assessmentType);
    // Fits the columns of both hazard tables to their widths, after the display changed.
    void RefitHazardGrids();

    QTabWidget* GetTabs() const { return m_tabs; }
    // The hazard table of the hazards (0) or tasks (1) tab; null when the tab is gone.
    QTableWidget* GetHazardsGrid(int assessmentType) const;

private:
    bool activateTab(int index);

    QTabWidget* m_tabs;
    int m_hazardsTab = -1;
    int m_tasksTab = -1;
};

} // namespace RiskAssessmentUI
