#pragma once

#include "riskui/IViewCommandUI.h"

#include <QToolBar>

class QTimer;

namespace RiskAssessmentUI {

// A toolbar whose buttons are enabled and checked by the view that owns it rather than by the
// main frame. A button's command is its action's data.
class CMyViewToolBar : public QToolBar
{
    Q_OBJECT
public:
    // How often the buttons follow their view while the toolbar is shown, as the frame's do.
    static constexpr int UpdateIntervalMs = 250;

    explicit CMyViewToolBar(QWidget* parent = nullptr);
    ~CMyViewToolBar() override;

    // The window whose handlers rule the buttons; without one, the parent window.
    void SetOwner(QWidget* owner) { m_owner = owner; }
    QWidget* GetOwner() const { return m_owner; }
    // Asks the owner for every button's state; a button whose command the owner does not
    // handle is disabled when disableIfNoHandler. The frame is not used: the owner rules.
    virtual void OnUpdateCmdUI(QWidget* frame, bool disableIfNoHandler);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* m_owner = nullptr;
    QTimer* m_updates;
};

} // namespace RiskAssessmentUI
