#include "app/CDocumentDialogs.h"

#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "norms/dialogs/CPreCollaborativeCalcDlg.h"
#include "norms/dialogs/CSustanciasQDlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"
#include "riskui/CAssessmentFormView.h"
#include "riskui/hazards/CHazardsReferencesDlg.h"
#include "riskui/measures/CMCDialog.h"
#include "riskui/measures/CMCSelectDlg.h"
#include "riskui/measures/CMCUpdateDlg.h"

namespace {

// The assessment view whose hazard table asks: the list keeps its rows up to date.
QWidget* assessmentViewOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* view = qobject_cast<RiskAssessmentUI::CAssessmentFormView*>(widget))
            return view;
    return nullptr;
}

} // namespace

void CDocumentDialogs::ShowHazardReferences(QWidget* parent, RisksAssessmentSpace::CRiskZone& point, unsigned group,
                                            int jobColumn, const QString& message)
{
    RiskAssessmentUI::CHazardsReferencesDlg dialog(dialogParent(parent));
    dialog.SetHazard(&point, group, jobColumn, message);
    dialog.DoModal();
}

bool CDocumentDialogs::EditHazardHRN(QWidget* parent, const RisksAssessmentSpace::userDefHRN& scoring,
                                     const RisksAssessmentSpace::RiskData& hazard, int factorSet,
                                     std::map<int, int>& factors, int& hrn)
{
    using RiskAssessmentUI::CMCUpdateDlg;
    if (factorSet < CMCUpdateDlg::HRNInitial || factorSet > CMCUpdateDlg::HRNGap)
        return false;
    CMCUpdateDlg dialog(&scoring, dialogParent(parent));
    dialog.SetInitialData(&hazard, CMCUpdateDlg::HRNUse(factorSet));
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    factors = dialog.GetFactorValues();
    hrn = dialog.GetHrn();
    return true;
}

bool CDocumentDialogs::SelectHazardMeasure(QWidget* parent, bool byTasks, RisksAssessmentSpace::RiskData& hazard,
                                           RisksAssessmentSpace::RiskGenData& entry,
                                           RisksAssessmentSpace::CRiskZone& point, int hazardNumber,
                                           HazardMeasureChoice& choice)
{
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    RiskAssessmentUI::CMCSelectDlg dialog(dialogParent(parent));
    dialog.SetDocument(document);
    dialog.SetRiskData(&hazard);
    dialog.SetRiskGenData(&entry);
    dialog.SetRiskZone(&point);
    dialog.SetTableRow(hazardNumber);
    dialog.SetReferencesMode(byTasks ? 1 : 0);
    dialog.SetNotifiedView(assessmentViewOf(parent));
    const bool chosen = dialog.DoModal() == MsgBox::IDOK;
    choice.changed = dialog.IsModified();
    choice.measure = dialog.GetMeasurePosition();
    choice.created = chosen && !dialog.IsEditingExisting();
    IDocumentFrame* frame = document ? document->GetFrame() : nullptr;
    if (choice.changed && frame)
        frame->PopulateMCTree();
    return chosen;
}

bool CDocumentDialogs::EditHazardMeasure(QWidget* parent, RisksAssessmentSpace::CRiskZone& point,
                                         RisksAssessmentSpace::RiskData& hazard, int measure,
                                         RisksAssessmentSpace::RiskGenData& entry)
{
    RisksAssessmentSpace::MCData* edited = hazard.GetMCAt(measure);
    if (!edited)
        return false;
    RiskAssessmentUI::CMCDialog wizard(dialogParent(parent), 0);
    wizard.SetAccessPoint(&point);
    wizard.SetMCData(edited, &hazard);
    wizard.SetHazardType(&entry);
    wizard.SetDocument(CMovrekDoc::GetActiveMovrekDoc());
    // A measure the wizard made before has its option path: its calculator starts from it.
    wizard.m_editFlag = edited->HasOptions() ? 1 : 0;
    return wizard.DoModal() == MsgBox::IDOK;
}

bool CDocumentDialogs::RunCollaborativeCalculator(CollaborativeCalculation& run)
{
    return NormativeDialogs::CPreCollaborativeCalcDlg::Run(m_mainWindow ? m_mainWindow() : nullptr, run);
}

bool CDocumentDialogs::RunChemicalCalculator(ChemicalCalculation& run)
{
    return NormativeDialogs::CSustanciasQDlg::Run(m_mainWindow ? m_mainWindow() : nullptr, run);
}
