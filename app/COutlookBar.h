#pragma once

#include <QDockWidget>

class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The outlook bar: pages stacked above a column of page buttons, one page shown at a time.
class COutlookBar : public QDockWidget
{
    Q_OBJECT
public:
    static constexpr int BarId = 9;

    explicit COutlookBar(QWidget* parent = nullptr);

    void AddTab(QWidget* page, const QString& label, const QIcon& icon);
    void SetActiveTab(int index);
    int GetActiveTab() const;
    int GetTabCount() const;
    // The page buttons' label, such as "Standard Modules".
    QString GetTabLabel(int index) const;

private:
    QStackedWidget* m_pages;
    QVBoxLayout* m_tabButtons;
};
