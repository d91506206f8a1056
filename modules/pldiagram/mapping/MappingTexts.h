#pragma once

#include "modules/pldiagram/PLDiagramModule.h"

#include <QString>

namespace MappingTexts {

// The mapping dialogs' texts of the module's section, with their English defaults.
inline QString pl(const char* key, const char* english)
{
    return PLDiagram::Text(QStringLiteral("PL_UI"), QLatin1String(key), QString::fromUtf8(english));
}

} // namespace MappingTexts
