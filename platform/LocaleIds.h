#pragma once

#include <QString>
#include <cstdint>

// Windows locale identifiers (LCIDs) and their BCP 47 names, for the records and language
// lists that still speak in LCIDs.
namespace LocaleIds {

// A name without an identifier of its own gets this one, as Windows does.
constexpr uint32_t CustomUnspecified = 0x1000;

// The LCID of a name such as "en-US" (case does not matter, "_" may stand for "-");
// CustomUnspecified for a name the table does not know.
uint32_t LocaleNameToLCID(const QString& name);
// The name of an LCID; empty for an unknown one.
QString LCIDToLocaleName(uint32_t lcid);

} // namespace LocaleIds
