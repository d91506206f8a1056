#include "document/SafetyFunctionEditing.h"

#include "riskdata/MCData.h"

namespace {

// The fields both models share; the data of a chosen copy or template into definition.
template <class Definition>
bool takeCreation(const SafetyFunctionEditorChoice<Definition>& choice, NormativeDialogs::TableOpResult& result,
                  Definition& definition)
{
    using Choice = SafetyFunctionEditorChoice<Definition>;
    result.bSFAccepted = 1;
    result.SetRequiredLevel(choice.Level);
    result.bDirectPLr = choice.DirectPLr;
    result.bCreateNewSF = choice.CreationOption == Choice::NewFunction ? 1 : 0;
    const bool chosen = choice.CreationOption == Choice::ExistingFunction
                        || choice.CreationOption == Choice::CopyOfExisting;
    result.nExistingSF = chosen ? int(choice.Chosen) : -1;
    result.bCopiedSF = 0;
    if (choice.CreationOption != Choice::CopyOfExisting && choice.CreationOption != Choice::FromTemplate)
        return true;
    result.bCopiedSF = 1;
    const Definition* start =
        choice.CreationOption == Choice::FromTemplate ? choice.Loaded.get() : choice.Copied.get();
    if (start)
        definition = *start;
    return start || choice.CreationOption == Choice::FromTemplate;
}

} // namespace

bool TakeEditorChoice(const StandardSafetyFunctionChoice& choice, NormativeDialogs::TableOpResult& result)
{
    const bool taken = takeCreation(choice, result, result.sfData);
    PerformanceLevelCalculation::FuncData& definition = result.sfData;
    definition.SetCode(choice.Edited.GetCode());
    definition.TakeDescription(choice.Edited);
    if (choice.Edited.GetPicture())
        definition.SetPicture(choice.Edited.GetPicture());
    return taken;
}

bool TakeEditorChoice(const GraphicSafetyFunctionChoice& choice, long accessPointId,
                      NormativeDialogs::TableOpResult& result)
{
    const bool taken = takeCreation(choice, result, result.sfDataPLDiagram);
    // The editor's definition over a copy's keeps the copy's architecture.
    result.sfDataPLDiagram.Copy(choice.Edited, 0, 1, 0);
    if (choice.Edited.GetAccessPointId() <= 0)
        result.sfDataPLDiagram.SetAccessPointId(accessPointId);
    return taken;
}

void TakeRequiredLevel(RisksAssessmentSpace::MCData& measure, const NormativeDialogs::RequiredLevel& level, int kind)
{
    measure.SetPlrOrSIL(level.PLr, kind);
    measure.SetLesion(level.Severity);
    measure.SetProbability(level.Probability);
    measure.SetFreq(level.Frequency);
    measure.SetCategory(level.Category);
    measure.SetProbSILW(level.ProbSILW);
}
