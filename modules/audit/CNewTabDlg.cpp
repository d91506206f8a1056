#include "modules/audit/CNewTabDlg.h"

#include "controls/CMFCButtonEx.h"
#include "document/audit/CAuditDoc.h"
#include "modules/audit/AuditModule.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using RiskAssessmentUI::WithControlId;
using namespace AuditModule;

namespace Audit {

namespace {
constexpr int OkBitmap = 124;
constexpr int CancelBitmap = 125;
} // namespace

CNewTabDlg::CNewTabDlg(const CAuditDoc& audit, QWidget* parent)
    : QDialog(parent)
    , m_audit(audit)
    , m_options(WithControlId(new QLabel(QStringLiteral("Options"), this), IDC_OPTIONS))
    , m_useTemplate(WithControlId(new QRadioButton(this), IDC_RADIO_TEMPLATE))
    , m_empty(WithControlId(new QRadioButton(this), IDC_RADIO_EMPTY))
    , m_copy(WithControlId(new QRadioButton(this), IDC_RADIO_COPY))
    , m_machines(WithControlId(new QListWidget(this), IDC_MACHINES))
    , m_nameLabel(WithControlId(new QLabel(QStringLiteral("Machine Name:"), this), IDC_NAME_LABEL))
    , m_name(WithControlId(new QLineEdit(this), IDC_NAME))
    , m_modelLabel(WithControlId(new QLabel(QStringLiteral("Model:"), this), IDC_MODEL_LABEL))
    , m_model(WithControlId(new QLineEdit(this), IDC_MODEL))
    , m_serialLabel(WithControlId(new QLabel(QStringLiteral("Serial:"), this), IDC_SERIAL_LABEL))
    , m_serial(WithControlId(new QLineEdit(this), IDC_SERIAL))
    , m_commentLabel(WithControlId(new QLabel(QStringLiteral("Comment:"), this), IDC_COMMENT_LABEL))
    , m_comment(WithControlId(new QPlainTextEdit(this), IDC_COMMENT))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QStringLiteral("133"));
    m_ok->setIcon(Icon(OkBitmap));
    m_cancel->setIcon(Icon(CancelBitmap));
    m_ok->setDefault(true);
    m_name->setMaxLength(MaxNameLength);
    m_machines->setSortingEnabled(true);
    m_machines->setEnabled(false);
    BuildLayout();
    TranslateControls();
    FillMachines();

    m_copy->setEnabled(m_audit.HasMachines());
    if (m_audit.getAuditTemplate()->getCriteriosDeAnalisis().empty()) {
        m_useTemplate->setEnabled(false);
        m_choice = Empty;
    }
    (m_choice == Empty ? m_empty : m_useTemplate)->setChecked(true);
    m_ok->setEnabled(false);

    auto* group = new QButtonGroup(this);
    group->addButton(m_useTemplate, UseTemplate);
    group->addButton(m_empty, Empty);
    group->addButton(m_copy, CopyMachine);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { OnChoice(Choice(id)); });
    connect(m_machines, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            m_source = static_cast<CAuditMachine*>(item->data(Qt::UserRole).value<void*>());
    });
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& name) { m_ok->setEnabled(!name.isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, &CNewTabDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_name->setFocus();
}

CNewTabDlg::~CNewTabDlg() = default;

void CNewTabDlg::BuildLayout()
{
    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight);
    fields->addRow(m_nameLabel, m_name);
    fields->addRow(m_modelLabel, m_model);
    fields->addRow(m_serialLabel, m_serial);
    fields->addRow(m_commentLabel, m_comment);

    auto* machines = new QVBoxLayout;
    machines->setContentsMargins(15, 0, 0, 0);
    machines->addWidget(m_machines);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_options);
    layout->addWidget(m_useTemplate);
    layout->addWidget(m_empty);
    layout->addWidget(m_copy);
    layout->addLayout(machines);
    layout->addLayout(fields);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
}

void CNewTabDlg::TranslateControls()
{
    setWindowTitle(AuditText("DLG_NEWMACHINE", QStringLiteral("Create new machine from")));
    m_options->setText(AuditText("LABEL_SELECTIONNEWTAB",
                                 QStringLiteral("Select how to create the new audit criteria for the Machine:")));
    m_empty->setText(AuditText("RBT_EMPTYTAB", QStringLiteral("Empty.")));
    m_copy->setText(AuditText("RBT_COPYTAB", QStringLiteral("Copy existing criteria from Machine:")));
    m_useTemplate->setText(AuditText("RBT_COPYTEMPLATE", QStringLiteral("Use criteria from loaded template")));
    m_nameLabel->setText(AuditText("LABEL_MACHINENAMEDESC", QStringLiteral("Machine Name:")));
    m_modelLabel->setText(AuditText("LABEL_MODELNAMEDESC", QStringLiteral("Model Name:")));
    m_serialLabel->setText(AuditText("LABEL_SERIALNUMDESC", QStringLiteral("Serial Number:")));
    m_commentLabel->setText(AuditText("LABEL_COMMENTDESC", QStringLiteral("Comment:")));
    m_ok->setText(AuditText("BT_ACCEPT", QStringLiteral("Accept")));
    m_cancel->setText(AuditText("BT_CANCEL", QStringLiteral("Cancel")));
}

void CNewTabDlg::FillMachines()
{
    for (const auto& machine : m_audit.getMachines()) {
        auto* row = new QListWidgetItem(machine->GetName(), m_machines);
        row->setData(Qt::UserRole, QVariant::fromValue<void*>(machine.get()));
    }
}

void CNewTabDlg::OnChoice(Choice choice)
{
    m_choice = choice;
    m_machines->setEnabled(choice == CopyMachine);
}

QString CNewTabDlg::GetName() const
{
    return m_name->text();
}

QString CNewTabDlg::GetModel() const
{
    return m_model->text();
}

QString CNewTabDlg::GetSerial() const
{
    return m_serial->text();
}

QString CNewTabDlg::GetComment() const
{
    return m_comment->toPlainText();
}

void CNewTabDlg::OnOK()
{
    if (GetName().isEmpty())
        return;
    if (m_audit.MachineNameExists(GetName())) {
        MessageBox(AuditText("MSGBOX_MACHINEEXISTS", QStringLiteral("This machine already exist.")),
                   MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    accept();
}

} // namespace Audit
