#include "modules/plcalcmodule/CBlockMTTFd.h"

#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/Bloque.h"
#include "plcalc/pages/CElementMTTFdDlg.h"
#include "plcalc/pages/PLPageControls.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>

using CustomUICtrls::CRadioBtTransparent;
using PerformanceLevelCalculation::Bloque;
using RiskAssessmentUI::WithControlId;
namespace Page = PerformanceLevelCalculation::PLPageControls;
using HostPage = PerformanceLevelCalculation::CElementMTTFdDlg;

namespace {

// Wide enough for any MTTFd or rate a rate or MTTFd converts to.
constexpr float MaxEntry = 1.0e12f;
constexpr float MaxPeriod = 1000.0f;

} // namespace

CBlockMTTFd::CBlockMTTFd(QWidget* parent) : CPLTreePage(TemplateId, parent)
{
    m_fromElements = WithControlId(new CRadioBtTransparent(QStringLiteral("Determine MMTFd from elements"), this),
                                   FromElementsId);
    m_direct = WithControlId(new CRadioBtTransparent(QStringLiteral("Enter MTTFd value directly"), this), DirectId);
    m_elementsMTTFd = WithControlId(new QLineEdit(this), ElementsMTTFdId);
    m_elementsMTTFd->setReadOnly(true);
    m_elementsLevel = Page::MakeLabel(this, ElementsLevelId);
    m_directMTTFd = Page::MakeNumEdit(this, PLPageFields::BlockDirectMTTFd, true);
    m_directMTTFd->SetRange(0.0f, MaxEntry);
    m_directLevel = Page::MakeLabel(this, DirectLevelId);
    m_fit = Page::MakeNumEdit(this, FITId, true);
    m_fit->SetRange(0.0f, MaxEntry);
    m_faultExclusion = WithControlId(new QCheckBox(QStringLiteral("Fault exclusion"), this), FaultExclusionId);
    m_period = Page::MakeNumEdit(this, PLPageFields::BlockPeriod, false);
    m_period->SetRange(0.0f, MaxPeriod);
    m_shortestPeriod = Page::MakeNumEdit(this, ShortestPeriodId, false, true);
    m_shortestPeriod->SetRange(0.0f, MaxPeriod);
    m_mttfdError = PLTree::Text(PLTree::PlUi, QStringLiteral("MTTF_ERROR"),
                                QStringLiteral("MTTFd should be a real possitive number greater than or equal to 3."));
    m_message = Page::MakeLabel(this, MessageId);
    m_message->setText(m_mttfdError);
    m_message->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_fromElements, 0, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, ElementsMTTFdLabelId, QStringLiteral("MTTFd (years):")), 1, 0);
    grid->addWidget(m_elementsMTTFd, 1, 1);
    grid->addWidget(Page::MakeLabel(this, ElementsLevelLabelId, QStringLiteral("MTTFd level:")), 1, 2);
    grid->addWidget(m_elementsLevel, 1, 3);
    grid->addWidget(m_direct, 2, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, DirectMTTFdLabelId, QStringLiteral("MTTFd (years):")), 3, 0);
    grid->addWidget(m_directMTTFd, 3, 1);
    grid->addWidget(Page::MakeLabel(this, DirectLevelLabelId, QStringLiteral("MTTFd level:")), 3, 2);
    grid->addWidget(m_directLevel, 3, 3);
    grid->addWidget(Page::MakeLabel(this, FITLabelId, QStringLiteral("Dangerous failure rate (FIT):")), 4, 0);
    grid->addWidget(m_fit, 4, 1);
    grid->addWidget(m_faultExclusion, 4, 2, 1, 2);
    auto* periodGroup = WithControlId(new QGroupBox(QStringLiteral("Period of operation"), this), PeriodGroupId);
    auto* periods = new QGridLayout(periodGroup);
    periods->addWidget(Page::MakeLabel(periodGroup, PeriodLabelId, QStringLiteral("Period of operation (years):")),
                       0, 0);
    periods->addWidget(m_period, 0, 1);
    periods->addWidget(Page::MakeLabel(periodGroup, ShortestPeriodLabelId,
                                       QStringLiteral("Shortest period of operation (years):")),
                       1, 0);
    periods->addWidget(m_shortestPeriod, 1, 1);
    grid->addWidget(periodGroup, 5, 0, 1, 4);
    grid->addWidget(m_message, 6, 0, 1, 4);
    grid->setRowStretch(7, 1);

    setLabels({{FromElementsId, "IDC_MTTFDBLOPT"},
               {DirectId, "IDC_MTTFDOPT2"},
               {ElementsMTTFdLabelId, "IDC_STATICMTTF2"},
               {DirectMTTFdLabelId, "IDC_STATICMTTF2"},
               {ElementsLevelLabelId, "IDC_STATICMTTFDLVL"},
               {DirectLevelLabelId, "IDC_STATICMTTFDLVL"},
               {PeriodGroupId, "IDC_STATICPERIODFRM"},
               {PeriodLabelId, "IDC_STATICPERIOD"},
               {ShortestPeriodLabelId, "IDC_STATICSPERIOD"},
               {FaultExclusionId, "IDC_CHECKFAULT"},
               {FITLabelId, "IDC_STATICDFT"}});
    SetToolTips();

    readBlock();
    onModeClicked();

    connect(m_fromElements, &QRadioButton::clicked, this, &CBlockMTTFd::onModeClicked);
    connect(m_direct, &QRadioButton::clicked, this, &CBlockMTTFd::onModeClicked);
    connect(m_faultExclusion, &QCheckBox::clicked, this, &CBlockMTTFd::onFaultExclusion);
    connect(m_directMTTFd, &QLineEdit::textChanged, this, &CBlockMTTFd::onDirectMTTFdChanged);
    connect(m_directMTTFd, &QLineEdit::editingFinished, this, &CBlockMTTFd::onDirectMTTFdLeft);
    connect(m_fit, &QLineEdit::textChanged, this, &CBlockMTTFd::onFITChanged);
    connect(m_period, &QLineEdit::textChanged, this, &CBlockMTTFd::onPeriodChanged);
    lockIfReadOnly();
}

void CBlockMTTFd::showEvent(QShowEvent* event)
{
    CPLTreePage::showEvent(event);
    readBlock();
    enableFields();
    lockIfReadOnly();
}

Bloque* CBlockMTTFd::selectedBlock() const
{
    return form() ? form()->GetSelectedBlock() : nullptr;
}

void CBlockMTTFd::readBlock()
{
    const Bloque* block = selectedBlock();
    if (!block)
        return;
    m_filling = true;
    const bool direct = block->GetMTTFdFrom() == PerformanceLevelCalculation::BlockMTTFdDirect;
    m_direct->setChecked(direct);
    m_fromElements->setChecked(!direct);
    m_faultExclusion->setChecked(block->PLMTTFdData::IsFaultExclusion() != 0);
    m_period->SetValue(float(std::trunc(block->GetMT())));
    m_shortestPeriod->SetValue(float(block->GetShortestMT()));
    // The rate shown is the block's own: showing the page stores nothing.
    m_directMTTFd->SetValue(float(block->GetMTTFdDirect()));
    m_fit->SetValue(float(block->GetDFT()));
    if (block->IsEmpty())
        m_elementsMTTFd->setText(QStringLiteral("FE"));
    else if (std::isinf(block->GetMTTFdElements()))
        m_elementsMTTFd->setText(QStringLiteral("-"));
    else
        m_elementsMTTFd->setText(QString::asprintf("%.4f", block->GetMTTFdElements()));
    m_filling = false;
    showLevels(*block);
}

void CBlockMTTFd::enableFields()
{
    const bool direct = m_direct->isChecked();
    const bool entered = direct && !m_faultExclusion->isChecked();
    m_directLevel->setEnabled(direct);
    m_faultExclusion->setEnabled(direct);
    m_directMTTFd->setEnabled(entered);
    m_fit->setEnabled(entered);
}

void CBlockMTTFd::showLevels(const Bloque& block)
{
    m_directLevel->setText(form()->GetMTTFdLevelText(block.GetMTTFdDirect()));
    m_elementsLevel->setText(form()->GetMTTFdLevelText(block.GetMTTFdElements()));
}

void CBlockMTTFd::showAndVerify(Bloque* block)
{
    form()->ShowBlockValues(block, true);
    form()->VerifyBlock(block);
}

void CBlockMTTFd::storeDirect(Bloque* block, double years, double rate)
{
    block->SetMTTFdDirect(years);
    block->SetDFT(rate);
    showLevels(*block);
    showAndVerify(block);
    markModified();
}

void CBlockMTTFd::onModeClicked()
{
    enableFields();
    Bloque* block = selectedBlock();
    const auto chosen = m_direct->isChecked() ? PerformanceLevelCalculation::BlockMTTFdDirect
                                              : PerformanceLevelCalculation::BlockMTTFdFromElements;
    if (!canWrite() || !block || block->GetMTTFdFrom() == chosen)
        return;
    // The DC follows the MTTFd: an entered MTTFd has no elements to derive a DC from.
    block->SetMTTFdFrom(chosen);
    block->SetDCFrom(chosen);
    block->SetFaultExclusion(0);
    m_filling = true;
    m_faultExclusion->setChecked(false);
    m_filling = false;
    form()->RefreshBlockElements(form()->SelectedItem());
    showAndVerify(block);
    markModified();
    readBlock();
    enableFields();
}

void CBlockMTTFd::onFaultExclusion()
{
    enableFields();
    Bloque* block = selectedBlock();
    if (!canWrite() || !block)
        return;
    block->SetFaultExclusion(m_faultExclusion->isChecked() ? 1 : 0);
    showAndVerify(block);
    markModified();
}

void CBlockMTTFd::onDirectMTTFdChanged()
{
    Bloque* block = selectedBlock();
    double years = 0.0;
    if (!canWrite() || !block || !Page::ReadEntry(m_directMTTFd, years))
        return;
    // Below the lowest MTTFd the computation knows, the rate would grow past any meaning (and
    // divide by zero at 0): the block keeps the lowest, and leaving the field says so.
    years = std::max(years, HostPage::MinimumMTTFd);
    if (years == block->GetMTTFdDirect() && block->GetDFT() == HostPage::HoursFactor / years)
        return;
    storeDirect(block, years, HostPage::HoursFactor / years);
    showNumber(m_fit, block->GetDFT());
}

void CBlockMTTFd::onDirectMTTFdLeft()
{
    Bloque* block = selectedBlock();
    double years = 0.0;
    if (!canWrite() || !block || !Page::ReadEntry(m_directMTTFd, years) || years >= HostPage::MinimumMTTFd)
        return;
    showNumber(m_directMTTFd, block->GetMTTFdDirect());
    PLTree::MessageBox(m_mttfdError, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    m_directMTTFd->setFocus();
    m_directMTTFd->selectAll();
}

void CBlockMTTFd::onFITChanged()
{
    Bloque* block = selectedBlock();
    double rate = 0.0;
    if (!canWrite() || !block || !Page::ReadEntry(m_fit, rate) || rate <= 0.0 || rate == block->GetDFT())
        return;
    storeDirect(block, HostPage::HoursFactor / rate, rate);
    showNumber(m_directMTTFd, block->GetMTTFdDirect());
}

void CBlockMTTFd::onPeriodChanged()
{
    Bloque* block = selectedBlock();
    double years = 0.0;
    if (!canWrite() || !block || !Page::ReadEntry(m_period, years) || years == block->GetMT())
        return;
    block->SetMT(years);
    form()->VerifyBlock(block);
    markModified();
}
