#include "productdb/catalog/dialogs/ElementTypeNameOfKind.h"

namespace ESDCatalogData {

QString ElementTypeNameOfKind(elementDbTypes type, functionType kind)
{
    const IAppInterface* app = IAppInterface::instance();
    if (!app || type < 0)
        return {};
    const auto& types = app->GetLayoutElementsMap();
    const auto found = types.find(uint16_t(type));
    if (found == types.end() || app->GetLayoutElementFuncByTypeId(type) != kind)
        return {};
    return found->second.Descripcion;
}

} // namespace ESDCatalogData
