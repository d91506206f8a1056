// STUB-UNTIL-MERGED
#include "modules/checkmatrix/ValidationFrame.h"

namespace ValidationFrame {
int ViewPaneHeight(const QWidget*) { return 0; }
TVisualFramework* Build(QWidget*, const ModuleCreateContext*) { return nullptr; }
} // namespace ValidationFrame
