#include "modules/plcalcmodule/CElementDCDlg.h"

#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/BElement.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "plcalc/pages/DCMeasure.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace {
namespace Page = PerformanceLevelCalculation::PLPageControls;
using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::ElementDCDirect;
using PerformanceLevelCalculation::ElementDCFromMeasure;

// The select button's picture.
constexpr int SelectMeasureImage = 1041;
// A DC outside 0 to 100 percent means nothing.
} // namespace

CElementDCDlg::CElementDCDlg(QWidget* parent) : CElementPage(IDD, parent)
{
    buildControls();
    setLabels({
        {IDC_DIRECT, "IDC_PLDETERMINEDC2"},
        {IDC_FROMMEASURE, "IDC_PLDETERMINEDC3"},
        {IDC_REASONING_LABEL, "IDC_STATICREASO"},
        {IDC_DC_LABEL, "IDC_STATICDC"},
        {IDC_MEASUREDC_LABEL, "IDC_STATICDC"},
        {IDC_DCLEVEL_LABEL, "IDC_STATICDCLEVEL"},
        {IDC_MEASURELEVEL_LABEL, "IDC_STATICDCLEVEL"},
        {IDC_TYPE_LABEL, "IDC_STATICMEASURETYPE"},
        {IDC_DESCRIPTION_LABEL, "IDC_STATICMEASUREDESC"},
        {IDC_RANGE_LABEL, "IDC_STATICDCRANGE"},
        {IDC_DEPENDS_LABEL, "IDC_STATICDCDEPENDING"},
        {IDC_TO_LABEL, "IDC_STATICDCTO"},
        {IDC_NOTENOUGH_LABEL, "IDC_STATICDCSUFF"},
        {IDC_SELECT, "IDC_BTNSELECTM"},
    });
    SetToolTips();
    fillData();
    onModeSwitch();
    lockIfReadOnly();
}

void CElementDCDlg::buildControls()
{
    m_direct = new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Enter DC value directly"), this);
    m_direct->setObjectName(QString::number(IDC_DIRECT));
    m_fromMeasure =
        new CustomUICtrls::CRadioBtTransparent(QStringLiteral("Select applied measures to evaluate DC"), this);
    m_fromMeasure->setObjectName(QString::number(IDC_FROMMEASURE));
    m_dc = Page::MakeNumEdit(this, IDC_DC, true);
    m_dc->SetRange(0.0f, MaxPercent);
    m_dcLevel = Page::MakeText(this, IDC_DCLEVEL, false);
    m_reasoning = new CustomUICtrls::CSpellCheckEdit(this);
    m_reasoning->setObjectName(QString::number(IDC_REASONING));
    m_select = new QPushButton(PLTree::Icon(SelectMeasureImage), QStringLiteral("Select measure from list"), this);
    m_select->setObjectName(QString::number(IDC_SELECT));
    m_type = Page::MakeText(this, IDC_TYPE, false);
    m_description = Page::MakeText(this, IDC_DESCRIPTION, true);
    m_min = Page::MakeNumEdit(this, IDC_MIN, true, true);
    m_max = Page::MakeNumEdit(this, IDC_MAX, true, true);
    m_dependsOn = Page::MakeText(this, IDC_DEPENDS, true);
    m_measureDC = Page::MakeNumEdit(this, IDC_MEASUREDC, true);
    m_measureLevel = Page::MakeText(this, IDC_MEASURELEVEL, false);
    m_notEnough = Page::MakeText(this, IDC_NOTENOUGH, false);

    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(m_direct, 0, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, IDC_DC_LABEL, QStringLiteral("Diagnostic coverage:")), 1, 0);
    grid->addWidget(m_dc, 1, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_DCLEVEL_LABEL, QStringLiteral("DC level:")), 1, 2);
    grid->addWidget(m_dcLevel, 1, 3);
    grid->addWidget(Page::MakeLabel(this, IDC_REASONING_LABEL, QStringLiteral("Reasoning:")), 2, 0, Qt::AlignTop);
    grid->addWidget(m_reasoning, 2, 1, 1, 3);
    grid->addWidget(m_fromMeasure, 3, 0, 1, 4);
    grid->addWidget(m_select, 4, 0, 1, 4, Qt::AlignLeft);
    grid->addWidget(Page::MakeLabel(this, IDC_TYPE_LABEL, QStringLiteral("Type of measure:")), 5, 0);
    grid->addWidget(m_type, 5, 1, 1, 3);
    grid->addWidget(Page::MakeLabel(this, IDC_DESCRIPTION_LABEL, QStringLiteral("Description of measure:")), 6, 0,
                    Qt::AlignTop);
    grid->addWidget(m_description, 6, 1, 1, 3);
    auto* range = new QHBoxLayout;
    range->addWidget(m_min);
    range->addWidget(Page::MakeLabel(this, IDC_TO_LABEL, QStringLiteral("% to")));
    range->addWidget(m_max);
    grid->addWidget(Page::MakeLabel(this, IDC_RANGE_LABEL, QStringLiteral("DC Range:")), 7, 0);
    grid->addLayout(range, 7, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_DEPENDS_LABEL, QStringLiteral("depending on:")), 7, 2);
    grid->addWidget(m_dependsOn, 7, 3);
    grid->addWidget(Page::MakeLabel(this, IDC_MEASUREDC_LABEL, QStringLiteral("Diagnostic coverage:")), 8, 0);
    grid->addWidget(m_measureDC, 8, 1);
    grid->addWidget(Page::MakeLabel(this, IDC_MEASURELEVEL_LABEL, QStringLiteral("DC level:")), 8, 2);
    grid->addWidget(m_measureLevel, 8, 3);
    QLabel* notEnoughLabel = Page::MakeLabel(
        this, IDC_NOTENOUGH_LABEL,
        QStringLiteral("This measure alone is not sufficient for the required performance levels:"));
    notEnoughLabel->setWordWrap(true);
    grid->addWidget(notEnoughLabel, 9, 0, 1, 4);
    grid->addWidget(m_notEnough, 10, 0, 1, 4);

    connect(m_direct, &QRadioButton::clicked, this, &CElementDCDlg::onModeSwitch);
    connect(m_fromMeasure, &QRadioButton::clicked, this, &CElementDCDlg::onModeSwitch);
    connect(m_dc, &QLineEdit::textChanged, this, &CElementDCDlg::onDirectDCChanged);
    connect(m_measureDC, &QLineEdit::textChanged, this, &CElementDCDlg::onMeasureDCChanged);
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, &CElementDCDlg::onReasoningChanged);
    connect(m_select, &QPushButton::clicked, this, &CElementDCDlg::onSelectMeasure);
}

void CElementDCDlg::fillData()
{
    const BElement* selected = element();
    if (!selected)
        return;
    m_filling = true;
    m_direct->setChecked(selected->GetDCFrom() == ElementDCDirect);
    m_fromMeasure->setChecked(selected->GetDCFrom() != ElementDCDirect);
    showNumber(m_dc, selected->GetDirectDC());
    m_reasoning->setPlainText(selected->GetDCDocumentation());
    showMeasureTexts(selected->GetMeasureType(), selected->GetMeasureDesc(), selected->GetMeasureDependsOn(),
                     selected->GetNotEnoughPL());
    showRange(selected->GetDCMin(), selected->GetDCMax());
    showNumber(m_measureDC, selected->GetMeasurestDC());
    m_filling = false;
    showLevel(selected->GetDCFrom());
}

void CElementDCDlg::showMeasureTexts(const QString& type, const QString& description, const QString& dependsOn,
                                     const QString& notEnough)
{
    m_type->setText(type.isEmpty() ? QStringLiteral("-") : type);
    m_description->setText(description);
    m_dependsOn->setText(dependsOn);
    m_notEnough->setText(notEnough);
}

void CElementDCDlg::showRange(double minimum, double maximum)
{
    showNumber(m_min, minimum);
    showNumber(m_max, maximum);
    m_measureDC->SetRange(float(minimum), float(maximum));
}

int CElementDCDlg::checkedMode() const
{
    return m_fromMeasure->isChecked() ? ElementDCFromMeasure : ElementDCDirect;
}

void CElementDCDlg::showLevel(int mode)
{
    const BElement* selected = element();
    if (!selected)
        return;
    if (mode == ElementDCDirect)
        m_dcLevel->setText(form()->GetDCLevelText(selected->GetDirectDC()));
    else
        m_measureLevel->setText(form()->GetDCLevelText(selected->GetMeasurestDC()));
}

void CElementDCDlg::onModeSwitch()
{
    const int mode = checkedMode();
    const bool direct = mode == ElementDCDirect;
    m_dc->setEnabled(direct);
    m_reasoning->setEnabled(direct);
    for (QWidget* control : std::initializer_list<QWidget*>{m_select, m_type, m_description, m_min, m_max,
                                                            m_dependsOn, m_measureDC})
        control->setEnabled(!direct);
    BElement* selected = element();
    if (!selected || !canWrite() || selected->GetDCFrom() == mode)
        return;
    selected->SetDCFrom(mode);
    showLevel(mode);
    form()->ShowElementValues(true);
    markModified();
}

void CElementDCDlg::onDirectDCChanged()
{
    BElement* selected = element();
    double dc = 0.0;
    if (!selected || !canWrite() || !Page::ReadEntry(m_dc, dc) || dc == selected->GetDirectDC())
        return;
    selected->SetDirectDC(dc);
    showLevel(ElementDCDirect);
    form()->ShowElementValues(true);
    markModified();
}

void CElementDCDlg::onMeasureDCChanged()
{
    BElement* selected = element();
    double dc = 0.0;
    if (!selected || !canWrite() || !Page::ReadEntry(m_measureDC, dc) || dc == selected->GetMeasurestDC())
        return;
    selected->SetDCFromMeasures(dc);
    showLevel(ElementDCFromMeasure);
    form()->ShowElementValues(true);
    markModified();
}

void CElementDCDlg::onReasoningChanged()
{
    BElement* selected = element();
    if (!selected || !canWrite() || m_reasoning->toPlainText() == selected->GetDCDocumentation())
        return;
    selected->SetDCDocumentation(m_reasoning->toPlainText());
    markModified();
}

void CElementDCDlg::onSelectMeasure()
{
    if (!element() || !canWrite())
        return;
    PerformanceLevelCalculation::CDCCoverageDlg chooser;
    if (PLTree::RunModal(chooser) != MsgBox::IDOK)
        return;
    applyMeasure(chooser.m_selectedMeasure);
    form()->ShowElementValues(true);
    markModified();
}

void CElementDCDlg::applyMeasure(int measureId)
{
    BElement* selected = element();
    QString notEnough;
    if (!PerformanceLevelCalculation::DCMeasure::Take(measureId, *selected, notEnough)) {
        // The element keeps its measure; the page shows that the list has none of the id.
        showMeasureTexts(QString(), QString(), QString(), QString());
        showRange(0.0, 0.0);
        return;
    }
    selected->SetNotEnoughPL(notEnough);
    showMeasureTexts(selected->GetMeasureType(), selected->GetMeasureDesc(), selected->GetMeasureDependsOn(),
                     selected->GetNotEnoughPL());
    showRange(selected->GetDCMin(), selected->GetDCMax());
    showNumber(m_measureDC, selected->GetMeasurestDC());
    showLevel(ElementDCFromMeasure);
}

void CElementDCDlg::EnableTabs()
{
    enableDCTab();
}
