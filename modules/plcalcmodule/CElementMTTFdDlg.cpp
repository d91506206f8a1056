#include "modules/plcalcmodule/CElementMTTFdDlg.h"

#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/pages/CEN1394_C1Dlg.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "riskui/CCalcNop.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {
namespace Page = PerformanceLevelCalculation::PLPageControls;
using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::ElementMTTFdDirect;
using PerformanceLevelCalculation::ElementMTTFdFromB10d;

const QString ErrorText = QStringLiteral("ERROR");
constexpr double MinimumMTTFd = PerformanceLevelCalculation::PLCommonSubsystemData::MinimumMTTFd;

double entryValue(CustomUICtrls::CNumEditCtrl* entry)
{
    double value = 0.0;
    return Page::ReadEntry(entry, value) ? value : 0.0;
}
} // namespace

CElementMTTFdDlg::CElementMTTFdDlg(QWidget* parent) : CElementPage(IDD, parent)
{
    buildControls();
    setLabels({
        {IDC_DIRECT, "IDC_MTTFDOPT2"},
        {IDC_FROMB10D, "IDC_MTTFDOPT3"},
        {IDC_FIT_LABEL, "IDC_STATICDFT"},
        {IDC_DIRECTLEVEL_LABEL, "IDC_STATICMTTFDLVL"},
        {IDC_B10DLEVEL_LABEL, "IDC_STATICMTTFDLVL"},
        {IDC_CYCLES_LABEL, "IDC_STATICCYCLES"},
        {IDC_NOPUNIT_LABEL, "IDC_STATICCYCLESA"},
        {IDC_PERIOD_GROUP, "IDC_STATICPERIODFRM"},
        {IDC_PERIOD_LABEL, "IDC_STATICPERIOD"},
        {IDC_FAULT, "IDC_CHECKFAULT"},
        {IDC_TYPICAL, "IDD_EN1394_C1DLG"},
        {IDC_CALCNOP, "IDC_BT_CNOP"},
    });
    m_mttfdError = PLTree::Text(PLTree::PlUi, QStringLiteral("MTTF_ERROR"),
                                QStringLiteral("MTTFd should be a real possitive number greater than or equal to 3."));
    SetToolTips();
    fillData();
    onModeSwitch();
    // The levels of what the element holds, so that the page opens complete.
    updateLevels();
    lockIfReadOnly();
}

void CElementMTTFdDlg::buildControls()
{
    m_direct = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Enter MTTFd value directly"), this);
    m_direct->setObjectName(QString::number(IDC_DIRECT));
    m_fromB10d = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Determine MTTFd value from B10d value"), this);
    m_fromB10d->setObjectName(QString::number(IDC_FROMB10D));
    m_directMTTFd = Page::MakeNumEdit(this, IDC_DIRECTMTTFD, true);
    m_directLevel = Page::MakeLabel(this, IDC_DIRECTLEVEL);
    m_fit = Page::MakeNumEdit(this, IDC_FIT, true);
    m_faultExclusion = new QCheckBox(QStringLiteral("Fault exclusion"), this);
    m_faultExclusion->setObjectName(QString::number(IDC_FAULT));
    m_b10d = Page::MakeNumEdit(this, IDC_B10D, false);
    m_nop = Page::MakeNumEdit(this, IDC_NOP, true);
    m_t10d = Page::MakeNumEdit(this, PLPageFields::ElementT10d, true, true);
    m_b10dMTTFd = Page::MakeNumEdit(this, IDC_B10DMTTFD, true, true);
    m_b10dLevel = Page::MakeLabel(this, IDC_B10DLEVEL);
    m_typical = new QPushButton(QStringLiteral("Typical component values"), this);
    m_typical->setObjectName(QString::number(IDC_TYPICAL));
    m_calculateNop = new QPushButton(QStringLiteral("Calculate nop"), this);
    m_calculateNop->setObjectName(QString::number(IDC_CALCNOP));
    // Years, cycles and rates are never negative.
    for (CustomUICtrls::CNumEditCtrl* entry : {m_directMTTFd, m_fit, m_b10d, m_nop})
        entry->SetRange(0.0f, std::numeric_limits<float>::max());

    auto* grid = new QGridLayout;
    grid->addWidget(m_direct, 0, 0, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("MTTFd:"), this), 1, 0);
    grid->addWidget(m_directMTTFd, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("a"), this), 1, 2);
    grid->addWidget(Page::MakeLabel(this, IDC_DIRECTLEVEL_LABEL, QStringLiteral("MTTFd level:")), 1, 3);
    grid->addWidget(m_directLevel, 1, 4);
    grid->addWidget(Page::MakeLabel(this, IDC_FIT_LABEL, QStringLiteral("Dangerous failure rate:")), 2, 0);
    grid->addWidget(m_fit, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("FIT"), this), 2, 2);
    grid->addWidget(m_faultExclusion, 2, 3);
    grid->addWidget(m_typical, 2, 4);
    grid->addWidget(m_fromB10d, 3, 0, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("B10d:"), this), 4, 0);
    grid->addWidget(m_b10d, 4, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_CYCLES_LABEL, QStringLiteral("Cycles")), 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("nop:"), this), 5, 0);
    grid->addWidget(m_nop, 5, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_NOPUNIT_LABEL, QStringLiteral("Cycles/y")), 5, 2);
    grid->addWidget(m_calculateNop, 5, 3);
    grid->addWidget(new QLabel(QStringLiteral("T10d:"), this), 6, 0);
    grid->addWidget(m_t10d, 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("MTTFd:"), this), 7, 0);
    grid->addWidget(m_b10dMTTFd, 7, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_B10DLEVEL_LABEL, QStringLiteral("MTTFd level:")), 7, 3);
    grid->addWidget(m_b10dLevel, 7, 4);

    auto* period = new QGroupBox(QStringLiteral("Period of operation"), this);
    period->setObjectName(QString::number(IDC_PERIOD_GROUP));
    auto* periodRow = new QHBoxLayout(period);
    periodRow->addWidget(Page::MakeLabel(period, IDC_PERIOD_LABEL, QStringLiteral("Period of operation:")));
    m_period = Page::MakeNumEdit(period, PLPageFields::ElementPeriod, false);
    m_period->SetRange(0.0f, std::numeric_limits<float>::max());
    periodRow->addWidget(m_period);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(period);
    layout->addStretch();

    connect(m_direct, &QRadioButton::clicked, this, &CElementMTTFdDlg::onModeSwitch);
    connect(m_fromB10d, &QRadioButton::clicked, this, &CElementMTTFdDlg::onModeSwitch);
    connect(m_directMTTFd, &QLineEdit::editingFinished, this, &CElementMTTFdDlg::onDirectMTTFdLeft);
    connect(m_fit, &QLineEdit::editingFinished, this, &CElementMTTFdDlg::onFITLeft);
    connect(m_faultExclusion, &QCheckBox::clicked, this, &CElementMTTFdDlg::onFaultExclusion);
    connect(m_b10d, &QLineEdit::textChanged, this, &CElementMTTFdDlg::onB10dChanged);
    connect(m_nop, &QLineEdit::textChanged, this, &CElementMTTFdDlg::onNopChanged);
    connect(m_period, &QLineEdit::textChanged, this, &CElementMTTFdDlg::onPeriodChanged);
    connect(m_typical, &QPushButton::clicked, this, &CElementMTTFdDlg::onTypicalValues);
    connect(m_calculateNop, &QPushButton::clicked, this, &CElementMTTFdDlg::onCalculateNop);
}

void CElementMTTFdDlg::fillData()
{
    const BElement* selected = element();
    if (!selected)
        return;
    m_filling = true;
    showNumber(m_b10dMTTFd, selected->GetMTTFdB10d());
    showNumber(m_period, std::trunc(selected->GetMT()));
    m_direct->setChecked(selected->GetMTTFdFrom() == ElementMTTFdDirect);
    m_fromB10d->setChecked(selected->GetMTTFdFrom() != ElementMTTFdDirect);
    showNumber(m_directMTTFd, selected->GetMTTFdDirect());
    showNumber(m_b10d, selected->GetB10d());
    // The operations that the field stores back; the element adds its own process cycles.
    showStoredNumber(m_nop, selected->GetSFNop());
    showNumber(m_fit, selected->GetDFT());
    m_faultExclusion->setChecked(selected->IsFaultExclusion() != 0);
    m_filling = false;
}

int CElementMTTFdDlg::checkedMode() const
{
    return m_fromB10d->isChecked() ? ElementMTTFdFromB10d : ElementMTTFdDirect;
}

void CElementMTTFdDlg::onModeSwitch()
{
    const int mode = checkedMode();
    const bool direct = mode == ElementMTTFdDirect;
    const bool excluded = m_faultExclusion->isChecked();
    m_directMTTFd->setEnabled(direct && !excluded);
    m_fit->setEnabled(direct && !excluded);
    m_directLevel->setEnabled(direct);
    m_faultExclusion->setEnabled(direct);
    for (QWidget* entry : std::initializer_list<QWidget*>{m_b10d, m_t10d, m_nop, m_b10dMTTFd})
        entry->setEnabled(!direct);
    BElement* selected = element();
    if (!selected || !canWrite() || selected->GetMTTFdFrom() == mode)
        return;
    if (!direct) {
        // An MTTFd from B10d describes wear, which a fault exclusion would hide.
        m_faultExclusion->setChecked(false);
        selected->SetFaultExclusion(0);
    }
    selected->SetMTTFdFrom(mode);
    updateLevels();
    m_directMTTFd->setEnabled(direct && !m_faultExclusion->isChecked());
    m_fit->setEnabled(direct && !m_faultExclusion->isChecked());
    showElement();
    markModified();
}

void CElementMTTFdDlg::updateLevels()
{
    const BElement* selected = element();
    if (!selected)
        return;
    m_directLevel->setText(form()->GetMTTFdLevelText(selected->GetMTTFdDirect()));
    m_b10dLevel->setText(form()->GetMTTFdLevelText(selected->GetMTTFdB10d()));
}

void CElementMTTFdDlg::showElement() const
{
    form()->ShowElementValues(true);
}

void CElementMTTFdDlg::onDirectMTTFdLeft()
{
    BElement* selected = element();
    double years = 0.0;
    if (!selected || !canWrite() || !Page::ReadEntry(m_directMTTFd, years) || years == selected->GetMTTFdDirect())
        return;
    const bool raised = years < MinimumMTTFd;
    if (raised)
        years = MinimumMTTFd;
    selected->SetMTTFdDirect(years);
    // The rate is kept with the MTTFd it describes, so that the page opens with both alike.
    selected->SetDFT(Page::FITOfMTTFd(years));
    showNumber(m_fit, selected->GetDFT());
    updateLevels();
    showElement();
    markModified();
    if (!raised)
        return;
    showNumber(m_directMTTFd, years);
    PLTree::MessageBox(m_mttfdError, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    m_directMTTFd->setFocus();
    m_directMTTFd->selectAll();
}

void CElementMTTFdDlg::onFITLeft()
{
    BElement* selected = element();
    double fit = 0.0;
    if (!selected || !canWrite() || !Page::ReadEntry(m_fit, fit) || fit <= 0.0 || fit == selected->GetDFT())
        return;
    const double years = Page::HoursFactor / fit;
    if (years < MinimumMTTFd) {
        // A rate above that of 3 years gives no MTTFd the computation knows: the lowest it
        // knows, with its rate and the message.
        showNumber(m_directMTTFd, years);
        onDirectMTTFdLeft();
        return;
    }
    selected->SetDFT(fit);
    showNumber(m_directMTTFd, years);
    // The MTTFd as the entry shows it, so that the page and the element agree.
    selected->SetMTTFdDirect(entryValue(m_directMTTFd));
    updateLevels();
    showElement();
    markModified();
}

void CElementMTTFdDlg::onFaultExclusion()
{
    BElement* selected = element();
    if (!selected || !canWrite())
        return;
    const bool excluded = m_faultExclusion->isChecked();
    selected->SetFaultExclusion(excluded ? 1 : 0);
    m_directMTTFd->setEnabled(!excluded);
    m_fit->setEnabled(!excluded);
    enableDCTab();
    showElement();
    CPSMRSTreeForm* tree = form();
    if (PerformanceLevelCalculation::Subsistema* subsystem = tree->GetElementSubsystem()) {
        tree->ShowSubsystemValues(subsystem, false);
        tree->VerifySubsystem(subsystem);
    }
    markModified();
}

void CElementMTTFdDlg::onB10dChanged()
{
    BElement* selected = element();
    double b10d = 0.0;
    if (!selected || !canWrite() || !Page::ReadEntry(m_b10d, b10d) || b10d == selected->GetB10d())
        return;
    selected->SetB10d(b10d);
    onNopChanged();
    showElement();
    markModified();
}

void CElementMTTFdDlg::onNopChanged()
{
    double nop = 0.0;
    if (!Page::ReadEntry(m_nop, nop) || nop <= 0.0) {
        m_t10d->setText(ErrorText);
        return;
    }
    BElement* selected = element();
    // T10d and MTTFd as the element computes them, so that the page, the log and the
    // reports give one figure for the same operations.
    const double operations = nop + (selected ? selected->GetProcCycles() : 0.0);
    const double t10d = entryValue(m_b10d) / operations;
    showNumber(m_t10d, t10d);
    showNumber(m_b10dMTTFd, 10.0 * t10d);
    if (!selected || !canWrite())
        return;
    selected->SetNop(nop);
    selected->ComputeMTTFdB10d();
    updateLevels();
    showElement();
    form()->VerifyElement(selected);
    markModified();
}

void CElementMTTFdDlg::onPeriodChanged()
{
    BElement* selected = element();
    double years = 0.0;
    if (!selected || !canWrite() || !Page::ReadEntry(m_period, years) || years == selected->GetMT())
        return;
    selected->SetMT(years);
    form()->VerifyElement(selected);
    markModified();
}

void CElementMTTFdDlg::onTypicalValues()
{
    if (!element() || !canWrite())
        return;
    PerformanceLevelCalculation::CEN1394_C1Dlg chooser(this);
    if (PLTree::RunModal(chooser) != MsgBox::IDOK)
        return;
    if (chooser.m_kind == PerformanceLevelCalculation::CEN1394_C1Dlg::KindMTTFd) {
        m_direct->setChecked(true);
        showNumber(m_directMTTFd, chooser.m_value);
        onModeSwitch();
        // The chosen MTTFd is the user's entry: stored as if typed and left.
        onDirectMTTFdLeft();
    } else if (chooser.m_kind == PerformanceLevelCalculation::CEN1394_C1Dlg::KindB10d) {
        m_b10d->SetValue(float(chooser.m_value));
        m_fromB10d->setChecked(true);
        onModeSwitch();
    }
}

void CElementMTTFdDlg::onCalculateNop()
{
    BElement* selected = element();
    if (!selected || !canWrite())
        return;
    RiskAssessmentUI::CCalcNop calculator(this);
    calculator.SetHDop(m_hoursPerDay);
    calculator.SetDop(m_daysPerYear);
    calculator.SetTCycle(m_cycleTime);
    if (PLTree::RunModal(calculator) != MsgBox::IDOK)
        return;
    m_nop->setText(NumberText::Shortest(calculator.GetNop()));
    m_hoursPerDay = calculator.GetHDop();
    m_daysPerYear = calculator.GetDop();
    m_cycleTime = calculator.GetTCycle();
    form()->VerifyElement(selected);
}

void CElementMTTFdDlg::EnableTabs()
{
    CXPTabCtrl* tabs = elementTabs();
    if (!tabs)
        return;
    const PerformanceLevelCalculation::Bloque* block = form() ? form()->GetParentBlock() : nullptr;
    tabs->EnableItem(MTTFdTab,
                     block && block->GetMTTFdFrom() == PerformanceLevelCalculation::BlockMTTFdFromElements);
    enableDCTab();
}
