#include "layoutui/COutputElementsPane.h"

namespace PropertyPanels {

COutputElementsPane::~COutputElementsPane() = default;

bool COutputElementsPane::OnInitDialog()
{
    return CreateLists([this](elementDbTypes type, functionType kind) { return FilterElement(type, kind); },
                       QLatin1String(ComplexOutputsCatalog));
}

int COutputElementsPane::FilterElement(elementDbTypes type, functionType kind) const
{
    constexpr elementDbTypes OutputContainerType = 7;
    // Output, auxiliary relay, and of the containers only type 7.
    return kind == 1 || kind == 10 || (kind == 2 && type == OutputContainerType);
}

} // namespace PropertyPanels
