#pragma once

#include "norms/TableOpResult.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"

#include <memory>

namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class RiskData;
} // namespace RisksAssessmentSpace

// What the safety-function editor is shown when a corrective measure of the hazard is to get
// its safety function.
struct SafetyFunctionEditorRequest
{
    RisksAssessmentSpace::CRiskZone* AccessPoint = nullptr;
    RisksAssessmentSpace::RiskData* Hazard = nullptr;
    // The measure's safety function so far; 0 for none.
    long Current = 0;
    // The editor proposes the required level from the hazard's risk graph.
    bool AutoPopulatePLr = true;
    // The creation option the editor starts at (SafetyFunctionEditorChoice::Option); -1 its own.
    int StartOption = -1;
    // The measure's position in the hazard's list, which the editor starts on; -1 for none.
    int MeasurePosition = -1;
    // The hazard stands for no measure: no measure to show, and a shared function needs no level.
    int WithoutMeasure = 0;
    // The function's type is chosen from the list only, never typed.
    bool TypeLocked = false;
    // The definition the editor opens on instead of Current (a calculator's editor opened a
    // second time starts from what it was accepted with); null for none.
    const PerformanceLevelCalculation::FuncData* StandardDefinition = nullptr;
    const PerformanceLevelCalculation::FuncDataPLGfx* GraphicDefinition = nullptr;
    // The risk graph the editor starts at instead of the hazard's; null for the hazard's.
    const NormativeDialogs::RequiredLevel* StartLevel = nullptr;
    // The drive-function type the PL-diagram editor starts at; -1 for none.
    int IEC61800Type = PerformanceLevelCalculation::FuncDataPLGfx::NoIEC61800Type;
    // The measure is being edited rather than made.
    bool EditingMeasure = false;
};

// What the safety-function editor gives on OK for a corrective measure, Definition being the
// safety function of the PL model in use.
template <class Definition>
struct SafetyFunctionEditorChoice
{
    enum Option { NewFunction = 0, ExistingFunction = 1, CopyOfExisting = 2, FromTemplate = 3 };

    int CreationOption = NewFunction;
    // The safety function chosen for options 1 and 2: its id under the PL diagram, its
    // position in the access point's list under the standard model.
    long Chosen = 0;
    // The required level the measure is to take, entered directly or not.
    NormativeDialogs::RequiredLevel Level;
    int DirectPLr = 0;
    // The definition as the user left it in the editor.
    Definition Edited;
    // The data of the safety function chosen for a copy; null when the editor has none.
    std::unique_ptr<Definition> Copied;
    // The template loaded for option 3; null when none was.
    std::unique_ptr<Definition> Loaded;
};

using GraphicSafetyFunctionChoice = SafetyFunctionEditorChoice<PerformanceLevelCalculation::FuncDataPLGfx>;
using StandardSafetyFunctionChoice = SafetyFunctionEditorChoice<PerformanceLevelCalculation::FuncData>;

// An accepted editor's choice as the record the document makes or assigns the safety function
// from: accepted, the level, what is made, the chosen function (its position under the
// standard model, its id under the PL diagram; -1 for none) and the definition, the editor's
// over a copied or loaded one. The PL-diagram definition takes the access point given where
// the editor named none. False when a copy was chosen and came without its data; the rest is
// taken all the same.
bool TakeEditorChoice(const StandardSafetyFunctionChoice& choice, NormativeDialogs::TableOpResult& result);
bool TakeEditorChoice(const GraphicSafetyFunctionChoice& choice, long accessPointId,
                      NormativeDialogs::TableOpResult& result);

// The measure takes the level, of the kind MCData::SetPlrOrSIL takes, with every risk-graph
// answer it came from: a SIL kept without its W would no longer follow from its own graph.
void TakeRequiredLevel(RisksAssessmentSpace::MCData& measure, const NormativeDialogs::RequiredLevel& level, int kind);

// A corrective measure's new required level, as the level-raising dialog gives it.
struct MeasurePLrRecord
{
    NormativeDialogs::RequiredLevel Level;
    int SILKind = 0;
    // The measure's index in the hazard's list.
    int Position = 0;
};
