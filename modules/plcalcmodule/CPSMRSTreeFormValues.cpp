// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CPSMRSTreeForm.h"

void CPSMRSTreeForm::ResetValuePanel()
{
    for (int field = SFPLr; field <= ELDC; ++field)
        SetValueField(ValueField(field), QStringLiteral("-"), NeutralColor);
}
void CPSMRSTreeForm::ShowSFValues(const PLTreeNodeData*, PerformanceLevelCalculation::FuncData*) {}
void CPSMRSTreeForm::ShowSubsystemValues(PerformanceLevelCalculation::Subsistema*, bool) {}
void CPSMRSTreeForm::ShowChannelValues(PerformanceLevelCalculation::SCanal*, bool) {}
void CPSMRSTreeForm::ShowBlockValues(PerformanceLevelCalculation::Bloque*, bool) {}
void CPSMRSTreeForm::ShowElementValues(bool) {}
void CPSMRSTreeForm::ShowHazardInDetailPanes(const PLTreeNodeData*) {}
