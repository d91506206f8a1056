#include "riskui/CGeneralAppSettings.h"

#include "app/LanguageSections.h"
#include "controls/IntRangeField.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CGeneralAppSettings::CGeneralAppSettings(Preferences* preferences, QWidget* parent)
    : QWidget(parent),
      m_preferences(preferences),
      m_autoSave(preferences->IsAutoSaveBackupEnabled()),
      m_askSFOnSRS(preferences->IsAskUserSFOnSRSWhenLinking()),
      m_spellCheck(preferences->IsSpellCheckEnabled()),
      m_vdmaLoad(preferences->IsVDMALoadOnStartUp()),
      m_width(preferences->GetSamplingXRes()),
      m_height(preferences->GetSamplingYRes())
{
    setObjectName(QString::number(IDD));
    buildControls();
    TranslateStaticCtrls();
    DoDataExchange(false);
    connect(m_autoSaveBox, &QCheckBox::clicked, this,
            [this] { OnCheckBoxClicked(&Preferences::SetAutoSaveBackup, m_autoSave); });
    connect(m_askSFOnSRSBox, &QCheckBox::clicked, this,
            [this] { OnCheckBoxClicked(&Preferences::SetAskUserSFOnSRSWhenLinking, m_askSFOnSRS); });
    connect(m_spellCheckBox, &QCheckBox::clicked, this,
            [this] { OnCheckBoxClicked(&Preferences::SetSpellCheck, m_spellCheck); });
    connect(m_vdmaLoadBox, &QCheckBox::clicked, this,
            [this] { OnCheckBoxClicked(&Preferences::SetVDMALoadOnStartUp, m_vdmaLoad); });
    connect(m_setButton, &QPushButton::clicked, this, &CGeneralAppSettings::OnSetResolution);
}

void CGeneralAppSettings::buildControls()
{
    m_autoSaveBox = WithControlId(new QCheckBox(QStringLiteral("Enable auto save"), this), IDC_AUTOSAVE);
    m_askSFOnSRSBox = WithControlId(
        new QCheckBox(QStringLiteral("Ask user for safety function when linking elements on SRS"), this),
        IDC_ASKSFONSRS);
    m_spellCheckBox = WithControlId(new QCheckBox(QStringLiteral("Enable spell check"), this), IDC_SPELLCHECK);
    m_vdmaLoadBox = WithControlId(new QCheckBox(QStringLiteral("Load VDMA on application start-up"), this),
                                  IDC_VDMALOAD);
    m_resolutionGroup = WithControlId(new QGroupBox(QStringLiteral("Max. Image Resolution:"), this), IDC_MAXRES);
    m_widthLabel = WithControlId(new QLabel(QStringLiteral("Horizontal:"), m_resolutionGroup), IDC_LBL_WIDTH);
    m_widthEdit = WithControlId(new QLineEdit(m_resolutionGroup), IDC_WIDTH);
    m_heightLabel = WithControlId(new QLabel(QStringLiteral("Vertical:"), m_resolutionGroup), IDC_LBL_HEIGHT);
    m_heightEdit = WithControlId(new QLineEdit(m_resolutionGroup), IDC_HEIGHT);
    m_setButton = WithControlId(new QPushButton(QStringLiteral("Set"), m_resolutionGroup), IDC_SET);
    for (QLineEdit* edit : {m_widthEdit, m_heightEdit})
        CustomUICtrls::AllowDigitsOnly(edit);

    auto* resolution = new QGridLayout(m_resolutionGroup);
    resolution->addWidget(m_widthLabel, 0, 0);
    resolution->addWidget(m_widthEdit, 0, 1);
    resolution->addWidget(m_heightLabel, 1, 0);
    resolution->addWidget(m_heightEdit, 1, 1);
    resolution->addWidget(m_setButton, 2, 1);
    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* box : {m_autoSaveBox, m_askSFOnSRSBox, m_spellCheckBox, m_vdmaLoadBox})
        layout->addWidget(box);
    layout->addWidget(m_resolutionGroup);
    layout->addStretch();
}

void CGeneralAppSettings::TranslateStaticCtrls()
{
    TranslateControl(m_autoSaveBox, MovrekUi, QStringLiteral("CHK_ENABLEASAVE"));
    TranslateControl(m_spellCheckBox, MovrekUi, QStringLiteral("CHK_ENABLESCHK"));
    TranslateControl(m_askSFOnSRSBox, MovrekUi, QStringLiteral("CHK_ASKSFONSRSLINK"));
    TranslateControl(m_vdmaLoadBox, MovrekUi, QStringLiteral("CHK_VDMALOAD"));
    TranslateControl(m_widthLabel, MovrekUi, QStringLiteral("IDC_PROPFILLSTYLE_H"));
    TranslateControl(m_heightLabel, MovrekUi, QStringLiteral("IDC_PROPFILLSTYLE_V"));
    TranslateControl(m_resolutionGroup, MovrekUi, QStringLiteral("LABEL_MAXIMGRES"));
}

bool CGeneralAppSettings::DoDataExchange(bool save)
{
    const std::pair<QCheckBox*, bool*> boxes[] = {{m_autoSaveBox, &m_autoSave},
                                                  {m_askSFOnSRSBox, &m_askSFOnSRS},
                                                  {m_spellCheckBox, &m_spellCheck},
                                                  {m_vdmaLoadBox, &m_vdmaLoad}};
    if (!save) {
        for (const auto& [box, copy] : boxes)
            box->setChecked(*copy);
        m_widthEdit->setText(QString::number(m_width));
        m_heightEdit->setText(QString::number(m_height));
        return true;
    }
    for (const auto& [box, copy] : boxes)
        *copy = box->isChecked();
    return CustomUICtrls::ReadIntInRange(m_widthEdit, Preferences::MinSamplingXRes, Preferences::MaxSamplingRes, m_width)
        && CustomUICtrls::ReadIntInRange(m_heightEdit, Preferences::MinSamplingYRes, Preferences::MaxSamplingRes, m_height);
}

void CGeneralAppSettings::OnCheckBoxClicked(void (Preferences::*set)(bool), bool& copy)
{
    if (DoDataExchange(true))
        (m_preferences->*set)(copy);
}

void CGeneralAppSettings::OnSetResolution()
{
    if (!DoDataExchange(true))
        return;
    if (!m_preferences->SetSamplingResolution(m_width, m_height)) {
        m_width = m_preferences->GetSamplingXRes();
        m_height = m_preferences->GetSamplingYRes();
        DoDataExchange(false);
    }
}

} // namespace RiskAssessmentUI
