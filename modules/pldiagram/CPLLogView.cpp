// STUB-UNTIL-MERGED
#include "modules/pldiagram/CPLLogView.h"

CPLLogView::CPLLogView(QWidget* parent) : TUpdatableView<QTreeWidget>(parent) {}
CPLLogView::~CPLLogView() = default;
int CPLLogView::AddLogItem(const errorPLItem*, const QString&, int) { return 0; }
void CPLLogView::ClearLog() { m_records.clear(); }
int CPLLogView::GetLineCount() const { return 0; }
const errorPLItem* CPLLogView::GetRecord(int) const { return nullptr; }
void CPLLogView::OnDblClick(int) {}
