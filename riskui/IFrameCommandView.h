#pragma once

#include "riskui/IViewCommandUI.h"

namespace RiskAssessmentUI {

// A view that, while it is the frame's active view, also rules the frame's menu items and
// buttons of the commands it has handlers for, and runs them. Views whose rules are costly to
// work out stay with the toolbars they embed: the frame asks its active view for every command
// several times a second.
class IFrameCommandView : public IViewCommandUI
{
};

} // namespace RiskAssessmentUI
