#include "layout/CLayoutIOModule.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutIOModule, CLayoutElement, 6)

CLayoutIOModule::CLayoutIOModule()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutIOModule)

void CLayoutIOModule::DeepCopy(const CLayoutIOModule& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElementWithLabel::DeepCopy(source, flags);
    if (flags & CopyPLCConfig) {
        m_plcId = source.m_plcId;
        m_module = source.m_module;
        m_slot = source.m_slot;
    }
    m_maxInputs = source.m_maxInputs;
    m_maxOutputs = source.m_maxOutputs;
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
}

void CLayoutIOModule::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElementWithLabel::CopyInfo(source, flags);
    if (flags & CopyAccessories)
        CopyAccessoriesOf<CLayoutIOModule>(source);
}

} // namespace LayoutMatrixSpace
