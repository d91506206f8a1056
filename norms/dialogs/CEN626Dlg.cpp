#include "norms/dialogs/CEN626Dlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/ChemicalExposure.h"
#include "norms/SubstanceCodeLists.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/SubstanceReferenceLists.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/SustanciaData.h"
#include "serialization/SafeFormat.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using RisksAssessmentSpace::SustanciaData;

namespace {
const QColor en626Green(0, 255, 0);
const QColor en626Red(255, 0, 0);

// The language's caption of a control id; the text given when it has none.
QString en626CaptionById(int id, const QString& english)
{
    QString text;
    IAppInterface* app = IAppInterface::instance();
    return app && app->GetDescByID(MovrekUi, QStringLiteral("NumID"), id, text) && !text.isEmpty() ? text : english;
}

// The exposures and indices are kept in single precision: its seven digits, without the noise of
// the binary fraction beyond them.
QString en626ValueText(double value)
{
    return QString::number(float(value), 'g', 7);
}

QString en626LimitText(double limit, const QString& notApplicable)
{
    return limit == SustanciaData::NoLimit ? notApplicable : QString::asprintf("%.8g", limit);
}
} // namespace

CEN626Dlg::CEN626Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN626Dlg::build()
{
    setWindowTitle(QStringLiteral("Correction measures for hazardous substances:"));
    const auto caption = [this](const QString& text, int id) { return WithId(new QLabel(text, this), id); };
    const auto value = [this](int id) {
        auto* shown = WithId(new QLabel(this), id);
        shown->setAlignment(Qt::AlignCenter);
        shown->setFrameShape(QFrame::StyledPanel);
        return shown;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    m_lcSubstances = WithId(new QTableWidget(0, ColumnCount, this), IdSubstances);
    m_lcSubstances->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lcSubstances->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lcSubstances->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lcSubstances->setShowGrid(true);
    m_lcSubstances->verticalHeader()->hide();
    layout->addWidget(m_lcSubstances);

    auto* grid = new QGridLayout;
    grid->addWidget(caption(QStringLiteral("Daily Environmental Exposure (ED):"), IdEDCaption), 0, 0);
    grid->addWidget(m_stED = value(IdED), 0, 1);
    grid->addWidget(caption(QStringLiteral("Short-Term Environmental Exposure (EC):"), IdECCaption), 1, 0);
    grid->addWidget(m_stEC = value(IdEC), 1, 1);
    grid->addWidget(caption(QStringLiteral("Combined effect 8 h (sum of ED/TWA < 1):"), IdEDiCaption), 2, 0);
    grid->addWidget(m_stEDi = value(IdEDi), 2, 1);
    grid->addWidget(caption(QStringLiteral("Combined effect 15 min (sum of EC/STEL < 1):"), IdECiCaption), 3, 0);
    grid->addWidget(m_stECi = value(IdECi), 3, 1);
    m_stPhrasesLabel = caption(QStringLiteral("R phrases"), IdPhrasesLabel);
    grid->addWidget(m_stPhrasesLabel, 4, 0);
    m_lbMixPhrases = WithId(new QListWidget(this), IdPhrases);
    m_lbMixPhrases->setSelectionMode(QAbstractItemView::NoSelection);
    grid->addWidget(m_lbMixPhrases, 5, 0);
    m_stNotesLabel = caption(QStringLiteral("Mixture Notes"), IdNotesLabel);
    grid->addWidget(m_stNotesLabel, 4, 1);
    m_lbMixNotes = WithId(new CustomUICtrls::CMultiLineListBox(this), IdNotes);
    m_lbMixNotes->setSelectionMode(QAbstractItemView::NoSelection);
    grid->addWidget(m_lbMixNotes, 5, 1);
    layout->addLayout(grid);
    layout->addWidget(caption(QStringLiteral("Result with applied measures:"), IdResultCaption));
    layout->addWidget(MakeResultText());
    layout->addWidget(MakeInfoEdit());
    layout->addWidget(MakeOkCancelRow());
    connect(m_lcSubstances, &QTableWidget::itemSelectionChanged, this, [this] { OnLvnItemchangedSubstances(); });
}

void CEN626Dlg::OnOK()
{
    if (const auto* result = control<QPlainTextEdit>(IdResult))
        m_result.strResult = result->toPlainText();
    CTableOpDlg::OnOK();
}

void CEN626Dlg::SetTexts()
{
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN626"), windowTitle()));
    m_strYes = Text(QStringLiteral("IDC_YES"), QStringLiteral("Yes"));
    m_strNo = Text(QStringLiteral("IDC_NO"), QStringLiteral("No"));
    m_strNotApplicable = Text(QStringLiteral("IDC_NOAPPLY"), QStringLiteral("Not applicable"));
    m_stPhrasesLabel->setText(en626CaptionById(1395, m_stPhrasesLabel->text()));
    m_stNotesLabel->setText(Text(QStringLiteral("IDC_SUSTANCIASNOTAS"), QStringLiteral("Mixture Notes")));
    m_stECi->setText(m_strNotApplicable);
}

bool CEN626Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    SetTexts();
    TranslateChildControls(true);
    m_lcSubstances->setHorizontalHeaderLabels(
        {en626CaptionById(1397, QStringLiteral("Substance")), QStringLiteral("8-hour TWA ppm"),
         QStringLiteral("8-hour TWA mg/m3"), QStringLiteral("STEL ppm"), QStringLiteral("STEL mg/m3"),
         QStringLiteral("Biological limit"), en626CaptionById(1395, QStringLiteral("Carcinogen or Mutagen"))});
    SubstanceReferenceLists::UseApplicationFont({m_stED, m_stEC, m_stEDi, m_stECi});
    m_nTimeUnits = m_pHazard ? m_pHazard->GetSubstancesTi() : 0;
    m_nCiUnits = m_pHazard ? m_pHazard->GetSubstancesCi() : 0;
    FillSubstances();
    m_aPhraseCodes.clear();
    m_lbMixPhrases->clear();
    m_noteKeys.clear();
    m_lbMixNotes->clear();
    if (m_pHazard)
        for (const auto& substance : m_pHazard->GetSubstances())
            AddMixPhrases(substance->GetFrasesR());
    showCombinedEffect();
    if (m_pHazard)
        for (const auto& substance : m_pHazard->GetSubstances())
            AddMixNotes(substance->GetNotas());
    RestoreUserInputValues();
    m_lcSubstances->resizeColumnsToContents();
    // No figure gives the result with the measures applied: the engineer writes it, as the
    // measure keeps it.
    if (auto* result = control<QPlainTextEdit>(IdResult)) {
        result->setReadOnly(IsReadOnly());
        result->setPlainText(m_pMC ? m_pMC->GetResultStr() : QString());
    }
    return true;
}

void CEN626Dlg::FillSubstances()
{
    const QSignalBlocker quiet(m_lcSubstances);
    m_lcSubstances->setRowCount(0);
    if (!m_pHazard)
        return;
    for (const auto& substance : m_pHazard->GetSubstances()) {
        const int row = m_lcSubstances->rowCount();
        m_lcSubstances->insertRow(row);
        const QString texts[ColumnCount] = {substance->GetName(),
                                            en626LimitText(substance->GetVLAEDppm(), m_strNotApplicable),
                                            en626LimitText(substance->GetVLAEDmg(), m_strNotApplicable),
                                            en626LimitText(substance->GetVLAECppm(), m_strNotApplicable),
                                            en626LimitText(substance->GetVLAECmg(), m_strNotApplicable),
                                            substance->HasVLB() ? m_strYes : m_strNo,
                                            substance->IsCancerigenOrMutagenic() ? m_strYes : m_strNo};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column != ColName)
                item->setTextAlignment(Qt::AlignCenter);
            m_lcSubstances->setItem(row, column, item);
        }
        m_lcSubstances->item(row, ColName)->setData(Qt::UserRole, substance->GetId());
    }
}

void CEN626Dlg::AddMixPhrases(const QString& codes)
{
    for (const int code : SubstanceCodeLists::PhraseCodes(codes)) {
        QString text;
        if (!SubstanceReferenceLists::PhraseText(code, text))
            Message(SafeFormat(QStringLiteral("FraseR description with code %s not found."), {QString::number(code)}),
                    MsgBox::MB_ICONEXCLAMATION);
        else if (!m_aPhraseCodes.contains(code))
            m_aPhraseCodes.append(code);
    }
    m_lbMixPhrases->setUpdatesEnabled(false);
    m_lbMixPhrases->clear();
    for (const int code : m_aPhraseCodes) {
        QString text;
        if (SubstanceReferenceLists::PhraseText(code, text))
            SubstanceReferenceLists::AddEntry(*m_lbMixPhrases, text, code, false);
    }
    m_lbMixPhrases->setUpdatesEnabled(true);
}

void CEN626Dlg::AddMixNotes(const QString& keys)
{
    SubstanceCodeLists::AddNoteKeys(m_noteKeys, SubstanceCodeLists::NoteKeys(keys));
    RefreshMixNotes();
}

void CEN626Dlg::RefreshMixNotes()
{
    SubstanceReferenceLists::FillNotes(*m_lbMixNotes, m_noteKeys, SubstanceReferenceLists::NoteEntry::Text, true);
}

void CEN626Dlg::showCombinedEffect()
{
    m_stEDi->setText(m_strNotApplicable);
    m_stECi->setText(m_strNotApplicable);
    paint(m_stEDi, Shade::None);
    paint(m_stECi, Shade::None);
    if (!m_pHazard)
        return;
    const bool shortTerm = ChemicalExposure::BasisOf(m_nTimeUnits) == ChemicalExposure::Basis::ShortTerm;
    QLabel* shown = shortTerm ? m_stECi : m_stEDi;
    const double index = shortTerm ? m_pHazard->GetSubstancesECi() : m_pHazard->GetSubstancesEDi();
    if (index == -1.0) {
        paint(shown, Shade::Green);
        return;
    }
    shown->setText(en626ValueText(index));
    paint(shown, ChemicalExposure::CombinedExceeds(index) ? Shade::Red : Shade::Green);
}

void CEN626Dlg::OnLvnItemchangedSubstances()
{
    const int row = m_lcSubstances->currentRow();
    QTableWidgetItem* item = row < 0 ? nullptr : m_lcSubstances->item(row, ColName);
    if (!item || !m_pHazard)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    const SustanciaData* substance = nullptr;
    for (const auto& candidate : m_pHazard->GetSubstances())
        if (candidate->GetId() == id)
            substance = candidate.get();
    if (!substance) {
        Message(Text(QStringLiteral("MSG_ERRNOSUBSTANCE"), QStringLiteral("ERROR: Substance not found")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    const bool shortTerm = ChemicalExposure::BasisOf(m_nTimeUnits) == ChemicalExposure::Basis::ShortTerm;
    const double exposure = shortTerm ? double(substance->GetEC()) : double(substance->GetED());
    QLabel* shown = shortTerm ? m_stEC : m_stED;
    QLabel* other = shortTerm ? m_stED : m_stEC;
    shown->setText(en626ValueText(exposure) + ChemicalExposure::UnitText(m_nCiUnits));
    paint(shown, GetLimitShade(exposure, *substance));
    other->setText(m_strNotApplicable);
    paint(other, Shade::None);
}

CEN626Dlg::Shade CEN626Dlg::GetLimitShade(double value, const SustanciaData& substance) const
{
    const std::optional<double> limit
        = ChemicalExposure::Limit(substance, m_nCiUnits, ChemicalExposure::BasisOf(m_nTimeUnits));
    if (!limit)
        return Shade::None;
    // The exposure is kept in single precision: compared at that precision, an exposure typed at
    // its limit stays within it.
    return ChemicalExposure::Exceeds(value, double(float(*limit))) ? Shade::Red : Shade::Green;
}

void CEN626Dlg::paint(QLabel* label, Shade shade)
{
    label->setAutoFillBackground(shade != Shade::None);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window,
                     shade == Shade::Red         ? en626Red
                         : shade == Shade::Green ? en626Green
                                                 : this->palette().color(QPalette::Window));
    label->setPalette(palette);
}

} // namespace NormativeDialogs
