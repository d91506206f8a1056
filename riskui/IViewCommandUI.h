#pragma once

class CCmdUI;

namespace RiskAssessmentUI {

// What a view answers for the commands it rules: the buttons of a toolbar it embeds and, while
// it is the frame's active view, the frame's menu items and buttons. The view runs those
// commands when they are sent to it as command messages.
class IViewCommandUI
{
public:
    virtual ~IViewCommandUI() = default;
    // Brings the button's state up to date; false when the view has no handler for its command.
    virtual bool OnUpdateCommandUI(CCmdUI& state) = 0;
};

} // namespace RiskAssessmentUI
