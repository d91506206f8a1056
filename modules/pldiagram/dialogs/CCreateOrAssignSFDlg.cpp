#include "modules/pldiagram/dialogs/CCreateOrAssignSFDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CColorStaticST.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "exchange/sistema_library/SistemaQueries.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CBlinkingCaption.h"
#include "modules/pldiagram/dialogs/CLayoutElementChooser.h"
#include "modules/pldiagram/dialogs/CSelectSubsystemDlg.h"
#include "modules/pldiagram/dialogs/LogicNeighbours.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/BElement.h"
#include "plcalc/PLChannelInterface.h"
#include "plcalc/Subsistema.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"

#include <QMenu>

#include <algorithm>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

std::vector<CLayoutElement*> elementsOf(const CLayoutObjectList& objects)
{
    std::vector<CLayoutElement*> elements;
    for (LayoutMatrixSpace::CLayoutObject* object : objects)
        if (auto* element = dynamic_cast<CLayoutElement*>(object))
            elements.push_back(element);
    return elements;
}

} // namespace

CCreateOrAssignSFDlg::CCreateOrAssignSFDlg(QWidget* parent, CMovrekDoc* document)
    : CSFComponentsDlgBase(parent, document, IDD)
{
    setWindowTitle(QStringLiteral("Generate Safety Function from Matrix Links"));
    m_multiSelect = AppText(PlUi, QStringLiteral("LABEL_SBMULTISELECT"),
                            QStringLiteral("The selected element has several components associated, please select "
                                           "which one from the list below is the one required by the safety "
                                           "function:"));
    m_configureLogic = AppText(PlUi, QStringLiteral("MSG_ATTCFGLOGICCOMP"),
                               QStringLiteral("ATTENTION: You need to configure the Logic components of the Safety "
                                              "Function"));
    m_logicNotDirect = AppText(PlUi, QStringLiteral("MSG_LOGICISNOTDIRECTSB"),
                               QStringLiteral("The logic component you've selected is not a direct PL component.\n"
                                              "Only direct PL logic components are allowed."));
    m_nameAndType = AppText(PlUi, QStringLiteral("ID_FMTSFANDTYPE"), QStringLiteral("SF Name: %s\nType: %s"));
    m_editText = AppText(PlUi, QStringLiteral("IDC_BTEDIT"), QStringLiteral("Edit..."));
    m_loadLibraryText = AppText(PlUi, QStringLiteral("LABEL_MNULOADSISTEMA"), QStringLiteral("Load sistema data..."));
    m_noElementWithPLData = AppText(
        PlUi, QStringLiteral("MSG_NOELEMENTWITHPL"),
        QStringLiteral("No element on the layout can be chosen here: only an element with PL data is offered.\n"
                       "Give the element its PL data first: right-click it on the layout and choose \"Edit PL "
                       "Properties\". An element without PL data can also be added to the safety function in the "
                       "tree, with \"Add From Layout\"."));

    connect(AddListButton(Inputs, IDC_ADD_INPUT, AddPicture), &QPushButton::clicked, this,
            &CCreateOrAssignSFDlg::OnAddInput);
    connect(AddListButton(Logic, IDC_ADD_LOGIC, AddPicture), &QPushButton::clicked, this,
            &CCreateOrAssignSFDlg::OnAddLogic);
    m_loadLibrary = AddListButton(Logic, IDC_LOAD_LIBRARY, LibraryPicture);
    connect(m_loadLibrary, &QPushButton::clicked, this, &CCreateOrAssignSFDlg::OnLoadFromLibrary);
    const std::array<int, 3> removeIds{IDC_REMOVE_INPUT, IDC_REMOVE_LOGIC, IDC_REMOVE_OUTPUT};
    for (int kind : {Inputs, Logic, Outputs}) {
        m_removeButtons[size_t(kind)] = AddListButton(kind, removeIds[size_t(kind)], RemovePicture);
        connect(m_removeButtons[size_t(kind)], &QPushButton::clicked, this, [this, kind] { OnRemove(kind); });
        CustomUICtrls::CListBoxST* box = ListBox(kind);
        connect(box, &CustomUICtrls::CListBoxST::itemDoubleClick, this, [this, kind] { OnEditComponent(kind); });
        connect(box, &QListWidget::currentRowChanged, this, [this, kind] { OnSelectionChange(kind); });
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, kind](const QPoint& point) { ContextMenu(kind, point); });
    }
    BottomRows()->addWidget(new QLabel(QStringLiteral("Please add and input component to the Safety Function."), this));
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CCreateOrAssignSFDlg::~CCreateOrAssignSFDlg() = default;

void CCreateOrAssignSFDlg::LoadFromSafetyFunction(const FuncDataPLGfx* safetyFunction)
{
    if (!safetyFunction || !m_model)
        return;
    m_working.Copy(*safetyFunction, 1, 1, 0);
    LoadListsFromWorkingCopy();
}

void CCreateOrAssignSFDlg::OnInitDialog()
{
    if (!m_model)
        return;
    m_loadLibrary->setEnabled(false);
    InitCommonControls(m_nameAndType);
    for (int kind : {Inputs, Logic, Outputs})
        RefreshComponentList(kind);
    UpdateControlStates();
}

// ---------------------------------------------------------------- lists

void CCreateOrAssignSFDlg::RefreshComponentList(int kind)
{
    CustomUICtrls::CListBoxST* box = ListBox(kind);
    const QSignalBlocker quiet(box);
    box->ResetContent();
    int incorrect = 0;
    const CMovrekAppServices* services = PLDiagram::Services();
    for (const Entry& entry : m_entries[size_t(kind)]) {
        const SubsistemaPLGfx* subsystem = m_model->GetSBById(entry.subsystemId);
        if (!subsystem)
            continue;
        const QIcon shared = !subsystem->HasOnlyOneElementRef() && services
                                 ? services->GetHICONFromUIId(SharedSubsystemIcon)
                                 : QIcon();
        AddSubsystemRow(box, entry.subsystemId, *subsystem, QString(), IncorrectColour, shared);
        incorrect += subsystem->IsCorrect() ? 0 : 1;
    }
    m_incorrect[size_t(kind)] = incorrect;
    if (kind == Logic)
        m_loadLibrary->setEnabled(false);
}

bool CCreateOrAssignSFDlg::AppendOnce(int kind, const Entry& entry)
{
    std::vector<Entry>& list = m_entries[size_t(kind)];
    if (std::any_of(list.begin(), list.end(), [&](const Entry& held) { return held.subsystemId == entry.subsystemId; }))
        return false;
    list.push_back(entry);
    return true;
}

long CCreateOrAssignSFDlg::SelectedSubsystem(int kind) const
{
    const CustomUICtrls::CListBoxST* box = ListBox(kind);
    const int row = box->currentRow();
    return row < 0 || !box->item(row)->isSelected() ? 0 : long(box->GetItemData(row));
}

void CCreateOrAssignSFDlg::UpdateControlStates()
{
    for (int kind : {Inputs, Logic, Outputs})
        m_removeButtons[size_t(kind)]->setEnabled(ListBox(kind)->count() > 0);
    const bool hasInputs = ListBox(Inputs)->count() > 0;
    Caption(Inputs)->SetBlinking(!hasInputs);
    Caption(Outputs)->SetBlinking(hasInputs && ListBox(Outputs)->count() == 0);
    if (m_incorrect[Logic] > 0) {
        m_message->SetTextColor(IncorrectColour);
        m_message->setText(m_configureLogic);
        m_message->show();
    } else {
        m_message->hide();
    }
    OkButton()->setEnabled(!m_entries[Inputs].empty() && !m_entries[Outputs].empty());
}

// ---------------------------------------------------------------- choosing on the layout

long CCreateOrAssignSFDlg::ChooseElementSubsystem(CLayoutElement* element)
{
    const LayoutMatrixSpace::CIdRefList* references = element ? element->GetSBRefs() : nullptr;
    if (!references || references->IdRefGetcount() == 0)
        return 0;
    if (references->IdRefGetcount() == 1)
        return references->IdRefGetFirst();
    CSelectSubsystemDlg chooser(this);
    chooser.SetDocument(m_document);
    chooser.SetElement(element);
    chooser.SetHeading(m_multiSelect);
    chooser.SetSingleChoice(true);
    return PLDiagram::RunModal(chooser) == MsgBox::IDOK ? chooser.GetSubsystemId() : 0;
}

CLayoutElement* CCreateOrAssignSFDlg::ChooseElement(const CLayoutObjectList* candidates,
                                                    const std::vector<const CRuntimeClass*>& classes)
{
    PLDiagram::CLayoutElementChooser chooser(this);
    chooser.SetDocument(m_document);
    chooser.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    chooser.AllowOneCheckOnly(1);
    chooser.AllowOnlyElementsWithSBRefs(1);
    chooser.SetSelectionList(candidates);
    for (const CRuntimeClass* kind : classes)
        chooser.SetFilterClass(kind);
    chooser.Prepare();
    // The chooser offers only elements with PL data: an empty one would leave the engineer
    // guessing why, so the step says what to do first instead.
    if (chooser.GetOfferedCount() == 0) {
        PLDiagram::MessageBox(m_noElementWithPLData, MsgBox::MB_ICONINFORMATION);
        return nullptr;
    }
    if (PLDiagram::RunModal(chooser) != MsgBox::IDOK || chooser.GetSelectedElements().size() != 1)
        return nullptr;
    return chooser.GetSelectedElements().front();
}

void CCreateOrAssignSFDlg::OnAddInput()
{
    if (!m_model)
        return;
    CLayoutObjectList inputs;
    m_document->LayoutGetInputElements(inputs, 0, 1);
    CLayoutElement* input = ChooseElement(&inputs, {});
    const long subsystemId = ChooseElementSubsystem(input);
    if (!subsystemId || !AppendOnce(Inputs, {subsystemId, nullptr}))
        return;
    RefreshComponentList(Inputs);
    UpdateControlStates();
    std::vector<CLayoutElement*> neighbours;
    if (PLDiagram::CollectLogicNeighbours(*m_document, input, neighbours, nullptr))
        AddLogicComponents(neighbours);

    const CLayoutObjectList* links = &m_document->GetLayoutLinkLst();
    CLayoutObjectList candidates;
    input->GetTerminalAuxRelaysAndOutputs(links, 1, candidates, 1);
    if (candidates.empty())
        return;
    CLayoutElement* output = ChooseElement(&candidates, {});
    if (output && AddOutput(output, input))
        ApplyTestedOutputRule(*output);
}

bool CCreateOrAssignSFDlg::AddOutput(CLayoutElement* output, const CLayoutElement* input)
{
    const long subsystemId = ChooseElementSubsystem(output);
    if (!subsystemId || !AppendOnce(Outputs, {subsystemId, nullptr}))
        return false;
    RefreshComponentList(Outputs);
    std::vector<CLayoutElement*> neighbours, relaysOnRoutes;
    PLDiagram::CollectLogicNeighbours(*m_document, output, neighbours, input, &relaysOnRoutes);
    AddLogicComponents(neighbours);
    AddAuxiliaryRelays(output, input, relaysOnRoutes);
    UpdateControlStates();
    return true;
}

void CCreateOrAssignSFDlg::AddAuxiliaryRelays(CLayoutElement* output, const CLayoutElement* input,
                                              std::vector<CLayoutElement*> relays)
{
    CLayoutObjectList upstream;
    output->GetTerminalElementsOfClass(&m_document->GetLayoutLinkLst(), LayoutMatrixSpace::CLayoutAuxRelay::staticClass(),
                                       2, upstream, 0, 0);
    for (CLayoutElement* relay : elementsOf(upstream))
        if (std::find(relays.begin(), relays.end(), relay) == relays.end())
            relays.push_back(relay);
    for (CLayoutElement* relay : relays) {
        const long subsystemId = ChooseElementSubsystem(relay);
        if (subsystemId && AppendOnce(Outputs, {subsystemId, nullptr}))
            RefreshComponentList(Outputs);
        std::vector<CLayoutElement*> neighbours;
        if (PLDiagram::CollectLogicNeighbours(*m_document, relay, neighbours, input))
            AddLogicComponents(neighbours);
        UpdateControlStates();
    }
}

void CCreateOrAssignSFDlg::ApplyTestedOutputRule(const CLayoutElement& output)
{
    const LayoutMatrixSpace::CIdRefList* references = output.GetSBRefs();
    if (!references || references->IdRefGetcount() != 1)
        return;
    const SubsistemaPLGfx* subsystem = m_model->GetSBById(references->IdRefGetFirst());
    const PLChannelInterface* second = subsystem ? subsystem->GetSecondChannel() : nullptr;
    if (!second || !second->IsTestCh())
        return;
    // The test channel's own logic is the tested output's: a direct logic device would count twice.
    std::vector<Entry>& logic = m_entries[Logic];
    const auto direct = std::find_if(logic.begin(), logic.end(),
                                     [this](const Entry& entry) { return m_model->IsSBDirect(entry.subsystemId); });
    if (direct == logic.end())
        return;
    const Entry taken = *direct;
    std::erase(logic, taken);
    RefreshComponentList(Logic);
}

void CCreateOrAssignSFDlg::OnAddLogic()
{
    if (!m_model)
        return;
    CLayoutElement* element = ChooseElement(nullptr, {LayoutMatrixSpace::CLayoutPLC::staticClass(),
                                                      LayoutMatrixSpace::CLayoutSafetyRelay::staticClass(),
                                                      LayoutMatrixSpace::CLayoutIOModule::staticClass()});
    if (element && element->IsLogicSB() && AddLogicComponents({element}))
        UpdateControlStates();
}

// ---------------------------------------------------------------- logic components

int CCreateOrAssignSFDlg::AddLogicComponents(const std::vector<CLayoutElement*>& elements)
{
    int appended = 0;
    for (CLayoutElement* element : elements) {
        const LayoutMatrixSpace::CIdRefList* references = element->GetSBRefs();
        if (!references)
            continue;
        if (references->IdRefGetcount() > 0) {
            for (long id : references->IdRefGetSet())
                if (m_model->GetSBType(id) == CPLDiagramData::SBLogic && AppendOnce(Logic, {id, nullptr}))
                    ++appended;
        } else if (const long id = CreateDirectSubsystem(*element)) {
            m_entries[Logic].push_back({id, element});
            ++appended;
        }
    }
    if (appended)
        RefreshComponentList(Logic);
    return appended;
}

long CCreateOrAssignSFDlg::CreateDirectSubsystem(CLayoutElement& element)
{
    BElement plElement;
    plElement.SetLayoutElementId(element.GetId());
    const long elementId = m_model->AddElement(plElement);
    if (elementId <= 0)
        return 0;
    SubsistemaPLGfx subsystem;
    subsystem.SetName(element.GetDescription());
    subsystem.SetCorrect(0);
    subsystem.SetPLFrom(PLDirect);
    subsystem.SetCategory(CategoryNotSet);
    subsystem.SetDirectElementRef(elementId);
    const long subsystemId = m_model->AddSubsystem(subsystem);
    if (subsystemId <= 0) {
        m_model->DeleteElementRef(elementId);
        m_model->GetElementIdGen().GiveBack(quint32(elementId));
        return 0;
    }
    m_created.push_back({subsystemId, elementId, &element});
    if (!element.GetSBRefs()->IdRefAdd(subsystemId)) {
        DropCreated(subsystemId);
        return 0;
    }
    return subsystemId;
}

bool CCreateOrAssignSFDlg::DropCreated(long subsystemId)
{
    const auto created = std::find_if(m_created.begin(), m_created.end(),
                                      [&](const Created& held) { return held.subsystemId == subsystemId; });
    if (created == m_created.end())
        return false;
    int deleted = 0;
    if (m_model->SBExits(subsystemId) && !m_model->DetachSubsystem(subsystemId, created->element, deleted))
        return false;
    if (deleted) {
        m_model->GetSubsystemIdGen().GiveBack(quint32(subsystemId));
        if (!m_model->BElementExists(created->elementId))
            m_model->GetElementIdGen().GiveBack(quint32(created->elementId));
    }
    m_document->SetAlertstatusforElement(created->element);
    m_created.erase(created);
    return true;
}

void CCreateOrAssignSFDlg::DiscardCreatedComponents()
{
    // Latest first, so that each id goes back to where its sequence stood.
    while (!m_created.empty())
        if (!DropCreated(m_created.back().subsystemId))
            m_created.pop_back();
}

// ---------------------------------------------------------------- list commands

void CCreateOrAssignSFDlg::OnRemove(int kind)
{
    const long subsystemId = SelectedSubsystem(kind);
    if (!subsystemId || !m_model)
        return;
    std::vector<Entry>& list = m_entries[size_t(kind)];
    const auto entry = std::find_if(list.begin(), list.end(),
                                    [&](const Entry& held) { return held.subsystemId == subsystemId; });
    if (entry != list.end()) {
        if (!entry->element) {
            list.erase(entry);
        } else if (DropCreated(subsystemId)) {
            list.erase(entry);
        }
    }
    RefreshComponentList(kind);
    UpdateControlStates();
}

void CCreateOrAssignSFDlg::OnEditComponent(int kind)
{
    if (!EditComponentSubsystem(SelectedSubsystem(kind)))
        return;
    RefreshComponentList(kind);
    ListBox(kind)->clearSelection();
    UpdateControlStates();
}

void CCreateOrAssignSFDlg::OnLoadFromLibrary()
{
    CMovrekAppServices* services = PLDiagram::Services();
    SubsistemaPLGfx* selected = m_model ? m_model->GetSBById(SelectedSubsystem(Logic)) : nullptr;
    if (!services || !selected)
        return;
    Subsistema loaded;
    int copyName = 0;
    switch (services->AskLibrarySource(this)) {
    case SistemaLibrary: {
        if (!selected->IsPLDirect()) {
            PLDiagram::MessageBox(m_logicNotDirect, MsgBox::MB_ICONEXCLAMATION);
            return;
        }
        // Only components whose PL the library gives directly can stand for a logic device here.
        QByteArray filter(SistemaQueries::DirectPLClause);
        if (!services->LoadSubsystemFromSistema(this, loaded, &filter))
            return;
        break;
    }
    case VdmaLibrary: {
        IDocumentDialogs* dialogs = m_document->GetDialogs();
        if (!dialogs || !dialogs->LoadSubsystemFromVDMA(this, loaded, 1) || !selected->IsPLDirect())
            return;
        copyName = 1;
        break;
    }
    default:
        return;
    }
    selected->CopyBasicInfo(&loaded, copyName);
    std::vector<SBError> errors;
    m_model->Verify(*selected, VerifyChannels, errors);
    RefreshComponentList(Logic);
    ListBox(Logic)->clearSelection();
    UpdateControlStates();
}

void CCreateOrAssignSFDlg::OnSelectionChange(int kind)
{
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    const long subsystemId = SelectedSubsystem(kind);
    if (kind == Logic)
        m_loadLibrary->setEnabled(subsystemId != 0);
    if (!view || !m_model)
        return;
    if (!subsystemId) {
        view->UnSelectAll();
        return;
    }
    CLayoutObjectList carriers;
    m_model->GetLayoutElementWithSubsystemRef(subsystemId, carriers);
    view->SelectElements(&carriers, 1);
}

void CCreateOrAssignSFDlg::ContextMenu(int kind, const QPoint& point)
{
    QMenu menu(this);
    QAction* edit = menu.addAction(m_editText);
    QAction* library = menu.addAction(m_loadLibraryText);
    const bool selected = SelectedSubsystem(kind) != 0;
    edit->setEnabled(selected);
    library->setEnabled(kind == Logic && selected);
    const QAction* chosen = menu.exec(ListBox(kind)->mapToGlobal(point));
    if (chosen == edit)
        OnEditComponent(kind);
    else if (chosen == library)
        OnLoadFromLibrary();
}

// ---------------------------------------------------------------- closing

void CCreateOrAssignSFDlg::accept()
{
    m_created.clear();
    CSFComponentsDlgBase::accept();
}

void CCreateOrAssignSFDlg::reject()
{
    if (m_model)
        DiscardCreatedComponents();
    CSFComponentsDlgBase::reject();
}
