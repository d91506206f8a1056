#pragma once

#include "serialization/NodeWriter.h"

#include <optional>

// The "Version" element of framework documents: the children "Major" and "Minor" hold the
// high and the low 16 bits of a version word.
class XMLVersionNode
{
public:
    static void Write(NodeWriter& writer, quint32 version);
    // The version word of a node named "Version" in any letter case whose "Major" and "Minor"
    // are each one unsigned 16-bit number; none otherwise.
    static std::optional<quint32> Read(const XMLNode* node);
};
