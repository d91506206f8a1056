#include "riskui/hazards/CEditModeDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskui/DialogControls.h"
#include "riskui/hazards/PredefinedModes.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

using RisksAssessmentSpace::ModeData;

CEditModeDlg::CEditModeDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_zoneLabel(WithControlId(new QLabel(QStringLiteral("Zone:"), this), IDC_STATICZONE))
    , m_zone(WithControlId(new QLineEdit(this), IDC_ZONE))
    , m_taskLabel(WithControlId(new QLabel(QStringLiteral("Task:"), this), IDC_STATICTASK))
    , m_task(WithControlId(new QLineEdit(this), IDC_TASK))
    , m_typeLabel(WithControlId(new QLabel(QStringLiteral("Mode type:"), this), IDC_STATICMODETYPE))
    , m_type(WithControlId(new QComboBox(this), IDC_MODETYPE))
    , m_descriptionLabel(WithControlId(new QLabel(QStringLiteral("Description:"), this), IDC_STATICDESCRIPTION))
    , m_description(WithControlId(new QLineEdit(this), IDC_DESCRIPTION))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Edit Mode"));
    m_zone->setReadOnly(true);
    m_task->setReadOnly(true);
    m_ok->setText(QStringLiteral("OK"));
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_type, &QComboBox::currentIndexChanged, this, &CEditModeDlg::OnModeTypeChanged);
    connect(m_ok, &QPushButton::clicked, this, &CEditModeDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CEditModeDlg::~CEditModeDlg() = default;

void CEditModeDlg::OnInitDialog()
{
    TranslateControls();
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    if (IAppInterface* app = IAppInterface::instance()) {
        const QFont font = app->GetFont();
        m_ok->setFont(font);
        m_zoneLabel->setFont(font);
        m_zone->setFont(font);
    }
    FillModeTypes();
    if (m_point)
        m_zone->setText(m_point->GetDescription());
    if (m_mode)
        ShowMode();
}

void CEditModeDlg::TranslateControls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("IDC_DLGCAPEDITMODE"));
    TranslateControl(m_zoneLabel, MovrekUi, QStringLiteral("IDC_STATICZONE"));
    TranslateControl(m_typeLabel, MovrekUi, QStringLiteral("IDC_STATICMODETYPE"));
    TranslateControl(m_descriptionLabel, MovrekUi, QStringLiteral("IDC_STATICDESCRIPCION"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    TranslateControl(m_taskLabel, MovrekUi, QStringLiteral("LABEL_TASK"));
}

void CEditModeDlg::FillModeTypes()
{
    FillWithPredefinedModes(*m_type);
}

void CEditModeDlg::ShowMode()
{
    const bool step = m_mode->GetTaskId() >= 1;
    if (step && m_point)
        m_task->setText(m_point->GetHazardTaskName(m_mode->GetTaskId()));
    m_taskLabel->setVisible(step);
    m_task->setVisible(step);
    m_type->setVisible(!step);
    m_typeLabel->setVisible(!step);
    m_type->setEnabled(!step);
    m_typeLabel->setEnabled(!step);

    m_description->setText(m_mode->GetDescription());
    const QSignalBlocker quiet(m_type);
    m_type->setCurrentIndex(m_type->findData(m_mode->GetMode()));
    const bool freeType = m_mode->GetMode() == ModeData::ModeOther;
    if (!freeType && m_type->currentIndex() >= 0)
        m_description->setText(m_type->currentText());
    m_description->setEnabled(freeType);
}

int CEditModeDlg::selectedType() const
{
    return m_type->currentIndex() < 0 ? -1 : m_type->currentData().toInt();
}

void CEditModeDlg::OnModeTypeChanged()
{
    if (m_type->currentIndex() < 0)
        return;
    const bool freeType = selectedType() == ModeData::ModeOther;
    m_description->setText(freeType ? QString() : m_type->currentText());
    m_description->setEnabled(freeType);
}

void CEditModeDlg::ShowModeExists(const QString& description)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_MSGMODERR4"),
                                                           QStringLiteral("The mode '%s' already exists.")),
                                     {description}),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void CEditModeDlg::OnOK()
{
    // Without the mode there is nothing the choice could be written to.
    if (m_type->currentIndex() < 0 || !m_point || !m_mode)
        return;
    const int type = selectedType();
    const QString description = m_description->text();
    const ModeData* found = m_point->FindMode(type, description);
    if (found && found != m_mode) {
        ShowModeExists(description);
        return;
    }
    const int formerType = m_mode->GetMode();
    m_mode->SetMode(type);
    if (!m_point->RenameMode(m_mode, description)) {
        // A refused rename leaves the mode whole, type included.
        m_mode->SetMode(formerType);
        return;
    }
    accept();
}

} // namespace RiskAssessmentUI
