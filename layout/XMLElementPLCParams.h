#pragma once

#include "layout/PLCCfgParams.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

namespace LayoutMatrixSpace {

// The input and output PLC parameters of one element type in a PLC parameter library, or
// the parameter definitions of the library's PLC. Kept only as XML.
class XMLElementPLCParams : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(XMLElementPLCParams)

public:
    using ParamMap = PLCCfgParams::Map;

    XMLElementPLCParams() = default;
    XMLElementPLCParams(const XMLElementPLCParams& source);
    XMLElementPLCParams& operator=(const XMLElementPLCParams& source);
    ~XMLElementPLCParams() override = default;

    // Both maps and the overwrite flag.
    void Copy(const XMLElementPLCParams& source);

    const ParamMap& GetInputParams() const { return m_inParams; }
    ParamMap& GetInputParams() { return m_inParams; }
    const ParamMap& GetOutputParams() const { return m_outParams; }
    ParamMap& GetOutputParams() { return m_outParams; }
    void SetInputParams(const ParamMap& params) { m_inParams = params; }
    void SetOutputParams(const ParamMap& params) { m_outParams = params; }
    void ClearInputMap() { m_inParams.clear(); }
    void ClearOutputMap() { m_outParams.clear(); }
    // Both maps; the overwrite flag stays.
    void Clear();
    int IsEmpty() const { return m_inParams.empty() && m_outParams.empty() ? 1 : 0; }
    // Whether the set replaces the parameters an element has already.
    int IsOverwriteOldData() const { return m_overwrite; }
    void SetOverWriteCondition(int overwrite) { m_overwrite = overwrite; }

    // The overwrite flag is not part of the file.
    int MapMembersOfClassToXML() override;
    // An element that names another class than this one holds no parameter set.
    int ReadMembersFromXML(XMLNode* element = nullptr) override;

private:
    int m_overwrite = 0;
    ParamMap m_inParams;
    ParamMap m_outParams;
};

} // namespace LayoutMatrixSpace
