#include "serialization/ISerializableObject.h"

#include "serialization/ISerializableXMLConfig.h"

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/XMLFileText.h"
#include "serialization/XMLNestingScanner.h"

#include <rapidxml/rapidxml_print.hpp>

#include <QDebug>
#include <QSaveFile>

#include <cstring>
#include <iterator>
#include <string_view>

namespace {

thread_local int t_lastError = 0;

bool hasName(const XMLNode* node, const char* name)
{
    return name && std::string_view(node->name(), node->name_size()) == name;
}

// Items of collections are made from their "Class" attribute; a document naming a class
// that does not exist is refused before any member is read.
bool namesOnlyKnownClasses(const XMLNode* element)
{
    if (const char* className = NodeWriter::GetClassNameFromNode(element); className && !CRuntimeClass::FromName(className))
        return false;
    for (const XMLNode* child = firstElement(element); child; child = nextElement(child)) {
        if (!namesOnlyKnownClasses(child))
            return false;
    }
    return true;
}

} // namespace

struct ISerializableObject::XMLState
{
    NodeWriter writer;
    XMLDocument* document = nullptr;
    std::vector<MemberPair> members;
    int mappedCount = 0;
    // The end marker keeps the name the map was built under.
    QByteArray endName;
};

// A walk begun while another of the same object is under way shares its state, so that the
// map that walk is going through stays as it is.
class ISerializableObject::XMLWalk
{
public:
    XMLWalk(ISerializableObject& object, XMLDocument* document, int storing)
        : m_object(object), m_outermost(!object.m_xml)
    {
        if (!m_outermost)
            return;
        m_state.document = document;
        m_state.writer.SetXMLDocument(document, storing);
        m_object.m_xml = &m_state;
    }
    ~XMLWalk()
    {
        if (m_outermost)
            m_object.m_xml = nullptr;
    }
    XMLWalk(const XMLWalk&) = delete;
    XMLWalk& operator=(const XMLWalk&) = delete;

private:
    ISerializableObject& m_object;
    const bool m_outermost;
    XMLState m_state;
};

ISerializableObject::~ISerializableObject() = default;

int ISerializableObject::lastError()
{
    return t_lastError;
}

NodeWriter& ISerializableObject::writer()
{
    return m_xml->writer;
}

int ISerializableObject::IsStoring() const
{
    return m_xml ? m_xml->writer.IsStoring() : 0;
}

XMLDocument* ISerializableObject::GetXMLDocument() const
{
    return m_xml ? m_xml->document : nullptr;
}

XMLNode* ISerializableObject::writeAsNestedObject(XMLDocument* document, int storing, const char* name)
{
    const XMLWalk walk(*this, document, storing);
    RegisterISerializableObject(this, name);
    OutputMembersToXML(1);
    return writer().CloseAllNodes();
}

int ISerializableObject::readAsNestedObject(XMLDocument* document, int storing, XMLNode* element)
{
    const XMLWalk walk(*this, document, storing);
    RegisterISerializableObject(this, element->name());
    return ReadMembersFromXML(element);
}

// ---- the member map

void ISerializableObject::appendMember(void* member, const char* name, int code, const XMLValueHandler* handler,
                                       NodeWriter::Serializer serializer)
{
    // Declaring operations are called from MapMembersOfClassToXML only, which a walk calls.
    if (!m_xml)
        return;
    m_xml->members.push_back({member, memberInfo{name, code, std::move(serializer), handler}});
    ++m_xml->mappedCount;
}

void ISerializableObject::MapMemberToXMLNodeAsSerializable(const ISerializableObject* object, const char* name)
{
    if (name)
        appendMember(const_cast<ISerializableObject*>(object), name, XMLSerializableCode,
                     XMLTypeCodeTable::instance().handler(XMLSerializableCode));
}

void ISerializableObject::MapMemberToXMLNodeByType(void* member, int code, const char* name)
{
    if (!member) {
        qDebug().noquote() << QString::asprintf("\nNode %s, was assigned to an empty pointer, node will not be emitted.",
                                                name);
        return;
    }
    appendMember(member, name, code, XMLTypeCodeTable::instance().handler(code));
}

void ISerializableObject::MapMemberToXMLNodeByFunction(void* member, NodeWriter::Serializer serializer, const char* name)
{
    appendMember(member, name, XMLCallbackCode, nullptr, std::move(serializer));
}

int ISerializableObject::RegisterObjectClass(CObject& object)
{
    auto* serializable = dynamic_cast<ISerializableObject*>(&object);
    if (!serializable) {
        ClearMemberList();
        return 0;
    }
    Q_ASSERT(serializable == this);
    return registerClassName(object.GetRuntimeClass());
}

int ISerializableObject::registerClassName(const CRuntimeClass* runtimeClass)
{
    // A run-time class name lives as long as the code of the object's class: it is referred to, not copied.
    if (runtimeClass->Name().isEmpty())
        return 0;
    setRegisteredName(runtimeClass->Name());
    return 1;
}

void ISerializableObject::RegisterISerializableObject(ISerializableObject* object, const char* name)
{
    Q_ASSERT(object == this);
    if (name)
        setRegisteredName(name);
}

void ISerializableObject::setRegisteredName(const char* name)
{
    if (m_registeredName.isNull() || m_registeredName != name)
        setRegisteredName(QByteArray(name));
}

void ISerializableObject::setRegisteredName(const QByteArray& name)
{
    if (!m_registeredName.isNull() && m_registeredName == name)
        return;
    m_registeredName = name;
    if (m_xml && !m_xml->members.empty())
        m_xml->members.front().second.name = m_registeredName.constData();
}

std::vector<ISerializableObject::MemberPair>& ISerializableObject::members()
{
    XMLState& state = *m_xml;
    if (state.members.empty() && !m_registeredName.isNull()) {
        state.endName = m_registeredName;
        state.members.push_back({this, memberInfo{m_registeredName.constData(), XMLStartMarkerCode, {}, nullptr}});
        MapMembersOfClassToXML();
        state.members.push_back({this, memberInfo{state.endName.constData(), XMLEndMarkerCode, {}, nullptr}});
    }
    return state.members;
}

// Outside a write or read the map is declared as for writing: declared for reading, it
// would empty the texts that are read only when the file holds them.
quint32 ISerializableObject::GetMappedMemberCount()
{
    const XMLWalk walk(*this, nullptr, 1);
    return quint32(members().size());
}

int ISerializableObject::GetMappedCount()
{
    const XMLWalk walk(*this, nullptr, 1);
    members();
    return m_xml->mappedCount;
}

void ISerializableObject::ClearMemberList()
{
    m_registeredName = QByteArray();
    if (m_xml) {
        m_xml->members.clear();
        m_xml->mappedCount = 0;
    }
}

const char* ISerializableObject::GetRegisteredNodeName() const
{
    return m_registeredName.isNull() ? nullptr : m_registeredName.constData();
}

int ISerializableObject::ChangeRegisteredNodeName(const char* name)
{
    if (m_registeredName.isNull())
        return 0;
    if (name)
        setRegisteredName(name);
    return 1;
}

// ---- writing

int ISerializableObject::WriteXML(const QString& path)
{
    return WriteXMLFile(path).cause == XMLFileWrite::Written ? 1 : 0;
}

ISerializableObject::XMLFileWrite ISerializableObject::WriteXMLFile(const QString& path)
{
    if (path.isEmpty())
        return {XMLFileWrite::NotOpened, {}};
    // The old file stays until the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {XMLFileWrite::NotOpened, file.errorString()};
    const auto document = std::make_unique<XMLDocument>();
    std::string printed;
    const int unwrittenBefore = ISerializableXMLConfig::GetUnwrittenPictureCount();
    try {
        XMLNode* declaration = document->allocate_node(rapidxml::node_declaration);
        declaration->append_attribute(document->allocate_attribute("version", "1.0"));
        declaration->append_attribute(document->allocate_attribute("encoding", "utf-8"));
        document->append_node(declaration);
        const XMLWalk walk(*this, document.get(), 1);
        OutputMembersToXML(0);
        rapidxml::print(std::back_inserter(printed), *document, 0);
    } catch (const std::exception& error) {
        return {XMLFileWrite::BadContent, QString::fromUtf8(error.what())};
    } catch (...) {
        return {XMLFileWrite::BadContent, QStringLiteral("unknown error")};
    }
    if (ISerializableXMLConfig::GetUnwrittenPictureCount() != unwrittenBefore)
        return {XMLFileWrite::PictureNotWritten, {}};
    const QByteArray bytes = toXMLFileBytes(printed);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return {XMLFileWrite::NotWritten, file.errorString()};
    return {};
}

int ISerializableObject::OutputMembersToXML(int nested)
{
    if (!GetXMLDocument())
        return 0;
    writer().CloseAllNodes();
    int attach = 0;
    int written = 0;
    for (auto& [member, info] : members()) {
        int newAttach = attach;
        if (WriteMember(attach, member, info, &newAttach, nested))
            ++written;
        attach = newAttach;
    }
    return written;
}

int ISerializableObject::WriteMember(int attach, void* member, const memberInfo& info, int* newAttach, int nested)
{
    if (!m_xml)
        return 0;
    NodeWriter& nodes = writer();
    switch (info.code) {
    case XMLStartMarkerCode:
        // Copied: the object may be renamed while the document still refers to its element.
        nodes.AddNode(attach, GetXMLDocument()->allocate_string(info.name));
        *newAttach = 1;
        return 1;
    case XMLEndMarkerCode:
        if (!nested && nodes.CloseNode())
            *newAttach = 0;
        return 1;
    case XMLCallbackCode:
        nodes.AddNode(attach, info.name, info.serializer);
        break;
    default:
        if (!info.handler)
            return 0;
        info.handler->write(nodes, attach, info.name, member);
        break;
    }
    if (!attach)
        nodes.CloseNode();
    return 1;
}

// ---- reading

int ISerializableObject::ReadXML(const QString& path)
{
    QByteArray bytes;
    if (ReadXMLFileBytes(path, bytes) != FileUpToRead::Read)
        return 0;
    QByteArray text = fromXMLFileBytes(std::move(bytes));
    const auto document = std::make_unique<XMLDocument>();
    try {
        parseNestingLimitedXML(*document, text.data());
    } catch (...) {
        return 0;
    }
    return readMembersFromDocument(document.get());
}

// Nothing is changed unless the document has the object's root element and names known classes only.
int ISerializableObject::readMembersFromDocument(XMLDocument* document)
{
    const char* name = GetRegisteredNodeName();
    if (!name)
        return 0;
    const XMLNode* root = document->first_node(name);
    if (!root) {
        t_lastError = BadFormatError;
        return 0;
    }
    if (!namesOnlyKnownClasses(root))
        return 0;
    const XMLWalk walk(*this, document, 0);
    try {
        return ReadMembersFromXML(nullptr);
    } catch (...) {
        return 0;
    }
}

int ISerializableObject::ReadMembersFromXML(XMLNode* element)
{
    const char* name = GetRegisteredNodeName();
    XMLDocument* document = GetXMLDocument();
    if (!document || !name)
        return 0;
    if (element ? !hasName(element, name) : !(element = document->first_node(name))) {
        t_lastError = BadFormatError;
        return 0;
    }
    size_t position = 1;
    return WalkNode(element->first_node(), position);
}

int ISerializableObject::WalkNode(XMLNode* child, size_t& position)
{
    if (!m_xml)
        return 0;
    std::vector<MemberPair>& map = members();
    for (; child; child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element)
            return 0;
        MemberPair& expected = map[position];
        if (hasName(child, expected.second.name)) {
            if (!ReadMember(child, expected.first, expected.second))
                return 0;
            if (position + 1 < map.size())
                ++position;
            continue;
        }
        MemberPair* found = nullptr;
        if (FindMemberByName(child->name(), &found) && !ReadMember(child, found->first, found->second)) {
            EmitReadFailureNodeErr(child, size_t(found - map.data()));
            return 0;
        }
    }
    return 1;
}

int ISerializableObject::ReadMember(XMLNode* element, void* member, const memberInfo& info)
{
    if (!m_xml)
        return 0;
    switch (info.code) {
    case XMLStartMarkerCode:
    case XMLEndMarkerCode:
        return 1;
    case XMLCallbackCode:
        return writer().LoadNode(element, info.serializer);
    default:
        return info.handler ? info.handler->read(writer(), element, member) : 0;
    }
}

bool ISerializableObject::FindMemberByName(const char* name, MemberPair** found)
{
    *found = nullptr;
    if (!m_xml)
        return false;
    for (MemberPair& pair : members()) {
        if (pair.second.name && std::strcmp(pair.second.name, name) == 0) {
            *found = &pair;
            return true;
        }
    }
    return false;
}

void ISerializableObject::EmitReadFailureNodeErr(XMLNode* element, size_t position) const
{
    const memberInfo& info = m_xml->members[position].second;
    qDebug().noquote() << QString::asprintf("\nFailed reading member on XML node: %s expected type %d.", info.name,
                                            info.code);
    qDebug().noquote() << QString::asprintf("\nCurrent node: %s.", element->name());
}
