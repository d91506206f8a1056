#pragma once

class CCmdUI;

namespace RiskAssessmentUI {

// What a view answers for the commands it rules, such as the buttons of a toolbar it embeds.
class IViewCommandUI
{
public:
    virtual ~IViewCommandUI() = default;
    // Brings the button's state up to date; false when the view has no handler for its command.
    virtual bool OnUpdateCommandUI(CCmdUI& state) = 0;
};

} // namespace RiskAssessmentUI
