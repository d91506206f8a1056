// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CPSMRSTreeForm.h"

void CPSMRSTreeForm::VerifySF(PerformanceLevelCalculation::FuncData*, QTreeWidgetItem*) {}
void CPSMRSTreeForm::VerifySubsystem(PerformanceLevelCalculation::Subsistema*, QTreeWidgetItem*) {}
void CPSMRSTreeForm::VerifyChannel(PerformanceLevelCalculation::SCanal*, QTreeWidgetItem*) {}
void CPSMRSTreeForm::VerifyBlock(PerformanceLevelCalculation::Bloque*, QTreeWidgetItem*) {}
void CPSMRSTreeForm::VerifyElement(PerformanceLevelCalculation::BElement*, QTreeWidgetItem*) {}
void CPSMRSTreeForm::CheckBasicPrinciples(QTreeWidgetItem*, PerformanceLevelCalculation::Subsistema*) {}
void CPSMRSTreeForm::CheckWellTriedPrinciples(QTreeWidgetItem*, PerformanceLevelCalculation::Subsistema*) {}
void CPSMRSTreeForm::CheckSingleFault(QTreeWidgetItem*, PerformanceLevelCalculation::Subsistema*) {}
