#pragma once

#include "serialization/NodeWriter.h"
#include "serialization/XMLTypeCodeTable.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class CObject;

// Base of every data class stored as XML, nearly always the second base after CObject.
// A class declares its persistent members once, in MapMembersOfClassToXML, as an ordered
// member map (element name, type code, member); WriteXML and ReadXML walk that map.
class ISerializableObject
{
public:
    struct memberInfo
    {
        // Not copied: declarations pass literals, which outlive the map.
        const char* name = nullptr;
        int code = XMLNoCode;
        NodeWriter::Serializer serializer;
        // How a member of this entry's static type is written and read; null for
        // markers, callbacks and codes the framework has no operation for.
        const XMLValueHandler* handler = nullptr;
    };
    using MemberPair = std::pair<void*, memberInfo>;

    // The error code left as the thread's last error by a read whose root element has
    // another name than the object's.
    static constexpr int BadFormatError = 11;

    ISerializableObject() = default;
    // A copy has a map and a document of its own: it is registered again when needed.
    ISerializableObject(const ISerializableObject&) {}
    ISerializableObject& operator=(const ISerializableObject&) { return *this; }
    virtual ~ISerializableObject();

    virtual int MapMembersOfClassToXML() = 0;
    // 1 when the whole object was written; 0 without a path or when the file cannot be
    // written, in which case a file that existed is left as it was.
    virtual int WriteXML(const QString& path);
    // 1 when the object's members were read from the file; 0 on any failure.
    virtual int ReadXML(const QString& path);
    // Reads the members from element, or with none from the document's top-level element
    // of the registered name. Overrides call the base first.
    virtual int ReadMembersFromXML(XMLNode* element = nullptr);

    int OutputMembersToXML(int nested);

    // Builds the map of object, an ISerializableObject, under its run-time class name.
    int RegisterObjectClass(CObject& object);
    // Builds this object's map, or renames it when it exists.
    void RegisterISerializableObject(ISerializableObject* object, const char* name);
    const char* GetRegisteredNodeName() const;
    int IsStoring() const { return m_writer.IsStoring(); }
    XMLDocument* GetXMLDocument() const { return m_document; }

    // The thread's last error of the framework (0 when none was set).
    static int lastError();

    // Declaring operations, called while MapMembersOfClassToXML runs.
    template <class T>
    void MapMemberToXMLNode(T* member, const char* name);
    void MapMemberToXMLNodeAsSerializable(const ISerializableObject* object, const char* name);
    void MapMemberToXMLNodeByType(void* member, int code, const char* name);
    void MapMemberToXMLNodeByFunction(void* member, NodeWriter::Serializer serializer, const char* name);

protected:
    void ClearMemberList();
    int ChangeRegisteredNodeName(const char* name);
    quint32 GetMappedMemberCount() const { return quint32(m_members.size()); }
    int GetMappedCount() const { return m_mappedCount; }

    int WriteMember(int attach, void* member, const memberInfo& info, int* newAttach, int nested);
    int ReadMember(XMLNode* element, void* member, const memberInfo& info);
    int WalkNode(XMLNode* child, size_t& position);
    bool FindMemberByName(const char* name, MemberPair** found);
    void EmitReadFailureNodeErr(XMLNode* element, size_t position) const;

private:
    friend class NodeWriter;

    // Shares a parent's document while this object is written or read as a nested object.
    void AttachToDocument(XMLDocument* document, int storing);
    void appendMember(void* member, const char* name, int code, const XMLValueHandler* handler,
                      NodeWriter::Serializer serializer = {});
    int readMembersFromDocument(XMLDocument* document);

    int m_mappedCount = 0;
    NodeWriter m_writer;
    XMLDocument* m_document = nullptr;
    std::vector<MemberPair> m_members;
    // The marker names are kept here: a name given at registration may live in a document.
    QByteArray m_startName;
    QByteArray m_endName;
};

template <class T>
void ISerializableObject::MapMemberToXMLNode(T* member, const char* name)
{
    if constexpr (std::is_same_v<T, ISerializableObject*>) {
        // A pointer member is followed when written or read.
        appendMember(member, name, XMLSerializableCode, valueHandlerFor<T>());
    } else if (const int code = XMLTypeCodeTable::codeOf<T>()) {
        appendMember(member, name, code, XMLTypeCodeTable::instance().handler(code));
    } else if constexpr (XMLDerivedTypeCode<T>() != XMLNoCode) {
        appendMember(member, name, XMLDerivedTypeCode<T>(), valueHandlerFor<T>());
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* object = dynamic_cast<ISerializableObject*>(member))
            MapMemberToXMLNodeAsSerializable(object, name);
    }
}
