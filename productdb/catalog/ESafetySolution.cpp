#include "productdb/catalog/ESafetySolution.h"

namespace ESDCatalogData {

ESafetySolution::ESafetySolution()
{
    SetPLFrom(PerformanceLevelCalculation::PLDirect);
    EnablePLPFhBind(1);
}

ESafetySolution::ESafetySolution(const QString& name, const QString& description, char pl, elementDbTypes elementType,
                                 essType type, PerformanceLevelCalculation::sbCategories category, double pfhd,
                                 double pfdd)
    : ESafetySolution()
{
    SetName(name);
    SetDocumentation(description);
    SetPL(pl);
    SetCategory(category);
    Type = type;
    QentarType = elementType;
    SetDirectPFh(pfhd);
    PFDd = pfdd;
}

elementDbTypes ESafetySolution::GetQentarType() const
{
    if (QentarType > 0)
        return QentarType;
    switch (Type) {
    case Input: return 14;
    case Output: return 13;
    case Reset: return 21;
    default: return 0;
    }
}

} // namespace ESDCatalogData
