#include "riskui/hazards/CTaskEditor.h"

#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"
#include "riskui/hazards/PredefinedModes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CTaskEditor::CTaskEditor(int editing, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_editing(editing)
    , m_zoneLabel(WithControlId(new QLabel(QStringLiteral("Zone:"), this), IDC_STATICZONE))
    , m_zone(WithControlId(new QLineEdit(this), IDC_ZONE))
    , m_nameLabel(WithControlId(new QLabel(QStringLiteral("Task:"), this), IDC_STATICTASK))
    , m_name(WithControlId(new QComboBox(this), IDC_TASKNAME))
    , m_descriptionLabel(WithControlId(new QLabel(QStringLiteral("Task description:"), this), IDC_STATICDESCRIPTION))
    , m_description(WithControlId(new QPlainTextEdit(this), IDC_DESCRIPTION))
    , m_bodyPartLabel(WithControlId(new QLabel(QStringLiteral("Affected body part:"), this), IDC_STATICBODYPART))
    , m_bodyPart(WithControlId(new QLineEdit(this), IDC_BODYPART))
    , m_copy(WithControlId(new QCheckBox(QStringLiteral("Copy data from task:"), this), IDC_COPYTASK))
    , m_source(WithControlId(new QComboBox(this), IDC_SOURCETASK))
    , m_copyOptions(WithControlId(new QGroupBox(QStringLiteral("Copy options (select data to include in the copy)"), this),
                                  IDC_STATICCOPYOPT))
    , m_copyFinalCheck(WithControlId(new QCheckBox(QStringLiteral("Final HRN"), m_copyOptions), IDC_COPYHRNF))
    , m_copyMeasuresCheck(
          WithControlId(new QCheckBox(QStringLiteral("Final HRN and correction measures"), m_copyOptions), IDC_COPYHRNFMC))
    , m_copyGapCheck(WithControlId(
          new QCheckBox(QStringLiteral("Final HRN corrective measures and HRN Gap"), m_copyOptions), IDC_COPYHRNFMCGAP))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Task Editor"));
    m_zone->setReadOnly(true);
    m_name->setEditable(true);
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_bodyPartLabel->hide();
    m_bodyPart->hide();
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(m_zoneLabel, 0, 0);
    fields->addWidget(m_zone, 0, 1);
    fields->addWidget(m_nameLabel, 1, 0);
    fields->addWidget(m_name, 1, 1);
    fields->addWidget(m_descriptionLabel, 2, 0);
    fields->addWidget(m_description, 2, 1);
    fields->addWidget(m_bodyPartLabel, 3, 0);
    fields->addWidget(m_bodyPart, 3, 1);
    fields->addWidget(m_copy, 4, 0);
    fields->addWidget(m_source, 4, 1);
    auto* options = new QVBoxLayout(m_copyOptions);
    for (QCheckBox* option : {m_copyFinalCheck, m_copyMeasuresCheck, m_copyGapCheck})
        options->addWidget(option);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_copyOptions);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_name, &QComboBox::currentTextChanged, this, &CTaskEditor::OnNameChanged);
    connect(m_copy, &QCheckBox::toggled, m_source, &QWidget::setEnabled);
    connect(m_ok, &QPushButton::clicked, this, &CTaskEditor::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CTaskEditor::~CTaskEditor() = default;

void CTaskEditor::SetTask(RisksAssessmentSpace::CAnalisysTask* task, RisksAssessmentSpace::CRiskZone* point)
{
    m_task = task;
    m_point = point;
}

void CTaskEditor::OnInitDialog()
{
    TranslateControls();
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    FillLists();
    if (m_point)
        m_zone->setText(m_point->GetDescription());
    if (m_task) {
        m_name->setEditText(m_task->GetName());
        m_description->setPlainText(m_task->GetDescription());
        m_bodyPart->setText(m_task->GetBodyPart());
    }
    OnNameChanged();
    m_source->setEnabled(m_copy->isChecked());
    m_name->setFocus();
    if (m_editing != ExistingTask)
        return;
    // An existing task has its own steps already: there is nothing to copy into it.
    m_copy->setChecked(false);
    for (QWidget* control : {static_cast<QWidget*>(m_copy), static_cast<QWidget*>(m_source),
                             static_cast<QWidget*>(m_copyFinalCheck), static_cast<QWidget*>(m_copyMeasuresCheck),
                             static_cast<QWidget*>(m_copyGapCheck)})
        control->setEnabled(false);
}

void CTaskEditor::TranslateControls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_CAPTASKEDITOR"));
    TranslateControl(m_nameLabel, MovrekUi, QStringLiteral("LABEL_TASK"));
    TranslateControl(m_descriptionLabel, MovrekUi, QStringLiteral("LABEL_TASKDESC"));
    TranslateControl(m_bodyPartLabel, MovrekUi, QStringLiteral("LABEL_BODYPART"));
    TranslateControl(m_copy, MovrekUi, QStringLiteral("LABEL_COPYFROMTASK"));
    TranslateControl(m_copyOptions, MovrekUi, QStringLiteral("IDC_STATICCOPYOPT"));
    TranslateControl(m_copyFinalCheck, MovrekUi, QStringLiteral("IDC_COPYHRNF"));
    TranslateControl(m_copyMeasuresCheck, MovrekUi, QStringLiteral("IDC_COPYHRNFMC"));
    TranslateControl(m_copyGapCheck, MovrekUi, QStringLiteral("IDC_COPYHRNFMCGAP"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CTaskEditor::FillLists()
{
    {
        const QSignalBlocker quiet(m_name);
        FillWithPredefinedModes(*m_name);
        m_name->model()->sort(0);
        m_name->setEditText(QString());
    }
    m_source->clear();
    if (!m_point)
        return;
    int number = 0;
    for (const auto& [id, task] : m_point->GetHazardTasks().GetTasks())
        m_source->addItem(QStringLiteral("%1 - %2").arg(++number).arg(task->GetName()), id);
    m_source->setCurrentIndex(-1);
}

void CTaskEditor::OnNameChanged()
{
    m_ok->setEnabled(!m_name->currentText().isEmpty());
}

void CTaskEditor::OnOK()
{
    const QString name = m_name->currentText();
    if (name.isEmpty() || !m_task)
        return;
    m_task->SetName(name);
    m_task->SetDescription(m_description->toPlainText());
    m_task->SetBodyPart(m_bodyPart->text());
    m_sourceTaskId = m_copy->isChecked() && m_source->currentIndex() >= 0 ? m_source->currentData().toInt() : 0;
    m_copyFinalHRN = m_copyFinalCheck->isChecked();
    m_copyMeasures = m_copyMeasuresCheck->isChecked();
    m_copyGap = m_copyGapCheck->isChecked();
    accept();
}

} // namespace RiskAssessmentUI
