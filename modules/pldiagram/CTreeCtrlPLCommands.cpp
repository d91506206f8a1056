// STUB-UNTIL-MERGED
#include "modules/pldiagram/CTreeCtrlPL.h"

void CTreeCtrlPL::ShowAccessPointMenu(QTreeWidgetItem*) {}
void CTreeCtrlPL::ShowGroupMenu(QTreeWidgetItem*, int) {}
void CTreeCtrlPL::ShowSubsystemMenu(QTreeWidgetItem*) {}
void CTreeCtrlPL::ShowSafetyFunctionMenu(QTreeWidgetItem*) {}
void CTreeCtrlPL::ShowElementMenu(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnDblClkAccessPoint(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnDblClkSubsystem(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnDblClkSafetyFunction(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnDblClkElement(QTreeWidgetItem*) {}
int CTreeCtrlPL::DeleteSafetyFunctionNode(QTreeWidgetItem*) { return 0; }
int CTreeCtrlPL::DeleteSubsystemNode(QTreeWidgetItem*) { return 0; }
int CTreeCtrlPL::DeleteElementNode(QTreeWidgetItem*) { return 0; }
