#pragma once

#include <QWidget>

namespace PropertyPanels {

// A pane made from a dialog template: its controls are made and filled once, when the pane is
// created (or, when asked, the first time it is shown), and laid out again whenever it is resized.
class CPaneDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneDialog(int dialogId, QWidget* parent = nullptr);
    ~CPaneDialog() override;

    // Makes the pane's controls, once; false when they could not be made.
    bool Create();
    // The controls are made the first time the pane is shown, unless Create comes first: a pane
    // the user never opens costs the start nothing.
    void CreateWhenShown() { m_createWhenShown = true; }
    bool IsCreated() const { return m_created; }
    virtual bool CanBeClosed() const { return true; }

signals:
    // The controls have just been made.
    void created();

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void OnSize(int, int) {}
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_createWhenShown = false;
    bool m_created = false;
    bool m_initialised = false;
};

} // namespace PropertyPanels
