#include "layout/libraries/CXMLElementsDataTemplate.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CXMLElementsDataTemplate, CObject, VERSIONABLE_SCHEMA | 1)

CXMLElementsDataTemplate::CXMLElementsDataTemplate()
{
    RegisterObjectClass(*this);
}

void CXMLElementsDataTemplate::Clear()
{
    clearRecordsAndHeader();
    m_active.clear();
}

int CXMLElementsDataTemplate::IsActive(elementDbTypes type) const
{
    const auto found = m_active.find(type);
    return found == m_active.end() || found->second ? 1 : 0;
}

int CXMLElementsDataTemplate::SetActive(elementDbTypes type, int active)
{
    if (!findRecord(type))
        return 0;
    m_active[type] = active != 0;
    return 1;
}

int CXMLElementsDataTemplate::MapMembersOfClassToXML()
{
    mapHeaderToXML();
    mapRecordsToXML();
    return 1;
}

} // namespace LayoutMatrixSpace
