#include "modules/pldiagram/layout/CPLDiagramLayout.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "controls/CInputDlg.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElement.h"
#include "modules/common/ModuleLayoutView.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CMultipleSFFromOutput.h"
#include "modules/pldiagram/layout/CSelectComponentNodes.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/Subsistema.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/RiskData.h"
#include "riskui/CSFView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/measures/CSFEditDlgPLGfx.h"

#include <QApplication>

using namespace LayoutMatrixSpace;
using namespace PerformanceLevelCalculation;

int g_nTemplateLoadFilter = 13;

namespace {

// The application's text of the key, the default where the language database has none.
QString appText(const char* section, const char* key, const QString& defaultText)
{
    QString text = defaultText;
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->GetUICtrlTxt(QString::fromLatin1(section), QString::fromLatin1(key), text);
    return text;
}

const CIdRefList* subsystemRefs(const CLayoutObject* object)
{
    const auto* element = dynamic_cast<const CLayoutElement*>(object);
    return element && element->CouldBeSubsystem() ? element->GetSBRefs() : nullptr;
}

void rebuildMeasureTree()
{
    if (CMainFrame* frame = CMainFrame::FindMainFrame())
        frame->PopulateMCTree();
}

// The function the editor's creation option stands for, added to the model where it is new;
// -1 for none. A new function joins the model on the editor's access point, so that it takes
// the next free place there rather than a place of another access point.
long functionOfEditor(RiskAssessmentUI::CSFEditDlgPLGfx& editor, CPLDiagramData& model, long accessPointId)
{
    using Editor = RiskAssessmentUI::CSFEditDlgPLGfx;
    const auto addOnAccessPoint = [&model, &editor](FuncDataPLGfx function) {
        function.SetAccessPointId(qint32(editor.GetSelectedAccessPoint()));
        return model.AddSafetyFunction(function);
    };
    switch (editor.GetSFCreationOption()) {
    case Editor::CreateNew:
        return addOnAccessPoint(FuncDataPLGfx());
    case Editor::ShareExisting:
        return editor.GetExistingSFId();
    case Editor::CopyExisting:
        return editor.GetCopiedSF() ? addOnAccessPoint(FuncDataPLGfx(*editor.GetCopiedSF())) : -1;
    case Editor::ImportTemplate:
        return addOnAccessPoint(FuncDataPLGfx(accessPointId, *editor.GetLoadedSF()));
    }
    return -1;
}

} // namespace

long CPLDiagramLayout::CreateSafetyFunctionForElement(QWidget* parent, CLayoutElement* element)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !element->CouldBeSubsystem() || !PLDiagram::EditAllowed(document))
        return 0;
    RiskAssessmentUI::CSFEditDlgPLGfx editor(parent, -1);
    editor.SetSF(static_cast<const FuncDataPLGfx*>(nullptr));
    RisksAssessmentSpace::RiskData emptyHazard;
    editor.SetRiskData(&emptyHazard, 1);
    editor.SetDefaultMC(RisksAssessmentSpace::RiskData::NullPosition);
    editor.SetDefaultZone(element->GetAccessPointId());
    if (PLDiagram::RunModal(editor) != MsgBox::IDOK)
        return 0;

    CPLDiagramData& model = document->GetPLGfxData();
    const long id = functionOfEditor(editor, model, element->GetAccessPointId());
    FuncDataPLGfx* function = id == -1 ? nullptr : model.GetSafetyFunctionById(id);
    if (!function)
        return 0;
    if (editor.GetSFCreationOption() != RiskAssessmentUI::CSFEditDlgPLGfx::ShareExisting) {
        function->SetPLrOption(PLrDirect);
        function->SetCategory(editor.GetCategory());
        function->SetDirectPLr(editor.GetPLrAsChar());
        function->SetFreq(editor.GetFreq());
        function->SetLesion(editor.GetLesion());
        function->SetProb(editor.GetProb());
    }
    editor.CopyFromDialogDef(*function, 1);
    model.AttachSBRefListToSF(element->GetSBRefs(), id);
    document->SetModifiedFlag(true);
    return id;
}

int CPLDiagramLayout::AssignSafetyFunction(QWidget* parent)
{
    auto* element = dynamic_cast<CLayoutElement*>(GetSelectedItem());
    if (!element || !element->CouldBeSubsystem())
        return 0;
    const long id = CreateSafetyFunctionForElement(parent, element);
    if (id < 1)
        return int(id);
    RiskAssessmentUI::CTabbedViewView* tabs = GetTabsView();
    if (RiskAssessmentUI::CSFView* functions = tabs ? tabs->GetSFView() : nullptr)
        functions->UpdateSFView();
    rebuildMeasureTree();
    return SelectSafetyFunctionInTree(id);
}

void CPLDiagramLayout::AssignMultipleSafetyFunctions(QWidget* parent)
{
    auto* element = dynamic_cast<CLayoutElement*>(GetSelectedItem());
    if (!element || !element->CouldBeSubsystem() || !element->IsOutput() || !PLDiagram::EditAllowed(GetDocument()))
        return;
    CMultipleSFFromOutput dialog(GetDocument(), parent);
    dialog.SetOutput(element, element->GetSBRefs());
    if (PLDiagram::RunModal(dialog) == MsgBox::IDOK)
        ModuleLayoutView::UpdateTabs(*this);
}

int CPLDiagramLayout::LinkSafetyFunctionElements(long safetyFunctionId, int& count)
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return 0;
    CPLDiagramData& model = document->GetPLGfxData();
    const FuncDataPLGfx* function = model.GetSafetyFunctionById(safetyFunctionId);
    if (!function)
        return 0;
    if (function->GetPLGfxSubsystems()->IdRefGetcount() == 0)
        return 3;
    count = 0;
    std::list<long> inputs;
    std::list<long> outputs;
    std::list<long> logic;
    const int inputCount = model.GetSafetyFunctionSBsOfType(function, CPLDiagramData::SBInput, inputs, false, 1);
    const int outputCount = model.GetSafetyFunctionSBsOfType(function, CPLDiagramData::SBOutput, outputs, false, 1);
    model.GetSafetyFunctionSBsOfType(function, CPLDiagramData::SBLogic, logic, false, 1);
    if (inputCount == 0 || outputCount == 0)
        return 2;
    const auto elementsOf = [&model](const std::list<long>& subsystems) {
        CLayoutObjectList elements;
        for (long id : subsystems) {
            CLayoutObjectList found;
            model.GetLayoutElementWithSubsystemRef(id, found);
            elements.splice(elements.end(), found);
        }
        return elements;
    };
    const CLayoutObjectList inputElements = elementsOf(inputs);
    const CLayoutObjectList outputElements = elementsOf(outputs);
    count = LinkListOfInputsToOutputs(&inputElements, &outputElements);
    return 1;
}

long CPLDiagramLayout::LoadSafetyFunctionTemplate(long accessPointId, const QString& path)
{
    CMovrekDoc* document = GetDocument();
    if (!PLDiagram::EditAllowed(document))
        return 0;
    switch (CPLDiagramData::GetSafetyFunctionTemplateType(path)) {
    case '!': {
        CSelectComponentNodes components(this);
        if (PLDiagram::RunModal(components) != MsgBox::IDOK)
            return 0;
        g_nTemplateLoadFilter = components.GetComponentBits();
        std::vector<std::pair<long, int>> passed;
        const CMovrekDoc::ElementTemplateFilter filter = [&passed](const CLayoutElement& element) {
            return TemplateLoadFilter(&element, &passed) == 1;
        };
        CLayoutObjectList added;
        const long loaded = document->LoadSafetyFromTemplate(this, filter, int(accessPointId), path, added);
        if (loaded > 0 && (g_nTemplateLoadFilter & CSelectComponentNodes::LogicComponents)) {
            const CLayoutObject* plc = nullptr;
            int plcs = 0;
            for (const CLayoutObject* object : added)
                if (object->IsPLC()) {
                    plc = object;
                    ++plcs;
                }
            if (plcs == 1)
                document->AssignPLCToLstOfElements(&added, static_cast<const CLayoutElement*>(plc)->GetId());
        }
        return loaded;
    }
    case 3:
        return document->LoadSafetyFromTemplateNoGraphics(int(accessPointId), path);
    default:
        return 0;
    }
}

void CPLDiagramLayout::PairElementsWithTemplate(QWidget* parent)
{
    CMovrekDoc* document = GetDocument();
    CLayoutObjectList selected;
    if (GetSelectedItems(selected) != 2 || !PLDiagram::EditAllowed(document))
        return;
    if (!CMovrekDoc::AreElementsParaibleForTemplate(selected)) {
        PLDiagram::MessageBox(appText("PL_UI", "MSG_ELTYPEMISMATCH",
                                      QStringLiteral("The elements are not of the same type or they already have PL data.")),
                              MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    Subsistema component;
    if (!LoadSubsystemTemplate(component))
        return;
    const auto refuse = [](const char* key, const QString& defaultText) {
        PLDiagram::MessageBox(appText("PL_UI", key, defaultText), MsgBox::MB_ICONERROR);
    };
    if (component.GetCategory() < Category3) {
        refuse("MSG_PAIRERR3", QStringLiteral("The template component you have selected is not designed for Category 3 or 4."
                                              "\nThis tool only works with Category 3 and 4 templates."));
        return;
    }
    if (component.GetFirstChannel()->GetElementCount() != 1 || component.GetSecondChannel()->GetElementCount() != 1
        || component.IsPLDirect()) {
        refuse("MSG_PAIRERR2", QStringLiteral("The template component you have selected does not have 1 element per "
                                              "channel or is a component with direct PL."));
        return;
    }
    const long subsystemId = document->PairOldSBTemplateWithLayoutElementPair(component, selected);
    if (subsystemId <= 0) {
        refuse("MSG_PAIRERR", QStringLiteral("And error occured while trying to generate the components."));
        return;
    }
    CPLDiagramData& model = document->GetPLGfxData();
    if (SubsistemaPLGfx* paired = model.GetSBById(subsystemId)) {
        CustomUICtrls::CInputDlg naming(parent);
        naming.m_title = QStringLiteral("Qentar");
        naming.m_prompt = appText("PL_UI", "MSG_ASKCONAME", QStringLiteral("Enter new component name:"));
        naming.AllowNullInput(false);
        naming.AllowNewLine(false);
        naming.m_inputText = paired->GetName();
        if (PLDiagram::RunModal(naming) == MsgBox::IDOK)
            paired->SetName(naming.m_inputText);
        std::vector<SBError> messages;
        if (!model.Verify(*paired, VerifyChannels, messages))
            PLDiagram::MessageBox(appText("PL_UI", "MSG_MATCHOKPLBAD",
                                          QStringLiteral("The component was matched correctly but the resulting PL "
                                                         "calculation is incomplete, please verify the PL calculation.")),
                                  MsgBox::MB_ICONINFORMATION);
    }
    for (CLayoutObject* object : selected) {
        if (const CIdRefList* refs = subsystemRefs(object))
            RefreshSubsystemAlerts(*refs);
        if (object->IsLayoutElement())
            InvalidateElementRect(object);
    }
}

int CPLDiagramLayout::SelectSafetyFunctionInTree(long safetyFunctionId)
{
    CTreeCtrlPL* tree = PLDiagram::Tree();
    if (!tree)
        return 0;
    if (QTreeWidgetItem* node = tree->RefreshSafetyFunction(safetyFunctionId)) {
        tree->setCurrentItem(node);
        return tree->currentItem() == node ? 1 : 0;
    }
    CMovrekDoc* document = GetDocument();
    const FuncDataPLGfx* function = document ? document->GetPLGfxData().GetSafetyFunctionById(safetyFunctionId) : nullptr;
    if (function && tree->RefreshAccessPoint(function->GetAccessPointId()))
        return tree->SelectSafetyFunction(safetyFunctionId) ? 1 : 0;
    return 0;
}

int CPLDiagramLayout::TemplateLoadFilter(const CLayoutObject* object, std::vector<std::pair<long, int>>* list)
{
    if (!object || !list || !object->IsLayoutElement())
        return 0;
    if (!(g_nTemplateLoadFilter & CSelectComponentNodes::LogicComponents) && object->IsLogicSB())
        return 0;
    if (!(g_nTemplateLoadFilter & CSelectComponentNodes::InputComponents) && object->IsInput())
        return 0;
    if (!(g_nTemplateLoadFilter & CSelectComponentNodes::OutputComponents) && object->IsOutput())
        return 0;
    list->emplace_back(static_cast<const CLayoutElement*>(object)->GetId(), 0);
    return 1;
}
