// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CXPTabCtrl.h"

CXPTabCtrl::CXPTabCtrl(QWidget* parent) : QTabWidget(parent) {}
int CXPTabCtrl::AddTab(QWidget* page, const QString& text, int) { return addTab(page, text); }
void CXPTabCtrl::DeleteAllItems() { clear(); }
bool CXPTabCtrl::EnableItem(int, bool) { return false; }
bool CXPTabCtrl::IsItemEnabled(int) const { return true; }
bool CXPTabCtrl::SelectTab(int) { return false; }
