#include "plcalc/pages/CElementMTTFdDlg.h"

#include "app/CMainFrame.h"
#include "services/IAppInterface.h"
#include "controls/CNumEditCtrl.h"
#include "document/CMovrekDoc.h"
#include "plcalc/BElement.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CEN1394_C1Dlg.h"
#include "plcalc/pages/CSFSTotalNop.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

constexpr int TypicalValuesImage = 252;
const QString ErrorText = QStringLiteral("ERROR");
} // namespace

CElementMTTFdDlg::CElementMTTFdDlg(int showSFData, int showOkButton, QWidget* parent)
    : CPLPageDlg(showOkButton, parent), m_showSFData(showSFData), m_findModel(&CElementMTTFdDlg::ActiveDocumentModel)
{
    buildControls();
}

CElementMTTFdDlg::CElementMTTFdDlg(BElement* element, int showSFData, int showOkButton, QWidget* parent)
    : CElementMTTFdDlg(showSFData, showOkButton, parent)
{
    m_element = element;
}

const CPLDiagramData* CElementMTTFdDlg::ActiveDocumentModel()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<CMainFrame*>(window)) {
            const auto* document = dynamic_cast<const CMovrekDoc*>(frame->GetActiveDocument());
            return document ? &document->GetPLGfxData() : nullptr;
        }
    }
    return nullptr;
}

void CElementMTTFdDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Element MTTFd"));
    m_directRadio = new QRadioButton(QStringLiteral("Enter MTTFd value directly"), this);
    m_directRadio->setObjectName(QStringLiteral("1115"));
    m_b10dRadio = new QRadioButton(QStringLiteral("Determine MTTFd value from B10d value"), this);
    m_b10dRadio->setObjectName(QStringLiteral("1116"));
    m_directMTTFd = Page::MakeNumEdit(this, 1050, true);
    m_fit = Page::MakeNumEdit(this, 1312, true);
    m_directLevel = Page::MakeLabel(this, 1052);
    m_faultExclusion = new QCheckBox(QStringLiteral("Fault exclusion"), this);
    m_faultExclusion->setObjectName(QStringLiteral("1053"));
    m_typicalValues = Page::MakeButton(this, 1326, QStringLiteral("Typical component values"), TypicalValuesImage);
    m_b10d = Page::MakeNumEdit(this, 1318, false);
    m_processCycles = Page::MakeNumEdit(this, 3117, true);
    m_nop = Page::MakeNumEdit(this, 1059, true, true);
    m_nopLabel = new QLabel(QStringLiteral("Nop:"), this);
    m_nopUnit = Page::MakeLabel(this, 1085, QStringLiteral("Cycles/y"));
    m_sfNop = new QPushButton(QStringLiteral("SFT nop"), this);
    m_sfNop->setObjectName(QStringLiteral("3100"));
    m_t10d = Page::MakeNumEdit(this, 1048, true, true);
    m_b10dMTTFd = Page::MakeNumEdit(this, 1143, true, true);
    m_b10dLevel = Page::MakeLabel(this, 1042);
    m_period = Page::MakeNumEdit(this, 1046, false);
    // Years, cycles and rates are never negative.
    for (CustomUICtrls::CNumEditCtrl* entry : {m_directMTTFd, m_fit, m_b10d, m_processCycles, m_period})
        entry->SetRange(0.0f, std::numeric_limits<float>::max());

    auto* direct = new QGridLayout;
    direct->addWidget(m_directRadio, 0, 0, 1, 6);
    direct->addWidget(Page::MakeLabel(this, 1049, QStringLiteral("MTTFd:")), 1, 0);
    direct->addWidget(m_directMTTFd, 1, 1);
    direct->addWidget(new QLabel(QStringLiteral("a"), this), 1, 2);
    direct->addWidget(Page::MakeLabel(this, 1044, QStringLiteral("MTTFd level:")), 1, 3);
    direct->addWidget(m_directLevel, 1, 4);
    direct->addWidget(Page::MakeLabel(this, 1056, QStringLiteral("Dangerous faiure time:")), 2, 0);
    direct->addWidget(m_fit, 2, 1);
    direct->addWidget(new QLabel(QStringLiteral("FIT"), this), 2, 2);
    direct->addWidget(m_faultExclusion, 2, 3);
    direct->addWidget(m_typicalValues, 2, 4, 1, 2);

    direct->addWidget(m_b10dRadio, 3, 0, 1, 6);
    direct->addWidget(Page::MakeLabel(this, 1088, QStringLiteral("B10d:")), 4, 0);
    direct->addWidget(m_b10d, 4, 1);
    direct->addWidget(Page::MakeLabel(this, 1084, QStringLiteral("Cycles")), 4, 2);
    direct->addWidget(Page::MakeLabel(this, 3116, QStringLiteral("Process cycles:")), 5, 0);
    direct->addWidget(m_processCycles, 5, 1);
    direct->addWidget(m_nopLabel, 6, 0);
    direct->addWidget(m_nop, 6, 1);
    direct->addWidget(m_nopUnit, 6, 2);
    direct->addWidget(m_sfNop, 6, 3);
    direct->addWidget(Page::MakeLabel(this, 1086, QStringLiteral("T10d:")), 7, 0);
    direct->addWidget(m_t10d, 7, 1);

    m_sfData = new QGroupBox(QStringLiteral("Data based on safety function:"), this);
    m_sfData->setObjectName(QStringLiteral("3119"));
    auto* sfData = new QHBoxLayout(m_sfData);
    sfData->addWidget(Page::MakeLabel(m_sfData, 1087, QStringLiteral("MTTFd:")));
    sfData->addWidget(m_b10dMTTFd);
    sfData->addWidget(Page::MakeLabel(m_sfData, 1051, QStringLiteral("MTTFd level:")));
    sfData->addWidget(m_b10dLevel);
    m_b10dMTTFd->setParent(m_sfData);
    m_b10dLevel->setParent(m_sfData);

    auto* period = new QGroupBox(QStringLiteral("Period of operation"), this);
    period->setObjectName(QStringLiteral("1054"));
    auto* periodRow = new QHBoxLayout(period);
    periodRow->addWidget(Page::MakeLabel(period, 1045, QStringLiteral("Period of operation:")));
    periodRow->addWidget(m_period);
    m_period->setParent(period);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(direct);
    layout->addWidget(m_sfData);
    layout->addWidget(period);
    addOkCancelRow(layout);

    connect(m_directRadio, &QRadioButton::clicked, this, &CElementMTTFdDlg::toggleCtrlsOnOff);
    connect(m_b10dRadio, &QRadioButton::clicked, this, &CElementMTTFdDlg::toggleCtrlsOnOff);
    connect(m_faultExclusion, &QCheckBox::clicked, this, &CElementMTTFdDlg::onFaultExclusion);
    connect(m_directMTTFd, &QLineEdit::editingFinished, this, &CElementMTTFdDlg::onDirectMTTFdLeft);
    connect(m_fit, &QLineEdit::editingFinished, this, &CElementMTTFdDlg::onFITLeft);
    connect(m_b10d, &QLineEdit::textChanged, this, &CElementMTTFdDlg::onB10dChanged);
    connect(m_processCycles, &QLineEdit::textChanged, this, &CElementMTTFdDlg::onProcessCyclesChanged);
    connect(m_period, &QLineEdit::textChanged, this, &CElementMTTFdDlg::onPeriodChanged);
    connect(m_typicalValues, &QPushButton::clicked, this, &CElementMTTFdDlg::onTypicalValues);
    connect(m_sfNop, &QPushButton::clicked, this, &CElementMTTFdDlg::onSFNop);
}

void CElementMTTFdDlg::translateStaticCtrls()
{
    const QString caption = Page::Text(QStringLiteral("DLG_MTTFDEL"), QStringLiteral("Element MTTFd"));
    setWindowTitle(m_element ? QStringLiteral("%1 (%2)").arg(caption, m_element->GetName()) : caption);
    Page::TranslateCtrls(this, {
                                   {1115, "IDC_MTTFDOPT2", "Enter MTTFd value directly"},
                                   {1116, "IDC_MTTFDOPT3", "Determine MTTFd value from B10d value"},
                                   {1056, "IDC_STATICDFT", "Dangerous faiure time:"},
                                   {1044, "IDC_STATICMTTFDLVL", "MTTFd level:"},
                                   {1051, "IDC_STATICMTTFDLVL", "MTTFd level:"},
                                   {1084, "IDC_STATICCYCLES", "Cycles"},
                                   {1085, "IDC_STATICCYCLESA", "Cycles/y"},
                                   {1054, "IDC_STATICPERIODFRM", "Period of operation"},
                                   {1045, "IDC_STATICPERIOD", "Period of operation:"},
                                   {1053, "IDC_CHECKFAULT", "Fault exclusion"},
                                   {1326, "IDD_EN1394_C1DLG", "Typical component values"},
                                   {3119, "LABEL_BASEDONSF", "Data based on safety function:"},
                               });
    m_levels = Page::MTTFdLevels();
    m_mttfdError = Page::Text(QStringLiteral("MTTF_ERROR"),
                              QStringLiteral("MTTFd should be a real possitive number greater than or equal to 3."));
}

void CElementMTTFdDlg::onInitDialog()
{
    translateStaticCtrls();
    initOkCancelRow(false);
    m_period->setEnabled(true);
    fillData();
    toggleCtrlsOnOff();
    updateMTTFdLvl();
    m_sfNop->setToolTip(QStringLiteral("The number of operations per year will be assigned when the component is "
                                       "attached to a safety function."));
}

bool CElementMTTFdDlg::showsOnly(const QWidget* control) const
{
    return control == m_sfNop || CPLPageDlg::showsOnly(control);
}

void CElementMTTFdDlg::fillData()
{
    if (!m_element)
        return;
    m_filling = true;
    showNumber(m_b10dMTTFd, m_element->GetMTTFdB10d());
    m_directRadio->setChecked(m_element->GetMTTFdOpt() == ElementMTTFdDirect);
    m_b10dRadio->setChecked(m_element->GetMTTFdOpt() != ElementMTTFdDirect);
    showNumber(m_directMTTFd, m_element->GetMTTFdDirect());
    showNumber(m_b10d, m_element->GetB10d());
    showStoredNumber(m_nop, m_element->GetNop());
    showNumber(m_processCycles, m_element->GetProcCycles());
    showNumber(m_period, std::trunc(m_element->GetMT()));
    if (m_element->GetMTTFdOpt() != ElementMTTFdDirect && m_element->GetNop() == 0.0)
        m_t10d->setText(ErrorText);
    else
        showNumber(m_t10d, m_element->GetT10d());

    // An element made before its failure rate was kept gets the one of its MTTFd.
    if (m_element->GetDFT() <= 0.0 && m_element->GetMTTFdDirect() > 0.0 && IsEditAllowed())
        m_element->SetDFT(Page::FITOfMTTFd(m_element->GetMTTFdDirect()));
    if (m_element->GetDFT() > 0.0)
        showNumber(m_fit, m_element->GetDFT());
    else if (m_element->GetMTTFdDirect() > 0.0)
        showNumber(m_fit, Page::FITOfMTTFd(m_element->GetMTTFdDirect()));

    m_faultExclusion->setChecked(m_element->IsFaultExclusion() != 0);
    m_directMTTFd->setEnabled(!m_element->IsFaultExclusion());
    m_fit->setEnabled(!m_element->IsFaultExclusion());
    if (!m_showSFData) {
        for (QWidget* part : std::initializer_list<QWidget*>{m_nopLabel, m_nopUnit, m_sfNop, m_nop, m_sfData})
            part->hide();
    }
    m_filling = false;
}

int CElementMTTFdDlg::checkedSource() const
{
    return m_b10dRadio->isChecked() ? ElementMTTFdFromB10d : ElementMTTFdDirect;
}

void CElementMTTFdDlg::toggleCtrlsOnOff()
{
    const int source = checkedSource();
    const bool direct = source == ElementMTTFdDirect;
    const bool excluded = m_element && m_element->IsFaultExclusion();
    m_directMTTFd->setEnabled(direct && !excluded);
    m_fit->setEnabled(direct && !excluded);
    m_directLevel->setEnabled(direct);
    m_faultExclusion->setEnabled(direct);
    for (QWidget* ctrl : std::initializer_list<QWidget*>{m_b10d, m_t10d, m_processCycles, m_b10dMTTFd})
        ctrl->setEnabled(!direct);
    enableSFNop();
    if (!m_element || !canWrite() || m_element->GetMTTFdFrom() == source)
        return;
    if (!direct) {
        // An MTTFd from B10d describes wear, which a fault exclusion would hide.
        m_faultExclusion->setChecked(false);
        m_element->SetFaultExclusion(0);
    }
    m_element->SetMTTFdFrom(source);
    if (direct)
        showNumber(m_t10d, m_element->GetT10d());
    else
        fillT10d();
    updateMTTFdLvl();
}

void CElementMTTFdDlg::enableSFNop()
{
    const bool inModel = m_elementIdRef != -1;
    m_sfNop->setEnabled(inModel);
    m_nop->setEnabled(inModel);
    if (m_showSFData)
        m_nopUnit->setVisible(inModel);
}

void CElementMTTFdDlg::updateMTTFdLvl()
{
    if (!m_element)
        return;
    m_directLevel->setText(m_levels.Of(m_element->GetMTTFdDirect()));
    m_b10dLevel->setText(m_levels.Of(m_element->GetMTTFdB10d()));
}

void CElementMTTFdDlg::onFaultExclusion()
{
    if (!m_element || !canWrite())
        return;
    const bool excluded = m_faultExclusion->isChecked();
    m_element->SetFaultExclusion(excluded ? 1 : 0);
    m_directMTTFd->setEnabled(checkedSource() == ElementMTTFdDirect && !excluded);
    m_fit->setEnabled(!excluded);
}

void CElementMTTFdDlg::onDirectMTTFdLeft()
{
    if (!m_element || !canWrite())
        return;
    double years = 0.0;
    if (!Page::ReadEntry(m_directMTTFd, years)) {
        showNumber(m_directMTTFd, m_element->GetMTTFdDirect());
        return;
    }
    if (years != m_element->GetMTTFdDirect())
        takeDirectMTTFd(years);
}

void CElementMTTFdDlg::takeDirectMTTFd(double years)
{
    const bool raised = years < MinimumMTTFd;
    if (raised)
        years = MinimumMTTFd;
    m_element->SetMTTFdDirect(years);
    // The rate is kept with the MTTFd it describes, so that the page opens with both alike.
    m_element->SetDFT(Page::FITOfMTTFd(years));
    showNumber(m_directMTTFd, years);
    showNumber(m_fit, m_element->GetDFT());
    showNumber(m_t10d, m_element->GetT10d());
    updateMTTFdLvl();
    if (!raised)
        return;
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(m_mttfdError, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    m_directMTTFd->setFocus();
    m_directMTTFd->selectAll();
}

void CElementMTTFdDlg::onFITLeft()
{
    if (!m_element || !canWrite())
        return;
    double fit = 0.0;
    if (!Page::ReadEntry(m_fit, fit) || fit <= 0.0) {
        showNumber(m_fit, m_element->GetDFT());
        return;
    }
    const double years = double(float(HoursFactor / fit));
    if (years < MinimumMTTFd) {
        // A rate above that of 3 years is no MTTFd the computation knows.
        takeDirectMTTFd(years);
        return;
    }
    m_element->SetDFT(fit);
    showNumber(m_directMTTFd, years);
    double shown = years;
    Page::ReadEntry(m_directMTTFd, shown);
    m_element->SetMTTFdDirect(shown);
    showNumber(m_t10d, m_element->GetT10d());
    updateMTTFdLvl();
}

void CElementMTTFdDlg::onB10dChanged()
{
    double b10d = 0.0;
    if (!m_element || !canWrite() || !Page::ReadEntry(m_b10d, b10d) || b10d == m_element->GetB10d())
        return;
    m_element->SetB10d(b10d);
    showStoredNumber(m_nop, m_element->GetNop());
    fillT10d();
}

void CElementMTTFdDlg::onProcessCyclesChanged()
{
    double cycles = 0.0;
    if (!m_element || !canWrite() || !Page::ReadEntry(m_processCycles, cycles))
        return;
    m_element->SetProcCycles(cycles);
    showStoredNumber(m_nop, m_element->GetNop());
    fillT10d();
}

void CElementMTTFdDlg::fillT10d()
{
    const double nop = m_element->GetNop();
    if (nop == 0.0) {
        m_t10d->setText(ErrorText);
        m_b10dMTTFd->setText(ErrorText);
        return;
    }
    // From the values themselves rather than from the rounded T10d shown, as the element
    // computes it when its operations change.
    const double t10d = m_element->GetB10d() / nop;
    showNumber(m_t10d, t10d);
    showNumber(m_b10dMTTFd, 10.0 * t10d);
    m_element->SetMTTFdFromB10d(10.0 * t10d);
    updateMTTFdLvl();
}

void CElementMTTFdDlg::onPeriodChanged()
{
    double years = 0.0;
    if (!m_element || !canWrite() || !Page::ReadEntry(m_period, years) || years != std::trunc(years))
        return;
    if (years != m_element->GetMT())
        m_element->SetMT(years);
}

void CElementMTTFdDlg::onTypicalValues()
{
    if (!m_element || !canWrite())
        return;
    CEN1394_C1Dlg list(this);
    if (list.DoModal() != MsgBox::IDOK)
        return;
    if (list.m_kind == CEN1394_C1Dlg::KindMTTFd) {
        m_directRadio->setChecked(true);
        toggleCtrlsOnOff();
        takeDirectMTTFd(list.m_value);
    } else if (list.m_kind == CEN1394_C1Dlg::KindB10d) {
        m_b10dRadio->setChecked(true);
        toggleCtrlsOnOff();
        m_b10d->SetValue(float(list.m_value));
        showStoredNumber(m_nop, m_element->GetNop());
    }
    updateMTTFdLvl();
    setFocus();
}

void CElementMTTFdDlg::onSFNop()
{
    if (m_elementIdRef == -1)
        return;
    CSFSTotalNop list(m_findModel ? m_findModel() : nullptr, this);
    list.SetElement(m_elementIdRef);
    list.DoModal();
}

} // namespace PerformanceLevelCalculation
