// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CPSMRSTreeForm.h"

void CPSMRSTreeForm::OnSelChangedTree() {}
void CPSMRSTreeForm::OnUpdate(QWidget*, qintptr, CObject*) {}
void CPSMRSTreeForm::OnContentsDeleted() {}
void CPSMRSTreeForm::FillFilterList() {}
void CPSMRSTreeForm::OnFilterChanged() {}
void CPSMRSTreeForm::RefreshSelection() {}
bool CPSMRSTreeForm::event(QEvent* event) { return TUpdatableView<CFormView>::event(event); }
