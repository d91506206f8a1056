#include "modules/plcalcmodule/CSubsystemPage.h"

#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "plcalc/Subsistema.h"

using PerformanceLevelCalculation::Subsistema;

Subsistema* CSubsystemPage::subsystem()
{
    CPSMRSTreeForm* tree = form();
    return tree ? tree->GetSelectedSubsystem() : nullptr;
}

PerformanceLevelCalculation::PLCommonSubsystemData& CSubsystemPage::data(Subsistema& sb)
{
    return *sb.GetSubsystemData();
}

void CSubsystemPage::recalculate(Subsistema* sb)
{
    if (CPSMRSTreeForm* tree = form()) {
        tree->ShowSubsystemValues(sb, true);
        tree->VerifySubsystem(sb);
    }
}

void CSubsystemPage::storedChange(Subsistema* sb)
{
    recalculate(sb);
    markModified();
}
