#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class ISerializableObject;

namespace PerformanceLevelCalculation {

using NamedString = std::pair<QString*, const char*>;

// Texts that the PL classes write only when they hold something: while the owner is
// read they are emptied first, so a text left out of a file reads back empty.
void MapOptionalStrings(ISerializableObject& owner, std::initializer_list<NamedString> strings);

} // namespace PerformanceLevelCalculation
