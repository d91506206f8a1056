// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CLogView.h"

CLogView::CLogView(QWidget* parent) : TUpdatableView<QTreeWidget>(parent) {}
CLogView::~CLogView() = default;
void CLogView::OnInitialUpdate() {}
void CLogView::AddStopMsg(const QTreeWidgetItem*, int, int, const QString&) {}
void CLogView::AddWarningMsg(const QTreeWidgetItem*, int, int, const QString&) {}
void CLogView::AddInfoMsg(const QTreeWidgetItem*, int, int, const QString&) {}
void CLogView::AddLogEntry(const errorItem*, const QString&, int) {}
void CLogView::ClearLog() { m_entries.clear(); }
void CLogView::OnDblClkLog() {}
