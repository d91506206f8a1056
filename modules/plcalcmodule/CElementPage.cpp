#include "modules/plcalcmodule/CElementPage.h"

#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"

PerformanceLevelCalculation::BElement* CElementPage::element()
{
    CPSMRSTreeForm* tree = form();
    return tree ? tree->GetSelectedElement() : nullptr;
}

CXPTabCtrl* CElementPage::elementTabs() const
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* tabs = qobject_cast<CXPTabCtrl*>(up))
            return tabs->count() == ElementTabCount ? tabs : nullptr;
    return nullptr;
}

void CElementPage::enableDCTab() const
{
    CXPTabCtrl* tabs = elementTabs();
    const PerformanceLevelCalculation::BElement* selected = element();
    if (!tabs || !selected)
        return;
    const PerformanceLevelCalculation::Bloque* block = form()->GetParentBlock();
    tabs->EnableItem(DCTab, block && block->GetDCFrom() == PerformanceLevelCalculation::BlockDCFromElements &&
                                !selected->IsFaultExclusion());
}
