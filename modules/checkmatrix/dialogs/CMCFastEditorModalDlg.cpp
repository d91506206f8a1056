#include "modules/checkmatrix/dialogs/CMCFastEditorModalDlg.h"

#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/MeasureStatusList.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"
#include "platform/IClock.h"
#include "riskdata/MCValidationData.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CheckMatrixModule;
using RisksAssessmentSpace::MCValidationData;

using RiskAssessmentUI::WithControlId;

CMCFastEditorModalDlg::CMCFastEditorModalDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    m_impl = createRecord(ImplementationGroupId, EditImplStatusId, ImplStatusId, EditImplDateId, ImplDefaultDateId,
                          ImplDateId, MCValidationData::ImplementationStatus);
    m_val = createRecord(ValidationGroupId, EditValStatusId, ValStatusId, EditValDateId, ValDefaultDateId, ValDateId,
                         MCValidationData::ValidationStatus);
    groups->addWidget(findChild<QGroupBox*>(QString::number(ImplementationGroupId)));
    groups->addWidget(findChild<QGroupBox*>(QString::number(ValidationGroupId)));
    layout->addLayout(groups);
    auto* ok = WithControlId(new QPushButton(this), 1);
    auto* cancel = WithControlId(new QPushButton(this), 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(ValidationDialogButtons(ok, cancel));
    translate();
    SetDocument(nullptr);
}

CMCFastEditorModalDlg::~CMCFastEditorModalDlg() = default;

CMCFastEditorModalDlg::RecordControls CMCFastEditorModalDlg::createRecord(int groupId, int editStatusId, int statusId,
                                                                         int editDateId, int defaultDateId, int dateId,
                                                                         int kind)
{
    auto* group = WithControlId(new QGroupBox(this), groupId);
    RecordControls controls{WithControlId(new QCheckBox(group), editStatusId), WithControlId(new QComboBox(group), statusId),
                            WithControlId(new QCheckBox(group), editDateId), WithControlId(new QCheckBox(group), defaultDateId),
                            WithControlId(new QDateEdit(group), dateId)};
    FillMeasureStatusList(*controls.status, kind);
    controls.useDefault->setChecked(true);
    controls.date->setCalendarPopup(true);
    controls.date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(controls.editStatus, 0, 0);
    grid->addWidget(controls.status, 0, 1);
    grid->addWidget(controls.editDate, 1, 0);
    grid->addWidget(controls.useDefault, 1, 1);
    grid->addWidget(controls.date, 2, 1);
    for (QCheckBox* edit : {controls.editStatus, controls.editDate})
        connect(edit, &QCheckBox::clicked, this, &CMCFastEditorModalDlg::enableControls);
    return controls;
}

void CMCFastEditorModalDlg::translate()
{
    setWindowTitle(Text(CheckMatrixUi, QStringLiteral("LB_OPTIONSEDIT"), QStringLiteral("Options to edit")));
    findChild<QGroupBox*>(QString::number(ImplementationGroupId))
        ->setTitle(Text(CheckMatrixUi, QStringLiteral("TAB_IMPLEMENTATION"), QStringLiteral("Implementation")));
    findChild<QGroupBox*>(QString::number(ValidationGroupId))
        ->setTitle(Text(CheckMatrixUi, QStringLiteral("TAB_NAME"), QStringLiteral("Validation")));
    for (const RecordControls* controls : {&m_impl, &m_val}) {
        controls->editStatus->setText(Text(CheckMatrixUi, QStringLiteral("LB_EDITSTATE"), QStringLiteral("Edit Status")));
        controls->editDate->setText(Text(CheckMatrixUi, QStringLiteral("LB_EDITDATE"), QStringLiteral("Edit Date")));
        controls->useDefault->setText(
            Text(CheckMatrixUi, QStringLiteral("CHK_USEDEFAULTDATE"), QStringLiteral("Use default date")));
    }
    TranslateValidationDialogButtons(findChild<QPushButton*>(QStringLiteral("1")),
                                     findChild<QPushButton*>(QStringLiteral("2")));
}

void CMCFastEditorModalDlg::SetDocument(const CMovrekDoc* document)
{
    m_implementerValidates = document && document->isImplSameVal();
    m_implementationDate = document ? document->GetImplementationTime() : QDateTime();
    m_validationDate = document ? document->GetValidationTime() : QDateTime();
    m_impl.date->setDate(m_implementationDate.toLocalTime().date());
    m_val.date->setDate(m_validationDate.toLocalTime().date());
    disconnect(m_impl.useDefault, nullptr, this, nullptr);
    disconnect(m_val.useDefault, nullptr, this, nullptr);
    connect(m_impl.useDefault, &QCheckBox::clicked, this, [this] { onUseDefault(m_impl, m_implementationDate); });
    connect(m_val.useDefault, &QCheckBox::clicked, this, [this] { onUseDefault(m_val, m_validationDate); });
    enableControls();
}

void CMCFastEditorModalDlg::enableControls()
{
    const bool implementation = !m_implementerValidates;
    m_impl.editStatus->setEnabled(implementation);
    m_impl.editDate->setEnabled(implementation);
    m_impl.status->setEnabled(implementation && m_impl.editStatus->isChecked());
    m_impl.useDefault->setEnabled(implementation && m_impl.editDate->isChecked());
    m_impl.date->setEnabled(implementation && m_impl.editDate->isChecked() && !m_impl.useDefault->isChecked());
    m_val.status->setEnabled(m_val.editStatus->isChecked());
    m_val.useDefault->setEnabled(m_val.editDate->isChecked());
    m_val.date->setEnabled(m_val.editDate->isChecked() && !m_val.useDefault->isChecked());
}

void CMCFastEditorModalDlg::onUseDefault(const RecordControls& controls, const QDateTime& projectDate)
{
    enableControls();
    const QDateTime shown = controls.useDefault->isChecked() ? projectDate : IClock::Current().Now();
    controls.date->setDate(shown.toLocalTime().date());
}

CMCFastEditorModalDlg::RecordChoice CMCFastEditorModalDlg::read(const RecordControls& controls)
{
    RecordChoice choice;
    choice.setStatus = controls.editStatus->isChecked();
    choice.status = controls.status->currentData().toInt();
    choice.setDate = controls.editDate->isChecked();
    choice.useDefaultDate = controls.useDefault->isChecked();
    choice.date = controls.date->date().startOfDay();
    return choice;
}

void CMCFastEditorModalDlg::accept()
{
    m_implementation = read(m_impl);
    m_validation = read(m_val);
    // The implementation choices are off while the implementer is the validator.
    if (m_implementerValidates)
        m_implementation = RecordChoice{};
    QDialog::accept();
}
