#include "modules/plcalcmodule/CSBMMTFdDlg.h"

#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/CSBMTTfdDlg.h"
#include "plcalc/pages/PLPageControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <limits>

namespace {
namespace Page = PerformanceLevelCalculation::PLPageControls;
namespace PL = PerformanceLevelCalculation;
const QString FaultExcludedText = QStringLiteral("FE");
} // namespace

::CSBMMTFdDlg::CSBMMTFdDlg(QWidget* parent) : CSubsystemPage(TemplateId, parent)
{
    buildControls();
    setLabels({{IDC_MTTFDOPT, "IDC_MTTFDOPT"},
               {IDC_MTTFDOPT2, "IDC_MTTFDOPT2"},
               {IDC_STATICMTTF, "IDC_STATICMTTF"},
               {IDC_STATICMTTF2, "IDC_STATICMTTF2"},
               {IDC_STATICMTTFDLVL, "IDC_STATICMTTFDLVL"},
               {IDC_STATICMTTFDLVL2, "IDC_STATICMTTFDLVL"},
               {IDC_STATICPERIODFRM, "IDC_STATICPERIODFRM"},
               {IDC_STATICPERIOD, "IDC_STATICPERIOD"},
               {IDC_STATICSHORTESTPERIOD, "IDC_STATICSHORTESTPERIOD"},
               {IDC_CHECKFAULT, "IDC_CHECKFAULT"}});
    SetToolTips();
    fill();
    toggleCtrlsOnOff();
    lockIfReadOnly();
}

void ::CSBMMTFdDlg::buildControls()
{
    m_channelsRadio = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Determine MMTFd from subblocks"), this);
    m_channelsRadio->setObjectName(QString::number(IDC_MTTFDOPT));
    m_directRadio = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Enter MTTFd value directly"), this);
    m_directRadio->setObjectName(QString::number(IDC_MTTFDOPT2));
    m_channelsMTTFd = Page::MakeNumEdit(this, IDC_EDITMMTFDCH, true, true);
    m_channelsLevel = Page::MakeLabel(this, IDC_MTTFDCHLEVEL);
    m_directMTTFd = Page::MakeNumEdit(this, IDC_EDITMMTFDD, true);
    m_directMTTFd->SetRange(0.0f, std::numeric_limits<float>::max());
    m_directLevel = Page::MakeLabel(this, IDC_MTTFDDLEVEL);
    m_faultExclusion = new QCheckBox(QStringLiteral("Fault exclusion"), this);
    m_faultExclusion->setObjectName(QString::number(IDC_CHECKFAULT));

    auto* period = new QGroupBox(QStringLiteral("Period of operation"), this);
    period->setObjectName(QString::number(IDC_STATICPERIODFRM));
    m_period = Page::MakeNumEdit(period, IDC_PERIOD, false);
    m_shortestPeriod = Page::MakeNumEdit(period, IDC_SHORTESTPERIOD, false);
    auto* periods = new QGridLayout(period);
    periods->addWidget(Page::MakeLabel(period, IDC_STATICPERIOD, QStringLiteral("Period of operation:")), 0, 0);
    periods->addWidget(m_period, 0, 1);
    periods->addWidget(
        Page::MakeLabel(period, IDC_STATICSHORTESTPERIOD, QStringLiteral("Shortest period of operation:")), 1, 0);
    periods->addWidget(m_shortestPeriod, 1, 1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_channelsRadio, 0, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICMTTF, QStringLiteral("MTTFd (after simmetrization):")), 1, 0);
    grid->addWidget(m_channelsMTTFd, 1, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICMTTFDLVL, QStringLiteral("MTTFd level:")), 1, 2);
    grid->addWidget(m_channelsLevel, 1, 3);
    grid->addWidget(m_directRadio, 2, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICMTTF2, QStringLiteral("MTTFd:")), 3, 0);
    grid->addWidget(m_directMTTFd, 3, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICMTTFDLVL2, QStringLiteral("MTTFd level:")), 3, 2);
    grid->addWidget(m_directLevel, 3, 3);
    grid->addWidget(m_faultExclusion, 4, 0, 1, 4);
    grid->addWidget(period, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);

    connect(m_channelsRadio, &QRadioButton::clicked, this, &::CSBMMTFdDlg::toggleCtrlsOnOff);
    connect(m_directRadio, &QRadioButton::clicked, this, &::CSBMMTFdDlg::toggleCtrlsOnOff);
    connect(m_faultExclusion, &QCheckBox::clicked, this, &::CSBMMTFdDlg::onFaultExclusion);
    connect(m_directMTTFd, &QLineEdit::textChanged, this, &::CSBMMTFdDlg::onDirectMTTFdChanged);
    connect(m_directMTTFd, &QLineEdit::editingFinished, this, &::CSBMMTFdDlg::onDirectMTTFdLeft);
    connect(m_period, &QLineEdit::textChanged, this, &::CSBMMTFdDlg::onPeriodChanged);
    connect(m_shortestPeriod, &QLineEdit::textChanged, this, &::CSBMMTFdDlg::onShortestPeriodChanged);
}

void ::CSBMMTFdDlg::fill()
{
    PL::Subsistema* sb = subsystem();
    if (!sb)
        return;
    m_filling = true;
    const bool direct = sb->GetMTTFdFrom() == PL::MTTFdDirect;
    m_channelsRadio->setChecked(!direct);
    m_directRadio->setChecked(direct);
    // The periods are whole years.
    showNumber(m_period, double(int(data(*sb).GetMT())));
    showNumber(m_shortestPeriod, double(int(data(*sb).GetShortestMT())));
    m_faultExclusion->setChecked(sb->IsFaultExclusion(data(*sb), 0) != 0);
    showNumber(m_directMTTFd, sb->GetDirectMTTFd());
    m_filling = false;
    showChannelsMTTFd();
    updateMTTFLevel();
}

void ::CSBMMTFdDlg::showEvent(QShowEvent* event)
{
    CSubsystemPage::showEvent(event);
    if (subsystem()) {
        showChannelsMTTFd();
        updateMTTFLevel();
    }
}

void ::CSBMMTFdDlg::showChannelsMTTFd()
{
    // Worked out on a copy: showing what the channels give stores nothing.
    PL::Subsistema channels(*subsystem());
    if (channels.ComputeMMTFdCh(data(channels), 0))
        showNumber(m_channelsMTTFd, channels.GetChannelsMTTFd());
    else
        m_channelsMTTFd->setText(FaultExcludedText);
    m_channelsLevel->setText(form()->GetMTTFdLevelText(channels.GetChannelsMTTFd()));
}

void ::CSBMMTFdDlg::updateMTTFLevel()
{
    m_directLevel->setText(form()->GetMTTFdLevelText(subsystem()->GetDirectMTTFd()));
}

void ::CSBMMTFdDlg::toggleCtrlsOnOff()
{
    const bool direct = m_directRadio->isChecked();
    PL::Subsistema* sb = subsystem();
    const bool excluded = sb && sb->IsFaultExclusion(data(*sb), 0) != 0;
    m_directMTTFd->setEnabled(direct && !excluded);
    m_directLevel->setEnabled(direct);
    m_faultExclusion->setEnabled(direct);
    m_channelsMTTFd->setEnabled(!direct);
    m_channelsLevel->setEnabled(!direct);
    if (!sb)
        return;
    m_faultExclusion->setChecked(excluded);
    const PL::sbMTTFdFrom source = direct ? PL::MTTFdDirect : PL::MTTFdFromChannels;
    if (source == sb->GetMTTFdFrom() || !canWrite())
        return;
    sb->SetMTTFdFrom(source);
    // The channels have no say in the DCavg of an MTTFd entered directly.
    if (direct)
        sb->SetDCFrom(PL::DCDirect);
    sb->SetFaultExclusion(0);
    m_faultExclusion->setChecked(false);
    m_directMTTFd->setEnabled(direct);
    showChannelsMTTFd();
    form()->RefreshSubsystemChannels(form()->SelectedItem());
    storedChange(sb);
    updateMTTFLevel();
}

void ::CSBMMTFdDlg::onFaultExclusion()
{
    PL::Subsistema* sb = subsystem();
    if (!sb || !canWrite())
        return;
    const int excluded = m_faultExclusion->isChecked() ? 1 : 0;
    if (excluded == sb->IsFaultExclusion(data(*sb), 0))
        return;
    sb->SetFaultExclusion(excluded);
    m_directMTTFd->setEnabled(sb->IsFaultExclusion(data(*sb), 0) == 0);
    form()->RefreshSubsystemChannels(form()->SelectedItem());
    storedChange(sb);
}

void ::CSBMMTFdDlg::onDirectMTTFdChanged()
{
    PL::Subsistema* sb = subsystem();
    double years = 0.0;
    if (!sb || !canWrite() || !Page::ReadEntry(m_directMTTFd, years))
        return;
    if (years != sb->GetDirectMTTFd()) {
        sb->SetDirectMTTFd(years);
        storedChange(sb);
    }
    updateMTTFLevel();
}

void ::CSBMMTFdDlg::onDirectMTTFdLeft()
{
    PL::Subsistema* sb = subsystem();
    double years = 0.0;
    if (!sb || !canWrite())
        return;
    if (!Page::ReadEntry(m_directMTTFd, years)) {
        // Text that is no number gives way to the stored MTTFd.
        showNumber(m_directMTTFd, sb->GetDirectMTTFd());
        return;
    }
    const double bounded = PL::CSBMTTfdDlg::BoundedDirectMTTFd(years, sb->GetCategory());
    if (bounded == years)
        return;
    // The change handler stores the bound.
    m_directMTTFd->SetValue(float(bounded));
    m_directMTTFd->setFocus();
}

void ::CSBMMTFdDlg::onPeriodChanged()
{
    PL::Subsistema* sb = subsystem();
    double years = 0.0;
    if (!sb || !canWrite() || !Page::ReadEntry(m_period, years) || years == data(*sb).GetMT())
        return;
    data(*sb).SetMT(years);
    // The mission time enters the checks, not the computation.
    form()->VerifySubsystem(sb);
    markModified();
}

void ::CSBMMTFdDlg::onShortestPeriodChanged()
{
    PL::Subsistema* sb = subsystem();
    double years = 0.0;
    if (!sb || !canWrite() || !Page::ReadEntry(m_shortestPeriod, years) || years == data(*sb).GetShortestMT())
        return;
    data(*sb).SetShortestMT(years);
    markModified();
}
