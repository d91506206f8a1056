#pragma once

#include "productdb/catalog/ESafetySolution.h"

#include <QString>

// A solution of the kind with PL d given directly for a PFHd of 1e-7, of the element type when
// one is given.
inline ESDCatalogData::ESafetySolution catalogSolution(const QString& name,
                                                       ESDCatalogData::ESafetySolution::essType type,
                                                       int elementType = -1)
{
    ESDCatalogData::ESafetySolution made;
    made.SetName(name);
    made.SetType(type);
    made.SetPL('d');
    made.SetDirectPFh(1e-7);
    if (elementType >= 0)
        made.SetQentarType(elementDbTypes(elementType));
    return made;
}
