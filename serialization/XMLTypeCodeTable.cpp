#include "serialization/XMLTypeCodeTable.h"

#include "platform/CLogFont.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableObject.h"

#include <cstring>

namespace {

// A code-4 member is a pointer to a buffer whose capacity the walk does not know: a
// read never writes past the text the buffer holds already.
const XMLValueHandler CharBufferHandler{
    [](NodeWriter& writer, int attach, const char* name, void* member) {
        return writer.AddNode(attach, name, *static_cast<const char* const*>(member));
    },
    [](NodeWriter& writer, XMLNode* node, void* member) {
        char* buffer = *static_cast<char**>(member);
        return buffer ? writer.LoadNode(node, buffer, std::strlen(buffer) + 1) : 0;
    }};

// A nested object entry refers to the object itself.
const XMLValueHandler NestedObjectHandler{
    [](NodeWriter& writer, int attach, const char* name, void* member) {
        return writer.AddNode(attach, name, static_cast<ISerializableObject*>(member));
    },
    [](NodeWriter& writer, XMLNode* node, void* member) {
        return writer.LoadNode(node, static_cast<ISerializableObject*>(member));
    }};

} // namespace

const XMLTypeCodeTable& XMLTypeCodeTable::instance()
{
    static const XMLTypeCodeTable table;
    return table;
}

template <class T>
void XMLTypeCodeTable::add(int code)
{
    m_codes.emplace(typeid(T), code);
    m_handlers.emplace(code, valueHandlerFor<T>());
}

XMLTypeCodeTable::XMLTypeCodeTable()
{
    add<QUuid>(1);
    add<char>(2);
    add<signed char>(3);
    m_codes.emplace(typeid(char*), 4);
    m_handlers.emplace(4, &CharBufferHandler);
    add<unsigned char>(5);
    add<short>(6);
    add<unsigned short>(7);
    add<int>(8);
    add<unsigned int>(9);
    add<long>(10);
    add<unsigned long>(11);
    add<unsigned long long>(12);
    add<float>(13);
    add<double>(14);
    add<bool>(15);
    add<std::wstring>(16);
    add<std::string>(17);
    add<std::vector<int>>(18);
    add<std::vector<long>>(19);
    add<std::vector<float>>(20);
    add<std::vector<QString>>(21);
    add<std::vector<ISerializableObject*>>(22);
    add<std::vector<std::unique_ptr<ISerializableObject>>>(23);
    add<std::list<int>>(24);
    add<std::list<long>>(25);
    add<std::list<ISerializableObject*>>(26);
    add<std::set<short>>(27);
    add<std::set<int>>(28);
    add<std::set<long>>(29);
    add<std::set<ISerializableObject*>>(30);
    add<std::set<CObject*>>(31);
    add<std::pair<unsigned long, CObject*>>(32);
    add<std::pair<unsigned long, ISerializableObject*>>(33);
    add<std::map<unsigned long, unsigned long>>(34);
    add<std::map<int, int>>(35);
    add<std::map<int, ISerializableObject*>>(36);
    add<std::map<QUuid, CObject*, GUIDComparer>>(37);
    add<std::map<int, CObject*>>(38);
    add<std::map<long, ISerializableObject*>>(39);
    add<std::map<long, CObject*>>(40);
    add<std::map<unsigned long, ISerializableObject*>>(41);
    add<std::map<unsigned long, CObject*>>(42);
    add<std::map<int, QString>>(43);
    add<std::map<unsigned int, QString>>(44);
    add<std::map<long, std::set<long>>>(45);
    add<std::map<long, CTypedPtrList<CObList, CObject*>*>>(46);
    add<std::unordered_map<unsigned long, ISerializableObject*>>(47);
    add<std::unordered_map<unsigned long, CObject*>>(48);
    add<std::multimap<unsigned long, ISerializableObject*>>(49);
    add<std::multimap<unsigned long, CObject*>>(50);
    add<CLogFont>(51);
    add<CPicture*>(XMLPicturePointerCode);
    add<CPicture>(XMLPictureCode);
    add<CObject*>(54);
    add<CList<int, int>>(55);
    add<CList<CObject*, CObject* const&>>(56);
    add<CArray<int, int>>(57);
    add<CByteArray>(58);
    add<CStringArray>(59);
    add<CDWordArray>(60);
    add<CPtrArray>(61);
    add<CWordArray>(62);
    add<CUIntArray>(63);
    add<CObArray>(64);
    add<CObList>(65);
    add<QString>(66);
    add<QDateTime>(67);
    add<QRect>(68);
    add<ISerializableObject*>(XMLSerializableCode);
    m_handlers[XMLSerializableCode] = &NestedObjectHandler;
    add<std::unique_ptr<ISerializableObject>>(XMLSerializableHolderCode);
    add<CTypedPtrList<CObList, CObject*>>(71);
    add<QImage>(XMLImageCode);
    add<CMetaFile>(XMLMetaFileCode);
}

int XMLTypeCodeTable::codeOf(const std::type_index& type) const
{
    const auto row = m_codes.find(type);
    return row == m_codes.end() ? XMLNoCode : row->second;
}

const XMLValueHandler* XMLTypeCodeTable::handler(int code) const
{
    const auto row = m_handlers.find(code);
    return row == m_handlers.end() ? nullptr : row->second;
}
