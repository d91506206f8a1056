#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The codes SISTEMA libraries keep in their text columns.
namespace SistemaCodes {

inline constexpr char DetSubItems[] = "detSubItems";
inline constexpr char DetDirect[] = "detDirect";
inline constexpr char DetMeasures[] = "detMeasures";

// 0 for "catB", 1 to 4 for "cat1" to "cat4" (compared exactly); -1 for any other text.
int CatstrToCode(const QByteArray& cat);
// The PL letter a DC measure does not suffice for: "plA" to "plE" give "a" to "e", "plN" "n".
std::optional<QString> InsufficientPL(const QByteArray& code);
// The PL of a subsystem given directly: "plA" to "plE" give "a" to "e", "plN" "-".
std::optional<QString> DirectPL(const QByteArray& code);
// A subsystem recorded by a 1.0.x release, which keeps no PL/PFH binding nor direct PL:
// the version's parts read as numbers, so that 11.0.2 or 1.10.1 is no such release.
bool IsOldSubsystemVersion(const QByteArray& version);
// The PL model's technology numbers 1 to 6 of "tecElectromechanic", "tecElectronic",
// "tecHydraulic", "tecMechanic", "tecPneumatic" and "tecOther", compared exactly; any other
// code is "tecOther".
int TechnologyOfCode(const QByteArray& code);
// The code of a technology number; "tecUnknown" outside 1 to 6.
QByteArray TechnologyCode(int technology);

} // namespace SistemaCodes
