#include "layout/libraries/CXMLPLCParamManager.h"

#include <algorithm>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CXMLPLCParamManager, CObject, VERSIONABLE_SCHEMA | 1)

CXMLPLCParamManager::CXMLPLCParamManager()
{
    RegisterObjectClass(*this);
}

void CXMLPLCParamManager::SetParamDefinitions(const ParamMap& inputs, const ParamMap& outputs)
{
    m_paramDescriptions.SetInputParams(inputs);
    m_paramDescriptions.SetOutputParams(outputs);
}

int CXMLPLCParamManager::GetCountOfDefinedTypes() const
{
    return int(std::ranges::count_if(GetRecords(), [](const auto& entry) { return !entry.second->IsEmpty(); }));
}

int CXMLPLCParamManager::CompareParamMap(const ParamMap& first, const ParamMap& second)
{
    return std::ranges::equal(first, second, {}, [](const auto& entry) -> const QString& { return entry.second; },
                              [](const auto& entry) -> const QString& { return entry.second; })
        ? 1
        : 0;
}

int CXMLPLCParamManager::CompareWithPLCParams(const ParamMap& inputs, const ParamMap& outputs) const
{
    return CompareParamMap(m_paramDescriptions.GetInputParams(), inputs)
            && CompareParamMap(m_paramDescriptions.GetOutputParams(), outputs)
        ? 1
        : 0;
}

int CXMLPLCParamManager::MapMembersOfClassToXML()
{
    mapHeaderToXML();
    MapMemberToXMLNode(&m_paramDescriptions, "ParamDescriptions");
    mapRecordsToXML();
    return 1;
}

} // namespace LayoutMatrixSpace
