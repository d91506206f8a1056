#pragma once

#include "modules/common/ModuleTexts.h"

#include <QString>

#include <cstdint>

// The module-wide entries that need no window: its identity, the host's texts and its own
// pictures. The report writers, which use no widgets, reach the module through these alone.
namespace PLDiagram {

inline constexpr char16_t ModuleGUID[] = u"edae8eac-77d4-42cc-8905-6375834dda56";
inline constexpr uint32_t ModuleID = 0xFEFACACD;

// The sections of the language database that most of the module's texts come from.
inline const QString PlUi = QStringLiteral("PL_UI");
inline const QString MovrekUi = QStringLiteral("MOVREK_UI");

using ModuleSupport::Image;
using ModuleSupport::LookupText;
using ModuleSupport::Text;

} // namespace PLDiagram
