#include "modules/plcalcmodule/CBlockDCDlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/Bloque.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "plcalc/pages/DCMeasure.h"
#include "plcalc/pages/PLPageControls.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

using CustomUICtrls::CRadioBtTransparent;
using PerformanceLevelCalculation::Bloque;
using RiskAssessmentUI::WithControlId;
namespace Page = PerformanceLevelCalculation::PLPageControls;

namespace {

constexpr int SelectImage = 1041;
enum Mode { FromElements = 0, Direct = 1, FromMeasure = 2 };

QLabel* shownText(QWidget* parent, int id)
{
    QLabel* made = Page::MakeLabel(parent, id);
    made->setFrameShape(QFrame::StyledPanel);
    made->setWordWrap(true);
    made->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return made;
}

QLineEdit* shownNumber(QWidget* parent, int id)
{
    auto* made = WithControlId(new QLineEdit(parent), id);
    made->setReadOnly(true);
    made->setAlignment(Qt::AlignRight);
    return made;
}

} // namespace

CBlockDCDlg::CBlockDCDlg(QWidget* parent) : CPLTreePage(TemplateId, parent)
{
    m_fromElements = WithControlId(new CRadioBtTransparent(QStringLiteral("Determine DC value from elements"), this),
                                   FromElementsId);
    m_direct = WithControlId(new CRadioBtTransparent(QStringLiteral("Enter DC value directly"), this), DirectId);
    m_fromMeasure = WithControlId(
        new CRadioBtTransparent(QStringLiteral("Select applied measures to evaluate DC"), this), FromMeasureId);
    m_dc = Page::MakeNumEdit(this, DCId, true);
    m_dc->SetRange(0.0f, MaxPercent);
    m_dcLevel = shownText(this, DCLevelId);
    m_reasoning = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), ReasoningId);
    m_measureType = shownText(this, MeasureTypeId);
    m_measureDesc = shownText(this, MeasureDescId);
    m_dcMin = shownNumber(this, DCMinId);
    m_dcMax = shownNumber(this, DCMaxId);
    m_dependsOn = shownText(this, DependsOnId);
    m_notEnough = shownText(this, NotEnoughId);
    m_measureDC = Page::MakeNumEdit(this, MeasureDCId, true);
    m_measureLevel = shownText(this, MeasureLevelId);
    m_select = WithControlId(new CustomUICtrls::CMFCButtonEx(this), SelectMeasureId);
    m_select->setText(QStringLiteral("Select measure from list"));
    m_select->setIcon(PLTree::Icon(SelectImage));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_fromElements, 0, 0, 1, 4);
    grid->addWidget(m_direct, 1, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, DCLabelId, QStringLiteral("Diagnostic coverage:")), 2, 0);
    grid->addWidget(m_dc, 2, 1);
    grid->addWidget(Page::MakeLabel(this, DCLevelLabelId, QStringLiteral("DC level:")), 2, 2);
    grid->addWidget(m_dcLevel, 2, 3);
    grid->addWidget(Page::MakeLabel(this, ReasoningLabelId, QStringLiteral("Reasoning:")), 3, 0, Qt::AlignTop);
    grid->addWidget(m_reasoning, 3, 1, 1, 3);
    grid->addWidget(m_fromMeasure, 4, 0, 1, 4);
    grid->addWidget(m_select, 5, 0, 1, 4, Qt::AlignLeft);
    grid->addWidget(Page::MakeLabel(this, MeasureTypeLabelId, QStringLiteral("Type of measure:")), 6, 0);
    grid->addWidget(m_measureType, 6, 1, 1, 3);
    grid->addWidget(Page::MakeLabel(this, MeasureDescLabelId, QStringLiteral("Description of measure:")), 7, 0,
                    Qt::AlignTop);
    grid->addWidget(m_measureDesc, 7, 1, 1, 3);
    auto* range = new QHBoxLayout;
    range->addWidget(m_dcMin);
    range->addWidget(Page::MakeLabel(this, RangeToLabelId, QStringLiteral("% to")));
    range->addWidget(m_dcMax);
    grid->addWidget(Page::MakeLabel(this, RangeLabelId, QStringLiteral("DC Range:")), 8, 0);
    grid->addLayout(range, 8, 1);
    grid->addWidget(Page::MakeLabel(this, DependsOnLabelId, QStringLiteral("depending on:")), 8, 2);
    grid->addWidget(m_dependsOn, 8, 3);
    grid->addWidget(Page::MakeLabel(this, MeasureDCLabelId, QStringLiteral("Diagnostic coverage:")), 9, 0);
    grid->addWidget(m_measureDC, 9, 1);
    grid->addWidget(Page::MakeLabel(this, MeasureLevelLabelId, QStringLiteral("DC level:")), 9, 2);
    grid->addWidget(m_measureLevel, 9, 3);
    QLabel* notEnoughLabel =
        Page::MakeLabel(this, NotEnoughLabelId,
                        QStringLiteral("This measure alone is not sufficient for the required performance levels:"));
    notEnoughLabel->setWordWrap(true);
    grid->addWidget(notEnoughLabel, 10, 0, 1, 4);
    grid->addWidget(m_notEnough, 11, 0, 1, 4);
    grid->setRowStretch(12, 1);

    setLabels({{FromElementsId, "IDC_PLDETERMINEDC"},
               {DirectId, "IDC_PLDETERMINEDC2"},
               {FromMeasureId, "IDC_PLDETERMINEDC3"},
               {ReasoningLabelId, "IDC_STATICREASO"},
               {DCLabelId, "IDC_STATICDC"},
               {MeasureDCLabelId, "IDC_STATICDC"},
               {DCLevelLabelId, "IDC_STATICDCLEVEL"},
               {MeasureLevelLabelId, "IDC_STATICDCLEVEL"},
               {MeasureTypeLabelId, "IDC_STATICMEASURETYPE"},
               {MeasureDescLabelId, "IDC_STATICMEASUREDESC"},
               {RangeLabelId, "IDC_STATICDCRANGE"},
               {DependsOnLabelId, "IDC_STATICDCDEPENDING"},
               {RangeToLabelId, "IDC_STATICDCTO"},
               {NotEnoughLabelId, "IDC_STATICDCSUFF"},
               {SelectMeasureId, "IDC_BTNSELECTM"}});
    SetToolTips();

    readBlock();
    for (CRadioBtTransparent* mode : {m_fromElements, m_direct, m_fromMeasure})
        connect(mode, &QRadioButton::clicked, this, &CBlockDCDlg::onModeClicked);
    connect(m_dc, &QLineEdit::textChanged, this, &CBlockDCDlg::onDCChanged);
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, &CBlockDCDlg::onReasoningChanged);
    connect(m_measureDC, &QLineEdit::textChanged, this, &CBlockDCDlg::onMeasureDCChanged);
    connect(m_select, &QPushButton::clicked, this, &CBlockDCDlg::onSelectMeasure);
    lockIfReadOnly();
}

void CBlockDCDlg::showEvent(QShowEvent* event)
{
    CPLTreePage::showEvent(event);
    readBlock();
    lockIfReadOnly();
}

Bloque* CBlockDCDlg::selectedBlock() const
{
    return form() ? form()->GetSelectedBlock() : nullptr;
}

int CBlockDCDlg::chosenMode() const
{
    return m_fromMeasure->isChecked() ? FromMeasure : m_direct->isChecked() ? Direct : FromElements;
}

void CBlockDCDlg::readBlock()
{
    Bloque* block = selectedBlock();
    if (!block)
        return;
    block->ComputeDCAvgFromElements(0);
    m_filling = true;
    m_fromElements->setChecked(block->GetDCFrom() == FromElements);
    m_direct->setChecked(block->GetDCFrom() == Direct);
    m_fromMeasure->setChecked(block->GetDCFrom() == FromMeasure);
    m_reasoning->setPlainText(block->GetDCDocumentation());
    showMeasure(*block);
    m_dc->SetValue(float(block->GetdDC()));
    m_filling = false;
    showDCLevel(block->GetdDC());
    onModeClicked();
}

void CBlockDCDlg::showMeasure(const Bloque& block)
{
    const bool filling = m_filling;
    m_filling = true;
    m_dependsOn->setText(block.GetMeasureDependsOn());
    m_measureType->setText(block.GetMeasureType());
    m_measureDesc->setText(block.GetMeasureDesc());
    m_notEnough->setText(block.GetNotEnoughPL());
    m_dcMin->setText(Page::FormatNumber(block.GetDCMin()));
    m_dcMax->setText(Page::FormatNumber(block.GetDCMax()));
    m_measureDC->SetRange(float(block.GetDCMin()), float(block.GetDCMax()));
    m_measureDC->SetValue(float(block.GetMeasurestDC()));
    m_measureLevel->setText(form()->GetDCLevelText(block.GetMeasurestDC()));
    m_filling = filling;
}

void CBlockDCDlg::showDCLevel(double dc)
{
    (chosenMode() == FromMeasure ? m_measureLevel : m_dcLevel)->setText(form()->GetDCLevelText(dc));
}

void CBlockDCDlg::onModeClicked()
{
    const int mode = chosenMode();
    m_dc->setEnabled(mode == Direct);
    m_reasoning->setEnabled(mode == Direct);
    for (QWidget* control : std::initializer_list<QWidget*>{m_measureType, m_measureDesc, m_dcMin, m_dcMax, m_dependsOn,
                                                            m_measureDC, m_select})
        control->setEnabled(mode == FromMeasure);
    Bloque* block = selectedBlock();
    if (!canWrite() || !block || block->GetDCFrom() == mode)
        return;
    block->SetDCFrom(mode);
    if (mode == FromElements) {
        block->ComputeDCAvgFromElements(0);
        showNumber(m_dc, block->GetElementsDC());
        showDCLevel(block->GetElementsDC());
    } else if (mode == Direct) {
        showNumber(m_dc, block->GetDirectDC());
        showDCLevel(block->GetDirectDC());
    }
    form()->RefreshBlockElements(form()->SelectedItem());
    form()->ShowBlockValues(block, true);
    form()->VerifyBlock(block);
    markModified();
}

void CBlockDCDlg::onDCChanged()
{
    Bloque* block = selectedBlock();
    double dc = 0.0;
    // Only an entered DC is the user's to change; the others are worked out.
    if (!canWrite() || !block || block->GetDCFrom() != Direct || !Page::ReadEntry(m_dc, dc) ||
        dc == block->GetDirectDC())
        return;
    block->SetDirectDC(dc);
    showDCLevel(block->GetDirectDC());
    form()->ShowBlockValues(block, true);
    markModified();
}

void CBlockDCDlg::onReasoningChanged()
{
    Bloque* block = selectedBlock();
    const QString text = m_reasoning->toPlainText();
    if (!canWrite() || !block || text == block->GetDCDocumentation())
        return;
    block->SetDCDocumentation(text);
    markModified();
}

void CBlockDCDlg::onMeasureDCChanged()
{
    Bloque* block = selectedBlock();
    double dc = 0.0;
    if (!canWrite() || !block || !Page::ReadEntry(m_measureDC, dc) || dc == block->GetMeasurestDC())
        return;
    block->SetDCFromMeasures(dc);
    m_measureLevel->setText(form()->GetDCLevelText(block->GetMeasurestDC()));
    form()->ShowBlockValues(block, true);
    markModified();
}

void CBlockDCDlg::onSelectMeasure()
{
    if (!canWrite() || !selectedBlock())
        return;
    PerformanceLevelCalculation::CDCCoverageDlg chooser(this);
    if (PLTree::RunModal(chooser) != MsgBox::IDOK)
        return;
    // The chooser ran modally: the selection may have changed meanwhile.
    Bloque* block = selectedBlock();
    if (!block)
        return;
    block->SetNotEnoughPL(PerformanceLevelCalculation::DCMeasure::Apply(chooser.m_selectedMeasure, *block));
    showMeasure(*block);
    form()->ShowBlockValues(block, true);
    markModified();
}
