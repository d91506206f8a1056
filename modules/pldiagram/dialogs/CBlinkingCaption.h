#pragma once

#include "controls/CColorStaticST.h"
#include "platform/IIntervalTimer.h"

#include <memory>

namespace PLDiagram {

// The caption of a component list that draws the eye to a list still missing something: while
// blinking its background alternates between red and the button face once a second.
class CBlinkingCaption : public CustomUICtrls::CColorStaticST
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 1000;

    explicit CBlinkingCaption(QWidget* parent = nullptr);
    ~CBlinkingCaption() override;

    // Tests step the blinking themselves.
    void SetTimer(std::unique_ptr<IIntervalTimer> timer);
    // Starting keeps a running blink's phase; stopping shows the button face again.
    void SetBlinking(bool blinking);
    bool IsBlinking() const;
    // One interval: the other colour of the pair.
    void Blink();

private:
    std::unique_ptr<IIntervalTimer> m_timer;
};

} // namespace PLDiagram
