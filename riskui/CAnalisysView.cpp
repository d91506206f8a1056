#include "riskui/CAnalisysView.h"

#include "app/CFormView.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {
// An assessment page: its hazard table fills it.
QWidget* assessmentPage()
{
    auto* page = new CFormView;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QTableWidget(page));
    return page;
}

void fitColumnsToWidth(QTableWidget& table)
{
    const int columns = table.columnCount();
    int used = 0;
    for (int column = 0; column < columns; ++column)
        used += table.columnWidth(column);
    if (columns == 0 || used == 0)
        return;
    // Each column keeps its share of the width; the last one takes what rounding leaves.
    const int width = table.viewport()->width();
    int given = 0;
    for (int column = 0; column < columns - 1; ++column) {
        const int share = int(qint64(table.columnWidth(column)) * width / used);
        table.setColumnWidth(column, share);
        given += share;
    }
    table.setColumnWidth(columns - 1, width - given);
}
} // namespace

CAnalisysView::CAnalisysView(QWidget* parent) : QWidget(parent), m_tabs(new QTabWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    m_tabs->setTabPosition(QTabWidget::South);
    m_hazardsTab = m_tabs->addTab(assessmentPage(), tr("Hazards"));
    m_tasksTab = m_tabs->addTab(assessmentPage(), tr("Tasks"));
}

bool CAnalisysView::activateTab(int index)
{
    if (!m_tabs->widget(index))
        return false;
    m_tabs->setCurrentIndex(index);
    return true;
}

bool CAnalisysView::ActivateHazardsTab()
{
    return activateTab(m_hazardsTab);
}

bool CAnalisysView::ActivateTasksTab()
{
    return activateTab(m_tasksTab);
}

void CAnalisysView::ShowTabsForAssessmentType(int assessmentType)
{
    const bool byTasks = assessmentType == 1;
    m_tabs->setTabVisible(m_hazardsTab, !byTasks);
    m_tabs->setTabVisible(m_tasksTab, byTasks);
    activateTab(byTasks ? m_tasksTab : m_hazardsTab);
}

QTableWidget* CAnalisysView::GetHazardsGrid(int assessmentType) const
{
    QWidget* page = m_tabs->widget(assessmentType == 1 ? m_tasksTab : m_hazardsTab);
    return page ? page->findChild<QTableWidget*>() : nullptr;
}

void CAnalisysView::RefitHazardGrids()
{
    for (int type : {0, 1})
        if (QTableWidget* grid = GetHazardsGrid(type))
            fitColumnsToWidth(*grid);
}

} // namespace RiskAssessmentUI
