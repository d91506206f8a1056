#include "app/CDocumentDialogs.h"

#include "platform/MessageBoxStyles.h"
#include "riskui/measures/CSFEditDlg.h"

using PerformanceLevelCalculation::FuncData;
using RiskAssessmentUI::CSFEditDlg;

bool CDocumentDialogs::ChooseStandardSafetyFunction(QWidget* parent, const SafetyFunctionEditorRequest& request,
                                                    StandardSafetyFunctionChoice& choice)
{
    CSFEditDlg dialog(dialogParent(parent));
    dialog.SetAccessPoint(request.AccessPoint);
    dialog.SetRiskData(request.Hazard, 0);
    dialog.SetDefaultMC(request.MeasurePosition);
    if (request.StartOption >= 0)
        dialog.SetSFCreationOption(CSFEditDlg::creationOpt(request.StartOption));
    dialog.SetAutoPopulatePLrFromRiskData(request.AutoPopulatePLr ? 1 : 0);
    if (request.Current > 0)
        dialog.SetSF(quint32(request.Current));
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    choice.CreationOption = dialog.GetSFCreationOption();
    choice.Chosen = dialog.GetExistingSFPos();
    choice.Level.PLr = dialog.GetPLr();
    choice.Level.Frequency = dialog.GetFreq();
    choice.Level.Severity = dialog.GetLesion();
    choice.Level.Probability = dialog.GetProb();
    choice.Level.Category = dialog.GetCategory();
    choice.DirectPLr = dialog.IsDirectPLr();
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
