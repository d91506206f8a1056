#pragma once

#include <QDockWidget>

class QTabWidget;

namespace PropertyPanels {

// A docking pane whose pages are tabs, which may be kept from being attached to other panes.
class CTabbedPaneClose : public QDockWidget
{
    Q_OBJECT
public:
    explicit CTabbedPaneClose(const QString& title, QWidget* parent = nullptr);
    ~CTabbedPaneClose() override;

    QTabWidget* GetTabs() const { return m_tabs; }
    // Whether the pane may be attached to another pane: the attach flag.
    virtual bool CanBeAttached() const { return m_attach != 0; }
    void SetAttachFlag(int attach) { m_attach = attach; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* m_tabs;
    int m_attach = 1;
};

} // namespace PropertyPanels
