#include "plcalc/pages/CSBDCAvgDlg.h"

#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLSubsystemInterface.h"
#include "plcalc/pages/PLPageControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;
} // namespace

CSBDCAvgDlg::CSBDCAvgDlg(QWidget* parent) : CPLPageDlg(1, parent)
{
    buildControls();
}

CSBDCAvgDlg::CSBDCAvgDlg(PLSubsystemInterface* subsystem, QWidget* parent) : CSBDCAvgDlg(parent)
{
    m_subsystem = subsystem;
}

PLCommonSubsystemData& CSBDCAvgDlg::data() const
{
    return *m_subsystem->GetSubsystemData();
}

void CSBDCAvgDlg::buildControls()
{
    setWindowTitle(QStringLiteral("DCAvg Editor"));
    m_channelsRadio = new QRadioButton(QStringLiteral("Determine DCavg from blocks"), this);
    m_channelsRadio->setObjectName(QStringLiteral("1055"));
    m_directRadio = new QRadioButton(QStringLiteral("Enter DC value directly"), this);
    m_directRadio->setObjectName(QStringLiteral("1056"));
    m_channelsDCAvg = Page::MakeNumEdit(this, 1301, false, true);
    m_channelsLevel = Page::MakeLabel(this, 1060);
    m_directDCAvg = Page::MakeNumEdit(this, 1300, true);
    // A DCavg outside 0 to 100 percent means nothing.
    m_directDCAvg->SetRange(0.0f, 100.0f);
    m_directLevel = Page::MakeLabel(this, 1059);
    m_reasoning = new CustomUICtrls::CSpellCheckEdit(this);
    m_reasoning->setObjectName(QStringLiteral("1026"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_channelsRadio, 0, 0, 1, 4);
    grid->addWidget(m_channelsDCAvg, 1, 1);
    grid->addWidget(Page::MakeLabel(this, 1144, QStringLiteral("DCavg level:")), 1, 2);
    grid->addWidget(m_channelsLevel, 1, 3);
    grid->addWidget(m_directRadio, 2, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, 1057, QStringLiteral("Diagnostic coverage (DCavg):")), 3, 0);
    grid->addWidget(m_directDCAvg, 3, 1);
    grid->addWidget(Page::MakeLabel(this, 1058, QStringLiteral("DCavg level:")), 3, 2);
    grid->addWidget(m_directLevel, 3, 3);
    grid->addWidget(Page::MakeLabel(this, 1025, QStringLiteral("Reasoning:")), 4, 0, Qt::AlignTop);
    grid->addWidget(m_reasoning, 4, 1, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    addOkCancelRow(layout);

    connect(m_channelsRadio, &QRadioButton::clicked, this, &CSBDCAvgDlg::toggleCtrlsOnOff);
    connect(m_directRadio, &QRadioButton::clicked, this, &CSBDCAvgDlg::toggleCtrlsOnOff);
    connect(m_directDCAvg, &QLineEdit::textChanged, this, &CSBDCAvgDlg::onDirectDCAvgChanged);
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, &CSBDCAvgDlg::onReasoningChanged);
}

void CSBDCAvgDlg::onInitDialog()
{
    setWindowTitle(Page::Text(QStringLiteral("IDC_STATICDCAVG"), QStringLiteral("DCAvg Editor")));
    Page::TranslateCtrls(this, {
                                   {1055, "IDC_PLDETERMINEDCAVG", "Determine DCavg from blocks"},
                                   {1056, "IDC_PLDETERMINEDCAVG2", "Enter DC value directly"},
                                   {1025, "IDC_STATICREASO", "Reasoning:"},
                                   {1057, "IDC_STATICDCAVG", "Diagnostic coverage (DCavg):"},
                                   {1144, "IDC_STATICDCAVGLEVEL", "DCavg level:"},
                                   {1058, "IDC_STATICDCAVGLEVEL", "DCavg level:"},
                               });
    m_levels = Page::DCLevels();
    initOkCancelRow(false);
    fillData();
    toggleCtrlsOnOff();
}

void CSBDCAvgDlg::fillData()
{
    if (!m_subsystem)
        return;
    m_filling = true;
    m_shownChannelsDCAvg = m_subsystem->GetChDCAvg();
    showNumber(m_channelsDCAvg, m_shownChannelsDCAvg);
    m_reasoning->setPlainText(m_subsystem->GetDCAvgReason());
    showNumber(m_directDCAvg, m_subsystem->GetDirectDCAvg());
    m_directLevel->setText(m_levels.Of(m_subsystem->GetDirectDCAvg()));
    // A direct MTTFd leaves the channels no say in the DCavg either.
    const bool mttfdDirect = m_subsystem->IsMTTFdDirect() != 0;
    const sbDCFrom source = mttfdDirect ? DCDirect : m_subsystem->GetDCFrom();
    m_channelsRadio->setChecked(source != DCDirect);
    m_directRadio->setChecked(source == DCDirect);
    m_channelsRadio->setEnabled(!mttfdDirect);
    m_channelsLevel->setEnabled(!mttfdDirect);
    m_filling = false;
}

void CSBDCAvgDlg::toggleCtrlsOnOff()
{
    const bool direct = m_directRadio->isChecked();
    m_directDCAvg->setEnabled(direct);
    m_reasoning->setEnabled(direct);
    m_directLevel->setEnabled(direct);
    m_channelsLevel->setEnabled(!direct);
    m_channelsDCAvg->setEnabled(!direct);
    if (!m_subsystem)
        return;
    const sbDCFrom source = direct ? DCDirect : DCFromChannels;
    if (m_subsystem->GetDCFrom() != source && canWrite())
        m_subsystem->SetDCFrom(source);
    if (m_subsystem->ComputeDCAvgCh(data(), 0)) {
        // Halves up, as the percent is read.
        m_shownChannelsDCAvg = std::floor(m_subsystem->GetChDCAvg() + 0.5);
        showNumber(m_channelsDCAvg, m_shownChannelsDCAvg);
    }
    if (direct)
        m_directLevel->setText(m_levels.Of(m_subsystem->GetDirectDCAvg()));
    else
        m_channelsLevel->setText(m_levels.Of(m_subsystem->GetChDCAvg()));
    tellHost(SubsystemChanged);
}

void CSBDCAvgDlg::onDirectDCAvgChanged()
{
    double dcAvg = 0.0;
    if (!m_subsystem || !canWrite() || !Page::ReadEntry(m_directDCAvg, dcAvg))
        return;
    if (dcAvg != m_subsystem->GetDirectDCAvg()) {
        m_subsystem->SetDirectDCAvg(dcAvg);
        tellHost(SubsystemChanged);
    }
    m_directLevel->setText(m_levels.Of(dcAvg));
}

void CSBDCAvgDlg::onReasoningChanged()
{
    if (m_subsystem && canWrite() && m_reasoning->toPlainText() != m_subsystem->GetDCAvgReason())
        m_subsystem->SetDCAvgReason(m_reasoning->toPlainText());
}

} // namespace PerformanceLevelCalculation
