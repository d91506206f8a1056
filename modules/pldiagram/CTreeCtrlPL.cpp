// STUB-UNTIL-MERGED
#include "modules/pldiagram/CTreeCtrlPL.h"

using namespace PerformanceLevelCalculation;

CTreeCtrlPL::CTreeCtrlPL(QWidget* parent) : CTreeCtrlX(parent) {}
CTreeCtrlPL::~CTreeCtrlPL() = default;
void CTreeCtrlPL::SetData(CMovrekDoc* document, CPLDiagramData* model) { m_document = document; m_model = model; }
void CTreeCtrlPL::ClearTree() {}
QTreeWidgetItem* CTreeCtrlPL::InsertAccessPoint(RisksAssessmentSpace::CRiskZone*, const std::set<long>*) { return nullptr; }
QTreeWidgetItem* CTreeCtrlPL::InsertUnassignedSafetyFunctions(const std::vector<SFPair>&) { return nullptr; }
QTreeWidgetItem* CTreeCtrlPL::RefreshAccessPoint(long) { return nullptr; }
QTreeWidgetItem* CTreeCtrlPL::RefreshSafetyFunction(long) { return nullptr; }
void CTreeCtrlPL::RefreshSafetyFunctions(const std::set<long>&) {}
QTreeWidgetItem* CTreeCtrlPL::RefreshSafetyFunctionsUsingSubsystem(long, long) { return nullptr; }
bool CTreeCtrlPL::SelectSafetyFunction(long) { return false; }
bool CTreeCtrlPL::SelectSubsystem(long, QTreeWidgetItem*) { return false; }
bool CTreeCtrlPL::SelectElement(long, QTreeWidgetItem*) { return false; }
void CTreeCtrlPL::SetItemTextColor(QTreeWidgetItem*, const QColor&) {}
QTreeWidgetItem* CTreeCtrlPL::FindItemByData(qlonglong, int, QTreeWidgetItem*) const { return nullptr; }
void CTreeCtrlPL::ExpandAllItems(QTreeWidgetItem*, bool) {}
void CTreeCtrlPL::RemoveItemColors(QTreeWidgetItem*) {}
int CTreeCtrlPL::ImageOf(const QTreeWidgetItem*) { return -1; }
qlonglong CTreeCtrlPL::DataOf(const QTreeWidgetItem*) { return 0; }
CTreeCtrlPL::NodeRef CTreeCtrlPL::RefOf(const QTreeWidgetItem*) const { return {}; }
QTreeWidgetItem* CTreeCtrlPL::FindNode(const NodeRef&) const { return nullptr; }
void CTreeCtrlPL::ShowFindings(const QTreeWidgetItem*, const std::vector<SBError>&) const {}
void CTreeCtrlPL::SetFindDialog(QDialog* dialog) { m_findDialog = dialog; }
bool CTreeCtrlPL::FindNext(const QString&, bool, bool, bool) { return false; }
void CTreeCtrlPL::OnSelectElementNode(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnSelectSubsystemNode(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnSelectAccessPointNode(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnSelectSafetyFunctionNode(QTreeWidgetItem*) {}
void CTreeCtrlPL::OnSelectGroupNode(QTreeWidgetItem*, int) {}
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
bool CTreeCtrlPL::event(QEvent* event) { return CTreeCtrlX::event(event); }
void CTreeCtrlPL::keyPressEvent(QKeyEvent* event) { CTreeCtrlX::keyPressEvent(event); }
void CTreeCtrlPL::mousePressEvent(QMouseEvent* event) { CTreeCtrlX::mousePressEvent(event); }
void CTreeCtrlPL::mouseDoubleClickEvent(QMouseEvent* event) { CTreeCtrlX::mouseDoubleClickEvent(event); }
void CTreeCtrlPL::contextMenuEvent(QContextMenuEvent* event) { CTreeCtrlX::contextMenuEvent(event); }
