#include "layout/XMLElementPLCParams.h"

#include <cstring>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(XMLElementPLCParams, CObject, 1)

XMLElementPLCParams::XMLElementPLCParams(const XMLElementPLCParams& source) : CObject(), ISerializableObject()
{
    Copy(source);
}

XMLElementPLCParams& XMLElementPLCParams::operator=(const XMLElementPLCParams& source)
{
    Copy(source);
    return *this;
}

void XMLElementPLCParams::Copy(const XMLElementPLCParams& source)
{
    m_overwrite = source.m_overwrite;
    m_inParams = source.m_inParams;
    m_outParams = source.m_outParams;
}

void XMLElementPLCParams::Clear()
{
    ClearInputMap();
    ClearOutputMap();
}

int XMLElementPLCParams::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_inParams, "InParams");
    MapMemberToXMLNode(&m_outParams, "OutParams");
    return 1;
}

int XMLElementPLCParams::ReadMembersFromXML(XMLNode* element)
{
    const char* className = element ? NodeWriter::GetClassNameFromNode(element) : nullptr;
    if (className && std::strcmp(className, staticClass()->ClassName()) != 0)
        return 0;
    return ISerializableObject::ReadMembersFromXML(element);
}

} // namespace LayoutMatrixSpace
