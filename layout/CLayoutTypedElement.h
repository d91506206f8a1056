#pragma once

#include "layout/CLayoutElementWithLabel.h"
#include "layout/CValidableElement.h"
#include "layout/PLCCfgParams.h"

namespace LayoutMatrixSpace {

// An element with a user code, a PLC assignment and a validation record.
class CLayoutTypedElement : public CLayoutElementWithLabel, public CValidableElement
{
    QENTAR_DECLARE_SERIAL(CLayoutTypedElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutTypedElement)

public:
    CLayoutTypedElement();
    CLayoutTypedElement& operator=(const CLayoutTypedElement&) = delete;
    ~CLayoutTypedElement() override;

    using CLayoutElementWithLabel::DeepCopy;
    using CLayoutElement::GetTagId;
    // After the element's level: label colour, picture rectangle, PLC assignment, then by
    // schema the validation record, user code, PLC parameters and picture.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    int CanBeLinked() const override { return 1; }

    virtual void DeepCopy(const CLayoutTypedElement& source, copyFlags flags);
    // No limit at this level.
    virtual quint32 GetMaxInputs() const;
    virtual quint32 GetmaxOutputs() const;
    virtual void SerializePLCParams(CArchive& ar);
    virtual int IsPLCConfig() const { return m_plcConfig; }
    void SetPLCConfig(int on) { m_plcConfig = on ? 1 : 0; }
    // A negative id unassigns the PLC and drops the parameters; another PLC with reset drops
    // them too.
    virtual void SetPLC(long plcId, int reset);

    long GetPLC() const { return m_plcId; }
    PLCCfgParams* GetPLCParams() { return &m_plcParams; }
    const PLCCfgParams* GetPLCParams() const { return &m_plcParams; }
    // The id with at least four digits, then "," and the user code when asked and present.
    void GetTagId(QString& tag, int withUserCode) const;

private:
    int m_plcConfig = 0;
    long m_plcId = -1;
    PLCCfgParams m_plcParams;
};

} // namespace LayoutMatrixSpace
