#pragma once

#include "services/IAppInterface.h"

#include <QString>

namespace ESDCatalogData {

// The name of the layout element type when it is of the function kind, else empty: a catalog
// input stands for a layout element of kind 1, an output for one of kind 0.
QString ElementTypeNameOfKind(elementDbTypes type, functionType kind);

} // namespace ESDCatalogData
