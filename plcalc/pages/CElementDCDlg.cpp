#include "plcalc/pages/CElementDCDlg.h"

#include "app/IAppInterface.h"
#include "controls/CSpellCheckEdit.h"
#include "plcalc/pages/CDCCoverageDlg.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

constexpr int SelectMeasureImage = 252;
// A DC outside 0 to 100 percent means nothing, so the direct entry is bounded too.
constexpr double MaxPercent = 100.0;

QLineEdit* makeNumEdit(QWidget* parent, int id, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(readOnly);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

void setValidatorRange(QLineEdit* edit, double minimum, double maximum)
{
    auto* validator = new QDoubleValidator(minimum, maximum, 2, edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    delete edit->validator();
    edit->setValidator(validator);
}
} // namespace

CElementDCDlg::CElementDCDlg(int showOkButton, QWidget* parent) : CPLPageDlg(showOkButton, parent)
{
    buildControls();
}

CElementDCDlg::CElementDCDlg(const QString& elementName, const PLCommonDCData& data, const QString& notEnoughPL,
                             int showOkButton, QWidget* parent)
    : CElementDCDlg(showOkButton, parent)
{
    SetDCData(elementName, data, notEnoughPL);
}

void CElementDCDlg::SetDCData(const QString& elementName, const PLCommonDCData& data, const QString& notEnoughPL)
{
    m_data = data;
    m_elementName = elementName;
    m_notEnoughPL = notEnoughPL;
    if (isInitialised())
        onInitDialog();
}

void CElementDCDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Element DC average"));
    m_directRadio = new QRadioButton(QStringLiteral("Enter DC value directly"), this);
    m_directRadio->setObjectName(QStringLiteral("1113"));
    m_measureRadio = new QRadioButton(QStringLiteral("Select applied measures to evaluate DC"), this);
    m_measureRadio->setObjectName(QStringLiteral("1114"));

    m_directDC = makeNumEdit(this, 1300, false);
    setValidatorRange(m_directDC, 0.0, MaxPercent);
    m_directLevel = Page::MakeText(this, 1059, false);
    m_reasoning = new CustomUICtrls::CSpellCheckEdit(this);
    m_reasoning->setObjectName(QStringLiteral("1026"));

    m_selectMeasure = Page::MakeButton(this, 1079, QStringLiteral("Select measure from list"), SelectMeasureImage);
    m_measureType = Page::MakeText(this, 1325, false);
    m_measureDesc = Page::MakeText(this, 1027, true);
    m_rangeMin = makeNumEdit(this, 1313, true);
    m_rangeMax = makeNumEdit(this, 1314, true);
    m_dependsOn = Page::MakeText(this, 1315, true);
    m_measureDC = makeNumEdit(this, 1035, false);
    m_measureLevel = Page::MakeText(this, 1316, false);
    m_notEnough = Page::MakeText(this, 1324, true);

    // One grid for both parts, so that their entries line up.
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(m_directRadio, 0, 0, 1, 4);
    grid->addWidget(Page::MakeLabel(this, 1057, QStringLiteral("Diagnostic coverage:")), 1, 0);
    grid->addWidget(m_directDC, 1, 1);
    grid->addWidget(Page::MakeLabel(this, 1058, QStringLiteral("DC level:")), 1, 2);
    grid->addWidget(m_directLevel, 1, 3);
    grid->addWidget(Page::MakeLabel(this, 1025, QStringLiteral("Reasoning:")), 2, 0, Qt::AlignTop);
    grid->addWidget(m_reasoning, 2, 1, 1, 3);

    auto* range = new QHBoxLayout;
    range->addWidget(m_rangeMin);
    range->addWidget(Page::MakeLabel(this, 1076, QStringLiteral("% to")));
    range->addWidget(m_rangeMax);
    grid->addWidget(m_measureRadio, 3, 0, 1, 4);
    grid->addWidget(m_selectMeasure, 4, 0, 1, 4, Qt::AlignLeft);
    grid->addWidget(Page::MakeLabel(this, 1071, QStringLiteral("Type of measure:")), 5, 0);
    grid->addWidget(m_measureType, 5, 1, 1, 3);
    grid->addWidget(Page::MakeLabel(this, 1028, QStringLiteral("Description of measure:")), 6, 0, Qt::AlignTop);
    grid->addWidget(m_measureDesc, 6, 1, 1, 3);
    grid->addWidget(Page::MakeLabel(this, 1073, QStringLiteral("DC Range:")), 7, 0);
    grid->addLayout(range, 7, 1);
    grid->addWidget(Page::MakeLabel(this, 1074, QStringLiteral("depending on:")), 7, 2);
    grid->addWidget(m_dependsOn, 7, 3);
    grid->addWidget(Page::MakeLabel(this, 1075, QStringLiteral("Diagnostic coverage:")), 8, 0);
    grid->addWidget(m_measureDC, 8, 1);
    grid->addWidget(Page::MakeLabel(this, 1062, QStringLiteral("DC level:")), 8, 2);
    grid->addWidget(m_measureLevel, 8, 3);
    QLabel* notEnoughLabel = Page::MakeLabel(
        this, 1077, QStringLiteral("This measure alone is not sufficient for the required performance levels:"));
    notEnoughLabel->setWordWrap(true);
    grid->addWidget(notEnoughLabel, 9, 0, 1, 4);
    grid->addWidget(m_notEnough, 10, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    addOkCancelRow(layout);

    connect(m_directRadio, &QRadioButton::clicked, this, &CElementDCDlg::toggleCtrlsOnOff);
    connect(m_measureRadio, &QRadioButton::clicked, this, &CElementDCDlg::toggleCtrlsOnOff);
    connect(m_directDC, &QLineEdit::textChanged, this, &CElementDCDlg::onDirectDCChanged);
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, &CElementDCDlg::onReasoningChanged);
    connect(m_measureDC, &QLineEdit::textChanged, this, &CElementDCDlg::onMeasureDCChanged);
    // An entry left outside its range shows the value kept again.
    connect(m_directDC, &QLineEdit::editingFinished, this,
            [this] { m_directDC->setText(Page::FormatNumber(m_data.GetDirectDC())); });
    connect(m_measureDC, &QLineEdit::editingFinished, this,
            [this] { m_measureDC->setText(Page::FormatNumber(m_data.GetMeasurestDC())); });
    connect(m_selectMeasure, &QPushButton::clicked, this, &CElementDCDlg::onSelectMeasure);
}

void CElementDCDlg::translateStaticCtrls()
{
    const QString caption = Page::Text(QStringLiteral("DLG_DCAVGEL"), QStringLiteral("Element DC average"));
    setWindowTitle(m_elementName.isEmpty() ? caption : QStringLiteral("%1 (%2)").arg(caption, m_elementName));
    Page::TranslateCtrls(this, {
                                   {1113, "IDC_PLDETERMINEDC2", "Enter DC value directly"},
                                   {1114, "IDC_PLDETERMINEDC3", "Select applied measures to evaluate DC"},
                                   {1025, "IDC_STATICREASO", "Reasoning:"},
                                   {1057, "IDC_STATICDC", "Diagnostic coverage:"},
                                   {1075, "IDC_STATICDC", "Diagnostic coverage:"},
                                   {1058, "IDC_STATICDCLEVEL", "DC level:"},
                                   {1062, "IDC_STATICDCLEVEL", "DC level:"},
                                   {1071, "IDC_STATICMEASURETYPE", "Type of measure:"},
                                   {1028, "IDC_STATICMEASUREDESC", "Description of measure:"},
                                   {1073, "IDC_STATICDCRANGE", "DC Range:"},
                                   {1074, "IDC_STATICDCDEPENDING", "depending on:"},
                                   {1076, "IDC_STATICDCTO", "% to"},
                                   {1077, "IDC_STATICDCSUFF",
                                    "This measure alone is not sufficient for the required performance levels:"},
                                   {1079, "IDC_BTNSELECTM", "Select measure from list"},
                               });
    m_levels = Page::DCLevels();
}

void CElementDCDlg::onInitDialog()
{
    translateStaticCtrls();
    initOkCancelRow();
    fillData();
    toggleCtrlsOnOff();
    if (m_data.GetDCOption() == 0) {
        m_directDC->selectAll();
        m_directDC->setCursorPosition(m_directDC->text().size());
        m_directDC->setFocus();
    } else {
        m_selectMeasure->setFocus();
    }
}

void CElementDCDlg::fillData()
{
    m_filling = true;
    m_directRadio->setChecked(m_data.GetDCOption() == 0);
    m_measureRadio->setChecked(m_data.GetDCOption() != 0);
    m_directDC->setText(Page::FormatNumber(m_data.GetDirectDC()));
    m_reasoning->setPlainText(m_data.GetDCDocumentation());
    pushMeasureTexts();
    setMeasureRange(m_data.GetDCMin(), m_data.GetDCMax());
    m_measureDC->setText(Page::FormatNumber(m_data.GetMeasurestDC()));
    m_filling = false;
    updateDCLvl(0, m_data.GetDirectDC());
    updateDCLvl(1, m_data.GetMeasurestDC());
}

void CElementDCDlg::pushMeasureTexts()
{
    m_dependsOn->setText(m_data.GetMeasureDependsOn());
    m_measureType->setText(m_data.GetMeasureType().isEmpty() ? QStringLiteral("-") : m_data.GetMeasureType());
    m_measureDesc->setText(m_data.GetMeasureDesc());
    m_notEnough->setText(m_notEnoughPL);
}

void CElementDCDlg::setMeasureRange(double minimum, double maximum)
{
    m_rangeMin->setText(Page::FormatNumber(minimum));
    m_rangeMax->setText(Page::FormatNumber(maximum));
    setValidatorRange(m_measureDC, minimum, maximum);
}

int CElementDCDlg::checkedOption() const
{
    return m_measureRadio->isChecked() ? 1 : 0;
}

void CElementDCDlg::toggleCtrlsOnOff()
{
    const int option = checkedOption();
    const bool direct = option == 0;
    m_directDC->setEnabled(direct);
    m_reasoning->setEnabled(direct);
    for (QWidget* ctrl : std::initializer_list<QWidget*>{m_measureType, m_measureDesc, m_rangeMin, m_rangeMax,
                                                         m_dependsOn, m_measureDC, m_selectMeasure})
        ctrl->setEnabled(!direct);
    if (option != m_data.GetDCOption() && canWrite()) {
        m_data.SetDCOption(option);
        updateDCLvl(option, direct ? m_data.GetDirectDC() : m_data.GetMeasurestDC());
    }
}

void CElementDCDlg::updateDCLvl(int option, double dc)
{
    (option == 0 ? m_directLevel : m_measureLevel)->setText(m_levels.Of(dc));
}

void CElementDCDlg::onDirectDCChanged()
{
    double dc = 0.0;
    if (!canWrite() || !Page::ReadNumber(m_directDC->text(), 0.0, MaxPercent, dc) || dc == m_data.GetDirectDC())
        return;
    m_data.SetDirectDC(dc);
    updateDCLvl(0, dc);
}

void CElementDCDlg::onReasoningChanged()
{
    if (!canWrite() || m_reasoning->toPlainText() == m_data.GetDCDocumentation())
        return;
    m_data.SetDCDocumentation(m_reasoning->toPlainText());
}

void CElementDCDlg::onMeasureDCChanged()
{
    double dc = 0.0;
    if (!canWrite() || !Page::ReadNumber(m_measureDC->text(), m_data.GetDCMin(), m_data.GetDCMax(), dc) ||
        dc == m_data.GetMeasurestDC())
        return;
    m_data.SetDCFromMeasures(dc);
    updateDCLvl(1, dc);
}

void CElementDCDlg::onSelectMeasure()
{
    if (!canWrite())
        return;
    CDCCoverageDlg chooser(this);
    if (chooser.DoModal() == MsgBox::IDOK)
        updateSelectedDC(chooser.m_selectedMeasure);
}

void CElementDCDlg::updateSelectedDC(int measureId)
{
    if (!Page::TakeDCMeasure(measureId, m_data, m_notEnoughPL)) {
        // The old measure's texts and range would no longer describe the claimed DC.
        m_data.SetMeasureType(QString());
        m_data.SetMeasureDesc(QString());
        m_data.SetMinDC(0.0);
        m_data.SetMaxDC(0.0);
        m_data.SetDCFromMeasures(0.0);
        m_data.SetMeasureDependsOn(QString());
        m_notEnoughPL.clear();
    }
    fillData();
}

} // namespace PerformanceLevelCalculation
