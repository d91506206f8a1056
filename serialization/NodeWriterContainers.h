#pragma once

// Templates of the container writers and readers of NodeWriter; included by NodeWriter.h.

#include <string_view>

namespace NodeWriterDetail {

template <class P>
auto* rawPointer(const P& pointer)
{
    if constexpr (std::is_pointer_v<P>)
        return pointer;
    else
        return pointer.get();
}

template <class C, class V>
void appendItem(C& container, V&& item)
{
    if constexpr (requires { container.push_back(std::forward<V>(item)); })
        container.push_back(std::forward<V>(item));
    else
        container.insert(std::forward<V>(item));
}

// A map keeps the entry it has; a value made for a key that is taken is destroyed.
template <class M, class V>
bool insertEntry(M& map, const typename M::key_type& key, V value)
{
    // try_emplace leaves the value alone when the key is taken.
    if constexpr (requires { map.try_emplace(key, std::move(value)); }) {
        if (map.try_emplace(key, std::move(value)).second)
            return true;
        if constexpr (std::is_pointer_v<V>)
            delete value;
        return false;
    } else {
        map.emplace(key, std::move(value));
        return true;
    }
}

inline bool hasName(const XMLNode* node, const char* name)
{
    return node && std::string_view(node->name(), node->name_size()) == name;
}

} // namespace NodeWriterDetail

template <class Fill>
XMLNode* NodeWriter::addParentNode(int attach, const char* name, Fill fill)
{
    XMLNode* element = newElement(name);
    ManageNode(attach, element);
    PushNode(element);
    fill();
    PopNode();
    return element;
}

template <class D>
XMLNode* NodeWriter::writeObject(int attach, const char* name, D* object)
{
    if (!object)
        return nullptr;
    if constexpr (std::is_base_of_v<ISerializableObject, D>)
        return AddNode(attach, name, static_cast<ISerializableObject*>(object));
    else
        return AddNode(attach, name, static_cast<CObject*>(object));
}

template <class D>
D* NodeWriter::readNewObject(XMLNode* node)
{
    std::unique_ptr<CObject> object(readNewCObject(node));
    D* typed = dynamic_cast<D*>(object.get());
    if (typed)
        object.release();
    return typed;
}

template <NodeWriterTraits::ValueSequence C>
XMLNode* NodeWriter::AddNode(int attach, const char* name, const C& items)
{
    return addParentNode(attach, name, [&] {
        for (const auto& item : items)
            AddNode(1, ItemName, item);
    });
}

template <class C, class ReadItem>
int NodeWriter::loadItems(XMLNode* node, C& items, ReadItem readItem)
{
    items.clear();
    if (!node)
        return 0;
    size_t count = 0;
    for (XMLNode* child = firstElement(node, ItemName); child; child = nextElement(child)) {
        ++count;
        typename C::value_type item{};
        if (readItem(child, item))
            NodeWriterDetail::appendItem(items, std::move(item));
    }
    return items.size() == count;
}

template <NodeWriterTraits::ValueSequence C>
int NodeWriter::LoadNode(XMLNode* node, C& items)
{
    return loadItems(node, items, [this](XMLNode* child, auto& item) { return LoadNode(child, item); });
}

template <class C>
XMLNode* NodeWriter::addObjectItems(int attach, const char* name, const C& objects, const char* itemName)
{
    return addParentNode(attach, name, [&] {
        for (const auto& object : objects)
            writeObject(1, itemName, NodeWriterDetail::rawPointer(object));
    });
}

template <NodeWriterTraits::ObjectSequence C>
XMLNode* NodeWriter::AddNode(int attach, const char* name, const C& objects)
{
    if constexpr (NodeWriterTraits::TypedObjectList<C> || std::is_same_v<C, CObArray>)
        return AddObjectCollectionNode(attach, name, objects);
    else
        return addObjectItems(attach, name, objects, ItemName);
}

template <NodeWriterTraits::ObjectSequence C>
XMLNode* NodeWriter::AddObjectCollectionNode(int attach, const char* name, const C& objects)
{
    return addObjectItems(attach, name, objects, ObjectItemName);
}

template <NodeWriterTraits::ObjectSequence C>
int NodeWriter::LoadNode(XMLNode* node, C& objects)
{
    using Object = typename NodeWriterTraits::Pointee<typename C::value_type>::type;
    objects.clear();
    if (!node)
        return 0;
    // A set of CObject pointers starts at its first item, as the sequences of numbers do.
    XMLNode* first = std::is_same_v<C, std::set<CObject*>> ? firstElement(node, ItemName) : firstElement(node);
    size_t count = 0;
    for (XMLNode* child = first; child; child = nextElement(child)) {
        ++count;
        if (Object* object = readNewObject<Object>(child))
            NodeWriterDetail::appendItem(objects, typename C::value_type(object));
    }
    return objects.size() == count;
}

template <class M>
    requires requires { typename M::key_type; typename M::mapped_type; }
XMLNode* NodeWriter::AddNode(int attach, const char* name, const M& map)
{
    return addParentNode(attach, name, [&] {
        for (const auto& [key, value] : map)
            addMapEntry(key, value);
    });
}

template <class Key, class Value>
XMLNode* NodeWriter::addMapEntry(const Key& key, const Value& value)
{
    return addParentNode(1, MapEntryName, [&] {
        AddNode(1, KeyName, key);
        if constexpr (NodeWriterTraits::ObjectPointer<Value>)
            writeObject(1, ItemName, value);
        else if constexpr (NodeWriterTraits::OwnedObjectSequence<Value>)
            value ? AddNode(1, ItemName, *value) : AddNode(1, ItemName);
        else
            AddNode(1, ItemName, value);
    });
}

template <class M>
    requires requires { typename M::key_type; typename M::mapped_type; }
int NodeWriter::LoadNode(XMLNode* node, M& map)
{
    map.clear();
    if (!node)
        return 0;
    size_t count = 0;
    for (XMLNode* entry = firstElement(node, MapEntryName); entry; entry = nextElement(entry)) {
        ++count;
        loadMapEntry(entry, map);
    }
    return map.size() == count;
}

template <class M>
bool NodeWriter::loadMapEntry(XMLNode* entry, M& map)
{
    using Value = typename M::mapped_type;
    // Lists of objects are found by name; every other entry is its key and the element after it.
    constexpr bool listValues =
        std::is_convertible_v<Value, const CObList*> || NodeWriterTraits::OwnedObjectSequence<Value>;
    XMLNode* keyNode = listValues ? firstElement(entry, KeyName) : firstElement(entry);
    typename M::key_type key{};
    if (!NodeWriterDetail::hasName(keyNode, KeyName) || !LoadNode(keyNode, key))
        return false;
    XMLNode* valueNode = listValues ? firstElement(entry, ItemName) : nextElement(keyNode);
    if constexpr (NodeWriterTraits::ObjectPointer<Value>) {
        Value object = nullptr;
        if (valueNode && !(object = readNewObject<std::remove_pointer_t<Value>>(valueNode)))
            return false;
        return NodeWriterDetail::insertEntry(map, key, object);
    } else if constexpr (listValues) {
        auto list = std::make_unique<typename NodeWriterTraits::Pointee<Value>::type>();
        if (!valueNode || !LoadNode(valueNode, *list))
            return false;
        if constexpr (std::is_pointer_v<Value>)
            return NodeWriterDetail::insertEntry(map, key, list.release());
        else
            return NodeWriterDetail::insertEntry(map, key, std::move(list));
    } else {
        Value value{};
        if (!valueNode || !LoadNode(valueNode, value))
            return false;
        return NodeWriterDetail::insertEntry(map, key, std::move(value));
    }
}

template <class D>
XMLNode* NodeWriter::AddNode(int attach, const char* name, const std::pair<unsigned long, D*>& pair,
                             const char* keyName, const char* valueName)
{
    return addParentNode(attach, name, [&] {
        AddNode(1, keyName, pair.first);
        if (valueName)
            writeObject(1, valueName, pair.second);
    });
}

template <class D>
int NodeWriter::LoadNode(XMLNode* node, std::pair<unsigned long, D*>& pair, const char* keyName)
{
    XMLNode* keyNode = firstElement(node);
    unsigned long key = 0;
    if (!NodeWriterDetail::hasName(keyNode, keyName) || !LoadNode(keyNode, key))
        return 0;
    D* object = nullptr;
    if (XMLNode* valueNode = nextElement(keyNode); valueNode && !(object = readNewObject<D>(valueNode)))
        return 0;
    pair = {key, object};
    return 1;
}
