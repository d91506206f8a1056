#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "document/CMovrekDoc.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CCreateOrAssignSFDlg.h"
#include "modules/pldiagram/dialogs/CCreateOrAssignSFFromLogicDlg.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/SBError.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

namespace {

enum AssignResult { NoSafetyFunction = -1, Cancelled = -2, Done = -3, HasComponents = -4 };

const PerformanceLevelCalculation::FuncDataPLGfx* safetyFunctionOf(const CMovrekDoc* document, long id)
{
    return document ? document->GetPLGfxData().GetSafetyFunctionById(id) : nullptr;
}

// The components come checked as they were last shown; checked again, the function's verdict
// is taken from what they hold now.
void checkComponents(PerformanceLevelCalculation::CPLDiagramData& model, long safetyFunctionId)
{
    std::vector<SBError> discarded;
    for (long id : model.GetSafetyFunctionById(safetyFunctionId)->GetPLGfxSubsystems()->IdRefGetSet()) {
        if (PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = model.GetSBById(id))
            model.Verify(*subsystem, PerformanceLevelCalculation::VerifyAll, discarded);
    }
    model.ReCalculate(safetyFunctionId);
}

// Runs the dialog; on OK the subsystems it chose are attached to the function, checked, and the
// alerts of their elements redrawn.
template <class Dialog>
int attachChosen(CPLDiagramLayout& view, CMovrekDoc& document, Dialog& dialog, long safetyFunctionId)
{
    view.setFocus();
    if (PLDiagram::RunModal(dialog) != MsgBox::IDOK) {
        if constexpr (requires { dialog.DiscardCreatedComponents(); })
            dialog.DiscardCreatedComponents();
        return Cancelled;
    }
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    if (model.AttachSBRefListToSF(dialog.GetWorkingCopy().GetPLGfxSubsystems(), safetyFunctionId)) {
        checkComponents(model, safetyFunctionId);
        view.RefreshSubsystemAlerts(*model.GetSafetyFunctionById(safetyFunctionId)->GetPLGfxSubsystems());
        document.SetModifiedFlag(true);
    }
    return Done;
}

} // namespace

int CPLDiagramLayout::AssignSFComponents(long safetyFunctionId)
{
    CMovrekDoc* document = GetDocument();
    const FuncDataPLGfx* safetyFunction = safetyFunctionOf(document, safetyFunctionId);
    if (!safetyFunction)
        return NoSafetyFunction;
    if (safetyFunction->GetPLGfxSubsystems()->IdRefGetcount() != 0)
        return HasComponents;
    if (!PLDiagram::EditAllowed(document))
        return Cancelled;
    CCreateOrAssignSFDlg dialog(this, document);
    dialog.LoadFromSafetyFunction(safetyFunction);
    return attachChosen(*this, *document, dialog, safetyFunctionId);
}

int CPLDiagramLayout::AssignSFComponentsFromLogic(long safetyFunctionId)
{
    CMovrekDoc* document = GetDocument();
    const FuncDataPLGfx* safetyFunction = safetyFunctionOf(document, safetyFunctionId);
    if (!safetyFunction)
        return NoSafetyFunction;
    if (!PLDiagram::EditAllowed(document))
        return Cancelled;
    CCreateOrAssignSFFromLogicDlg dialog(this, document);
    dialog.GetWorkingCopy().Copy(*safetyFunction, 1, 1, 0);
    dialog.LoadListsFromSF();
    return attachChosen(*this, *document, dialog, safetyFunctionId);
}
