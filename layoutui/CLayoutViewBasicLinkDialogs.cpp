#include "layoutui/CLayoutViewBasic.h"

namespace LayoutMatrixUI {

// The add-links dialogs are not in this build yet: no element offers them.
int CLayoutViewBasic::OnSelectLink(LayoutMatrixSpace::CLayoutElement*, QWidget*)
{
    return 0;
}

} // namespace LayoutMatrixUI
