#include "riskui/hazards/CWorkModesDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskui/DialogControls.h"
#include "riskui/hazards/PredefinedModes.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

using RisksAssessmentSpace::ModeData;

CWorkModesDlg::CWorkModesDlg(const RisksAssessmentSpace::userDefHRN* scoring, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_scoring(scoring)
    , m_zoneLabel(WithControlId(new QLabel(QStringLiteral("Zone:"), this), IDC_STATICZONE))
    , m_zone(WithControlId(new QLineEdit(this), IDC_ZONE))
    , m_taskLabel(WithControlId(new QLabel(QStringLiteral("Task:"), this), IDC_STATICTASK))
    , m_task(WithControlId(new QLineEdit(this), IDC_TASK))
    , m_typeLabel(WithControlId(new QLabel(QStringLiteral("Mode type:"), this), IDC_STATICMODETYPE))
    , m_type(WithControlId(new QComboBox(this), IDC_MODETYPE))
    , m_descriptionLabel(WithControlId(new QLabel(QStringLiteral("Description:"), this), IDC_STATICDESCRIPTION))
    , m_description(WithControlId(new QLineEdit(this), IDC_DESCRIPTION))
    , m_copy(WithControlId(new QCheckBox(QStringLiteral("Copy data from mode:"), this), IDC_COPYMODE))
    , m_source(WithControlId(new QComboBox(this), IDC_SOURCEMODE))
    , m_copyOptions(WithControlId(new QGroupBox(QStringLiteral("Copy options (select data to include in the copy)"), this),
                                  IDC_STATICCOPYOPT))
    , m_copyFinal(WithControlId(new QCheckBox(QStringLiteral("Final HRN"), m_copyOptions), IDC_COPYHRNF))
    , m_copyMeasures(
          WithControlId(new QCheckBox(QStringLiteral("Final HRN and correction measures"), m_copyOptions), IDC_COPYHRNFMC))
    , m_copyGap(WithControlId(new QCheckBox(QStringLiteral("Final HRN corrective measures and HRN Gap"), m_copyOptions),
                              IDC_COPYHRNFMCGAP))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Add work mode"));
    m_zone->setReadOnly(true);
    m_task->setReadOnly(true);
    m_description->setClearButtonEnabled(true);
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(m_zoneLabel, 0, 0);
    fields->addWidget(m_zone, 0, 1);
    fields->addWidget(m_taskLabel, 1, 0);
    fields->addWidget(m_task, 1, 1);
    fields->addWidget(m_typeLabel, 2, 0);
    fields->addWidget(m_type, 2, 1);
    fields->addWidget(m_descriptionLabel, 3, 0);
    fields->addWidget(m_description, 3, 1);
    fields->addWidget(m_copy, 4, 0);
    fields->addWidget(m_source, 4, 1);
    auto* options = new QVBoxLayout(m_copyOptions);
    for (QCheckBox* option : {m_copyFinal, m_copyMeasures, m_copyGap}) {
        options->addWidget(option);
        connect(option, &QCheckBox::clicked, this, [this, option] { OnCopyOptionToggled(option); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_copyOptions);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_type, &QComboBox::currentIndexChanged, this, &CWorkModesDlg::OnModeTypeChanged);
    connect(m_copy, &QCheckBox::toggled, this, &CWorkModesDlg::OnCopyChanged);
    connect(m_ok, &QPushButton::clicked, this, &CWorkModesDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CWorkModesDlg::~CWorkModesDlg() = default;

void CWorkModesDlg::SetAccessPoint(RisksAssessmentSpace::CRiskZone* point)
{
    if (point)
        m_point = point;
}

void CWorkModesDlg::OnInitDialog()
{
    TranslateControls();
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    if (IAppInterface* app = IAppInterface::instance()) {
        const QFont font = app->GetFont();
        for (QWidget* control : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_zoneLabel),
                                 static_cast<QWidget*>(m_zone)})
            control->setFont(font);
    }
    m_copy->setEnabled(m_point != nullptr);
    m_description->setEnabled(m_point == nullptr);
    if (m_point)
        SetTextQuietly(m_zone, m_point->GetDescription());
    FillWithPredefinedModes(*m_type);
    // The predefined modes have long names: the type's column, the description's with it, is
    // as wide as the longest of them, so that each reads whole.
    m_type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_type->setMinimumWidth(m_type->sizeHint().width());
    FillSourceModes();
    OnCopyChanged();
    if (!m_byTask) {
        m_taskLabel->hide();
        m_task->hide();
        const QSignalBlocker quiet(m_type);
        m_type->setCurrentIndex(m_type->count() > 0 ? 0 : -1);
        SetTextQuietly(m_description, m_type->currentText());
        return;
    }
    m_type->setCurrentIndex(m_type->findData(ModeData::ModeOther));
    OnModeTypeChanged();
    for (QWidget* control : {static_cast<QWidget*>(m_type), static_cast<QWidget*>(m_typeLabel)}) {
        control->setEnabled(false);
        control->hide();
    }
    if (m_point)
        SetTextQuietly(m_task, m_point->GetHazardTaskName(m_taskId));
}

void CWorkModesDlg::TranslateControls()
{
    TranslateControl(this, MovrekUi, m_byTask ? QStringLiteral("IDC_DLGCAPTIONJOBTASK")
                                              : QStringLiteral("IDC_DLGCAPTIONWORKMODES"));
    TranslateControl(m_zoneLabel, MovrekUi, QStringLiteral("IDC_STATICZONE"));
    TranslateControl(m_taskLabel, MovrekUi, QStringLiteral("LABEL_TASK"));
    TranslateControl(m_typeLabel, MovrekUi, QStringLiteral("IDC_STATICMODETYPE"));
    TranslateControl(m_descriptionLabel, MovrekUi, QStringLiteral("IDC_STATICDESCRIPCION"));
    TranslateControl(m_copy, MovrekUi, m_byTask ? QStringLiteral("IDC_COPYJOB") : QStringLiteral("IDC_COPYMODE"));
    TranslateControl(m_copyOptions, MovrekUi, QStringLiteral("IDC_STATICCOPYOPT"));
    TranslateControl(m_copyFinal, MovrekUi, QStringLiteral("IDC_COPYHRNF"));
    TranslateControl(m_copyMeasures, MovrekUi, QStringLiteral("IDC_COPYHRNFMC"));
    TranslateControl(m_copyGap, MovrekUi, QStringLiteral("IDC_COPYHRNFMCGAP"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CWorkModesDlg::FillSourceModes()
{
    m_source->clear();
    if (m_point)
        for (const auto& mode : m_point->GetModesLst())
            m_source->addItem(mode->GetDescription(), mode->GetMode());
    if (m_source->count() > 0)
        AdjustComboDropWidth(m_source);
    m_source->setCurrentIndex(-1);
}

void CWorkModesDlg::OnModeTypeChanged()
{
    const bool chosen = m_type->currentIndex() >= 0;
    // The copy choice stays as the user left it: another type needs no other source.
    m_copy->setEnabled(chosen);
    if (!chosen)
        return;
    const bool freeType = m_type->currentData().toInt() == ModeData::ModeOther;
    SetTextQuietly(m_description, freeType ? QString() : m_type->currentText());
    m_description->setEnabled(freeType);
}

void CWorkModesDlg::OnCopyChanged()
{
    m_source->setEnabled(m_copy->isChecked());
}

void CWorkModesDlg::OnCopyOptionToggled(QCheckBox* option)
{
    QCheckBox* const depths[] = {m_copyFinal, m_copyMeasures, m_copyGap};
    bool reached = false;
    for (QCheckBox* depth : depths) {
        if (!option->isChecked())
            depth->setChecked(false);
        else if (!reached)
            depth->setChecked(true);
        reached = reached || depth == option;
    }
}

void CWorkModesDlg::ShowWarning(const QString& key, const QString& english, const QString& argument)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const QString text = IAppInterface::TextOf(MovrekUi, key, english);
    app->DoMessageBox(argument.isNull() ? text : SafeFormat(text, {argument}), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

const ModeData* CWorkModesDlg::sourceMode()
{
    if (m_source->currentIndex() < 0) {
        ShowWarning(QStringLiteral("IDC_MSGMODERR1"), QStringLiteral("You must select a source mode to copy the data"));
        return nullptr;
    }
    const ModeData* source = m_point->FindMode(m_source->currentData().toInt(), m_source->currentText());
    if (!source)
        ShowWarning(QStringLiteral("IDC_MSGMODERR2"), QStringLiteral("The mode you're trying to copy does not exits"));
    return source;
}

void CWorkModesDlg::OnOK()
{
    if (!m_point || m_type->currentIndex() < 0) {
        accept();
        return;
    }
    const ModeData* source = nullptr;
    if (m_copy->isChecked() && !(source = sourceMode()))
        return;
    const QString description = m_description->text();
    if (description.isEmpty()) {
        ShowWarning(QStringLiteral("IDC_MSGMODERR3"), QStringLiteral("You must enter a description for the mode."));
        return;
    }
    if (!m_point->AddMode(m_type->currentData().toInt(), m_taskId, description, source, m_copyFinal->isChecked(),
                          m_copyMeasures->isChecked(), m_copyGap->isChecked(), 0, m_scoring)) {
        ShowWarning(QStringLiteral("IDC_MSGMODERR4"), QStringLiteral("The mode '%s' already exists."), description);
        return;
    }
    accept();
}

} // namespace RiskAssessmentUI
