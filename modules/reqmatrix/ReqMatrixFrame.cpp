// STUB-UNTIL-MERGED
#include "modules/reqmatrix/ReqMatrixFrame.h"

namespace ReqMatrixFrame {
int MatrixPaneHeight(const QWidget*)
{
    return 487;
}
TVisualFramework* Build(QWidget*, const ModuleCreateContext*)
{
    return nullptr;
}
} // namespace ReqMatrixFrame
