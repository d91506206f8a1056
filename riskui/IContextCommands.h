#pragma once

#include <vector>

namespace RiskAssessmentUI {

// What a view's own context menu dispatches: the commands it runs when one is chosen there,
// apart from what the frame's handlers answer.
class IContextCommands
{
public:
    virtual ~IContextCommands() = default;
    virtual std::vector<int> ContextCommandIds() = 0;
};

} // namespace RiskAssessmentUI
