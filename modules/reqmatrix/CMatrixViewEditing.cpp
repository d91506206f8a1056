#include "modules/reqmatrix/CMatrixView.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CContainerEditDlg.h"
#include "modules/reqmatrix/dialogs/CEditIOModuleDlg.h"
#include "modules/reqmatrix/dialogs/CEditInElementDlg.h"
#include "modules/reqmatrix/dialogs/CLogicBlockDlg.h"
#include "modules/reqmatrix/dialogs/CPLCEditDlg.h"
#include "modules/reqmatrix/dialogs/CResetLogicBlockDlg.h"
#include "modules/reqmatrix/dialogs/CSafeRelayEditDlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CTabbedViewView.h"

using namespace LayoutMatrixSpace;
using namespace LayoutMatrixUI;

namespace {

// Which of the general data an editor shows besides the texts, access point and user code.
enum ValueParts : unsigned { TextsOnly = 0, WithExclusion = 1, WithLabelColor = 2 };

void writeValues(CLayoutElement& element, const ElementEditValues& values, unsigned parts)
{
    element.SetAccessPointId(values.accessPoint, 0);
    element.SetDescription(values.description);
    element.SetLocation(values.location);
    element.SetReference(values.reference);
    element.SetManufacturer(values.manufacturer);
    element.SetManufacturerDescription(values.manufacturerDescription);
    element.SetUserCode(values.userCode);
    if (parts & WithExclusion)
        element.SetExcludeFromMatrix(values.excludeFromMatrix ? 1 : 0);
    if (parts & WithLabelColor)
        element.SetLabelBkColor(values.labelColor);
}

// The element takes the editor's identifier; the old one goes back to its type's sequence so
// that a later element may take it. The old identifier.
long renumber(CMovrekDoc& document, CLayoutElement& element, long id)
{
    const long old = element.GetId();
    if (id == old)
        return old;
    CIdGenerator& generator = document.GetLayoutIdGenerator();
    generator.FreeId(element.GetType(), old);
    generator.MarkID(element.GetType(), id);
    element.SetId(id);
    return old;
}

bool isSignalElement(const CLayoutElement& element)
{
    return dynamic_cast<const CLayoutInputElement*>(&element) || dynamic_cast<const CLayoutOutputElement*>(&element)
        || dynamic_cast<const CLayoutResetElement*>(&element) || dynamic_cast<const CLayoutAuxRelay*>(&element);
}

bool accepted(QDialog& editor)
{
    return ReqMatrixModule::RunModal(editor) == MsgBox::IDOK;
}

int editSignalElement(CMovrekDoc& document, CLayoutTypedElement& element, QWidget* owner)
{
    CEditInElementDlg editor(owner);
    editor.SetDocument(&document);
    editor.SetElement(&element);
    editor.SetIdEditable(true);
    if (!accepted(editor))
        return 0;
    const ElementEditValues& values = editor.Values();
    const long old = renumber(document, element, values.id);
    auto* input = dynamic_cast<CLayoutInputElement*>(&element);
    if (input && old != values.id)
        document.ReplaceInputInLogicBlocks(old, values.id);
    writeValues(element, values, WithExclusion);
    if (input)
        input->SetReset(editor.AutoReset() ? 1 : 0);
    element.SetPLCConfig(editor.PLCConfig() ? 1 : 0);
    element.SetLabelBkColor(values.labelColor);
    return 1;
}

int editContainer(CMatrixView& view, CMovrekDoc& document, CLayoutContainer& container, QWidget* owner)
{
    CContainerEditDlg editor(owner);
    editor.SetContainer(&container);
    editor.SetBkColor(container.GetBkColor());
    editor.SetDocument(&document);
    editor.SetLayoutView(&view);
    view.MakeActive();
    if (!accepted(editor))
        return 0;
    writeValues(container, editor.Values(), TextsOnly);
    container.SetBkColor(editor.BkColor());
    return 1;
}

int editPLC(CMatrixView& view, CMovrekDoc& document, CLayoutPLC& plc, QWidget* owner)
{
    CPLCEditDlg::ParamMap inputs;
    CPLCEditDlg::ParamMap outputs;
    plc.GetParamMap(CParamData::InputParams, inputs);
    plc.GetParamMap(CParamData::OutputParams, outputs);
    CPLCEditDlg editor(owner);
    editor.SetPLC(&plc);
    editor.SetParamMaps(&inputs, &outputs);
    view.MakeActive();
    if (!accepted(editor))
        return 0;
    writeValues(plc, editor.Values(), WithExclusion | WithLabelColor);
    plc.SetCallTime(editor.CallTime());
    plc.SetMSCT(editor.MaxScanCycleTime());
    plc.DeleteIds(CParamData::InputParams, editor.DeletedInputs());
    plc.SetParamMap(CParamData::InputParams, &inputs);
    plc.DeleteIds(CParamData::OutputParams, editor.DeletedOutputs());
    plc.SetParamMap(CParamData::OutputParams, &outputs);
    // The elements' values of parameters the PLC no longer has would name nothing.
    const long id = plc.GetId();
    const int replaced = editor.Replaced();
    document.DeleteElementParametersForPLC(CLayoutInputElement::staticClass(), id, inputs, replaced);
    document.DeleteElementParametersForPLC(CLayoutResetElement::staticClass(), id, inputs, replaced);
    document.DeleteElementParametersForPLC(CLayoutOutputElement::staticClass(), id, outputs, replaced);
    document.DeleteElementParametersForPLC(CLayoutAuxRelay::staticClass(), id, outputs, replaced);
    document.DeleteElementFeedbackParametersForPLC(id, inputs, replaced);
    return 1;
}

int editSafetyRelay(CMatrixView& view, CLayoutSafetyRelay& relay, QWidget* owner)
{
    CSafeRelayEditDlg editor(owner);
    editor.SetRelay(&relay);
    relay.GetParamMap(CParamData::InputParams, editor.InputMap());
    relay.GetParamMap(CParamData::OutputParams, editor.OutputMap());
    editor.InputValues().Clear();
    editor.InputValues().Replace(relay.GetRelayParamValuesInput());
    editor.OutputValues().Clear();
    editor.OutputValues().Replace(relay.GetRelayParamValuesOutput());
    view.MakeActive();
    if (!accepted(editor))
        return 0;
    writeValues(relay, editor.Values(), WithExclusion);
    // The editor's maps are whole: parameters it dropped must not survive a merge.
    relay.CParamData::Clear();
    relay.SetLabelBkColor(editor.Values().labelColor);
    relay.SetParamMap(CParamData::InputParams, &editor.InputMap());
    relay.SetParamMap(CParamData::OutputParams, &editor.OutputMap());
    relay.GetRelayParamValuesInput().Clear();
    relay.GetRelayParamValuesInput().Replace(editor.InputValues());
    relay.GetRelayParamValuesOutput().Clear();
    relay.GetRelayParamValuesOutput().Replace(editor.OutputValues());
    return 1;
}

int editBridge(CMovrekDoc& document, CLayoutBridge& bridge, QWidget* owner)
{
    CElementLinkEditDlg editor(owner);
    editor.SetDocument(&document);
    editor.SetElement(&bridge);
    return accepted(editor) ? 1 : 0;
}

int editIOModule(CMatrixView& view, CMovrekDoc& document, CLayoutIOModule& module, QWidget* owner)
{
    // The dialog would offer a PLC that is gone.
    if (!document.LayoutGetPLCById(module.GetPLC()))
        module.SetPLC(-1);
    CEditIOModuleDlg editor(owner);
    editor.SetIOModule(&module);
    editor.SetDocument(&document);
    editor.SetIdEditable(true);
    if (!accepted(editor))
        return 0;
    const ElementEditValues& values = editor.Values();
    renumber(document, module, values.id);
    module.SetSlot(editor.Slot());
    module.SetModule(editor.Module());
    writeValues(module, values, WithLabelColor);
    if (RiskAssessmentUI::CTabbedViewView* tabs = view.GetTabsView())
        tabs->UpdateTabs(nullptr);
    return 1;
}

} // namespace

int CMatrixView::EditElement(CLayoutElement* element, QWidget* parent, int selectAfter, QWidget* view)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !ReqMatrixModule::EditAllowed(document))
        return 0;
    QWidget* owner = parent ? parent : this;
    int result = 0;
    if (isSignalElement(*element)) {
        InvalidateElementRect(element);
        result = editSignalElement(*document, static_cast<CLayoutTypedElement&>(*element), owner);
    } else if (auto* device = dynamic_cast<CLayoutESSElement*>(element)) {
        MakeActive();
        result = document->EditESSElement(device, owner);
    } else if (auto* container = dynamic_cast<CLayoutContainer*>(element)) {
        result = editContainer(*this, *document, *container, owner);
    } else if (auto* resetLogic = dynamic_cast<CLayoutResetLogicBlock*>(element)) {
        // The editor writes every change into the block at once, so even Cancel leaves one.
        CResetLogicBlockDlg editor(owner);
        editor.SetDocument(document);
        editor.SetBlock(resetLogic);
        ReqMatrixModule::RunModal(editor);
        result = 1;
    } else if (auto* logic = dynamic_cast<CLayoutLogicBlock*>(element)) {
        CLogicBlockDlg editor(owner);
        editor.SetDocument(document);
        editor.SetBlock(logic);
        ReqMatrixModule::RunModal(editor);
        result = 1;
    } else if (auto* pictogram = dynamic_cast<CLayoutPictogram*>(element)) {
        result = document->EditPictogram(this, pictogram);
    } else if (auto* plc = dynamic_cast<CLayoutPLC*>(element)) {
        result = editPLC(*this, *document, *plc, owner);
    } else if (auto* relay = dynamic_cast<CLayoutSafetyRelay*>(element)) {
        result = editSafetyRelay(*this, *relay, owner);
    } else if (auto* bridge = dynamic_cast<CLayoutBridge*>(element)) {
        result = editBridge(*document, *bridge, owner);
    } else if (auto* module = dynamic_cast<CLayoutIOModule*>(element)) {
        result = editIOModule(*this, *document, *module, owner);
    }
    if (selectAfter)
        SelectElement(element, 1, 1);
    if (result)
        ReqMatrixModule::RefreshLog();
    UpdateTabbedViewForElement(element, view);
    if (result) {
        document->SetModifiedFlag(true);
        document->RedrawLayoutViews();
    }
    return result;
}
