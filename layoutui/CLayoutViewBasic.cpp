#include "layoutui/CLayoutViewBasic.h"

namespace LayoutMatrixUI {

QENTAR_IMPLEMENT_DYNAMIC(CLayoutViewBasic, CObject)

} // namespace LayoutMatrixUI
