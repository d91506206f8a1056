#include "modules/plcalcmodule/CPLTreeFuncPlrDlg.h"

#include "controls/CSpellCheckEdit.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/dialogs/CSelPlByMC.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/FuncData.h"
#include "plcalc/pages/PLPageControls.h"

using PerformanceLevelCalculation::FuncData;

CPLTreeFuncPlrDlg::CPLTreeFuncPlrDlg(QWidget* parent) : CFuncPlrDlg(parent)
{
    if (CPSMRSTreeForm* form = PLTree::GetTreeForm()) {
        SetDocument(form->GetDocument());
        if (FuncData* sf = form->GetSelectedSF())
            SetSafetyFunction(long(sf->GetCode()), sf);
    }
}

void CPLTreeFuncPlrDlg::showEvent(QShowEvent* event)
{
    // The shared page enables its entries by the option as it opens; the rights come after.
    CFuncPlrDlg::showEvent(event);
    if (!PLTree::EditAllowed(m_document))
        PerformanceLevelCalculation::PLPageControls::LockEntries(this, [](const QWidget*) { return false; });
}

FuncData* CPLTreeFuncPlrDlg::editableSF()
{
    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    FuncData* sf = form ? form->GetSelectedSF() : nullptr;
    m_safetyFunction = sf;
    return sf && PLTree::EditAllowed(m_document) ? sf : nullptr;
}

void CPLTreeFuncPlrDlg::OnRiskGraph()
{
    if (!PLTree::EditAllowed(m_document))
        return;
    // Without a selected function the graph is still shown and its result selected in the list.
    editableSF();
    CFuncPlrDlg::OnRiskGraph();
}

void CPLTreeFuncPlrDlg::OnPLrListChanged()
{
    if (editableSF())
        CFuncPlrDlg::OnPLrListChanged();
}

void CPLTreeFuncPlrDlg::OnReasoningChanged()
{
    if (!editableSF())
        return;
    CFuncPlrDlg::OnReasoningChanged();
    if (CPSMRSTreeForm* form = PLTree::GetTreeForm())
        form->SetDocumentModified();
}

std::unique_ptr<CSelPlByMC> CPLTreeFuncPlrDlg::MakeMeasureChooser()
{
    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    RisksAssessmentSpace::CRiskZone* accessPoint = form ? form->NodeObjects(form->SelectedItem()).accessPoint : nullptr;
    return std::make_unique<CSelPlByMC>(accessPoint, quint32(m_safetyFunctionId), this);
}

void CPLTreeFuncPlrDlg::OnSafetyFunctionChanged()
{
    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    FuncData* sf = form ? form->GetSelectedSF() : nullptr;
    if (!sf || sf != m_safetyFunction)
        return;
    form->ShowSFValues(nullptr, sf);
    form->VerifySF(sf);
    form->SetDocumentModified();
    UpdateInfoLine();
}
