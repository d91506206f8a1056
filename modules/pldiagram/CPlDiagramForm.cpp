// STUB-UNTIL-MERGED
#include "modules/pldiagram/CPlDiagramForm.h"

CPlDiagramForm::CPlDiagramForm(QWidget* parent) : TUpdatableView<CFormView>(parent) {}
CPlDiagramForm::~CPlDiagramForm() = default;
void CPlDiagramForm::OnInitialUpdate() { m_initialUpdateDone = true; }
void CPlDiagramForm::OnUpdate(QWidget*, qintptr, CObject*) {}
void CPlDiagramForm::RebuildTree() {}
void CPlDiagramForm::FillAccessPointFilter() {}
void CPlDiagramForm::OnFind() {}
void CPlDiagramForm::OnLayoutCommand(int) {}
void CPlDiagramForm::UpdateControls() {}
void CPlDiagramForm::InitPropertyGrid() {}
void CPlDiagramForm::LoadLevelTexts() {}
void CPlDiagramForm::ClearPropertyValues() {}
PLCheckResult CPlDiagramForm::ShowSafetyFunctionProperties(long) { return {}; }
PLCheckResult CPlDiagramForm::ShowSubsystemProperties(QTreeWidgetItem*, long) { return {}; }
PLCheckResult CPlDiagramForm::ShowElementProperties(QTreeWidgetItem*, long) { return {}; }
bool CPlDiagramForm::event(QEvent* event) { return TUpdatableView<CFormView>::event(event); }
void CPlDiagramForm::resizeEvent(QResizeEvent* event) { TUpdatableView<CFormView>::resizeEvent(event); }
void CPlDiagramForm::CreatePaneSplitter() {}
void CPlDiagramForm::ColourNode(QTreeWidgetItem*, const PLCheckResult&, const PLCheckResult&) const {}
