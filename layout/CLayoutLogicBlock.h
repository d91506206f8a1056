#pragma once

#include "layout/CLayoutTypedElement.h"
#include "layout/CLogicBlockExpression.h"

namespace LayoutMatrixSpace {

// A logic block: the inputs linked into it combine by its expression, and the outputs and
// auxiliary relays it is linked to are switched by it.
class CLayoutLogicBlock : public CLayoutTypedElement
{
    QENTAR_DECLARE_SERIAL(CLayoutLogicBlock)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutLogicBlock)

public:
    CLayoutLogicBlock();
    // DeepCopy with CopyAll.
    CLayoutLogicBlock& operator=(const CLayoutLogicBlock& source);
    ~CLayoutLogicBlock() override;

    using CLayoutTypedElement::DeepCopy;
    using CLayoutTypedElement::GetTagId;
    // The typed-element level, then this level's class record, valid status, condition and
    // the expression with its own class record. A reset logic block is stored the same way.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    // "L" and the id.
    void GetTagId(QString& tag) const override;
    // The description when asked for and not empty, else with a container "container.block"
    // when asked for, else the tag; never the user code.
    QString ComposeTag(int useDescription, const CLayoutContainer* container) const override;
    // The element information and picture of any element; from a logic block also its
    // expression, valid status and condition. User code, PLC and validation data stay.
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    // Outputs and auxiliary relays, while linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    int IsSourceForSafetyFunctionLink(const CLayoutObjectList*) const override { return 1; }
    // Grey while the block is not valid.
    void Draw(QPainter* painter) override;
    // Option 1 shows the description, option 0 the id, any other an empty strip.
    void DrawLabel(QPainter* painter, quint32 textColor, int centred) override;

    // The typed-element part by the flags; the valid status, expression and condition always.
    virtual void DeepCopy(const CLayoutLogicBlock& source, copyFlags flags);

    CLogicBlockExpression& GetLogicExp() { return m_logicExp; }
    const CLogicBlockExpression& GetLogicExp() const { return m_logicExp; }
    const QString& GetCondition() const { return m_condition; }
    void SetCondition(QString condition) { m_condition = std::move(condition); }
    // 1 once the logic-block dialog accepted the block; cleared when its inputs change.
    int IsValid() const { return m_validStatus; }
    void SetValidStatus(int status) { m_validStatus = status; }

protected:
    // The label's text by the label option: the description for 1, the id for 0, else none.
    QString LogicLabelText() const;

private:
    void copyLogic(const CLayoutLogicBlock& source);

    int m_validStatus = 0;
    CLogicBlockExpression m_logicExp;
    QString m_condition;
};

} // namespace LayoutMatrixSpace
