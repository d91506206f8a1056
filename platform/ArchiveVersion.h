#pragma once

#include <QtGlobal>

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
