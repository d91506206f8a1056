#pragma once

#include "complib/CConstraints.h"
#include "complib/CDeviceType.h"
#include "complib/CFunction.h"

namespace vdml {

// One use case of a device: its classification, functions, category and safety data.
class CUsecase {
public:
    CUsecase() = default;
    CUsecase(const CConstraints& constraints, const CFunction& function, eDeviceCategory category,
             const QString& infoKey);

    const CConstraints& GetConstraintsObj() const { return m_constraints; }
    CConstraints& GetConstraintsObj() { return m_constraints; }
    const CFunction& GetFunctionObj() const { return m_function; }
    eDeviceCategory GetInfoConfig() const { return m_category; }
    void SetInfoConfig(eDeviceCategory category) { m_category = category; }
    QString GetInfoKey() const { return m_infoKey; }
    eDeviceType GetDeviceType() const { return m_deviceType; }
    void SetDeviceType(eDeviceType type) { m_deviceType = type; }

    bool IsType(eDeviceType mask) const { return (m_deviceType & mask) != 0; }
    bool IsElectronic() const { return IsElectronic(m_deviceType); }
    static bool IsElectronic(eDeviceType type) { return type == eDevType1 || type == eDevType4; }
    bool NoInfoConfigAssigned() const { return m_category == eCatNotApplicable || m_category == eCatNone; }

    // The const forms always give the block; the others only the block that is valid.
    const CDeviceType1* GetDeviceType1_Obj() const { return &m_type1; }
    const CDeviceType2* GetDeviceType2_Obj() const { return &m_type2; }
    const CDeviceType3* GetDeviceType3_Obj() const { return &m_type3; }
    const CDeviceType4* GetDeviceType4_Obj() const { return &m_type4; }
    CDeviceType1* GetDeviceType1_Obj() { return ValidBlock(m_type1); }
    CDeviceType2* GetDeviceType2_Obj() { return ValidBlock(m_type2); }
    CDeviceType3* GetDeviceType3_Obj() { return ValidBlock(m_type3); }
    CDeviceType4* GetDeviceType4_Obj() { return ValidBlock(m_type4); }

    void GetConstraintStrings(QChar separator, QString& out) const { m_constraints.GetAsString(separator, out); }
    void GetConstraintKeyStrings(QChar separator, QString& out) const
    {
        m_constraints.GetKeysAsString(separator, out);
    }

private:
    template <class Block>
    Block* ValidBlock(Block& block)
    {
        return block.GetType() == m_deviceType ? &block : nullptr;
    }

    CConstraints m_constraints;
    CFunction m_function;
    eDeviceCategory m_category = eCatUnset;
    QString m_infoKey;
    CDeviceType1 m_type1;
    CDeviceType2 m_type2;
    CDeviceType3 m_type3;
    CDeviceType4 m_type4;
    eDeviceType m_deviceType = eDevTypeUnknown;
};

} // namespace vdml
