#pragma once

#include <functional>

namespace CustomUICtrls {
class CMultiTabDlg;
}
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

// What the modules' layout views do alike: the access point chooser of their context menus,
// the refreshes of the tabbed view under them and the global data mapping manager.
namespace ModuleLayoutView {

// The access point chosen among the project's becomes the view's selected one; nothing when
// the project has none or the user cancels.
void SelectZone(LayoutMatrixUI::CLayoutViewBasic& view);
// The tabbed view under the view refreshes its tabs, or its requirements log alone.
void UpdateTabs(LayoutMatrixUI::CLayoutViewBasic& view);
void RefreshLog(LayoutMatrixUI::CLayoutViewBasic& view);
// The manager's tabs that the view adds first, then the validation and element data
// mappings applied to the view, run modally under the manager's title.
void RunDataMappingManager(LayoutMatrixUI::CLayoutViewBasic& view,
                           const std::function<void(CustomUICtrls::CMultiTabDlg&)>& firstTabs);

} // namespace ModuleLayoutView
