#include "riskui/hazards/CRiskSelectDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "app/Trace.h"
#include "app/WindowUtils.h"
#include "controls/CEditClearButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "document/HazardCalculations.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

// How the catalogue was last browsed, shared by every selection dialog of the program run.
struct BrowseState
{
    int mode = CRiskSelectDlg::ByType;
    QString search;
    int typeIndex = -1;
};

BrowseState& browseState()
{
    static BrowseState state;
    return state;
}

void showSelectMessage(const QString& key, const QString& english, unsigned icon)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(MovrekUi, key, english), MsgBox::MB_OK | icon);
}

// Hazard 119 is a transient robot contact, 118 a quasi-static one.
constexpr int CollaborativeTransientCode = 119;

} // namespace

CRiskSelectDlg::CRiskSelectDlg(QWidget* parent, bool next, IDocumentDialogs* dialogs)
    : CDialogExPos(IDD, parent)
    , m_dialogs(dialogs)
    , m_next(next)
    , m_browseByLabel(WithControlId(new QLabel(QStringLiteral("Browse by:"), this), IDC_STATICBROWSEBY))
    , m_byType(WithControlId(new QRadioButton(QStringLiteral("Hazard Type"), this), IDC_BYTYPE))
    , m_byDescription(WithControlId(new QRadioButton(QStringLiteral("Hazard Description"), this), IDC_BYDESCRIPTION))
    , m_typeLabel(WithControlId(new QLabel(QStringLiteral("Risk type"), this), IDC_STATICTYPE))
    , m_types(WithControlId(new QComboBox(this), IDC_TYPES))
    , m_search(WithControlId(new CustomUICtrls::CEditClearButton(this), IDC_SEARCH))
    , m_hazards(WithControlId(new CustomUICtrls::CMultiLineListBox(this), IDC_HAZARDS))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Select risk type"));
    m_ok->setText(next ? QStringLiteral("Next") : QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_hazards->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_byType, ByType);
    modes->addButton(m_byDescription, ByDescription);

    auto* browse = new QGridLayout;
    browse->addWidget(m_browseByLabel, 0, 0, 1, 2);
    browse->addWidget(m_byType, 1, 0);
    browse->addWidget(m_types, 1, 1);
    browse->addWidget(m_byDescription, 2, 0);
    browse->addWidget(m_search, 2, 1);
    browse->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(browse);
    layout->addWidget(m_typeLabel);
    layout->addWidget(m_hazards, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(modes, &QButtonGroup::idClicked, this, [this] { OnBrowseModeChanged(); });
    connect(m_types, &QComboBox::currentIndexChanged, this, &CRiskSelectDlg::OnTypeChanged);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        browseState().search = text;
        RefillHazards();
    });
    connect(m_hazards, &QListWidget::itemDoubleClicked, this, &CRiskSelectDlg::OnOK);
    connect(m_ok, &QPushButton::clicked, this, &CRiskSelectDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CRiskSelectDlg::~CRiskSelectDlg() = default;

void CRiskSelectDlg::ResetBrowseState()
{
    browseState() = BrowseState();
}

CRiskSelectDlg::PreCalculation CRiskSelectDlg::PreCalculationFor(int type, int code)
{
    switch (type) {
    case 3: return code == 15 ? PreCalculation::Thermal : PreCalculation::None;
    case 4: return PreCalculation::Acoustic;
    case 5: return PreCalculation::Vibration;
    case 6: return code == 21 || code == 22 ? PreCalculation::Radiation : PreCalculation::None;
    case 7: return code == 26 ? PreCalculation::Chemical : PreCalculation::None;
    case 25: return PreCalculation::Collaborative;
    default: return PreCalculation::None;
    }
}

void CRiskSelectDlg::OnInitDialog()
{
    TranslateControls();
    if (IAppInterface* app = IAppInterface::instance())
        m_ok->setFont(app->GetFont());
    m_ok->SetImage(m_next ? NextButtonBitmap : OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    FillTypes();
    const BrowseState& state = browseState();
    {
        const QSignalBlocker quiet(m_search);
        m_search->setText(state.search);
    }
    (state.mode == ByDescription ? m_byDescription : m_byType)->setChecked(true);
    if (state.mode == ByType) {
        const QSignalBlocker quiet(m_types);
        m_types->setCurrentIndex(state.typeIndex >= 0 && state.typeIndex < m_types->count() ? state.typeIndex : 0);
    }
    OnBrowseModeChanged();
}

void CRiskSelectDlg::TranslateControls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("IDC_DLGCAPTIONRISKSEL"));
    TranslateControl(m_typeLabel, MovrekUi, QStringLiteral("IDC_STATIC_TYPE"));
    TranslateControl(m_ok, MovrekUi, m_next ? QStringLiteral("NEXT_BUTTON") : QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    TranslateControl(m_byDescription, QStringLiteral("REPORT_MSG"), QStringLiteral("RISKDESC_LABEL"));
    TranslateControl(m_browseByLabel, MovrekUi, QStringLiteral("LABEL_BROWSEBY"));
    QString cue;
    if (IAppInterface* app = IAppInterface::instance(); app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("LABEL_SEARCHWINH"), cue))
        m_search->setPlaceholderText(cue);
}

void CRiskSelectDlg::FillTypes()
{
    const QSignalBlocker quiet(m_types);
    m_types->clear();
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
        for (const auto& [code, type] : services->GetHazardTypes())
            m_types->addItem(QStringLiteral("%1 - %2").arg(code, 2, 10, QLatin1Char('0')).arg(type.Descripcion), code);
    if (m_types->count() > 0)
        AdjustComboDropWidth(m_types);
}

void CRiskSelectDlg::OnBrowseModeChanged()
{
    const int mode = m_byDescription->isChecked() ? ByDescription : ByType;
    browseState().mode = mode;
    m_types->setEnabled(mode == ByType);
    m_search->setEnabled(mode == ByDescription);
    RefillHazards();
}

void CRiskSelectDlg::OnTypeChanged()
{
    if (m_types->currentIndex() < 0) {
        m_hazards->clear();
        return;
    }
    browseState().typeIndex = m_types->currentIndex();
    RefillHazards();
}

void CRiskSelectDlg::RefillHazards()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    CMovrekAppServices::HazardMap hazards;
    if (services && browseState().mode == ByDescription)
        hazards = services->GetRisksByDescription(browseState().search);
    else if (services && m_types->currentIndex() >= 0)
        hazards = services->GetRisksByType(m_types->currentData().toInt());
    m_hazards->setUpdatesEnabled(false);
    m_hazards->clear();
    for (const auto& [code, hazard] : hazards) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(code, 2, 10, QLatin1Char('0')).arg(hazard.Descripcion));
        item->setData(CMovrekAppServices::ItemDataRole, code);
        m_hazards->addItem(item);
    }
    m_hazards->setUpdatesEnabled(true);
}

void CRiskSelectDlg::OnOK()
{
    const QListWidgetItem* item = m_hazards->currentItem();
    if (!item || !item->isSelected()) {
        showSelectMessage(QStringLiteral("MSG_ERR_NOSELRISK"), QStringLiteral("You must select a hazard"),
                          MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    const int code = item->data(CMovrekAppServices::ItemDataRole).toInt();
    m_selected = {code};
    if (PreCalculationAccepted(code))
        accept();
}

PreCalculationKind CRiskSelectDlg::InstalledKind(PreCalculation kind)
{
    switch (kind) {
    case PreCalculation::Acoustic: return PreCalculationKind::Acoustic;
    case PreCalculation::Vibration: return PreCalculationKind::Vibration;
    case PreCalculation::Radiation: return PreCalculationKind::Radiation;
    case PreCalculation::Chemical: return PreCalculationKind::Chemical;
    case PreCalculation::Collaborative: return PreCalculationKind::Collaborative;
    default: return PreCalculationKind::Thermal;
    }
}

CRiskSelectDlg::PreCalculation CRiskSelectDlg::PreCalculationForCode(int code)
{
    int type = -1;
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->GetRiskTypeByCode(code, type);
    return PreCalculationFor(type, code);
}

bool CRiskSelectDlg::PreCalculationAccepted(int code)
{
    const PreCalculation kind = PreCalculationForCode(code);
    if (kind == PreCalculation::None || !m_target)
        return true;
    if (!m_dialogs || !m_dialogs->IsHazardCalculatorInstalled(InstalledKind(kind))) {
        trace(QStringLiteral("\nNo norm calculator is installed: hazard %1 taken without its pre-calculation").arg(code));
        return true;
    }
    return RunPreCalculation(kind, code);
}

bool CRiskSelectDlg::RunPreCalculation(PreCalculation kind, int code)
{
    switch (kind) {
    case PreCalculation::Thermal: return HazardCalculations::Calculate(*m_dialogs, HazardCalculator::Thermal, *m_target);
    case PreCalculation::Acoustic: return HazardCalculations::Calculate(*m_dialogs, HazardCalculator::Acoustic, *m_target);
    case PreCalculation::Vibration:
        return HazardCalculations::Calculate(*m_dialogs, HazardCalculator::Vibration, *m_target);
    case PreCalculation::Radiation:
        return HazardCalculations::Calculate(*m_dialogs, HazardCalculator::Radiation, *m_target);
    case PreCalculation::Chemical:
        showSelectMessage(QStringLiteral("MSG_WARNINGCHEM"),
                          QStringLiteral("WARNING: The exposure limits and substances indicated are country, state or "
                                         "zone dependent, use these limits and substances included at your own risk."),
                          MsgBox::MB_ICONINFORMATION);
        return HazardCalculations::CalculateChemical(*m_dialogs, *m_target);
    case PreCalculation::Collaborative: {
        // The code chosen fixes the contact type of the new hazard.
        int contactType = code == CollaborativeTransientCode ? 1 : 0;
        return HazardCalculations::CalculateCollaborative(*m_dialogs, *m_target, contactType, false);
    }
    case PreCalculation::None: break;
    }
    return true;
}

} // namespace RiskAssessmentUI
