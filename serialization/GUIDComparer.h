#pragma once

#include <QUuid>

// Orders GUID keys by their 16 bytes as they lie in memory (the first three fields
// little-endian), compared as unsigned bytes, so maps keyed by GUID keep the order
// in which stored project files list them.
struct GUIDComparer
{
    bool operator()(const QUuid& left, const QUuid& right) const;
};
