#include "modules/plcalcmodule/CSBDCAvgDlg.h"

#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/PLPageControls.h"

#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace {
namespace Page = PerformanceLevelCalculation::PLPageControls;
namespace PL = PerformanceLevelCalculation;
} // namespace

::CSBDCAvgDlg::CSBDCAvgDlg(QWidget* parent) : CSubsystemPage(TemplateId, parent)
{
    buildControls();
    setLabels({{IDC_PLDETERMINEDCAVG, "IDC_PLDETERMINEDCAVG"},
               {IDC_PLDETERMINEDCAVG2, "IDC_PLDETERMINEDCAVG2"},
               {IDC_STATICREASO, "IDC_STATICREASO"},
               {IDC_STATICDCAVG, "IDC_STATICDCAVG"},
               {IDC_STATICDCAVGLEVEL, "IDC_STATICDCAVGLEVEL"},
               {IDC_STATICDCAVGLEVEL2, "IDC_STATICDCAVGLEVEL"}});
    SetToolTips();
    fill();
    lockIfReadOnly();
}

void ::CSBDCAvgDlg::buildControls()
{
    m_channelsRadio = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Determine DCavg from blocks"), this);
    m_channelsRadio->setObjectName(QString::number(IDC_PLDETERMINEDCAVG));
    m_directRadio = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Enter DC value directly"), this);
    m_directRadio->setObjectName(QString::number(IDC_PLDETERMINEDCAVG2));
    m_channelsDCAvg = Page::MakeNumEdit(this, IDC_EDITDCAVGCH, false, true);
    m_channelsLevel = Page::MakeLabel(this, IDC_DCAVGCHLEVEL);
    m_directDCAvg = Page::MakeNumEdit(this, IDC_EDITDCAVG, true);
    m_directLevel = Page::MakeLabel(this, IDC_DCAVGLEVEL);
    m_reasoning = new CustomUICtrls::CSpellCheckEdit(this);
    m_reasoning->setObjectName(QString::number(IDC_REASOTXT));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_channelsRadio, 0, 0, 1, 4);
    grid->addWidget(m_channelsDCAvg, 1, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICDCAVGLEVEL, QStringLiteral("DCavg level:")), 1, 2);
    grid->addWidget(m_channelsLevel, 1, 3);
    grid->addWidget(m_directRadio, 2, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICDCAVG, QStringLiteral("Diagnostic coverage (DCavg):")), 3, 0);
    grid->addWidget(m_directDCAvg, 3, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICDCAVGLEVEL2, QStringLiteral("DCavg level:")), 3, 2);
    grid->addWidget(m_directLevel, 3, 3);
    grid->addWidget(Page::MakeLabel(this, IDC_STATICREASO, QStringLiteral("Reasoning:")), 4, 0, Qt::AlignTop);
    grid->addWidget(m_reasoning, 4, 1, 1, 3);

    connect(m_channelsRadio, &QRadioButton::clicked, this, &::CSBDCAvgDlg::toggleCtrlsOnOff);
    connect(m_directRadio, &QRadioButton::clicked, this, &::CSBDCAvgDlg::toggleCtrlsOnOff);
    connect(m_directDCAvg, &QLineEdit::textChanged, this, &::CSBDCAvgDlg::onDirectDCAvgChanged);
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, &::CSBDCAvgDlg::onReasoningChanged);
}

void ::CSBDCAvgDlg::fill()
{
    const PL::Subsistema* sb = subsystem();
    if (!sb)
        return;
    m_filling = true;
    m_channelsDCAvgValue = sb->GetChDCAvg();
    showNumber(m_channelsDCAvg, m_channelsDCAvgValue);
    m_reasoning->setPlainText(sb->GetDCAvgReason());
    showNumber(m_directDCAvg, sb->GetDirectDCAvg());
    applySourceRule();
    m_filling = false;
}

void ::CSBDCAvgDlg::showEvent(QShowEvent* event)
{
    CSubsystemPage::showEvent(event);
    // The MTTFd page may have changed the MTTFd source meanwhile. Showing the page stores
    // nothing; the source shown is stored with the next edit.
    m_filling = true;
    applySourceRule();
    m_filling = false;
}

void ::CSBDCAvgDlg::applySourceRule()
{
    const PL::Subsistema* sb = subsystem();
    if (!sb)
        return;
    const bool mttfdDirect = sb->IsMTTFdDirect() != 0;
    const bool direct = mttfdDirect || sb->GetDCFrom() == PL::DCDirect;
    m_channelsRadio->setChecked(!direct);
    m_directRadio->setChecked(direct);
    m_channelsRadio->setEnabled(!mttfdDirect && editAllowed());
    toggleCtrlsOnOff();
}

bool ::CSBDCAvgDlg::storeSource(PL::Subsistema& sb)
{
    const PL::sbDCFrom source = m_directRadio->isChecked() ? PL::DCDirect : PL::DCFromChannels;
    if (sb.GetDCFrom() == source)
        return false;
    sb.SetDCFrom(source);
    return true;
}

void ::CSBDCAvgDlg::toggleCtrlsOnOff()
{
    const bool direct = m_directRadio->isChecked();
    m_directDCAvg->setEnabled(direct);
    m_reasoning->setEnabled(direct);
    m_directLevel->setEnabled(direct);
    m_channelsDCAvg->setEnabled(!direct);
    m_channelsLevel->setEnabled(!direct);
    PL::Subsistema* sb = subsystem();
    if (!sb)
        return;
    if (canWrite() && storeSource(*sb))
        markModified();
    // Worked out on a copy: showing what the channels give stores nothing.
    PL::Subsistema channels(*sb);
    if (channels.ComputeDCAvgCh(data(channels), 0)) {
        m_channelsDCAvgValue = channels.GetChDCAvg();
        // The field shows whole percents, halves up; the level is that of the exact value.
        showNumber(m_channelsDCAvg, std::floor(m_channelsDCAvgValue + 0.5));
    }
    showLevel();
    if (!m_filling)
        recalculate(sb);
}

void ::CSBDCAvgDlg::showLevel()
{
    if (m_channelsRadio->isChecked())
        m_channelsLevel->setText(form()->GetDCLevelText(m_channelsDCAvgValue));
    else
        m_directLevel->setText(form()->GetDCLevelText(subsystem()->GetDirectDCAvg()));
}

void ::CSBDCAvgDlg::onDirectDCAvgChanged()
{
    PL::Subsistema* sb = subsystem();
    double dcAvg = 0.0;
    if (!sb || !canWrite() || !Page::ReadEntry(m_directDCAvg, dcAvg))
        return;
    const bool sourceStored = storeSource(*sb);
    if (sourceStored || dcAvg != sb->GetDirectDCAvg()) {
        sb->SetDirectDCAvg(dcAvg);
        storedChange(sb);
    }
    showLevel();
}

void ::CSBDCAvgDlg::onReasoningChanged()
{
    PL::Subsistema* sb = subsystem();
    if (!sb || !canWrite() || m_reasoning->toPlainText() == sb->GetDCAvgReason())
        return;
    sb->SetDCAvgReason(m_reasoning->toPlainText());
    markModified();
}
