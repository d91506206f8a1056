#include "modules/pldiagram/dialogs/CMultipleSFFromOutput.h"

#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutTypedElement.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;

namespace {

using PLDiagram::PlUi;
using PLDiagram::MovrekUi;
const QString RodedezavUi = QStringLiteral("RODEDEZAV_UI");

int subsystemCount(const CLayoutElement* element)
{
    const CIdRefList* refs = element ? element->GetSBRefs() : nullptr;
    return refs ? int(refs->IdRefGetcount()) : 0;
}

} // namespace

CMultipleSFFromOutput::CMultipleSFFromOutput(CMovrekDoc* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    m_logicHeader = new CustomUICtrls::CColorStaticST(this);
    m_logicHeader->setObjectName(QString::number(IDC_LOGICHEADER));
    layout->addWidget(m_logicHeader);
    m_logicList = new CustomUICtrls::CListBoxST(this);
    m_logicList->setObjectName(QString::number(IDC_LOGIC));
    layout->addWidget(m_logicList);
    m_inputsHeader = new CustomUICtrls::CColorStaticST(this);
    m_inputsHeader->setObjectName(QString::number(IDC_INPUTSHEADER));
    layout->addWidget(m_inputsHeader);
    m_inputs = new CustomUICtrls::CListCtrlExMultiLine(this);
    m_inputs->setObjectName(QString::number(IDC_INPUTS));
    layout->addWidget(m_inputs, 1);
    m_functions = new CustomUICtrls::CComboBoxImg(this);
    m_functions->setObjectName(QString::number(IDC_SFCOMBO));
    m_functions->hide();
    auto* zone = new QHBoxLayout;
    m_zoneLabel = new QLabel(this);
    m_zoneLabel->setObjectName(QString::number(IDC_ZONELABEL));
    m_byOutput = new QRadioButton(this);
    m_byOutput->setObjectName(QString::number(IDC_RADIO_OUTPUT));
    m_byInput = new QRadioButton(this);
    m_byInput->setObjectName(QString::number(IDC_RADIO_INPUT));
    auto* group = new QButtonGroup(this);
    group->addButton(m_byOutput, ZoneByOutput);
    group->addButton(m_byInput, ZoneByInput);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { m_zone = id; });
    zone->addWidget(m_zoneLabel);
    zone->addWidget(m_byOutput);
    zone->addWidget(m_byInput);
    zone->addStretch();
    layout->addLayout(zone);
    PLDiagram::ModuleDialogButtons buttons(this, layout);
    m_ok = buttons.ok();

    connect(m_inputs, &CListCtrlEx::itemClicked, this, [this](int row, int column) {
        if (column == ColumnTag)
            m_inputs->SetCheck(row, !m_inputs->GetCheck(row));
        selectRowElement(row);
    });
    connect(m_inputs, &CListCtrlEx::itemDoubleClicked, this, [this](int row, int) {
        m_inputs->SetCheck(row, !m_inputs->GetCheck(row));
        selectRowElement(row);
    });
    connect(m_inputs, &CListCtrlEx::rowContextMenu, this, [this] {
        const QList<int> rows = m_inputs->GetSelectedRows();
        if (!rows.isEmpty())
            selectRowElement(rows.front());
    });
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CMultipleSFFromOutput::~CMultipleSFFromOutput() = default;

void CMultipleSFFromOutput::SetOutput(CLayoutElement* output, const CIdRefList* subsystems)
{
    m_output = output;
    m_outputSubsystems = subsystems;
}

void CMultipleSFFromOutput::OnInitDialog()
{
    setTexts();
    m_logicList->SetImageList(&m_images);
    setUpInputTable();
    if (m_document && m_output && m_outputSubsystems && m_outputSubsystems->IdRefGetcount() == 1) {
        m_logic.assign(1, {m_outputSubsystems->IdRefGetFirst(), m_output});
        if (m_output->GetAccessPointId() == -1) {
            m_zone = ZoneByInput;
            m_byOutput->setEnabled(false);
        }
        collectLogic();
        m_document->FillCbWithSafetyList(*m_functions, 1, 1);
        if (FillInputTable() == 0)
            UpdateHeaders();
    } else {
        UpdateHeaders();
    }
    (m_zone == ZoneByOutput ? m_byOutput : m_byInput)->setChecked(true);
}

void CMultipleSFFromOutput::setTexts()
{
    QString tag;
    if (const auto* typed = dynamic_cast<const CLayoutTypedElement*>(m_output))
        typed->GetTagId(tag, 1);
    setWindowTitle(PLDiagram::Text(PlUi, QStringLiteral("DLG_CAPACSFBYOUT"),
                                   QStringLiteral("Assign or create Safety Functions by Output: %s"))
                       .replace(QLatin1String("%s"), tag));
    m_logicHeader->setText(PLDiagram::Text(RodedezavUi, QStringLiteral("PANE_LOGIC"), QStringLiteral("Logic")).toUpper());
    m_inputsHeader->setText(
        PLDiagram::Text(RodedezavUi, QStringLiteral("PANE_INPUTE"), QStringLiteral("Inputs")).toUpper());
    m_byOutput->setText(PLDiagram::Text(RodedezavUi, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output")));
    m_byInput->setText(PLDiagram::Text(RodedezavUi, QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input")));
    m_zoneLabel->setText(PLDiagram::Text(PlUi, QStringLiteral("LABEL_AZSF"),
                                         QStringLiteral("Assign the zone for the Safety Function by:")));
    m_notAssigned = PLDiagram::Text(MovrekUi, QStringLiteral("IDC_NOTASSIGNED"), QStringLiteral("Not assigned"));
}

void CMultipleSFFromOutput::setUpInputTable()
{
    m_inputs->SetImageList(&m_images, CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    m_inputs->SetCheckBoxes(true);
    m_inputs->setSelectionBehavior(QAbstractItemView::SelectRows);
    const struct
    {
        const QString& section;
        const char* key;
        const char* title;
        int width;
    } columns[] = {
        {RodedezavUi, "COL_MATRIX", "Matrix Code", 100},
        {RodedezavUi, "LABEL_FUNCDESC", "Functional Description", 225},
        {PlUi, "COL_ASF", "SF To Assign:", 150},
        {MovrekUi, "IDC_STATICZONE", "Access point:", 125},
    };
    int index = 0;
    for (const auto& column : columns) {
        m_inputs->InsertColumn(index, PLDiagram::Text(column.section, QString::fromLatin1(column.key),
                                                      QString::fromLatin1(column.title)),
                               CListCtrlEx::FormatLeft, column.width);
        m_inputs->SetColumnSorting(index, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
        ++index;
    }
    m_inputs->SetColumnEditor(
        ColumnFunction,
        [this](QWidget**, int row, int, QString& text, quintptr, CListCtrlEx*, int) { return showFunctionEditor(row, text); },
        [this](QWidget**, int row, int, QString& text, quintptr, CListCtrlEx*, int) { return hideFunctionEditor(row, text); },
        m_functions);
}

int CMultipleSFFromOutput::showFunctionEditor(int row, QString& text)
{
    if (m_functions->GetCount() == 0) {
        text = QStringLiteral("Empty");
        m_inputs->SetItemText(row, ColumnFunction, text);
        return 0;
    }
    int chosen = -1;
    for (int i = 0; i < m_functions->GetCount() && chosen < 0; ++i)
        if (m_functions->itemText(i).startsWith(text))
            chosen = i;
    m_functions->SetCurSel(chosen);
    return 1;
}

int CMultipleSFFromOutput::hideFunctionEditor(int row, QString& text)
{
    const int chosen = m_functions->GetCurSel();
    if (chosen < 0) {
        m_inputs->SetCellData(row, ColumnFunction, -1);
        return 0;
    }
    text = m_functions->itemText(chosen);
    m_inputs->SetCellData(row, ColumnFunction, m_functions->GetItemData(chosen));
    return 1;
}

void CMultipleSFFromOutput::collectLogic()
{
    CLayoutObjectList found;
    if (const auto* typed = dynamic_cast<const CLayoutTypedElement*>(m_output); typed && typed->GetPLC() != -1)
        if (CLayoutPLC* plc = m_document->LayoutGetPLCById(typed->GetPLC()))
            found.push_back(plc);
    m_document->LayoutGetLinkedElementsOfType(m_output, CLayoutIOModule::staticClass(), found, 0);
    m_document->LayoutGetLinkedElementsOfType(m_output, CLayoutSafetyRelay::staticClass(), found, 0);
    if (found.empty())
        return;
    m_logic.clear();
    for (CLayoutObject* object : found) {
        const auto* element = dynamic_cast<const CLayoutElement*>(object);
        if (subsystemCount(element) != 1)
            continue;
        const long id = element->GetSBRefs()->IdRefGetFirst();
        if (std::none_of(m_logic.begin(), m_logic.end(), [id](const LogicEntry& entry) { return entry.first == id; }))
            m_logic.emplace_back(id, nullptr);
    }
    showLogic();
}

void CMultipleSFFromOutput::showLogic()
{
    const PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
    for (const LogicEntry& entry : m_logic) {
        const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = model.GetSBById(entry.first);
        if (!subsystem)
            continue;
        const int row = m_logicList->AddString(subsystem->GetName(), m_images.ImageOfSubsystem(model, subsystem));
        m_logicList->SetItemData(row, entry.first);
    }
    UpdateHeaders();
}

QString CMultipleSFFromOutput::accessPointText(int accessPointId) const
{
    const RisksAssessmentSpace::CRiskZone* point = m_document->GetAccesPointById(accessPointId);
    return point ? QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()) : m_notAssigned;
}

int CMultipleSFFromOutput::FillInputTable()
{
    m_inputs->DeleteAllItems();
    if (!m_document || !m_output)
        return 0;
    CLayoutObjectList inputs;
    m_output->GetTerminalElementsOfClass(&m_document->GetLayoutLinkLst(), CLayoutInputElement::staticClass(), 2, inputs,
                                         0, 1);
    m_inputs->setUpdatesEnabled(false);
    for (CLayoutObject* object : inputs) {
        auto* input = dynamic_cast<CLayoutElement*>(object);
        if (!input || !input->CouldBeSubsystem() || subsystemCount(input) != 1)
            continue;
        QString tag;
        if (const auto* typed = dynamic_cast<const CLayoutTypedElement*>(input))
            typed->GetTagId(tag, 1);
        const int row = m_inputs->InsertItem(m_inputs->GetItemCount(), tag, PLDiagram::CComponentImageList::ElementTypeImage(input->GetType()),
                                             quintptr(input->GetSBRefs()->IdRefGetFirst()));
        m_inputs->SetCellData(row, ColumnTag, qintptr(input));
        m_inputs->SetCellColors(row, ColumnTag, input->GetLabelColor(), RGBValue(0, 0, 0));
        m_inputs->SetItemText(row, ColumnDescription, input->GetDescription());
        m_inputs->SetItemText(row, ColumnFunction, m_functions->GetCount() > 0 ? m_functions->itemText(0) : QString());
        m_inputs->SetCellData(row, ColumnFunction, -1);
        const int accessPointId = input->GetAccessPointId();
        const bool known = m_document->GetAccesPointById(accessPointId) != nullptr;
        m_inputs->SetItemText(row, ColumnAccessPoint, accessPointText(accessPointId));
        m_inputs->SetCellData(row, ColumnAccessPoint, known ? accessPointId : -1);
        m_inputs->SetCheck(row, true);
    }
    m_inputs->setUpdatesEnabled(true);
    UpdateHeaders();
    return m_inputs->GetItemCount();
}

void CMultipleSFFromOutput::UpdateHeaders()
{
    const quint32 green = RGBValue(0, 255, 0);
    const quint32 red = RGBValue(255, 0, 0);
    m_inputsHeader->SetBkColor(m_inputs->GetItemCount() > 0 ? green : red);
    m_logicHeader->SetBkColor(m_logicList->count() > 0 ? green : red);
    m_ok->setEnabled(m_inputs->GetItemCount() > 0);
}

void CMultipleSFFromOutput::selectRowElement(int row)
{
    auto* input = reinterpret_cast<CLayoutElement*>(m_inputs->GetCellData(row, ColumnTag));
    if (CPLDiagramLayout* layout = PLDiagram::LayoutView(); layout && input)
        static_cast<LayoutMatrixUI::CLayoutViewBasic*>(layout)->SelectElement(input, 1, 1);
}

void CMultipleSFFromOutput::CollectCheckedRows()
{
    m_assignments.clear();
    for (int row = 0; row < m_inputs->GetItemCount(); ++row)
        if (m_inputs->GetCheck(row))
            m_assignments.push_back({long(m_inputs->GetCellData(row, ColumnFunction)), long(m_inputs->GetItemData(row)),
                                     reinterpret_cast<CLayoutElement*>(m_inputs->GetCellData(row, ColumnTag))});
}

bool CMultipleSFFromOutput::outputCarriesOneSubsystem() const
{
    return m_output && m_output->CouldBeSubsystem() && subsystemCount(m_output) == 1;
}

bool CMultipleSFFromOutput::CreateOrAssignSafetyFunctions()
{
    if (!m_document || !outputCarriesOneSubsystem())
        return false;
    PerformanceLevelCalculation::CPLDiagramData& model = m_document->GetPLGfxData();
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    int counted = 0;
    for (const Assignment& assignment : m_assignments) {
        CIdRefList subsystems;
        subsystems.IdRefAdd(m_output->GetSBRefs()->IdRefGetFirst());
        for (const LogicEntry& entry : m_logic)
            subsystems.IdRefAdd(entry.first);
        subsystems.IdRefAdd(assignment.inputSubsystemId);
        long id = assignment.safetyFunctionId;
        if (id == -1) {
            const int accessPointId =
                (m_zone == ZoneByOutput ? m_output : assignment.input)->GetAccessPointId();
            if (accessPointId <= 0)
                continue;
            PerformanceLevelCalculation::FuncDataPLGfx function;
            function.SetAccessPointId(accessPointId);
            function.SetName(QString::asprintf("SF_%04ld_%04ld", m_output->GetId(), assignment.input->GetId()));
            id = model.AddSafetyFunction(function);
            if (id == -1)
                continue;
        }
        if (!model.GetSafetyFunctionById(id) || model.AttachSBRefListToSF(&subsystems, id) < 1)
            continue;
        if (layout)
            layout->SelectSafetyFunctionInTree(id);
        ++counted;
    }
    if (counted > 0)
        m_document->SetModifiedFlag(true);
    return counted > 0;
}

void CMultipleSFFromOutput::accept()
{
    for (int row = 0; row < m_inputs->GetItemCount(); ++row) {
        const qintptr function = m_inputs->GetCellData(row, ColumnFunction);
        const bool functionValid = function == -1 || function > 0;
        if (!functionValid || (m_zone == ZoneByInput && m_inputs->GetCellData(row, ColumnAccessPoint) == -1)) {
            PLDiagram::MessageBox(QStringLiteral("An Input element has no assignated access point. You 've selected to "
                                                 "assign the access point by input.\nYou must assign the access point to "
                                                 "the inputs to use this option."),
                                  MsgBox::MB_ICONEXCLAMATION);
            return;
        }
    }
    CollectCheckedRows();
    CreateOrAssignSafetyFunctions();
    QDialog::accept();
}
