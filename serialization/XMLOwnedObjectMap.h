#pragma once

#include "serialization/NodeWriter.h"

#include <map>
#include <memory>

// A callback member for a map that owns its objects, written and read in the framework's
// form of maps of object pointers: one "mapValue" per entry holding the "KeyItem" and an
// "itemValue" that names the object's class. Reading replaces the map's contents; an entry
// that cannot be read fails the member, an entry without object is dropped.
template <class Key, class Object>
NodeWriter::Serializer ownedObjectMapSerializer(std::map<Key, std::unique_ptr<Object>>& map)
{
    return [&map](const char*, XMLNode* node, int storing, NodeWriter* writer) -> XMLNode* {
        if (!node || !writer)
            return nullptr;
        if (storing) {
            for (const auto& [key, object] : map) {
                writer->AddNode(1, NodeWriter::MapEntryName);
                writer->AddNode(1, NodeWriter::KeyName, key);
                writer->AddNode(1, NodeWriter::ItemName, object.get());
                writer->PopNode();
            }
            return node;
        }
        std::map<Key, Object*> read;
        int complete = 0;
        try {
            complete = writer->LoadNode(node, read);
        } catch (...) {
            // The entries read before the one that failed belong to nobody yet.
            for (const auto& entry : read)
                delete entry.second;
            throw;
        }
        map.clear();
        for (const auto& [key, object] : read) {
            if (object)
                map.emplace(key, std::unique_ptr<Object>(object));
        }
        return complete ? node : nullptr;
    };
}
