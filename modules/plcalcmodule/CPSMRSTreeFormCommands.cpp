// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CPSMRSTreeForm.h"

using namespace PerformanceLevelCalculation;

void CPSMRSTreeForm::OnCommand(int) {}
bool CPSMRSTreeForm::IsCommandEnabled(int) const { return false; }
void CPSMRSTreeForm::OnTreeContextMenu(const QPoint&) {}
void CPSMRSTreeForm::CreateContextMenu() {}
void CPSMRSTreeForm::OnAddNode() {}
void CPSMRSTreeForm::OnDeleteNode() {}
void CPSMRSTreeForm::OnCopyNode() {}
void CPSMRSTreeForm::OnPasteNode() {}
void CPSMRSTreeForm::OnMoveUp() {}
void CPSMRSTreeForm::OnMoveDown() {}
bool CPSMRSTreeForm::AddSafetyFunction(quint32, const QString&, QTreeWidgetItem*) { return false; }
bool CPSMRSTreeForm::AddSubsystem(QTreeWidgetItem*) { return false; }
bool CPSMRSTreeForm::AddBlock(SCanal*) { return false; }
bool CPSMRSTreeForm::AddElement(Bloque*) { return false; }
bool CPSMRSTreeForm::AddElementCopy(Bloque*, const BElement&) { return false; }
bool CPSMRSTreeForm::AddSubsystemCopyToSF(QTreeWidgetItem*, const Subsistema&) { return false; }
bool CPSMRSTreeForm::AppendSubsystemCopy(FuncData*, const Subsistema&) { return false; }
bool CPSMRSTreeForm::DeleteFunc(QTreeWidgetItem*) { return false; }
bool CPSMRSTreeForm::DeleteSubsystem(QTreeWidgetItem*, int) { return false; }
bool CPSMRSTreeForm::DeleteBlock(SCanal*, QTreeWidgetItem*) { return false; }
bool CPSMRSTreeForm::DeleteElement(Bloque*, QTreeWidgetItem*) { return false; }
void CPSMRSTreeForm::DeleteFuncAndSelectParent(QTreeWidgetItem*, int) {}
