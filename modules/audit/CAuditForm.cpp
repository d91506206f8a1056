#include "modules/audit/CAuditForm.h"

#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "modules/audit/AuditTransfer.h"
#include "modules/audit/CLeyendaScore.h"
#include "modules/audit/CDefPlantilla.h"
#include "modules/audit/CNewTabDlg.h"
#include "modules/audit/MachineTabs.h"
#include "modules/audit/CSearchMachine.h"
#include "modules/audit/CSortMachines.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using CustomUICtrls::CMFCButtonEx;
using RiskAssessmentUI::WithControlId;
using namespace AuditModule;

namespace Audit {

QENTAR_IMPLEMENT_RUNTIME_CLASS(CAuditForm, CObject, NotSerializableSchema, []() -> CObject* { return new CAuditForm(); })

namespace {

CMFCButtonEx* formButton(QWidget* parent, int id)
{
    return WithControlId(new CMFCButtonEx(parent), id);
}

} // namespace

CAuditForm::CAuditForm(QWidget* parent) : CAuditForm(nullptr, parent) {}

CAuditForm::CAuditForm(CMovrekDoc* document, QWidget* parent)
    : TUpdatableView<CFormView>(parent)
    , m_document(document)
    , m_defineTemplate(formButton(this, IDC_DEFINETEMPLATE))
    , m_addMachine(formButton(this, IDC_ADDMACHINE))
    , m_removeMachine(formButton(this, IDC_REMOVEMACHINE))
    , m_importMachines(formButton(this, IDC_IMPORTMACHINES))
    , m_exportMachines(formButton(this, IDC_EXPORTMACHINES))
    , m_summary(formButton(this, IDC_GENSUMMARY))
    , m_exportCSV(formButton(this, IDC_EXPORTCSV))
    , m_search(formButton(this, IDC_SEARCHMACHINES))
    , m_sort(formButton(this, IDC_SORTMACHINES))
    , m_machinesLabel(WithControlId(new QLabel(QStringLiteral(".Machines:"), this), IDC_MACHINES_LABEL))
    , m_machines(WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_MACHINES))
    , m_tabs(WithControlId(new QTabWidget(this), IDC_MACHINETABS))
{
    setObjectName(QStringLiteral("104"));
    m_defineTemplate->setText(AuditText("DLG_DEFINETEMPLATE", QStringLiteral("Define Template")));
    m_machinesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_tabs->setDocumentMode(true);
    BuildLayout();

    connect(m_defineTemplate, &QPushButton::clicked, this, &CAuditForm::OnDefineTemplate);
    connect(m_addMachine, &QPushButton::clicked, this, &CAuditForm::OnAddMachine);
    connect(m_removeMachine, &QPushButton::clicked, this, &CAuditForm::OnRemoveMachine);
    connect(m_search, &QPushButton::clicked, this, &CAuditForm::OnSearchMachine);
    connect(m_sort, &QPushButton::clicked, this, &CAuditForm::OnSortMachines);
    connect(m_summary, &QPushButton::clicked, this, &CAuditForm::OnGenerateSummary);
    connect(m_exportCSV, &QPushButton::clicked, this, &CAuditForm::OnExportCSV);
    connect(m_exportMachines, &QPushButton::clicked, this, &CAuditForm::OnExportXML);
    connect(m_importMachines, &QPushButton::clicked, this, &CAuditForm::OnImportXML);
    connect(m_machines, &QComboBox::activated, this, &CAuditForm::onMachineChosen);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CAuditForm::OnChangeActiveTab);
}

CAuditForm::~CAuditForm()
{
    // The machine view goes before the form's members it may still reach.
    delete m_machineView;
}

CMovrekDoc* CAuditForm::GetDocument() const
{
    return m_document ? m_document : CMovrekDoc::GetActiveMovrekDoc();
}

CAuditDoc* CAuditForm::GetAuditDocument() const
{
    CMovrekDoc* document = GetDocument();
    return document ? &document->GetAuditDocument() : nullptr;
}

void CAuditForm::BuildLayout()
{
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : {m_defineTemplate, m_addMachine, m_removeMachine, m_importMachines, m_exportMachines,
                            m_summary, m_exportCSV})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* list = new QHBoxLayout;
    list->addWidget(m_machinesLabel);
    list->addWidget(m_machines, 1);
    list->addWidget(m_search);
    list->addWidget(m_sort);
    list->addStretch(2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(list);
    layout->addWidget(m_tabs, 1);
}

void CAuditForm::OnInitialUpdate()
{
    if (m_initialUpdateDone)
        return;
    m_machinesLabel->setText(AuditText("LABEL_MACHINES", QString()));
    const struct
    {
        CMFCButtonEx* button;
        int bitmap;
        const char* key;
        QString tooltip;
    } pictures[] = {
        {m_defineTemplate, 119, nullptr, QString()},
        {m_addMachine, 117, "TOOLTIP_ADDMACHINE", QStringLiteral("Add Machine")},
        {m_removeMachine, 118, "TOOLTIP_REMOVEMACHINE", QStringLiteral("Remove Machine")},
        {m_summary, 142, "TOOLTIP_GENSUMMARY", QStringLiteral("Generate Summary")},
        {m_exportCSV, 143, "TOOLTIP_EXPORTCSV", QStringLiteral("Export to CSV")},
        {m_search, 148, "TOOLTIP_SEARCHMACHINES", QStringLiteral("Machine Search")},
        {m_sort, 155, "TOOLTIP_SORTMACHINES", QStringLiteral("Sort Machines")},
        {m_exportMachines, 162, "TOOLTIP_EXPORTMACHINES", QStringLiteral("Export Machines")},
        {m_importMachines, 163, "TOOLTIP_IMPORTMACHINES", QStringLiteral("Import Machines")},
    };
    for (const auto& picture : pictures) {
        picture.button->setIcon(Icon(picture.bitmap));
        if (picture.key)
            picture.button->SetTooltipIfAny(AuditText(picture.key, picture.tooltip));
    }
    m_initialUpdateDone = true;
    OnUpdate(nullptr, 0, nullptr);
}

void CAuditForm::showEvent(QShowEvent* event)
{
    TUpdatableView<CFormView>::showEvent(event);
    if (!m_initialUpdateDone)
        OnInitialUpdate();
    else
        UpdateButtons();
}

bool CAuditForm::event(QEvent* event)
{
    if (event->type() == QEvent::Type(CViewMessage::ContentsDeleted)) {
        OnContentsDeleted();
        event->accept();
        return true;
    }
    return TUpdatableView<CFormView>::event(event);
}

bool CAuditForm::editAllowed() const
{
    return EditAllowed(GetDocument());
}

void CAuditForm::UpdateButtons()
{
    const bool allowed = editAllowed();
    const CAuditDoc* audit = GetAuditDocument();
    const AuditTemplate* used = audit ? audit->getAuditTemplate() : nullptr;
    m_addMachine->setEnabled(allowed && used && used->getCountCriterios() > 0 && used->getCountScores() > 0);
    const bool machines = allowed && audit && audit->HasMachines();
    for (CMFCButtonEx* button : {m_removeMachine, m_summary, m_exportCSV, m_exportMachines, m_search, m_sort})
        button->setEnabled(machines);
    // The import changes the project as adding does.
    m_importMachines->setEnabled(allowed);
}

void CAuditForm::OnUpdate(QWidget*, qintptr hint, CObject*)
{
    if (hint != 0 || !m_initialUpdateDone)
        return;
    m_machines->ResetContent();
    FillMachineList();
    UpdateButtons();
    CAuditDoc* audit = GetAuditDocument();
    if (!audit || !audit->HasMachines() || m_machines->count() == 0)
        return;
    selectRow(0);
    ShowMachine(audit->getMachine(0));
    m_machines->setFocus();
}

void CAuditForm::appendMachineRow(const CAuditMachine& machine)
{
    const int row = m_machines->InsertItem(m_machines->count(), machine.GetName(), -1);
    if (row >= 0)
        colourMachineRow(row, machine);
}

void CAuditForm::colourMachineRow(int row, const CAuditMachine& machine)
{
    const CAuditDoc* audit = GetAuditDocument();
    const Priorities* range = audit->PriorityOf(machine);
    if (!range) {
        m_machines->ResetItemColors(row);
        return;
    }
    m_machines->SetItemColor(row, range->getColor());
    m_machines->SetForegroundColor(row, ReadableTextColor(range->getColor()));
}

void CAuditForm::ColourShownMachineRow()
{
    const CAuditDoc* audit = GetAuditDocument();
    const CAuditMachine* shown = audit ? audit->getMachine() : nullptr;
    const int row = rowOf(shown);
    if (row < 0 || row >= m_machines->count())
        return;
    colourMachineRow(row, *shown);
    m_machines->update();
}

void CAuditForm::FillMachineList()
{
    m_machines->ResetContent();
    CAuditDoc* audit = GetAuditDocument();
    if (!audit)
        return;
    for (const auto& machine : audit->getMachines())
        appendMachineRow(*machine);
    CustomUICtrls::Util_AdjustComboboxDropWidthToDataImg(*m_machines);
    if (m_machines->count() == 0)
        return;
    const int last = m_machines->count() - 1;
    selectRow(last);
    ShowMachine(audit->getMachine(last));
    m_machines->setFocus();
}

void CAuditForm::selectRow(int row)
{
    m_machines->SetCurSel(row);
}

int CAuditForm::rowOf(const CAuditMachine* machine) const
{
    const CAuditDoc* audit = GetAuditDocument();
    if (!audit || !machine)
        return -1;
    int row = 0;
    for (const auto& listed : audit->getMachines()) {
        if (listed.get() == machine)
            return row;
        ++row;
    }
    return -1;
}

void CAuditForm::ShowMachine(CAuditMachine* machine)
{
    if (!machine)
        return;
    m_tabs->setUpdatesEnabled(false);
    // Row i is machine i, so machines of equal names keep their own rows.
    const int row = rowOf(machine);
    if (row >= 0)
        selectRow(row);
    CloseMachineView();
    if (OpenMachineView(*machine))
        m_machineView->FillFromMachine();
    m_tabs->setUpdatesEnabled(true);
}

bool CAuditForm::OpenMachineView(CAuditMachine& machine)
{
    CAuditDoc* audit = GetAuditDocument();
    if (m_machineView || !audit || !audit->SetActiveMachine(&machine))
        return false;
    m_machineView = new MachineTabs(*audit, machine, m_tabs);
    connect(m_machineView, &MachineTabs::machineRenamed, this, &CAuditForm::RenameShownMachine);
    connect(m_machineView, &MachineTabs::totalScoreChanged, this, &CAuditForm::ColourShownMachineRow);
    connect(m_machineView, &MachineTabs::scoreLegendRequested, this, &CAuditForm::OnScoreLegend);
    m_tabs->addTab(m_machineView, machine.GetName());
    return true;
}

void CAuditForm::CloseMachineView()
{
    if (m_tabs->count() > 0) {
        m_tabs->removeTab(m_tabs->currentIndex());
        delete m_machineView;
        m_machineView = nullptr;
        // What the machine view changed without telling (its pictures) is kept with the project.
        if (CMovrekDoc* document = GetDocument())
            document->SetModifiedFlag(true);
    }
    UpdateButtons();
}

void CAuditForm::RenameShownMachine(const QString& name)
{
    if (m_tabs->count() > 0)
        m_tabs->setTabText(m_tabs->currentIndex(), name);
    const int row = m_machines->GetCurSel();
    if (row < 0)
        return;
    const quint32 background = m_machines->GetItemColor(row);
    const quint32 text = m_machines->GetForegroundColor(row);
    m_machines->removeItem(row);
    m_machines->InsertItem(row, name, -1);
    m_machines->SetItemColor(row, background);
    m_machines->SetForegroundColor(row, text);
    selectRow(row);
}

bool CAuditForm::OnChangeActiveTab(int index)
{
    if (!m_removeMachine)
        return false;
    m_removeMachine->setEnabled(editAllowed() && index >= 0 && index < m_tabs->count());
    return true;
}

void CAuditForm::onMachineChosen(int row)
{
    if (CAuditDoc* audit = GetAuditDocument())
        ShowMachine(audit->getMachine(row));
    m_machines->setFocus();
}

void CAuditForm::OnContentsDeleted()
{
    m_tabs->clear();
    delete m_machineView;
    m_machineView = nullptr;
    // The rows would name machines that are gone.
    m_machines->ResetContent();
    if (CAuditDoc* audit = GetAuditDocument())
        audit->DeleteContents();
    UpdateButtons();
}

void CAuditForm::OnDefineTemplate()
{
    CAuditDoc* audit = GetAuditDocument();
    if (!audit || !editAllowed())
        return;
    CDefPlantilla dialog(*audit, this);
    if (RunModal(dialog) != MsgBox::IDOK)
        return;
    if (m_machineView)
        m_machineView->ReloadTemplateLists();
    // A first template makes machines addable at once.
    UpdateButtons();
}

void CAuditForm::OnAddMachine()
{
    CAuditDoc* audit = GetAuditDocument();
    if (!audit || !editAllowed())
        return;
    CNewTabDlg dialog(*audit, this);
    if (RunModal(dialog) != MsgBox::IDOK) {
        UpdateButtons();
        return;
    }
    CloseMachineView();
    CAuditMachine* machine = audit->CreateNewMachine();
    machine->SetName(dialog.GetName());
    machine->SetModel(dialog.GetModel());
    machine->SetSerial(dialog.GetSerial());
    machine->SetComment(dialog.GetComment());
    appendMachineRow(*machine);
    if (OpenMachineView(*machine)) {
        m_machineView->ReloadTemplateLists();
        switch (dialog.GetChoice()) {
        case CNewTabDlg::UseTemplate:
            m_machineView->AddRowsFromTemplate();
            break;
        case CNewTabDlg::Empty:
            break;
        case CNewTabDlg::CopyMachine:
            if (const CAuditMachine* source = dialog.GetSourceMachine();
                source && machine->AddCriterios(source->GetListOfCriterios().pointers())) {
                m_machineView->FillFromMachine();
                m_machineView->UpdateTotalScore();
            }
            break;
        }
    }
    // The machine is the project's whether or not its view opened.
    GetDocument()->SetModifiedFlag(true);
    selectRow(m_machines->count() - 1);
    UpdateButtons();
}

void CAuditForm::OnRemoveMachine()
{
    CAuditDoc* audit = GetAuditDocument();
    if (!audit || !editAllowed() || m_tabs->count() == 0)
        return;
    const int row = m_machines->GetCurSel();
    // The view shows the machine about to go: it closes first.
    CloseMachineView();
    if (!audit->DeleteActiveMachine()) {
        // The machine stays, and so does its row.
        ShowMachine(audit->getMachine(row));
        UpdateButtons();
        return;
    }
    m_machines->removeItem(row);
    GetDocument()->SetModifiedFlag(true);
    if (m_machines->count() == 0) {
        UpdateButtons();
        return;
    }
    const int shown = std::min(row, m_machines->count() - 1);
    selectRow(shown);
    ShowMachine(audit->getMachine(shown));
    m_machines->setFocus();
    UpdateButtons();
}

void CAuditForm::OnScoreLegend()
{
    CAuditDoc* audit = GetAuditDocument();
    if (!audit)
        return;
    CLeyendaScore legend(*audit->getAuditTemplate(), m_machineView ? static_cast<QWidget*>(m_machineView) : this);
    RunModal(legend);
}

void CAuditForm::OnSearchMachine()
{
    CAuditDoc* audit = GetAuditDocument();
    if (!audit)
        return;
    CSearchMachine dialog(*audit, this);
    if (RunModal(dialog) == MsgBox::IDOK)
        ShowMachine(dialog.GetMachine());
}

void CAuditForm::OnSortMachines()
{
    CAuditDoc* audit = GetAuditDocument();
    if (!audit || !editAllowed())
        return;
    CSortMachines dialog(*audit, this);
    if (RunModal(dialog) != MsgBox::IDOK)
        return;
    audit->setMachinesSorted(dialog.GetOrder());
    // The order is the project's own.
    GetDocument()->SetModifiedFlag(true);
    FillMachineList();
    ShowMachine(audit->getMachine());
}

void CAuditForm::OnGenerateSummary()
{
    CMovrekDoc* document = GetDocument();
    if (!document || !editAllowed())
        return;
    const QString refused = AuditTransfer(*document, this).SaveSummary();
    if (refused.isEmpty())
        return;
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        if (m_tabs->tabText(tab) == refused) {
            m_tabs->setCurrentIndex(tab);
            break;
        }
}

void CAuditForm::OnExportCSV()
{
    if (CMovrekDoc* document = GetDocument(); document && editAllowed())
        AuditTransfer(*document, this).ExportCSV();
}

void CAuditForm::OnExportXML()
{
    if (CMovrekDoc* document = GetDocument(); document && editAllowed())
        AuditTransfer(*document, this).ExportXML();
}

void CAuditForm::OnImportXML()
{
    CMovrekDoc* document = GetDocument();
    if (document && AuditTransfer(*document, this).ImportXML())
        FillMachineList();
}

} // namespace Audit
