#include "modules/checkmatrix/dialogs/MeasureValidationStatus.h"

#include "document/CMovrekDoc.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"

namespace MeasureValidationStatus {

namespace {

void followValidation(RisksAssessmentSpace::MCData& measure)
{
    measure.SetValidated(measure.GetMCValData()->getStatus() == Pass ? 1 : 0);
}

} // namespace

void SetImplementationStatus(CMovrekDoc* document, RisksAssessmentSpace::MCData& measure, int status)
{
    measure.GetMCImplData()->setStatus(status);
    if (status == NotImplemented)
        measure.GetMCValData()->setStatus(NotTested);
    followValidation(measure);
    MarkChanged(document);
}

void SetValidationStatus(CMovrekDoc* document, RisksAssessmentSpace::MCData& measure, int status)
{
    measure.GetMCValData()->setStatus(status);
    followValidation(measure);
    MarkChanged(document);
}

bool ValidationEditable(const CMovrekDoc* document, RisksAssessmentSpace::MCData& measure)
{
    return (document && document->isImplSameVal()) || measure.GetMCImplData()->getStatus() != NotImplemented;
}

void MarkChanged(CMovrekDoc* document)
{
    if (document)
        document->SetModifiedFlag(true);
}

} // namespace MeasureValidationStatus
