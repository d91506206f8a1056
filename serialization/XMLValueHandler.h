#pragma once

#include "serialization/NodeWriter.h"

#include <type_traits>

// How the member walk writes and reads one member of a known static type; the member
// is given by its address.
struct XMLValueHandler
{
    XMLNode* (*write)(NodeWriter& writer, int attach, const char* name, void* member);
    int (*read)(NodeWriter& writer, XMLNode* node, void* member);
};

template <class T>
const XMLValueHandler* valueHandlerFor()
{
    static const XMLValueHandler handler{
        [](NodeWriter& writer, int attach, const char* name, void* member) {
            return writer.AddNode(attach, name, *static_cast<T*>(member));
        },
        [](NodeWriter& writer, XMLNode* node, void* member) { return writer.LoadNode(node, *static_cast<T*>(member)); }};
    return &handler;
}
