#include "layout/CLayoutEMSElement.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutEMSElement, CLayoutESSElement, 1)

CLayoutEMSElement::CLayoutEMSElement()
{
    ClearMemberList();
    SetSourceCatalogName(QString());
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutEMSElement)

CLayoutEMSElement& CLayoutEMSElement::operator=(const CLayoutEMSElement& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

int CLayoutEMSElement::CanContainElementsOfClass(const CRuntimeClass* runtimeClass) const
{
    return runtimeClass == CLayoutInputElement::staticClass() || runtimeClass == CLayoutOutputElement::staticClass()
        ? 1
        : 0;
}

void CLayoutEMSElement::DeepCopy(const CLayoutEMSElement& source, copyFlags flags)
{
    CLayoutESSElement::DeepCopy(source, flags);
}

} // namespace LayoutMatrixSpace
