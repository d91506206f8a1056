#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElementWithLabel.h"

namespace LayoutMatrixSpace {

// An IO module of a PLC: it offers a number of input and output signals to the links.
class CLayoutIOModule : public CLayoutElementWithLabel, public CIdRefList, public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutIOModule)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutIOModule)

public:
    CLayoutIOModule();
    // A module of that type with the capacities of its kind.
    explicit CLayoutIOModule(elementDbTypes type);
    CLayoutIOModule& operator=(const CLayoutIOModule& source);

    using CLayoutElementWithLabel::DeepCopy;
    // After the element's levels: label, capacities, PLC, module and slot, user code,
    // accessories and picture, each from the schema that added it. A module read belongs
    // to no container.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    // Outputs and auxiliary relays, while the module's linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    int CanBeLinked() const override { return 1; }
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    // Without links any module type is taken with the capacities of its kind; once links
    // occupy signals, only the types that keep them, and the capacities stay.
    int SetType(elementDbTypes type, CLayoutObjectList* links) override;
    int IsFullyConnected(const CLayoutObjectList* links) const override;

    // The capacities always; PLC id, module and slot with CopyPLCConfig; the accessories
    // with CopyAccessories. The subsystem id list is not copied.
    virtual void DeepCopy(const CLayoutIOModule& source, copyFlags flags);

    // -1 when the module belongs to no PLC.
    long GetPLC() const { return m_plcId; }
    void SetPLC(long plcId) { m_plcId = plcId; }
    quint8 GetMaxInputs() const { return m_maxInputs; }
    void SetMaxInputs(quint8 count) { m_maxInputs = count; }
    quint8 GetMaxOutputs() const { return m_maxOutputs; }
    void SetMaxOutputs(quint8 count) { m_maxOutputs = count; }
    const QString& GetModule() const { return m_module; }
    void SetModule(const QString& module) { m_module = module; }
    const QString& GetSlot() const { return m_slot; }
    void SetSlot(const QString& slot) { m_slot = slot; }

    // The signals occupied by the module's links: inputs by the links entering it, outputs
    // by the links leaving it. The list only has to be given; 0 without it.
    quint32 GetUsedInputs(const CLayoutObjectList* links) const;
    quint32 GetUsedOutputs(const CLayoutObjectList* links) const;
    int AllInputsInUse(const CLayoutObjectList* links) const;
    int AllOutputsInUse(const CLayoutObjectList* links) const;

private:
    long m_plcId = -1;
    quint8 m_maxInputs = 1;
    quint8 m_maxOutputs = 1;
    QString m_module;
    QString m_slot;
};

} // namespace LayoutMatrixSpace
