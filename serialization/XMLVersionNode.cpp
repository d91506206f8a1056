#include "serialization/XMLVersionNode.h"

#include <QByteArray>

#include <cstring>

namespace {

// The text of a child element as an unsigned 16-bit number; the whole text must be one.
bool readVersionPart(const XMLNode* parent, const char* name, quint16& value)
{
    const XMLNode* node = firstElement(parent, name);
    bool ok = false;
    if (node)
        value = QByteArray(node->value(), qsizetype(node->value_size())).trimmed().toUShort(&ok);
    return ok;
}

} // namespace

void XMLVersionNode::Write(NodeWriter& writer, quint32 version)
{
    writer.AddNode(1, "Major", quint16(version >> 16));
    writer.AddNode(1, "Minor", quint16(version & 0xFFFF));
}

std::optional<quint32> XMLVersionNode::Read(const XMLNode* node)
{
    static constexpr const char* Name = "Version";
    if (!node || node->name_size() != std::strlen(Name)
        || QByteArrayView(node->name(), qsizetype(node->name_size())).compare(Name, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    quint16 major = 0;
    quint16 minor = 0;
    if (!readVersionPart(node, "Major", major) || !readVersionPart(node, "Minor", minor))
        return std::nullopt;
    return quint32(major) << 16 | minor;
}
