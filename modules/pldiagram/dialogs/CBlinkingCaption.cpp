#include "modules/pldiagram/dialogs/CBlinkingCaption.h"

#include "platform/ColorRef.h"
#include "platform/QtIntervalTimer.h"

namespace PLDiagram {

namespace {
constexpr quint32 ButtonFace = 0xFFFFFFFF;
}

CBlinkingCaption::CBlinkingCaption(QWidget* parent)
    : CColorStaticST(parent), m_timer(std::make_unique<QtIntervalTimer>())
{
    SetBkColor(ButtonFace);
    SetAlternateBkColors(GetBkColor());
}

CBlinkingCaption::~CBlinkingCaption() = default;

void CBlinkingCaption::SetTimer(std::unique_ptr<IIntervalTimer> timer)
{
    const bool blinking = IsBlinking();
    m_timer->Stop();
    m_timer = std::move(timer);
    SetBlinking(blinking);
}

void CBlinkingCaption::SetBlinking(bool blinking)
{
    if (blinking == IsBlinking())
        return;
    if (blinking) {
        m_timer->Start(IntervalMs, [this] { Blink(); });
        ShowAlternateBkColor(0);
    } else {
        m_timer->Stop();
        ShowAlternateBkColor(-1);
    }
}

bool CBlinkingCaption::IsBlinking() const
{
    return m_timer->IsActive();
}

void CBlinkingCaption::Blink()
{
    ShowAlternateBkColor(GetShownAlternate() == 0 ? 1 : 0);
}

} // namespace PLDiagram
