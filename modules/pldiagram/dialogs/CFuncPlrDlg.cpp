#include "modules/pldiagram/dialogs/CFuncPlrDlg.h"

#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/dialogs/CSelPlByMC.h"
#include "modules/pldiagram/dialogs/PLSharedDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/RequiredLevel.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/MCData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CCategoriasDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using CustomUICtrls::CMFCButtonEx;
using CustomUICtrls::CRadioBtTransparent;
using PerformanceLevelCalculation::FuncDataPLGfx;

using RiskAssessmentUI::WithControlId;
namespace {

constexpr int RiskGraphNormISO = 0;
constexpr int RiskGraphNormANSI = 1;

bool isLetter(char letter)
{
    return letter >= 'a' && letter <= 'e';
}

} // namespace

CFuncPlrDlg::CFuncPlrDlg(QWidget* parent)
    : CDialogToolTips(IDD, parent)
    , m_options{WithControlId(new CRadioBtTransparent(QStringLiteral("Determe PLr from risk graph"), this), IDC_FROMANALYSIS),
                WithControlId(new CRadioBtTransparent(QStringLiteral("Enter PLr directly"), this), IDC_DIRECT)}
    , m_optionGroup(new QButtonGroup(this))
    , m_plrList(WithControlId(new QComboBox(this), IDC_PLRLIST))
    , m_riskGraph(WithControlId(new CMFCButtonEx(this), IDC_RISKGRAPH))
    , m_reasoning(WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_REASONING))
    , m_plrLabel(WithControlId(new QLabel(QStringLiteral("Required PLr:"), this), IDC_STATICREQPLR))
    , m_reasoningLabel(WithControlId(new QLabel(QStringLiteral("Reasoning:"), this), IDC_STATICREASO))
    , m_information(WithControlId(new QLabel(this), IDC_STATICPLINFO))
    , m_picture(WithControlId(new QLabel(this), IDC_PICTURE))
    , m_infoLine(WithControlId(new QLabel(this), IDC_PLINFOLINE))
{
    m_riskGraph->setText(QStringLiteral("..."));
    m_information->setWordWrap(true);
    m_picture->setPixmap(PLSharedDialogs::Bitmap(PictureBitmap));
    m_optionGroup->addButton(m_options[FromAnalysis], FromAnalysis);
    m_optionGroup->addButton(m_options[Direct], Direct);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_picture);
    top->addWidget(m_information, 1);
    layout->addLayout(top);
    layout->addWidget(m_options[FromAnalysis]);
    layout->addWidget(m_options[Direct]);
    auto* grid = new QGridLayout;
    grid->addWidget(m_plrLabel, 0, 0);
    grid->addWidget(m_plrList, 0, 1);
    grid->addWidget(m_riskGraph, 0, 2);
    grid->addWidget(m_reasoningLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(m_reasoning, 1, 1, 1, 2);
    layout->addLayout(grid, 1);
    layout->addWidget(m_infoLine);

    connect(m_optionGroup, &QButtonGroup::idClicked, this, [this] { OnPLrOption(); });
    connect(m_riskGraph, &QPushButton::clicked, this, [this] { OnRiskGraph(); });
    connect(m_plrList, &QComboBox::currentIndexChanged, this, [this] { OnPLrListChanged(); });
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, [this] { OnReasoningChanged(); });
}

CFuncPlrDlg::~CFuncPlrDlg() = default;

void CFuncPlrDlg::SetSafetyFunction(long safetyFunctionId, PerformanceLevelCalculation::CommonSFData* workingCopy)
{
    m_safetyFunctionId = safetyFunctionId;
    m_safetyFunction = workingCopy;
}

void CFuncPlrDlg::showEvent(QShowEvent* event)
{
    if (!m_opened)
        OnInitDialog();
    CDialogToolTips::showEvent(event);
}

void CFuncPlrDlg::setTexts()
{
    const QString section = QStringLiteral("PL_UI");
    PLSharedDialogs::SetTextByKey(m_options[FromAnalysis], section, QStringLiteral("IDC_PLROPTSUBSYSTEM"));
    PLSharedDialogs::SetTextByKey(m_options[Direct], section, QStringLiteral("IDC_PLROPTSUBSYSTEM2"));
    PLSharedDialogs::SetTextByKey(m_plrLabel, section, QStringLiteral("IDC_STATICREQPLR"));
    PLSharedDialogs::SetTextByKey(m_reasoningLabel, section, QStringLiteral("IDC_STATICREASO"));
    PLSharedDialogs::SetTextByKey(m_information, section, QStringLiteral("IDC_STATICPLINFO"));
    SetToolTips();
}

void CFuncPlrDlg::OnInitDialog()
{
    m_opened = true;
    setTexts();
    {
        // The page's own filling is no choice of the user's.
        const QSignalBlocker quietList(m_plrList);
        const QSignalBlocker quietText(m_reasoning);
        m_plrList->clear();
        // A SIL keeps the letter of its number, and there is no SIL 5.
        const bool sil = m_document && m_document->GetPLGfxData().RequiredLevelsAreSIL();
        for (char letter = 'a'; letter <= (sil ? 'd' : 'e'); ++letter)
            m_plrList->addItem(PerformanceLevelCalculation::RequiredLevel::Text(letter, sil));
        m_plrList->setCurrentIndex(-1);
        if (IAppInterface* app = IAppInterface::instance())
            m_infoLine->setFont(app->GetFont());
        if (m_safetyFunction) {
            m_option = m_safetyFunction->IsDirectPLr() ? Direct : FromAnalysis;
            m_reasoning->setPlainText(m_safetyFunction->GetPLrReaso());
            selectLetter(m_safetyFunction->GetDirectPLr());
        }
    }
    UpdateInfoLine();
    showOption();
    OnPLrOption();
}

void CFuncPlrDlg::showOption()
{
    m_options[m_option == Direct ? Direct : FromAnalysis]->setChecked(true);
}

void CFuncPlrDlg::selectLetter(char letter)
{
    if (isLetter(letter))
        m_plrList->setCurrentIndex(letter - 'a');
}

void CFuncPlrDlg::OnPLrOption()
{
    m_option = m_options[Direct]->isChecked() ? Direct : FromAnalysis;
    const bool direct = m_option == Direct;
    m_reasoning->setEnabled(direct);
    m_plrList->setEnabled(direct);
    m_riskGraph->setEnabled(direct);
    if (!HasModelFunction() || m_option == int(m_safetyFunction->GetPLrOption()))
        return;
    m_safetyFunction->SetPLrOption(m_option);
    if (direct) {
        // The letter the list shows becomes the direct PLr, so that what is seen is what is kept.
        const char analysis = m_safetyFunction->GetAnalisysPLr();
        if (isLetter(analysis)) {
            const QSignalBlocker quiet(m_plrList);
            selectLetter(analysis);
            m_safetyFunction->SetDirectPLr(analysis);
        }
        UpdateInfoLine();
        OnSafetyFunctionChanged();
        return;
    }
    takePLFromMeasure();
}

std::unique_ptr<CSelPlByMC> CFuncPlrDlg::MakeMeasureChooser()
{
    return std::make_unique<CSelPlByMC>(m_safetyFunctionId, m_document, this);
}

void CFuncPlrDlg::takePLFromMeasure()
{
    const std::unique_ptr<CSelPlByMC> made = MakeMeasureChooser();
    CSelPlByMC& chooser = *made;
    if (chooser.DoModal() != MsgBox::IDOK) {
        m_option = Direct;
        showOption();
        OnPLrOption();
        return;
    }
    const int pl = chooser.GetPL();
    const char letter = LetterOfPL(pl);
    m_safetyFunction->SetAnalisysPLr(letter);
    m_safetyFunction->SetDirectPLr(letter);
    const RisksAssessmentSpace::MCData* measure = chooser.GetMeasure();
    if (measure && !measure->IsDirectPL()) {
        m_safetyFunction->SetFreq(measure->GetFreq());
        m_safetyFunction->SetLesion(measure->GetLesion());
        m_safetyFunction->SetProb(measure->GetProbability());
        m_safetyFunction->SetCategory(measure->GetCategory());
    } else {
        m_safetyFunction->SetFreq(0);
        m_safetyFunction->SetLesion(0);
        m_safetyFunction->SetProb(0);
    }
    {
        const QSignalBlocker quiet(m_plrList);
        selectLetter(letter);
    }
    UpdateInfoLine();
    OnSafetyFunctionChanged();
}

void CFuncPlrDlg::OnPLrListChanged()
{
    const int index = m_plrList->currentIndex();
    if (index < 0 || !m_safetyFunction)
        return;
    const char letter = char('a' + index);
    m_safetyFunction->SetDirectPLr(letter);
    const RiskGraphPath path = DefaultPathOf(letter);
    m_safetyFunction->SetLesion(path.lesion);
    m_safetyFunction->SetFreq(path.frequency);
    m_safetyFunction->SetProb(path.probability);
    UpdateInfoLine();
    OnSafetyFunctionChanged();
}

void CFuncPlrDlg::OnRiskGraph()
{
    if (!m_document)
        return;
    RiskAssessmentUI::CCategoriasDlg graph(&m_document->GetHRNFactorsObj(), this);
    graph.SetRiskData(nullptr, RisksAssessmentSpace::RiskData::NullPosition);
    // Only the graphic model keeps the probability of the SIL graph's W branch.
    auto* graphic = dynamic_cast<FuncDataPLGfx*>(m_safetyFunction);
    if (m_safetyFunction)
        graph.SetDefaultPLrOptions(m_safetyFunction->GetCatFreq(), m_safetyFunction->GetCatProb(),
                                   m_safetyFunction->GetCatLesion(), graphic ? graphic->GetProbSILW() : 0);
    if (PLSharedDialogs::RunModal(graph) != MsgBox::IDOK)
        return;
    const int pl = graph.GetPerfLevel();
    {
        const QSignalBlocker quiet(m_plrList);
        selectLetter(LetterOfPL(pl));
    }
    if (!m_safetyFunction)
        return;
    m_safetyFunction->SetLesion(graph.GetLesionID());
    m_safetyFunction->SetFreq(graph.GetFreqID());
    m_safetyFunction->SetProb(graph.GetProbID());
    if (graphic)
        graphic->SetProbSILW(graph.GetProbSILW());
    m_safetyFunction->SetDirectPLr(LetterOfPL(pl));
    UpdateInfoLine();
    OnSafetyFunctionChanged();
}

void CFuncPlrDlg::OnReasoningChanged()
{
    if (m_safetyFunction)
        m_safetyFunction->SetPLrReaso(m_reasoning->toPlainText());
}

void CFuncPlrDlg::UpdateInfoLine()
{
    QString line;
    if (m_safetyFunction && m_document) {
        const QChar letter = QChar::fromLatin1(m_safetyFunction->GetPLr());
        if (m_document->GetNormativeGraph() == RiskGraphNormISO)
            line = QStringLiteral("PLr : %1").arg(letter);
        else if (m_document->GetNormativeGraph() == RiskGraphNormANSI)
            line = QStringLiteral("PLr : %1 Cat. %2").arg(letter).arg(m_safetyFunction->GetCategory());
    }
    m_infoLine->setText(line);
    update();
}

char CFuncPlrDlg::LetterOfPL(int pl)
{
    return pl >= 1 && pl <= 5 ? char('a' + pl - 1) : '-';
}

CFuncPlrDlg::RiskGraphPath CFuncPlrDlg::DefaultPathOf(char letter)
{
    switch (letter) {
    case 'a':
        return {1, 3, 5};
    case 'b':
        return {1, 4, 5};
    case 'c':
        return {2, 3, 5};
    case 'd':
        return {2, 4, 5};
    default:
        return {2, 4, 6};
    }
}
