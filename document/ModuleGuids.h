#pragma once

#include <QString>

// The plug-in modules the document asks the application about, by their GUIDs.
namespace ModuleGuids {

inline const QString RequirementsMatrix = QStringLiteral("d8498ee4-26c5-42f2-92ec-8f477c56cbec");
inline const QString PLDiagram = QStringLiteral("edae8eac-77d4-42cc-8905-6375834dda56");
inline const QString PLTree = QStringLiteral("a9b3ca8e-44be-481e-9598-88ea28e1953d");
inline const QString Validation = QStringLiteral("0333df37-4b78-4447-8766-ba16c0dc1bdb");

} // namespace ModuleGuids
