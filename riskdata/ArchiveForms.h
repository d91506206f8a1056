#pragma once

#include "platform/ArchiveVersion.h"
#include "platform/CArchive.h"

#include <map>

namespace RisksAssessmentSpace {

// Writes the class record of runtimeClass, or reads one that must name exactly that
// class (a derived class has another layout: badClass). Returns the schema: the class's
// own when storing, the file's when loading.
quint32 SerializeExactClass(CArchive& ar, const CRuntimeClass* runtimeClass);

// A map of factor id to value id: a 32-bit count, then the pairs in ascending id.
// Reading empties the map first; a later pair with the same id wins.
void SerializeFactorMap(CArchive& ar, std::map<int, int>& factors);

// Domains of the values that measures and hazards keep of the risk graphs: a required level
// (PLr a-e as 1-5, or SIL 1-4; 0 and -1 none) and an answer of one of the graphs. A value
// outside fails the read.
void RequireStoredLevel(int level, const char* field);
void RequireStoredAnswer(int answer, const char* field);

} // namespace RisksAssessmentSpace
