#include "layoutui/CLayoutViewBasic.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layoutui/CPLCEditLinks.h"

using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

void CLayoutViewBasic::EditPLCLinks(CLayoutPLC* plc)
{
    if (!plc)
        return;
    CParamData::ParamMap inputs;
    CParamData::ParamMap outputs;
    plc->GetParamMap(CParamData::InputParams, inputs);
    plc->GetParamMap(CParamData::OutputParams, outputs);
    CPLCEditLinks dialog(this);
    dialog.SetPLC(plc);
    dialog.SetLayoutView(this);
    dialog.DoModal();
    // Elements just connected may carry values of parameters this PLC does not have.
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    const long id = plc->GetId();
    document->DeleteElementParametersForPLC(CLayoutInputElement::staticClass(), id, inputs, 0);
    document->DeleteElementParametersForPLC(CLayoutResetElement::staticClass(), id, inputs, 0);
    document->DeleteElementParametersForPLC(CLayoutOutputElement::staticClass(), id, outputs, 0);
    document->DeleteElementParametersForPLC(CLayoutAuxRelay::staticClass(), id, outputs, 0);
    document->DeleteElementFeedbackParametersForPLC(id, inputs, 0);
}

} // namespace LayoutMatrixUI
