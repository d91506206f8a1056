#include "layout/CLayoutLogicBlock.h"

#include "layout/CLayoutContainer.h"
#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutLogicBlock, CLayoutTypedElement, 2)

CLayoutLogicBlock::CLayoutLogicBlock()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutLogicBlock)

CLayoutLogicBlock& CLayoutLogicBlock::operator=(const CLayoutLogicBlock& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

CLayoutLogicBlock::~CLayoutLogicBlock() = default;

void CLayoutLogicBlock::Serialize(CArchive& ar)
{
    CLayoutTypedElement::Serialize(ar);
    // The logic block's own class: a reset logic block adds no level of its own.
    ar.SerializeClass(CLayoutLogicBlock::staticClass());
    ar.Exchange(m_validStatus);
    ar.Exchange(m_condition);
    m_logicExp.Serialize(ar);
}

int CLayoutLogicBlock::MapMembersOfClassToXML()
{
    if (!CLayoutTypedElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_validStatus, "IsValid");
    MapMemberToXMLNode(&m_condition, "Condition");
    MapMemberToXMLNode(&m_logicExp, "LogicExp");
    return 1;
}

void CLayoutLogicBlock::GetTagId(QString& tag) const
{
    tag = QString::asprintf("L%ld", GetId());
}

QString CLayoutLogicBlock::ComposeTag(int useDescription, const CLayoutContainer* container) const
{
    if (useDescription) {
        if (!GetDescription().isEmpty())
            return GetDescription();
        if (container)
            return QString::asprintf("%04ld.%ld", container->GetId(), GetId());
    }
    QString tag;
    GetTagId(tag);
    return tag;
}

void CLayoutLogicBlock::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    // The typed element's information (user code, PLC, validation) is left out on purpose.
    CLayoutElementWithLabel::CopyInfo(source, flags);
    if (const auto* block = dynamic_cast<const CLayoutLogicBlock*>(source))
        copyLogic(*block);
}

int CLayoutLogicBlock::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed() && (target->IsOutput() || target->IsAuxRelay()) ? 1 : 0;
}

void CLayoutLogicBlock::DeepCopy(const CLayoutLogicBlock& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    copyLogic(source);
}

void CLayoutLogicBlock::copyLogic(const CLayoutLogicBlock& source)
{
    m_validStatus = source.m_validStatus;
    m_logicExp.DeepCopy(source.m_logicExp);
    m_condition = source.m_condition;
}

} // namespace LayoutMatrixSpace
