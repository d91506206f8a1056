#include "serialization/NodeWriter.h"

#include "serialization/ISerializableObject.h"
#include "serialization/XMLValueText.h"

XMLNode* NodeWriter::AddNode(int attach, const char* name, const CObList* list)
{
    if (!list)
        return addParentNode(attach, name, [] {});
    return AddNode(attach, name, *list);
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const CPtrArray& pointers)
{
    return addParentNode(attach, name, [&] {
        for (const void* pointer : pointers)
            addTextNode(1, ItemName,
                        QByteArray::number(quintptr(pointer), 16).toUpper().rightJustified(sizeof(void*) * 2, '0'));
    });
}

int NodeWriter::LoadNode(XMLNode* node, CPtrArray& pointers)
{
    return loadItems(node, pointers, [](XMLNode* child, void*& pointer) {
        bool ok = false;
        pointer = reinterpret_cast<void*>(quintptr(
            QByteArrayView(child->value(), qsizetype(child->value_size())).toByteArray().toULongLong(&ok, 16)));
        return ok;
    });
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const std::vector<std::pair<long, long>>& pairs)
{
    return addParentNode(attach, name, [&] {
        for (const auto& [key, value] : pairs) {
            addParentNode(1, ItemName, [&] {
                AddNode(1, KeyName, key);
                AddNode(1, ItemName, value);
            });
        }
    });
}

int NodeWriter::LoadNode(XMLNode* node, std::vector<std::pair<long, long>>& pairs)
{
    return loadItems(node, pairs, [this](XMLNode* child, std::pair<long, long>& pair) {
        XMLNode* keyNode = firstElement(child);
        XMLNode* valueNode = NodeWriterDetail::hasName(keyNode, KeyName) ? nextElement(keyNode) : nullptr;
        return valueNode && LoadNode(keyNode, pair.first) && LoadNode(valueNode, pair.second);
    });
}

const char* NodeWriter::GetNameOfSerializableItem(const CObList& list, const char*)
{
    CObject* first = list.empty() ? nullptr : list.front().get();
    auto* object = dynamic_cast<ISerializableObject*>(first);
    if (!object)
        return nullptr;
    if (!object->GetRegisteredNodeName())
        object->RegisterObjectClass(*first);
    return object->GetRegisteredNodeName();
}

const char* NodeWriter::GetNameOfSerializableItem(const std::list<ISerializableObject*>& list, const char*)
{
    ISerializableObject* object = list.empty() ? nullptr : list.front();
    if (!object)
        return nullptr;
    if (auto* runtimeObject = dynamic_cast<CObject*>(object); runtimeObject && !object->GetRegisteredNodeName())
        object->RegisterObjectClass(*runtimeObject);
    return object->GetRegisteredNodeName();
}
