#include "plcalc/pages/CSBMTTfdDlg.h"

#include "controls/CNumEditCtrl.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLSubsystemInterface.h"
#include "plcalc/pages/PLPageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;
const QString FaultExcludedText = QStringLiteral("FE");
} // namespace

CSBMTTfdDlg::CSBMTTfdDlg(QWidget* parent) : CPLPageDlg(0, parent)
{
    buildControls();
}

CSBMTTfdDlg::CSBMTTfdDlg(PLSubsystemInterface* subsystem, QWidget* parent, int hideChannelMTTFd)
    : CSBMTTfdDlg(parent)
{
    m_subsystem = subsystem;
    m_hideChannelMTTFd = hideChannelMTTFd;
}

double CSBMTTfdDlg::BoundedDirectMTTFd(double years, int category)
{
    const double maximum = category == Category4 ? MaximumMTTFdCategory4 : MaximumMTTFd;
    if (years < PLCommonSubsystemData::MinimumMTTFd)
        return PLCommonSubsystemData::MinimumMTTFd;
    return years > maximum ? maximum : years;
}

PLCommonSubsystemData& CSBMTTfdDlg::data() const
{
    return *m_subsystem->GetSubsystemData();
}

void CSBMTTfdDlg::buildControls()
{
    setWindowTitle(QStringLiteral("MTTFd"));
    m_channelsRadio = new QRadioButton(QStringLiteral("Determine MMTFd from subblocks"), this);
    m_channelsRadio->setObjectName(QStringLiteral("1039"));
    m_directRadio = new QRadioButton(QStringLiteral("Enter MTTFd value directly"), this);
    m_directRadio->setObjectName(QStringLiteral("1040"));
    m_channelsMTTFd = Page::MakeNumEdit(this, 1041, true, true);
    m_channelsLevel = Page::MakeLabel(this, 1042);
    m_directMTTFd = Page::MakeNumEdit(this, 1050, true);
    m_directMTTFd->SetRange(0.0f, std::numeric_limits<float>::max());
    m_directLevel = Page::MakeLabel(this, 1052);
    m_faultExclusion = new QCheckBox(QStringLiteral("Fault exclusion"), this);
    m_faultExclusion->setObjectName(QStringLiteral("1053"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_channelsRadio, 0, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, 1043, QStringLiteral("MTTFd (after simmetrization):")), 1, 0);
    grid->addWidget(m_channelsMTTFd, 1, 1);
    grid->addWidget(Page::MakeLabel(this, 1044, QStringLiteral("MTTFd level:")), 1, 2);
    grid->addWidget(m_channelsLevel, 1, 3);
    grid->addWidget(m_directRadio, 2, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, 1049, QStringLiteral("MTTFd:")), 3, 0);
    grid->addWidget(m_directMTTFd, 3, 1);
    grid->addWidget(Page::MakeLabel(this, 1051, QStringLiteral("MTTFd level:")), 3, 2);
    grid->addWidget(m_directLevel, 3, 3);
    grid->addWidget(m_faultExclusion, 4, 0, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    addOkCancelRow(layout);

    connect(m_channelsRadio, &QRadioButton::clicked, this, &CSBMTTfdDlg::toggleCtrlsOnOff);
    connect(m_directRadio, &QRadioButton::clicked, this, &CSBMTTfdDlg::toggleCtrlsOnOff);
    connect(m_directMTTFd, &QLineEdit::textChanged, this, &CSBMTTfdDlg::onDirectMTTFdChanged);
    connect(m_directMTTFd, &QLineEdit::editingFinished, this, &CSBMTTfdDlg::onDirectMTTFdLeft);
    connect(m_faultExclusion, &QCheckBox::clicked, this, &CSBMTTfdDlg::onFaultExclusion);
}

void CSBMTTfdDlg::onInitDialog()
{
    Page::TranslateCtrls(this, {
                                   {1039, "IDC_MTTFDOPT", "Determine MMTFd from subblocks"},
                                   {1040, "IDC_MTTFDOPT2", "Enter MTTFd value directly"},
                                   {1043, "IDC_STATICMTTF", "MTTFd (after simmetrization):"},
                                   {1049, "IDC_STATICMTTF2", "MTTFd:"},
                                   {1044, "IDC_STATICMTTFDLVL", "MTTFd level:"},
                                   {1051, "IDC_STATICMTTFDLVL", "MTTFd level:"},
                                   {1053, "IDC_CHECKFAULT", "Fault exclusion"},
                               });
    m_levels = Page::MTTFdLevels();
    initOkCancelRow(false);
    fillData();
    toggleCtrlsOnOff();
    for (const int id : {1041, 1042, 1043, 1044})
        findChild<QWidget*>(QString::number(id))->setVisible(m_hideChannelMTTFd == 0);
}

bool CSBMTTfdDlg::isExcluded() const
{
    return m_subsystem->IsFaultExclusion(data(), 0) != 0;
}

void CSBMTTfdDlg::fillData()
{
    if (!m_subsystem)
        return;
    m_filling = true;
    m_channelsRadio->setChecked(m_subsystem->GetMTTFdFrom() != MTTFdDirect);
    m_directRadio->setChecked(m_subsystem->GetMTTFdFrom() == MTTFdDirect);
    m_faultExclusion->setChecked(isExcluded());
    showNumber(m_directMTTFd, m_subsystem->GetDirectMTTFd());
    m_filling = false;
    showChannelsMTTFd();
    updateMTTFLevel();
    m_directMTTFd->setEnabled(!isExcluded());
}

void CSBMTTfdDlg::showChannelsMTTFd()
{
    if (m_subsystem->ComputeMMTFdCh(data(), 0))
        showNumber(m_channelsMTTFd, m_subsystem->GetChannelsMTTFd());
    else
        m_channelsMTTFd->setText(FaultExcludedText);
}

void CSBMTTfdDlg::toggleCtrlsOnOff()
{
    const bool direct = m_directRadio->isChecked();
    m_directMTTFd->setEnabled(direct && !(m_subsystem && isExcluded()));
    m_directLevel->setEnabled(direct);
    m_faultExclusion->setEnabled(direct);
    m_channelsMTTFd->setEnabled(!direct);
    m_channelsLevel->setEnabled(!direct);
    if (!m_subsystem)
        return;
    m_faultExclusion->setChecked(isExcluded());
    const sbMTTFdFrom source = direct ? MTTFdDirect : MTTFdFromChannels;
    if (source == m_subsystem->GetMTTFdFrom() || !canWrite())
        return;
    m_subsystem->SetMTTFdFrom(source);
    m_subsystem->SetFaultExclusion(0);
    m_faultExclusion->setChecked(false);
    m_directMTTFd->setEnabled(direct);
    showChannelsMTTFd();
    updateMTTFLevel();
    tellHost(SubsystemChanged);
}

void CSBMTTfdDlg::updateMTTFLevel()
{
    m_directLevel->setText(m_levels.Of(m_subsystem->GetDirectMTTFd()));
    m_channelsLevel->setText(isExcluded() ? FaultExcludedText : m_levels.Of(m_subsystem->GetChannelsMTTFd()));
}

void CSBMTTfdDlg::onDirectMTTFdChanged()
{
    double years = 0.0;
    if (!m_subsystem || !canWrite() || !Page::ReadEntry(m_directMTTFd, years))
        return;
    if (years != m_subsystem->GetDirectMTTFd()) {
        m_subsystem->SetDirectMTTFd(years);
        tellHost(SubsystemChanged);
    }
    updateMTTFLevel();
}

void CSBMTTfdDlg::onDirectMTTFdLeft()
{
    if (!m_subsystem || !canWrite())
        return;
    double years = 0.0;
    if (!Page::ReadEntry(m_directMTTFd, years)) {
        // Text that is no number leaves the stored MTTFd, shown again.
        showNumber(m_directMTTFd, m_subsystem->GetDirectMTTFd());
        return;
    }
    const double bounded = BoundedDirectMTTFd(years, data().GetCategory());
    if (bounded == years)
        return;
    m_directMTTFd->SetValue(float(bounded));
    m_directMTTFd->setFocus();
}

void CSBMTTfdDlg::onFaultExclusion()
{
    if (!m_subsystem || !canWrite())
        return;
    const int excluded = m_faultExclusion->isChecked() ? 1 : 0;
    if (excluded == (isExcluded() ? 1 : 0))
        return;
    m_subsystem->SetFaultExclusion(excluded);
    m_directMTTFd->setEnabled(!isExcluded());
    updateMTTFLevel();
    tellHost(SubsystemChanged);
}

} // namespace PerformanceLevelCalculation
