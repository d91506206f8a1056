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
    CLayoutIOModule& operator=(const CLayoutIOModule&) = delete;

    using CLayoutElementWithLabel::DeepCopy;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    int CanBeLinked() const override { return 1; }
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The capacities always; PLC id, module and slot with CopyPLCConfig. The subsystem id
    // list is not copied.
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

private:
    long m_plcId = -1;
    quint8 m_maxInputs = 1;
    quint8 m_maxOutputs = 1;
    QString m_module;
    QString m_slot;
};

} // namespace LayoutMatrixSpace
