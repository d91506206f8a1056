#include "riskui/CPasteHazardDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using RisksAssessmentSpace::ModeData;

namespace RiskAssessmentUI {

int CPasteHazardDlg::PasteOption = CPasteHazardDlg::CopyAllHazard;
int CPasteHazardDlg::CopyInExistingOnly = 0;

CPasteHazardDlg::CPasteHazardDlg(RisksAssessmentSpace::CRiskZone* destination, ModeData* mode, QWidget* parent)
    : QDialog(parent)
    , DestinationMode(mode)
    , m_destination(destination)
    , m_copyAll(WithControlId(new QRadioButton(this), IDC_COPYALL))
    , m_copyModeToMode(WithControlId(new QRadioButton(this), IDC_COPYMODETOMODE))
    , m_existingOnly(WithControlId(new QCheckBox(this), IDC_EXISTINGONLY))
    , m_modes(WithControlId(new QComboBox(this), IDC_DESTMODE))
    , m_modesLabel(WithControlId(new QLabel(this), IDC_DESTMODELABEL))
    , m_buttons(this)
{
    setObjectName(QString::number(IDD));
    auto* options = new QButtonGroup(this);
    options->addButton(m_copyAll, CopyAllHazard);
    options->addButton(m_copyModeToMode, CopySourceModeToDestinationMode);
    connect(options, &QButtonGroup::idClicked, this, &CPasteHazardDlg::OnOptionClicked);
    connect(m_existingOnly, &QCheckBox::clicked, this, &CPasteHazardDlg::OnExistingOnlyClicked);
    connect(m_modes, &QComboBox::currentIndexChanged, this, &CPasteHazardDlg::updateOk);
    connect(m_buttons.ok, &QPushButton::clicked, this, &CPasteHazardDlg::OnOK);

    auto* modeRow = new QFormLayout;
    modeRow->addRow(m_modesLabel, m_modes);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_copyAll);
    layout->addWidget(m_copyModeToMode);
    layout->addWidget(m_existingOnly);
    layout->addLayout(modeRow);
    layout->addLayout(m_buttons.Row());
}

int CPasteHazardDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CPasteHazardDlg::OnInitDialog()
{
    if (!m_destination)
        return;
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("DLG_PASTEHAZARD"),
                                         QStringLiteral("Select hazard paste options:")));
    m_copyAll->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("RADIO_COPYALLHAZARD"),
                                             QStringLiteral("Copy all hazard source data")));
    m_copyModeToMode->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("RADIO_COPYSMODETODMODE"),
                                                    QStringLiteral("Copy hazard source mode/step to destination mode/step")));
    m_existingOnly->setText(IAppInterface::TextOf(
        MovrekUi, QStringLiteral("CHK_COPYINEXISTINGONLY"),
        QStringLiteral("Copy only in modes/steps existing on source and destination access points")));
    m_modesLabel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_DESTMODESTEP"),
                                                QStringLiteral("Destination mode/step:")));
    m_buttons.Translate();

    {
        const QSignalBlocker quiet(m_modes);
        m_modes->clear();
        for (const auto& mode : m_destination->GetModesLst())
            m_modes->addItem(mode->DisplayText(), QVariant::fromValue(static_cast<void*>(mode.get())));
        m_modes->setCurrentIndex(m_modes->findData(QVariant::fromValue(static_cast<void*>(DestinationMode))));
    }
    m_option = PasteOption == CopySourceModeToDestinationMode ? CopySourceModeToDestinationMode : CopyAllHazard;
    m_existingOnlyChosen = CopyInExistingOnly != 0;
    const bool anyMode = m_modes->count() > 0;
    if (!anyMode) {
        m_option = CopyAllHazard;
        m_existingOnlyChosen = false;
        m_existingOnly->setEnabled(false);
    }
    m_copyModeToMode->setEnabled(anyMode);
    m_modes->setEnabled(anyMode);
    m_modesLabel->setEnabled(anyMode);
    (m_option == CopySourceModeToDestinationMode ? m_copyModeToMode : m_copyAll)->setChecked(true);
    m_existingOnly->setChecked(m_existingOnlyChosen);
    updateOk();
}

void CPasteHazardDlg::OnOptionClicked(int option)
{
    m_option = option;
    if (option == CopySourceModeToDestinationMode) {
        m_existingOnlyChosen = false;
        m_existingOnly->setChecked(false);
    }
    updateOk();
}

void CPasteHazardDlg::OnExistingOnlyClicked()
{
    m_existingOnlyChosen = m_existingOnly->isChecked();
}

ModeData* CPasteHazardDlg::selectedMode() const
{
    return static_cast<ModeData*>(m_modes->currentData().value<void*>());
}

// Copying the whole hazard needs no destination mode, so without modes it stays possible.
void CPasteHazardDlg::updateOk()
{
    m_buttons.ok->setEnabled(m_option == CopyAllHazard || m_modes->currentIndex() >= 0);
}

void CPasteHazardDlg::OnOK()
{
    m_option = m_copyModeToMode->isChecked() ? CopySourceModeToDestinationMode : CopyAllHazard;
    m_existingOnlyChosen = m_existingOnly->isChecked();
    ModeData* destination = m_option == CopyAllHazard ? nullptr : selectedMode();
    if (m_option == CopySourceModeToDestinationMode && !destination)
        return;
    DestinationMode = destination;
    PasteOption = m_option;
    CopyInExistingOnly = m_existingOnlyChosen ? 1 : 0;
    accept();
}

} // namespace RiskAssessmentUI
