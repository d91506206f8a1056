#include "modules/checkmatrix/CValidationView.h"

#include "app/CMenuResources.h"
#include "app/CMovrekAppServices.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"
#include "modules/checkmatrix/dialogs/CElTestValidation.h"
#include "modules/checkmatrix/dialogs/CLogicValidationDlg.h"
#include "modules/checkmatrix/dialogs/CMatrixValDlg.h"
#include "modules/checkmatrix/dialogs/CValESDDeviceStepByStep.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "modules/common/ModuleContextMenu.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"

#include <QMenu>

using namespace LayoutMatrixSpace;
using namespace CheckMatrixModule;

namespace {

// The restart and the measures workbook carry the program's pictures 24 and 23.
const ModuleContextMenu::Bitmap MenuBitmaps[] = {{CValidationView::MeasuresWorkbookCommand, 23},
                                                 {CValidationView::RestartMenuCommand, 24}};

// Menu 2002 with the texts of its resource.
std::unique_ptr<QMenu> buildContextMenu()
{
    using View = CValidationView;
    auto context = std::make_unique<QMenu>(QStringLiteral("Context"));
    CMenuResources::AddItems(context.get(),
                             {{View::ValidateSelectionCommand, "Validar la selección actual automáticamente"},
                              {View::SafetyMatrixCommand, "Safety Matrix Validation"},
                              {View::ElementTestCommand, "Element Test Validation"},
                              {View::ZoneMeasuresMenuCommand, "Zone Measures Validation"},
                              {0, ""},
                              {View::MeasuresWorkbookCommand, "Generate corrective measures validation report "},
                              {0, ""},
                              {View::DisplayZonesCommand, "Display Zones"},
                              {View::DisplayElementsCommand, "Display Elements"},
                              {View::RestartMenuCommand, "Restart Validation"}});
    for (QAction* action : context->actions()) {
        const int command = action->data().toInt();
        action->setCheckable(command == View::DisplayZonesCommand || command == View::DisplayElementsCommand);
    }
    return context;
}

QAction* findAction(QMenu& menu, int command)
{
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && !action->menu() && action->data().toInt() == command)
            return action;
    return nullptr;
}

bool accepted(QDialog& dialog)
{
    return RunModal(dialog) == MsgBox::IDOK;
}

int validateInputStepByStep(CLayoutElement& input, QWidget* owner)
{
    CEasyValidationDlg dialog(owner);
    dialog.SetElement(&input);
    dialog.SetLabelDisplayOption(CMovrekDoc::LayoutGetLabelDisplayOpt());
    return accepted(dialog) ? 1 : 0;
}

int validateSafetyMatrix(CLayoutElement& input, CValidableElement& record, QWidget* owner)
{
    CMatrixValDlg dialog(owner);
    dialog.SetElement(&input);
    dialog.SetFunctional(record.GetFuncvalidation());
    dialog.SetComment(record.GetFuncValComment());
    if (!accepted(dialog))
        return 0;
    record.SetFuncValidation(dialog.GetFunctional());
    record.SetFuncValComment(dialog.GetComment());
    return 1;
}

int validateEmbeddedDevice(CMovrekDoc& document, CLayoutElement& device, QWidget* owner)
{
    CValESDDeviceStepByStep dialog(owner);
    dialog.SetElement(&device);
    dialog.SetDocument(&document);
    dialog.SetValidationMethod(document.GetValidationMethod());
    RunModal(dialog);
    // Status clicks are stored while the dialog is open, so Cancel may have changed it too.
    return dialog.HasChanged() ? 1 : 0;
}

int validateLogicBlock(CLayoutLogicBlock& block, QWidget* view)
{
    CLogicValidationDlg dialog(view);
    if (CMovrekAppServices* services = Services())
        services->LoadLayoutElImagesFromDll(QStringLiteral("SharedRes"), dialog.ImageList());
    dialog.SetLogicBlock(&block);
    return accepted(dialog) ? 1 : 0;
}

// Step by step, every output an automatically validated input acts on takes the input's tests
// as passed, and every reset acting on it its link validated; the number of output pairs.
unsigned validateInputSteps(const CMovrekDoc& document, const std::vector<CLayoutElement*>& inputs)
{
    unsigned pairs = 0;
    for (CLayoutElement* input : inputs) {
        if (!input->IsInput())
            continue;
        SeenOutLinks seen;
        OutLinkPairs outputs;
        ResetLinkPairs resets;
        LogicBlockList blocks;
        CollectOutLinkPairs(&document, seen, input, outputs, resets, blocks);
        pairs += unsigned(outputs.size());
        for (const OutLinkPair& pair : outputs) {
            pair.link->ValidateAllStepByStepValParams(pair.link->GetOutputElement(), input);
            const auto* output = dynamic_cast<const CLayoutElement*>(pair.output);
            // A link into a block or relay keeps the steps of the outputs behind it as well.
            if (output && pair.link->GetOutputId() != output->GetId())
                pair.link->ValidateAllStepByStepValParams(output, input);
        }
        for (const ResetLinkPair& reset : resets)
            if (reset.link)
                reset.link->SetValidation(1);
    }
    return pairs;
}

} // namespace

// ---------------------------------------------------------------- context menu

int CValidationView::CreateContextMenu()
{
    if (m_menuContext)
        return 0;
    CMovrekAppServices* services = Services();
    if (!services)
        return 0;
    std::unique_ptr<QMenu> context =
        ModuleContextMenu::Translate(*services, CheckMatrixMenu, buildContextMenu(), ContextMenuId, MenuBitmaps);
    if (!context)
        return 0;
    m_menuContext = std::move(context);
    return 1;
}

void CValidationView::OnUpdateContextMenuItems(QMenu*, int, CLayoutElement*)
{
    if (!m_menuContext)
        return;
    const CMovrekDoc* document = GetDocument();
    const bool canEdit = CheckMatrixModule::EditAllowed(document);
    const bool hasZones = document && document->GetAccessPointsArray().GetSize() > 0;
    const bool hasElements = document && !document->GetLayoutElementLst().empty();
    ModuleContextMenu::EnableItems(*m_menuContext, [&](int command) -> std::optional<bool> {
        switch (command) {
        case ValidateSelectionCommand:
            return canEdit && GetSelectedCount() > 0;
        case SafetyMatrixCommand:
            return canEdit && IsInputSelected();
        case ElementTestCommand:
            return canEdit && (IsInputSelected() || IsOutputOrContainerSelected() || IsPLCSelected());
        case ZoneMeasuresMenuCommand:
        case MeasuresWorkbookCommand:
            return canEdit && hasZones;
        case RestartMenuCommand:
            return canEdit && hasElements;
        case DisplayZonesCommand:
        case DisplayElementsCommand:
            return true;
        default:
            return std::nullopt;
        }
    });
    if (QAction* zones = findAction(*m_menuContext, DisplayZonesCommand))
        zones->setChecked(IsDisplayAccessPointsEnabled());
    if (QAction* elements = findAction(*m_menuContext, DisplayElementsCommand))
        elements->setChecked(IsDisplayElementsEnabled());
}

std::vector<CValidationView::ContextCommand> CValidationView::ContextCommands()
{
    // Each command checks the selection it works on, as its rule enabled it for.
    return {
        {ValidateSelectionCommand, false,
         [this](const QPoint&) {
             if (GetSelectedCount() > 0)
                 ValidateSelection();
         }},
        {SafetyMatrixCommand, false,
         [this](const QPoint&) {
             if (IsInputSelected())
                 EditElement(dynamic_cast<CLayoutElement*>(GetSelectedItem()), this, 1, nullptr);
         }},
        {ElementTestCommand, false,
         [this](const QPoint&) {
             if (IsInputSelected() || IsOutputOrContainerSelected() || IsPLCSelected())
                 ElementTestValidation(dynamic_cast<CLayoutElement*>(GetSelectedItem()), this);
         }},
        {DisplayZonesCommand, false,
         [this](const QPoint&) {
             EnableDisplayAccessPoints(!IsDisplayAccessPointsEnabled());
             UnSelectAccessPoint(0);
             viewport()->update();
         }},
        {DisplayElementsCommand, false,
         [this](const QPoint&) {
             EnableDisplayElements(!IsDisplayElementsEnabled());
             UnSelectAll();
             viewport()->update();
         }},
        {RestartMenuCommand, false, [this](const QPoint&) { RestartValidation(); }},
        {ZoneMeasuresMenuCommand, false, [this](const QPoint&) { ZoneMeasuresValidation(); }},
        {MeasuresWorkbookCommand, false, [this](const QPoint&) { OnGenerateCMValidationWorkbook(); }},
    };
}

// ---------------------------------------------------------------- command map

bool CValidationView::OnUpdateCommandUI(CCmdUI& state)
{
    const CMovrekDoc* document = GetDocument();
    const bool hasZones = document && document->GetAccessPointsArray().GetSize() > 0;
    switch (state.m_nID) {
    case RestartCommand:
        state.Enable(CheckMatrixModule::EditAllowed(document)
                     && (hasZones || !document->GetLayoutElementLst().empty()));
        return true;
    case ZoneMeasuresCommand:
    case MeasuresBulkEditCommand:
        state.Enable(hasZones);
        return true;
    case ValidateSelectionCommand:
        if (document)
            state.Enable(CheckMatrixModule::EditAllowed(document) && GetSelectedCount() > 0);
        return true;
    default:
        return CLayoutViewBasic::OnUpdateCommandUI(state);
    }
}

bool CValidationView::OnViewCommand(int command)
{
    switch (command) {
    case RestartCommand:
        RestartValidation();
        return true;
    case ZoneMeasuresCommand:
        ZoneMeasuresValidation();
        return true;
    case MeasuresBulkEditCommand:
        OnCMFastEditor();
        return true;
    case ValidateSelectionCommand:
        ValidateSelection();
        return true;
    default:
        return CLayoutViewBasic::OnViewCommand(command);
    }
}

// ---------------------------------------------------------------- editing one element

int CValidationView::EditElement(CLayoutElement* element, QWidget* parent, int, QWidget*)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !CheckMatrixModule::EditAllowed(document))
        return 0;
    QWidget* owner = parent ? parent : this;
    auto* record = dynamic_cast<CValidableElement*>(element);
    int result = 0;
    if (element->IsInput() && record)
        result = document->GetValidationMethod() == CValidableElement::StepByStep
                     ? validateInputStepByStep(*element, owner)
                     : validateSafetyMatrix(*element, *record, owner);
    else if (element->IsESSElement())
        result = validateEmbeddedDevice(*document, *element, owner);
    else if (element->IsLogicBlock())
        result = validateLogicBlock(static_cast<CLayoutLogicBlock&>(*element), this);
    else if (element->IsContainer() || record)
        result = ElementTestValidation(element, owner) ? 1 : 0;
    SelectElement(element, 1, 1);
    if (result == 1) {
        UpdateTabbedViewForElement(element, nullptr);
        document->SetModifiedFlag(true);
    }
    return result;
}

bool CValidationView::ElementTestValidation(CLayoutElement* element, QWidget* parent)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !CheckMatrixModule::EditAllowed(document))
        return false;
    bool changed = false;
    if (dynamic_cast<CValidableElement*>(element) || element->IsContainer()) {
        CElTestValidation dialog(document, parent ? parent : this);
        dialog.SetElement(element);
        dialog.SetValidationMethod(document->GetValidationMethod());
        changed = accepted(dialog);
    }
    SelectElement(element, 1, 1);
    if (changed) {
        UpdateTabbedViewForElement(element, nullptr);
        document->SetModifiedFlag(true);
    }
    return changed;
}

// ---------------------------------------------------------------- automatic validation

unsigned CValidationView::ValidateSelection()
{
    CMovrekDoc* document = GetDocument();
    CLayoutObjectList selected;
    if (!CheckMatrixModule::EditAllowed(document) || GetSelectedItems(selected) == 0)
        return 0;
    const CWaitCursor wait;
    std::vector<CLayoutElement*> inputs;
    unsigned count = 0;
    for (CLayoutObject* object : selected)
        count += ValidateElementTree(object, inputs);
    if (document->GetValidationMethod() == CValidableElement::StepByStep)
        count += validateInputSteps(*document, inputs);
    if (count == 0)
        return 0;
    document->SetModifiedFlag(true);
    viewport()->update();
    MessageBox(QString::asprintf("%u elements were validated", count), MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return count;
}

unsigned CValidationView::ValidateElementTree(CLayoutObject* object, std::vector<CLayoutElement*>& inputs)
{
    auto* element = object && object->IsLayoutElement() ? static_cast<CLayoutElement*>(object) : nullptr;
    if (!element)
        return 0;
    unsigned count = 0;
    auto* record = dynamic_cast<CValidableElement*>(element);
    if (record && !record->GetValidationParams().empty()) {
        if (element->IsInput())
            inputs.push_back(element);
        record->ValidateAll();
        count = 1;
    }
    if (auto* container = dynamic_cast<CLayoutContainer*>(element))
        for (CLayoutElement* held : container->GetContainedElements())
            count += ValidateElementTree(held, inputs);
    return count;
}
