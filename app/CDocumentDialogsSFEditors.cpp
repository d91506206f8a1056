#include "app/CDocumentDialogs.h"

#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/measures/CSFEditDlg.h"
#include "riskui/measures/CSFEditDlgPLGfx.h"

#include <memory>

using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::CSFEditDlg;
using RiskAssessmentUI::CSFEditDlgPLGfx;

namespace {

// The creation option and the required level the editor was left with.
template <class Definition>
void takeEditorChoice(const RiskAssessmentUI::CSFEditDlgBase& dialog, SafetyFunctionEditorChoice<Definition>& choice)
{
    choice.CreationOption = dialog.GetSFCreationOption();
    choice.Level.PLr = dialog.GetPLr();
    choice.Level.Frequency = dialog.GetFreq();
    choice.Level.Severity = dialog.GetLesion();
    choice.Level.Probability = dialog.GetProb();
    choice.Level.Category = dialog.GetCategory();
    choice.DirectPLr = dialog.IsDirectPLr();
}

} // namespace

bool CDocumentDialogs::ChooseStandardSafetyFunction(QWidget* parent, const SafetyFunctionEditorRequest& request,
                                                    StandardSafetyFunctionChoice& choice)
{
    CSFEditDlg dialog(dialogParent(parent));
    dialog.SetAccessPoint(request.AccessPoint);
    dialog.EnableIsEditingMC(request.EditingMeasure ? 1 : 0);
    dialog.SetRiskData(request.Hazard, 0);
    dialog.SetDefaultMC(request.MeasurePosition);
    if (request.StartOption >= 0)
        dialog.SetSFCreationOption(CSFEditDlg::creationOpt(request.StartOption));
    dialog.SetAutoPopulatePLrFromRiskData(request.AutoPopulatePLr ? 1 : 0);
    if (request.StandardDefinition)
        dialog.SetSF(request.StandardDefinition);
    else if (request.Current > 0)
        dialog.SetSF(quint32(request.Current));
    if (const NormativeDialogs::RequiredLevel* level = request.StartLevel)
        dialog.SetDefaultPLrOptions(level->Frequency, level->Probability, level->Severity);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    takeEditorChoice(dialog, choice);
    choice.Chosen = dialog.GetExistingSFPos();
    dialog.FillDefinition(choice.Edited);
    choice.Edited.SetCode(dialog.GetZoneCode());
    choice.Copied = dialog.GetCopiedSF() ? std::make_unique<FuncData>(*dialog.GetCopiedSF()) : nullptr;
    choice.Loaded = choice.CreationOption == StandardSafetyFunctionChoice::FromTemplate
                        ? std::make_unique<FuncData>(*dialog.GetLoadedSF())
                        : nullptr;
    return true;
}

bool CDocumentDialogs::EditStandardSafetyFunction(QWidget* parent, const FuncData& function, FuncData& edited)
{
    CSFEditDlg dialog(dialogParent(parent));
    dialog.SetSF(&function);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    dialog.FillDefinition(edited);
    return true;
}

bool CDocumentDialogs::ChooseGraphicSafetyFunction(QWidget* parent, const SafetyFunctionEditorRequest& request,
                                                   GraphicSafetyFunctionChoice& choice)
{
    // A locked type leaves no drive type to preset.
    std::unique_ptr<CSFEditDlgPLGfx> editor =
        request.TypeLocked ? std::make_unique<CSFEditDlgPLGfx>(nullptr, 1, dialogParent(parent))
                           : std::make_unique<CSFEditDlgPLGfx>(dialogParent(parent), request.IEC61800Type);
    CSFEditDlgPLGfx& dialog = *editor;
    dialog.EnableIsEditingMC(request.EditingMeasure ? 1 : 0);
    if (request.AccessPoint)
        dialog.SetDefaultZone(request.AccessPoint->GetID());
    // The function asked for decides the start option unless the request names one.
    if (request.GraphicDefinition)
        dialog.SetSF(request.GraphicDefinition);
    else
        dialog.SetSF(request.Current);
    if (const NormativeDialogs::RequiredLevel* level = request.StartLevel)
        dialog.SetDefaultPLrOptions(level->Frequency, level->Probability, level->Severity, level->ProbSILW);
    dialog.SetRiskData(request.Hazard, request.WithoutMeasure);
    dialog.SetDefaultMC(request.MeasurePosition);
    if (request.StartOption >= 0)
        dialog.SetSFCreationOption(CSFEditDlgPLGfx::creationOpt(request.StartOption));
    dialog.SetAutoPopulatePLrFromRiskData(request.AutoPopulatePLr ? 1 : 0);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    takeEditorChoice(dialog, choice);
    choice.Chosen = dialog.GetExistingSFId();
    choice.Level.ProbSILW = dialog.GetProbSILW();
    dialog.CopyFromDialogDef(choice.Edited, 1);
    choice.Edited.SetProbSILW(dialog.GetProbSILW());
    choice.Copied = dialog.GetCopiedSF() ? std::make_unique<FuncDataPLGfx>(*dialog.GetCopiedSF()) : nullptr;
    choice.Loaded = choice.CreationOption == GraphicSafetyFunctionChoice::FromTemplate
                        ? std::make_unique<FuncDataPLGfx>(dialog.GetSelectedAccessPoint(), *dialog.GetLoadedSF())
                        : nullptr;
    return true;
}

bool CDocumentDialogs::EditGraphicSafetyFunction(QWidget* parent, const FuncDataPLGfx& function,
                                                 FuncDataPLGfx& edited)
{
    CSFEditDlgPLGfx dialog(dialogParent(parent), function.GetIEC61800Type());
    dialog.SetSF(&function);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    dialog.CopyFromDialogDef(edited, 1);
    return true;
}
