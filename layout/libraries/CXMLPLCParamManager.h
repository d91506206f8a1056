#pragma once

#include "layout/XMLElementPLCParams.h"
#include "layout/libraries/CXMLRecordLibrary.h"
#include "platform/CRuntimeClass.h"

namespace LayoutMatrixSpace {

// A PLC parameter library: the parameter definitions of one PLC and, per element type, the
// PLC parameters that elements of the type get.
class CXMLPLCParamManager : public CXMLRecordLibrary<CXMLPLCParamManager, XMLElementPLCParams>
{
    QENTAR_DECLARE_SERIAL(CXMLPLCParamManager)

public:
    using ParamMap = XMLElementPLCParams::ParamMap;

    CXMLPLCParamManager();

    // The records and the header texts; the parameter definitions and the version stay.
    void Clear() { clearRecordsAndHeader(); }
    const XMLElementPLCParams* Find(elementDbTypes type) const { return findRecord(type); }

    void SetParamDefinitions(const ParamMap& inputs, const ParamMap& outputs);
    const XMLElementPLCParams& GetParamDescriptions() const { return m_paramDescriptions; }
    int ParametersEmpty() const { return m_paramDescriptions.IsEmpty(); }
    // The element types whose record holds at least one parameter.
    int GetCountOfDefinedTypes() const;
    // 1 for the same descriptions in ascending parameter order (case counts); the parameter
    // numbers themselves may differ.
    static int CompareParamMap(const ParamMap& first, const ParamMap& second);
    // Whether the library was made for a PLC with these parameters.
    int CompareWithPLCParams(const ParamMap& inputs, const ParamMap& outputs) const;

    int MapMembersOfClassToXML() override;

private:
    XMLElementPLCParams m_paramDescriptions;
};

} // namespace LayoutMatrixSpace
