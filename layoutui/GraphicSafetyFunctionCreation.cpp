#include "layoutui/GraphicSafetyFunctionCreation.h"

#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/SafetyFunctionEditing.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/RiskData.h"

using PerformanceLevelCalculation::FuncDataPLGfx;

namespace LayoutMatrixUI {

namespace {

// A safety function created here requires the level chosen in the editor.
void takeCreationLevel(FuncDataPLGfx& safetyFunction, const NormativeDialogs::RequiredLevel& level, int levelSource)
{
    const char letter =
        level.PLr >= 1 && level.PLr <= 5 ? char('a' + level.PLr - 1) : PerformanceLevelCalculation::NoPL;
    safetyFunction.SetPLrOption(PerformanceLevelCalculation::sfPLFrom(levelSource));
    safetyFunction.SetAnalisysPLr(letter);
    if (levelSource == PerformanceLevelCalculation::PLrDirect)
        safetyFunction.SetDirectPLr(letter);
    safetyFunction.SetCategory(level.Category);
    safetyFunction.SetFreq(level.Frequency);
    safetyFunction.SetLesion(level.Severity);
    safetyFunction.SetProb(level.Probability);
}

} // namespace

GraphicSafetyFunctionCreation CreateGraphicSafetyFunction(CMovrekDoc& document, QWidget* parent,
                                                          RisksAssessmentSpace::CRiskZone* accessPoint,
                                                          int levelSource)
{
    IDocumentDialogs* dialogs = document.GetDialogs();
    if (!dialogs)
        return {};
    RisksAssessmentSpace::RiskData emptyHazard;
    // A new function of the layout: no measure, no level proposed, types from the list only.
    SafetyFunctionEditorRequest request;
    request.AccessPoint = accessPoint;
    request.Hazard = &emptyHazard;
    request.AutoPopulatePLr = false;
    request.StartOption = GraphicSafetyFunctionChoice::NewFunction;
    request.WithoutMeasure = 1;
    request.TypeLocked = true;
    GraphicSafetyFunctionChoice choice;
    if (!dialogs->ChooseGraphicSafetyFunction(parent, request, choice))
        return {};
    const FuncDataPLGfx* definition = nullptr;
    switch (choice.CreationOption) {
    case GraphicSafetyFunctionChoice::NewFunction:
    case GraphicSafetyFunctionChoice::FromTemplate:
        definition = &choice.Edited;
        break;
    case GraphicSafetyFunctionChoice::CopyOfExisting:
        definition = choice.Copied.get();
        break;
    case GraphicSafetyFunctionChoice::ExistingFunction:
        return {choice.Chosen, false};
    default:
        break;
    }
    if (!definition)
        return {};
    const long id = document.AddSafetyFunction(*definition);
    FuncDataPLGfx* created = id >= 1 ? document.GetPLGfxData().GetSafetyFunctionById(id) : nullptr;
    if (!created)
        return {id < 1 ? -1 : 0, false};
    // The editor's definition carries a level of its own; the one chosen in the editor wins.
    created->Copy(choice.Edited, 0, 1, 0);
    takeCreationLevel(*created, choice.Level, levelSource);
    return {id, true};
}

} // namespace LayoutMatrixUI
