#include "norms/dialogs/CSustanciasQDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CNumEditCtrl.h"
#include "document/IDocumentDialogs.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/SubstanceReferenceLists.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/ExpData.h"
#include "riskdata/SustanciaData.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <optional>
#include <utility>

using RisksAssessmentSpace::ExpData;
using RisksAssessmentSpace::SustanciaData;

namespace NormativeDialogs {

using namespace CalculatorDialogSupport;
using Basis = ChemicalExposure::Basis;

const QColor CSustanciasQDlg::Green(0, 255, 0);
const QColor CSustanciasQDlg::Red(255, 0, 0);

namespace {

QString chemicalNotApplicable()
{
    return Text(QStringLiteral("IDC_NOAPPLY"), QStringLiteral("Not applicable"));
}

QLabel* chemicalStatic(QWidget* parent, int id, const char* text, bool right = false)
{
    auto* label = WithId(new QLabel(QString::fromUtf8(text), parent), id);
    if (right)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CSustanciasQDlg::CSustanciasQDlg(QWidget* parent)
    : CPreCalculos(IDD, parent, nullptr)
    , m_cbCiUnits(WithId(new QComboBox(this), IdCiUnits))
    , m_cbTimeUnits(WithId(new QComboBox(this), IdTimeUnits))
    , m_lbSubstances(WithId(new QListWidget(this), IdSubstances))
    , m_btnAdd(WithId(new QPushButton(QStringLiteral("&Add.."), this), IdAdd))
    , m_btnDelete(WithId(new QPushButton(QStringLiteral("&Delete"), this), IdDelete))
    , m_btnDeleteAll(WithId(new QPushButton(QStringLiteral("Delete all"), this), IdDeleteAll))
    , m_editTime(WithId(new CustomUICtrls::CNumEditCtrl(this), IdTime))
    , m_btnAddTime(WithId(new QPushButton(QStringLiteral(">"), this), IdAddTime))
    , m_btnRemoveTime(WithId(new QPushButton(QStringLiteral("<"), this), IdRemoveTime))
    , m_btnClearTimes(WithId(new QPushButton(QStringLiteral("x"), this), IdClearTimes))
    , m_lbTimes(WithId(new QListWidget(this), IdTimes))
    , m_editCi(WithId(new CustomUICtrls::CNumEditCtrl(this), IdCi))
    , m_lbConcentrations(WithId(new QListWidget(this), IdConcentrations))
    , m_lbMixPhrases(WithId(new QListWidget(this), IdMixPhrases))
    , m_lbMixNotes(WithId(new CustomUICtrls::CMultiLineListBox(this), IdMixNotes))
    , m_editName(WithId(new QLineEdit(this), IdName))
    , m_lbSubstancePhrases(WithId(new QListWidget(this), IdSubstancePhrases))
    , m_btnSelectVLB(WithId(new QPushButton(QStringLiteral("Select biologic indicator"), this), IdSelectVLB))
    , m_stVLB(chemicalStatic(this, IdVLB, "0"))
    , m_stSampling(chemicalStatic(this, IdSampling, ""))
    , m_lbVLBNotes(WithId(new CustomUICtrls::CMultiLineListBox(this), IdVLBNotes))
{
    setWindowTitle(QStringLiteral("Calculation of maximum exposure value:"));
    m_editName->setReadOnly(true);
    for (CustomUICtrls::CNumEditCtrl* edit : {m_editTime, m_editCi}) {
        edit->AllowDecimal(true);
        edit->SetRange(0.0f, RisksAssessmentSpace::ExpData::LargestEntry);
    }

    auto* units = new QGroupBox(QStringLiteral("1 .- Select the units for specifying units of work:"), this);
    units->setObjectName(QStringLiteral("1381"));
    auto* unitsLayout = new QHBoxLayout(units);
    unitsLayout->addWidget(m_cbCiUnits);
    unitsLayout->addWidget(m_cbTimeUnits);

    auto* mixture = new QGroupBox(QStringLiteral("2 .- Add the substances in the mixture of chemicals:"), this);
    mixture->setObjectName(QStringLiteral("1382"));
    auto* mixtureLayout = new QGridLayout(mixture);
    mixtureLayout->addWidget(m_lbSubstances, 0, 0, 4, 1);
    mixtureLayout->addWidget(m_btnAdd, 0, 1);
    mixtureLayout->addWidget(m_btnDelete, 1, 1);
    mixtureLayout->addWidget(m_btnDeleteAll, 2, 1);

    auto* times = new QGroupBox(QStringLiteral("3.-Enter exposure times:"), this);
    times->setObjectName(QStringLiteral("1383"));
    auto* timesLayout = new QGridLayout(times);
    timesLayout->addWidget(chemicalStatic(this, IdTimeCaption, "Time:"), 0, 0);
    timesLayout->addWidget(m_editTime, 1, 0);
    timesLayout->addWidget(m_btnAddTime, 0, 1);
    timesLayout->addWidget(m_btnRemoveTime, 1, 1);
    timesLayout->addWidget(m_btnClearTimes, 2, 1);
    timesLayout->addWidget(m_lbTimes, 0, 2, 3, 1);

    auto* concentrations = new QGroupBox(QStringLiteral("4.-Enter the concentrations of selected substance:"), this);
    concentrations->setObjectName(QStringLiteral("1384"));
    auto* ciLayout = new QGridLayout(concentrations);
    ciLayout->addWidget(m_editName, 0, 0, 1, 2);
    ciLayout->addWidget(m_editCi, 1, 0);
    ciLayout->addWidget(m_lbConcentrations, 1, 1, 2, 1);

    auto* limits = new QGridLayout;
    int row = 0;
    const auto addLine = [&](int captionId, const char* caption, QWidget* value) {
        limits->addWidget(chemicalStatic(this, captionId, caption), row, 0);
        limits->addWidget(value, row++, 1);
    };
    addLine(1385, "8-hour TWA (ppm):", chemicalStatic(this, IdLimitEDppm, "0", true));
    addLine(1386, "8-hour TWA (mg/m3):", chemicalStatic(this, IdLimitEDmg, "0", true));
    addLine(1387, "STEL (ppm):", chemicalStatic(this, IdLimitECppm, "0", true));
    addLine(1390, "STEL (mg/m3):", chemicalStatic(this, IdLimitECmg, "0", true));
    addLine(1388, "Daily Environmental Exposure (ED):", chemicalStatic(this, IdED, "0.00", true));
    addLine(1389, "Short-Term Environmental Exposure (EC):", chemicalStatic(this, IdEC, "0.00", true));
    addLine(1391, "Weekly value (S):", chemicalStatic(this, IdWeekly, "-", true));
    addLine(1392, "Maximum EC at 30 minutes:", chemicalStatic(this, IdMaxEC30, "-"));
    addLine(1396, "Maximum EC at 0 minutes:", chemicalStatic(this, IdMaxEC0, "-"));
    addLine(1393, "Combined effect 8 h (sum of ED/TWA < 1):", chemicalStatic(this, IdEDi, "Not applicable"));
    addLine(1394, "Combined effect 15 min (sum of EC/STEL < 1):", chemicalStatic(this, IdECi, "Not applicable"));
    addLine(1395, "Carcinogen or Mutagen:", chemicalStatic(this, IdCarcinogen, "-"));
    limits->setRowStretch(row, 1);

    auto* references = new QGridLayout;
    references->addWidget(chemicalStatic(this, 1397, "R phrases of the substance:"), 0, 0);
    references->addWidget(m_lbSubstancePhrases, 1, 0);
    references->addWidget(chemicalStatic(this, 1398, "R phrases of the mixture:"), 0, 1);
    references->addWidget(m_lbMixPhrases, 1, 1);
    references->addWidget(chemicalStatic(this, 1399, "Mixture Notes"), 0, 2);
    references->addWidget(m_lbMixNotes, 1, 2);
    references->addWidget(m_btnSelectVLB, 2, 0);
    references->addWidget(chemicalStatic(this, 1400, "Biological limit:"), 3, 0);
    references->addWidget(m_stVLB, 3, 1);
    references->addWidget(chemicalStatic(this, 1401, "Sampling:"), 4, 0);
    references->addWidget(m_stSampling, 4, 1);
    references->addWidget(chemicalStatic(this, 1402, "Notes of the indicator:"), 5, 0);
    references->addWidget(m_lbVLBNotes, 5, 1, 1, 2);

    auto* columns = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(units);
    inputs->addWidget(mixture);
    inputs->addWidget(times);
    inputs->addWidget(concentrations);
    columns->addLayout(inputs);
    columns->addLayout(limits);
    auto* layout = new QVBoxLayout(this);
    QVBoxLayout* content = CalculatorDialogSupport::MakeScrolledContent(this, *layout);
    content->addLayout(columns);
    content->addLayout(references);
    layout->addWidget(MakeOkCancelRow());
    disconnect(m_btnOK, nullptr, this, nullptr);
    connect(m_btnOK, &QPushButton::clicked, this, &CSustanciasQDlg::OnBnClickedOk);

    const auto when = [this](void (CSustanciasQDlg::*handler)()) {
        return [this, handler] {
            if (!m_quiet)
                (this->*handler)();
        };
    };
    connect(m_cbCiUnits, &QComboBox::currentIndexChanged, this, when(&CSustanciasQDlg::OnSelchangeCiUnits));
    connect(m_cbTimeUnits, &QComboBox::currentIndexChanged, this, when(&CSustanciasQDlg::OnSelchangeTimeUnits));
    connect(m_btnAdd, &QPushButton::clicked, this, when(&CSustanciasQDlg::OnBnClickedAdd));
    connect(m_btnDelete, &QPushButton::clicked, this, when(&CSustanciasQDlg::OnBnClickedDelete));
    connect(m_btnDeleteAll, &QPushButton::clicked, this, when(&CSustanciasQDlg::OnBnClickedDeleteAll));
    connect(m_btnAddTime, &QPushButton::clicked, this, when(&CSustanciasQDlg::OnBnClickedAddTime));
    connect(m_btnRemoveTime, &QPushButton::clicked, this, when(&CSustanciasQDlg::OnBnClickedRemoveTime));
    connect(m_btnClearTimes, &QPushButton::clicked, this, when(&CSustanciasQDlg::OnBnClickedClearTimes));
    connect(m_btnSelectVLB, &QPushButton::clicked, this, when(&CSustanciasQDlg::OnBnClickedSelectVLB));
    connect(m_editCi, &QLineEdit::textChanged, this, when(&CSustanciasQDlg::OnChangeCi));
    connect(m_lbSubstances, &QListWidget::currentRowChanged, this, when(&CSustanciasQDlg::OnSelchangeSubstances));
    connect(m_lbTimes, &QListWidget::currentRowChanged, this, when(&CSustanciasQDlg::OnSelchangeTimes));
    connect(m_lbConcentrations, &QListWidget::currentRowChanged, this,
            when(&CSustanciasQDlg::OnSelchangeConcentrations));
    ResetResults();
}

CSustanciasQDlg::~CSustanciasQDlg() = default;

bool CSustanciasQDlg::Run(QWidget* parent, ChemicalCalculation& run)
{
    CSustanciasQDlg dialog(parent);
    dialog.SetSubstances(run.substances);
    dialog.SetExposures(run.exposures);
    dialog.SetSubstancesCi(run.ciUnits);
    dialog.SetSubstancesTi(run.timeUnits);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    run.substances = std::move(dialog.m_vSubstances);
    run.exposures = std::move(dialog.m_vExposures);
    run.ciUnits = dialog.m_nCiUnits;
    run.timeUnits = dialog.m_nTimeUnits;
    run.EDi = dialog.m_fEDi;
    run.ECi = dialog.m_fECi;
    run.applies = dialog.IsApplied() ? 1 : 0;
    return true;
}

void CSustanciasQDlg::SetSubstances(const ChemicalExposure::Substances& substances)
{
    clearSubstances();
    for (const auto& substance : substances)
        m_vSubstances.push_back(std::make_unique<SustanciaData>(*substance));
}

void CSustanciasQDlg::SetExposures(const ChemicalExposure::Exposures& exposures)
{
    clearExposures();
    for (const auto& exposure : exposures)
        m_vExposures.push_back(std::make_unique<ExpData>(*exposure));
}

bool CSustanciasQDlg::OnInitDialog()
{
    m_quiet = true;
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONSUSTANCIAS"), windowTitle()));
    InitToolTips();
    InitBaseControls();
    SubstanceReferenceLists::UseApplicationFont({control(IdLimitEDppm), control(IdLimitEDmg), m_editName, control(IdED),
                                                 m_stVLB, control(IdEC), control(IdWeekly), control(IdEDi),
                                                 control(IdECi), control(IdCarcinogen), m_stSampling});
    const int tipped[] = {IdED, IdEC, IdWeekly, IdMaxEC30, IdMaxEC0, IdLimitEDppm,
                          IdLimitECppm, IdLimitEDmg, IdLimitECmg, IdSelectVLB, IdEDi, IdECi};
    if (IAppInterface* app = IAppInterface::instance())
        for (int i = 0; i < int(std::size(tipped)); ++i) {
            QString tip;
            if (app->GetUICtrlTxt(MovrekUi, QStringLiteral("IDC_DLGCAPTIONSUSTANCIASTIP%1").arg(i + 1), tip)
                && !tip.isEmpty())
                control(tipped[i])->setToolTip(tip);
        }
    m_cbCiUnits->clear();
    m_cbCiUnits->addItem(Text(QStringLiteral("IDC_SUSTANCIASUNITS1"), QStringLiteral("milligrams per cubic meter (mg/m3)")),
                         int(ChemicalExposure::MgPerM3));
    m_cbCiUnits->addItem(Text(QStringLiteral("IDC_SUSTANCIASUNITS2"), QStringLiteral("parts per million (ppm)")),
                         int(ChemicalExposure::Ppm));
    m_cbCiUnits->addItem(Text(QStringLiteral("IDC_SUSTANCIASUNITS3"), QStringLiteral("fibers per cubic centimeter (fib / cc)")),
                         int(ChemicalExposure::FibresPerCc));
    m_cbTimeUnits->clear();
    m_cbTimeUnits->addItem(Text(QStringLiteral("IDC_SUSTANCIATHOURS"), QStringLiteral("Hours")), int(ChemicalExposure::Hours));
    m_cbTimeUnits->addItem(Text(QStringLiteral("IDC_SUSTANCIATMIN"), QStringLiteral("Minutes")), int(ChemicalExposure::Minutes));
    m_cbCiUnits->setCurrentIndex(-1);
    m_cbTimeUnits->setCurrentIndex(-1);
    SelectByData(m_cbCiUnits, m_nCiUnits);
    SelectByData(m_cbTimeUnits, m_nTimeUnits);
    OnSelchangeTimeUnits();

    // A period stored short of concentrations would drop what is entered for the others.
    padConcentrations();
    RefreshSubstances(-1);
    m_lbTimes->clear();
    for (const auto& period : m_vExposures)
        m_lbTimes->addItem(QString::number(period->GetTime(), 'f', 3));
    m_btnRemoveTime->setEnabled(m_lbTimes->count() > 0);
    if (!m_vSubstances.empty()) {
        RebuildMixPhrases();
        RebuildMixNotes();
        ShowCarcinogenFlag();
        RefreshSubstances(m_vSubstances.front()->GetId());
    } else {
        CalculateCombined();
    }
    m_quiet = false;
    return true;
}

void CSustanciasQDlg::OnSelchangeCiUnits()
{
    if (m_cbCiUnits->currentIndex() < 0)
        return;
    m_nCiUnits = m_cbCiUnits->currentData().toInt();
    CalculateSubstance();
    CalculateCombined();
}

void CSustanciasQDlg::OnSelchangeTimeUnits()
{
    if (m_cbTimeUnits->currentIndex() < 0)
        return;
    const int chosen = m_cbTimeUnits->currentData().toInt();
    if (chosen != m_nTimeUnits && !m_vSubstances.empty()) {
        const QString question =
            Text(QStringLiteral("IDC_SUSTANCIASERR22"),
                 QStringLiteral("If you change the time units all current exhibitions and substances will be erased.\n"
                                "Would you like to continue with the change anyway?"));
        if (Message(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES) {
            const QSignalBlocker quiet(m_cbTimeUnits);
            SelectByData(m_cbTimeUnits, m_nTimeUnits);
            return;
        }
        OnBnClickedClearTimes();
        OnBnClickedDeleteAll();
        setEditValue(m_editCi, 0.0f);
        setEditValue(m_editTime, 0.0f);
    }
    m_nTimeUnits = chosen;
    const bool hours = m_nTimeUnits == ChemicalExposure::Hours;
    for (const int id : {IdED, IdEDi, IdWeekly})
        control(id)->setEnabled(hours);
    for (const int id : {IdEC, IdECi})
        control(id)->setEnabled(!hours);
    control<QLabel>(IdTimeCaption)->setText(QStringLiteral("Ti:"));
    applyColours();
}

void CSustanciasQDlg::OnBnClickedOk()
{
    if (m_vSubstances.empty()) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR19"), QStringLiteral("You must add at least one substance to the mix")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    for (const auto& substance : m_vSubstances)
        if (substance->HasVLB() && substance->GetVLBLinkId() == -1) {
            Message(SafeFormat(Text(QStringLiteral("IDC_SUSTANCIASERR20"),
                                    QStringLiteral("The substance '%s' has no biological limit. You must assign one to continue")),
                               {substance->GetName()}),
                    MsgBox::MB_ICONEXCLAMATION);
            return;
        }
    // Every substance is judged on the periods as they are now, not as they were when it was
    // last selected.
    CalculateSubstance();
    CalculateCombined();
    QString above;
    for (const auto& substance : m_vSubstances)
        if (substance->IsAboveLimits(m_nCiUnits, m_nTimeUnits))
            above += QStringLiteral("- ") + substance->GetName() + QStringLiteral("\n");
    // The mixture's additive index is a limit of its own: agents each within their limits may
    // together pass it, and the hazard then applies as much as for one agent above its limit.
    for (const auto& [index, captionId] : {std::pair(m_fEDi, 1393), std::pair(m_fECi, 1394)})
        if (index >= 0 && ChemicalExposure::CombinedExceeds(index))
            above += QStringLiteral("- %1 %2\n").arg(control<QLabel>(captionId)->text(), QString::number(index, 'f', 3));
    m_bApplied = !above.isEmpty();
    if (m_bApplied)
        Message(SafeFormat(Text(QStringLiteral("IDC_SUSTANCIASERR21"),
                                QStringLiteral("The following substances in excess of allowed limits:\n%s\n"
                                               "You must apply the appropriate corrective measures.")),
                           {above}),
                MsgBox::MB_ICONINFORMATION);
    OnOK();
}

void CSustanciasQDlg::computeStoredExposures()
{
    const int periods = int(m_vExposures.size());
    for (int k = 0; k < int(m_vSubstances.size()); ++k) {
        SustanciaData& substance = *m_vSubstances[size_t(k)];
        const double daily = ChemicalExposure::Exposure(m_vExposures, k, m_nTimeUnits, Basis::Daily);
        const double shortTerm = ChemicalExposure::Exposure(m_vExposures, k, m_nTimeUnits, Basis::ShortTerm);
        double weekly = 0.0;
        if (m_nCiUnits == ChemicalExposure::MgPerM3 || m_nCiUnits == ChemicalExposure::Ppm)
            weekly = ChemicalExposure::Limit(substance, m_nCiUnits, Basis::Daily)
                         ? ChemicalExposure::WeeklyValue(periods, daily)
                         : -1.0;
        substance.SetED(float(daily));
        substance.SetEC(float(shortTerm));
        substance.SetES(float(weekly));
    }
}

QString CSustanciasQDlg::amount(double value) const
{
    return QString::number(value, 'f', 3) + ChemicalExposure::UnitText(m_nCiUnits);
}

void CSustanciasQDlg::CalculateSubstance()
{
    computeStoredExposures();
    const auto finish = qScopeGuard([this] { applyColours(); });
    if (m_lbSubstances->currentRow() < 0) {
        for (const int id : {IdED, IdEC, IdWeekly})
            setJudged(id, QStringLiteral("-"), std::nullopt);
        return;
    }
    const SustanciaData* substance = substanceById(selectedSubstanceId());
    if (!substance)
        return;
    if (substance->IsCancerigenOrMutagenic()) {
        const QString notAllowed = Text(QStringLiteral("IDC_SUSTANCIASERR18"), QStringLiteral("NOT ALLOWED"));
        for (const int id : {IdED, IdEC, IdWeekly})
            setJudged(id, notAllowed, true);
        return;
    }
    if (m_cbCiUnits->currentIndex() < 0) {
        Message(Text(QStringLiteral("IDC_SUSTANCIASERR14"), QStringLiteral("Select the units you want to use for calculation")),
                MsgBox::MB_OK);
        return;
    }
    m_nCiUnits = m_cbCiUnits->currentData().toInt();
    setJudged(IdED, amount(substance->GetED()), std::nullopt);
    setJudged(IdEC, amount(substance->GetEC()), std::nullopt);
    if (m_nCiUnits != ChemicalExposure::MgPerM3 && m_nCiUnits != ChemicalExposure::Ppm)
        return;
    const auto dailyLimit = ChemicalExposure::Limit(*substance, m_nCiUnits, Basis::Daily);
    const auto shortTermLimit = ChemicalExposure::Limit(*substance, m_nCiUnits, Basis::ShortTerm);
    if (!dailyLimit) {
        const QString text = SafeFormat(Text(QStringLiteral("IDC_SUSTANCIASERR15"), QStringLiteral("Not applicable in %s")),
                                        {ChemicalExposure::UnitText(m_nCiUnits).trimmed()});
        setJudged(IdED, text, true);
        setJudged(IdWeekly, text, true);
    } else {
        const bool dailyRed = ChemicalExposure::Exceeds(substance->GetED(), *dailyLimit);
        setJudged(IdED, amount(substance->GetED()), dailyRed);
        // The weekly value is judged only against ppm limits.
        setJudged(IdWeekly, amount(substance->GetES()), m_nCiUnits == ChemicalExposure::Ppm && dailyRed);
    }
    if (shortTermLimit) {
        m_red[IdEC] = ChemicalExposure::Exceeds(substance->GetEC(), *shortTermLimit);
        for (const int id : {IdMaxEC30, IdMaxEC0})
            control<QLabel>(id)->setText(chemicalNotApplicable());
    } else if (!dailyLimit) {
        for (const int id : {IdMaxEC30, IdMaxEC0})
            control<QLabel>(id)->setText(chemicalNotApplicable());
    } else {
        // Without a short-term limit, excursions are bounded by multiples of the daily limit.
        const double within30 = ChemicalExposure::ExcursionFactor30Min * *dailyLimit;
        const double peak = ChemicalExposure::ExcursionFactorPeak * *dailyLimit;
        control<QLabel>(IdMaxEC30)->setText(amount(within30));
        control<QLabel>(IdMaxEC0)->setText(amount(peak));
        m_red[IdEC] = ChemicalExposure::Exceeds(substance->GetEC(), within30)
                      || ChemicalExposure::Exceeds(substance->GetEC(), peak);
    }
}

void CSustanciasQDlg::CalculateCombined()
{
    computeStoredExposures();
    m_fEDi = m_fECi = -1.0f;
    const auto show = [this](int id, Basis basis, float& index) {
        const auto combined = m_cbCiUnits->currentIndex() < 0
                                  ? std::nullopt
                                  : ChemicalExposure::CombinedIndex(m_vSubstances, m_nCiUnits, basis);
        if (!combined) {
            setJudged(id, chemicalNotApplicable(), false);
            return;
        }
        index = float(*combined);
        setJudged(id, QString::number(*combined, 'f', 3), ChemicalExposure::CombinedExceeds(*combined));
    };
    show(IdEDi, Basis::Daily, m_fEDi);
    show(IdECi, Basis::ShortTerm, m_fECi);
    applyColours();
}

void CSustanciasQDlg::ResetResults()
{
    for (const int id : {IdED, IdEC, IdWeekly, IdEDi, IdECi, IdCarcinogen})
        m_red[id] = false;
    setEditValue(m_editTime, 0.0f);
    setEditValue(m_editCi, 0.0f);
    for (const int id : {IdED, IdEC, IdWeekly})
        control<QLabel>(id)->setText(QStringLiteral("-"));
    applyColours();
}

void CSustanciasQDlg::setJudged(int id, const QString& text, std::optional<bool> red)
{
    control<QLabel>(id)->setText(text);
    if (red)
        m_red[id] = *red;
}

void CSustanciasQDlg::applyColours()
{
    // Each static shows its judgement only while its value is the one the time units judge.
    const bool hours = m_nTimeUnits == ChemicalExposure::Hours;
    const std::map<int, bool> shown = {{IdED, hours},   {IdEC, !hours},  {IdWeekly, hours},
                                       {IdEDi, hours},  {IdECi, !hours}, {IdCarcinogen, true}};
    for (const auto& [id, on] : shown) {
        auto* label = control<QLabel>(id);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, m_red[id] ? Red : Green);
        label->setPalette(on ? palette : QPalette());
        label->setAutoFillBackground(on);
    }
}

void CSustanciasQDlg::setEditValue(CustomUICtrls::CNumEditCtrl* edit, float value)
{
    const bool quiet = std::exchange(m_quiet, true);
    edit->SetValue(value);
    m_quiet = quiet;
}

void CSustanciasQDlg::clearExposures()
{
    m_vExposures.clear();
}

void CSustanciasQDlg::clearSubstances()
{
    m_vSubstances.clear();
}

} // namespace NormativeDialogs
