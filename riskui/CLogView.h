#pragma once

#include <QWidget>

namespace RiskAssessmentUI {

// The requirements log of the layout's tabbed bottom view. Changes to the project only mark
// the log; it is rebuilt when the program is idle, so a burst of changes costs one rebuild.
class CLogView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    void SetRefreshPending() { m_refreshPending = true; }
    bool IsRefreshPending() const { return m_refreshPending; }
    // Rebuilds the log from the project and clears the pending mark.
    void UpdateLog();

private:
    bool m_refreshPending = false;
};

} // namespace RiskAssessmentUI
