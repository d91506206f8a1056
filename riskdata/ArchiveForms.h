#pragma once

#include "platform/CArchive.h"

#include <map>

namespace RisksAssessmentSpace {

// Version words of project files: the major version in the high 16 bits, the minor in
// the low 16 bits.
constexpr quint32 VersionWord(quint16 major, quint16 minor)
{
    return quint32(major) << 16 | minor;
}

// A field that came with 1.minor is in files whose major version is at least 1 and
// whose minor version is at least minor, the two tested apart.
constexpr bool IsVersionFrom(quint32 version, quint16 minor)
{
    return (version >> 16) >= 1 && (version & 0xFFFFu) >= minor;
}

// Writes the class record of runtimeClass, or reads one that must name exactly that
// class (a derived class has another layout: badClass). Returns the schema: the class's
// own when storing, the file's when loading.
quint32 SerializeExactClass(CArchive& ar, const CRuntimeClass* runtimeClass);

// A map of factor id to value id: a 32-bit count, then the pairs in ascending id.
// Reading empties the map first; a later pair with the same id wins.
void SerializeFactorMap(CArchive& ar, std::map<int, int>& factors);

} // namespace RisksAssessmentSpace
