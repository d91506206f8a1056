#pragma once

#include "serialization/NodeWriter.h"
#include "serialization/XMLTypeCodeTable.h"

#include <QByteArray>
#include <QString>

#include <type_traits>
#include <utility>
#include <vector>

class CObject;
class CRuntimeClass;

// A sequence of objects in the form of the framework's object collections; an object array
// is not read back.
template <int Code, class C>
const XMLValueHandler* objectCollectionHandlerFor()
{
    static const XMLValueHandler handler{
        [](NodeWriter& writer, int attach, const char* name, void* member) {
            return writer.AddObjectCollectionNode(attach, name, *static_cast<const C*>(member));
        },
        [](NodeWriter& writer, XMLNode* node, void* member) {
            if constexpr (Code == XMLObjectArrayCode)
                return 0;
            else
                return writer.LoadNode(node, *static_cast<C*>(member));
        }};
    return &handler;
}

// Base of every data class stored as XML, nearly always the second base after CObject.
// A class declares its persistent members once, in MapMembersOfClassToXML, as an ordered
// member map (element name, type code, member); WriteXML and ReadXML walk that map.
// Registration only names the object: the map, the node writer and the document are made
// for each write and each read and released at its end, so that the map declares the data
// the object holds then, in that direction, and the many records that are never written
// or read cost no more than their data.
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

    // What became of a write of the XML file: written, or why not.
    struct XMLFileWrite
    {
        enum Cause {
            Written,
            NotOpened,          // no path, or the file cannot be created
            BadContent,         // a member holds what the XML form cannot hold
            PictureNotWritten,  // a picture file beside the XML could not be written
            NotWritten,         // the system refused the bytes
        };
        Cause cause = Written;
        // The content's or the system's reason, for every cause but Written and NotOpened.
        QString detail;
    };

    virtual int MapMembersOfClassToXML() = 0;
    // 1 when the whole object was written; 0 without a path or when the file cannot be
    // written, in which case a file that existed is left as it was.
    virtual int WriteXML(const QString& path);
    // The same, telling why a write failed.
    XMLFileWrite WriteXMLFile(const QString& path);
    // 1 when the object's members were read from the file; 0 on any failure, a file larger
    // than MaxXMLFileBytes among them, which is not read at all.
    virtual int ReadXML(const QString& path);
    // Reads the members from element, or with none from the document's top-level element
    // of the registered name. Overrides call the base first.
    virtual int ReadMembersFromXML(XMLNode* element = nullptr);

    int OutputMembersToXML(int nested);

    // Registers object, which is this object, under its run-time class name; 0 when object
    // is not serializable or its class has no name.
    int RegisterObjectClass(CObject& object);
    // The same for a class known to be serializable, as every constructor registers its
    // object: without the run-time cast, which would cost more than reading the object.
    template <class T>
        requires std::is_base_of_v<ISerializableObject, T>
    int RegisterObjectClass(T& object)
    {
        Q_ASSERT(static_cast<const ISerializableObject*>(&object) == this);
        return registerClassName(object.GetRuntimeClass());
    }
    // Registers this object (object is this object) under name, or renames it when it is
    // registered. The map is built under the registered name when it is first needed.
    void RegisterISerializableObject(ISerializableObject* object, const char* name);
    const char* GetRegisteredNodeName() const;
    int IsStoring() const;
    XMLDocument* GetXMLDocument() const;

    // The thread's last error of the framework (0 when none was set).
    static int lastError();

    // Declaring operations, called while MapMembersOfClassToXML runs.
    template <class T>
    void MapMemberToXMLNode(T* member, const char* name);
    void MapMemberToXMLNodeAsSerializable(const ISerializableObject* object, const char* name);
    void MapMemberToXMLNodeByType(void* member, int code, const char* name);
    void MapMemberToXMLNodeByFunction(void* member, NodeWriter::Serializer serializer, const char* name);
    // Any sequence of objects as an object array (XMLObjectArrayCode) or list (XMLObjectListCode).
    template <int Code, NodeWriterTraits::ObjectSequence C>
        requires(Code == XMLObjectArrayCode || Code == XMLObjectListCode)
    void MapMemberToXMLNodeAsObjectCollection(C* member, const char* name)
    {
        appendMember(member, name, Code, objectCollectionHandlerFor<Code, C>());
    }

protected:
    // Forgets the registration with the map.
    void ClearMemberList();
    int ChangeRegisteredNodeName(const char* name);
    // The figures of the map of a write or read under way; outside one, of the map a write
    // would declare now.
    quint32 GetMappedMemberCount();
    int GetMappedCount();

    int WriteMember(int attach, void* member, const memberInfo& info, int* newAttach, int nested);
    int ReadMember(XMLNode* element, void* member, const memberInfo& info);
    int WalkNode(XMLNode* child, size_t& position);
    bool FindMemberByName(const char* name, MemberPair** found);
    void EmitReadFailureNodeErr(XMLNode* element, size_t position) const;

private:
    friend class NodeWriter;

    // The map, node writer and document of the write or read under way.
    struct XMLState;
    // Gives the object its state for the duration of one write or read.
    class XMLWalk;

    // Write and read this object as the nested object of a document being written or read.
    XMLNode* writeAsNestedObject(XMLDocument* document, int storing, const char* name);
    int readAsNestedObject(XMLDocument* document, int storing, XMLNode* element);
    NodeWriter& writer();
    int registerClassName(const CRuntimeClass* runtimeClass);
    // A name given is copied; bytes given are shared.
    void setRegisteredName(const char* name);
    void setRegisteredName(const QByteArray& name);
    // The map of the walk under way, declared when first needed; empty while the object is
    // not registered.
    std::vector<MemberPair>& members();
    void appendMember(void* member, const char* name, int code, const XMLValueHandler* handler,
                      NodeWriter::Serializer serializer = {});
    int readMembersFromDocument(XMLDocument* document);

    // The start marker's name. A run-time class name is referred to; a name given otherwise
    // may live in a document and is copied.
    QByteArray m_registeredName;
    // Only while the object is written or read.
    XMLState* m_xml = nullptr;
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
