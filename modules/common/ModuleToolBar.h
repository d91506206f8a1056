#pragma once

#include <QPixmap>

#include <functional>
#include <span>

namespace RiskAssessmentUI {
class CMyViewToolBar;
}

// The toolbars of the modules' tabbed views: a strip of square pictures, one per button.
namespace ModuleToolBar {

// Buttons for the commands in order, 0 a separator, each with the next picture of the strip,
// each running its command; the bar fixed in place with the resource id as its name.
void Fill(RiskAssessmentUI::CMyViewToolBar& bar, int resourceId, const QPixmap& strip, int buttonSize,
          std::span<const int> commands, const std::function<void(int)>& run);
// Whether the command is one of the toolbar's.
bool Holds(std::span<const int> commands, int command);

} // namespace ModuleToolBar
