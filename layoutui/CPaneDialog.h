#pragma once

#include <QWidget>

namespace PropertyPanels {

// A pane made from a dialog template: its controls are made and filled once, when the pane is
// created, and laid out again whenever it is resized.
class CPaneDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CPaneDialog(int dialogId, QWidget* parent = nullptr);
    ~CPaneDialog() override;

    // Makes the pane's controls, once; false when they could not be made.
    bool Create();
    virtual bool CanBeClosed() const { return true; }

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void OnSize(int, int) {}
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_created = false;
    bool m_initialised = false;
};

} // namespace PropertyPanels
