// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CPSMRSTreeForm.h"

void CPSMRSTreeForm::OnSaveTemplate() {}
void CPSMRSTreeForm::OnLoadTemplate() {}
void CPSMRSTreeForm::OnExportXML() {}
void CPSMRSTreeForm::OnLoadFromSistema() {}
void CPSMRSTreeForm::OnLoadFromVDMA() {}
bool CPSMRSTreeForm::SaveSFTemplate(PerformanceLevelCalculation::FuncData*) { return false; }
bool CPSMRSTreeForm::SaveSubsystemTemplate(PerformanceLevelCalculation::Subsistema*) { return false; }
bool CPSMRSTreeForm::LoadSubsystemTemplate(PerformanceLevelCalculation::FuncData*) { return false; }
