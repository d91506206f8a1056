#include "norms/dialogs/CSelAgentesDlg.h"

#include "app/CQentarLanguageDb.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "norms/SubstanceCodeLists.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/SubstanceReferenceLists.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::Text;
using CalculatorDialogSupport::WithId;

CSelAgentesDlg::CSelAgentesDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QString::number(TemplateId));
    build();
}

void CSelAgentesDlg::build()
{
    setWindowTitle(QStringLiteral("Biologic indicator selection"));
    const auto value = [this](int id, const QString& text) {
        auto* shown = WithId(new QLabel(text, this), id);
        shown->setAlignment(Qt::AlignCenter);
        shown->setFrameShape(QFrame::StyledPanel);
        return shown;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        WithId(new QLabel(QStringLiteral("Biologic indicators for substance:"), this), IdIndicatorsCaption));
    m_lbIndicators = WithId(new QListWidget(this), IdIndicators);
    layout->addWidget(m_lbIndicators);
    auto* frame = WithId(new QGroupBox(QStringLiteral("Biologic indicator values:"), this), IdValuesFrame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("EINECS:"), frame), 0, 0);
    grid->addWidget(value(IdEINECS, QStringLiteral("0")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("CAS:"), frame), 0, 2);
    grid->addWidget(value(IdCAS, QStringLiteral("0")), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Biological limit:"), frame), 1, 0);
    grid->addWidget(value(IdVLB, QString()), 1, 1, 1, 3);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Biologic Indicator:"), frame), IdIndicatorCaption), 2, 0);
    grid->addWidget(WithId(new QLabel(frame), IdIndicator), 2, 1, 1, 3);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Sampling Time:"), frame), IdSamplingCaption), 3, 0);
    grid->addWidget(WithId(new QLabel(frame), IdSampling), 3, 1, 1, 3);
    grid->addWidget(WithId(new QLabel(QStringLiteral("R phrases"), frame), IdPhrasesCaption), 4, 0);
    m_lbPhrases = WithId(new QListWidget(frame), IdPhrases);
    m_lbPhrases->setSelectionMode(QAbstractItemView::NoSelection);
    grid->addWidget(m_lbPhrases, 5, 0, 1, 4);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Notes"), frame), IdNotesCaption), 6, 0);
    m_lbNotes = WithId(new CustomUICtrls::CMultiLineListBox(frame), IdNotes);
    m_lbNotes->setSelectionMode(QAbstractItemView::NoSelection);
    grid->addWidget(m_lbNotes, 7, 0, 1, 4);
    layout->addWidget(frame);
    layout->addWidget(
        CalculatorDialogSupport::MakeOkCancelRow(this, m_btnOK, m_btnCancel, [this] { OnBnClickedOk(); }));
    m_btnOK->setText(QStringLiteral("&Ok"));
    m_btnCancel->setText(QStringLiteral("&Cancel"));
    connect(m_lbIndicators, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeIndicators(); });
}

bool CSelAgentesDlg::OnInitDialog()
{
    m_btnOK->setText(Text(QStringLiteral("OK_BUTTON"), m_btnOK->text()));
    m_btnCancel->setText(Text(QStringLiteral("CANCEL_BUTTON"), m_btnCancel->text()));
    m_mapIndicators.clear();
    std::map<int, VLBRow> rows;
    if (CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb())
        db->GetVLBRecordsById(m_nVLBId, rows);
    m_mapIndicators.insert(rows.begin(), rows.end());
    if (m_mapIndicators.empty())
        return false;
    SubstanceReferenceLists::UseApplicationFont({findChild<QWidget*>(QString::number(IdEINECS)),
                                                 findChild<QWidget*>(QString::number(IdCAS)),
                                                 findChild<QWidget*>(QString::number(IdVLB))});
    FillIndicators();
    return true;
}

int CSelAgentesDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSelAgentesDlg::FillIndicators()
{
    m_lbIndicators->setUpdatesEnabled(false);
    {
        const QSignalBlocker quiet(m_lbIndicators);
        m_lbIndicators->clear();
        for (const auto& [id, row] : m_mapIndicators)
            SubstanceReferenceLists::AddEntry(*m_lbIndicators, row.Agente_Quimico + QStringLiteral(" - ") + row.IB,
                                              int(id), false);
    }
    m_lbIndicators->setUpdatesEnabled(true);
}

void CSelAgentesDlg::OnSelchangeIndicators()
{
    int id = -1;
    if (!SubstanceReferenceLists::ChosenData(*m_lbIndicators, id))
        return;
    VLBRow row;
    CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb();
    if (!db || !db->GetVLBRow(id, row)) {
        m_nVLBId = -1;
        return;
    }
    m_nVLBId = id;
    const auto show
        = [this](int control, const QString& text) { SubstanceReferenceLists::ShowText(*this, control, text); };
    show(IdEINECS, row.EINECS);
    show(IdCAS, row.CAS);
    FillNotes(row.NOTAS);
    show(IdVLB, row.VLB);
    show(IdIndicator, row.IB);
    show(IdSampling, SubstanceReferenceLists::CodeText(QStringLiteral("VLB_CODMUESTREO"), row.CodMuestreo));
    SubstanceReferenceLists::FillPhrases(*m_lbPhrases, row.FrasesR, true, [](int code) {
        return SafeFormat(QStringLiteral("Description for FraseR = %d was not found."), {code});
    });
}

void CSelAgentesDlg::FillNotes(const QString& keys)
{
    SubstanceReferenceLists::FillNotes(*m_lbNotes, SubstanceCodeLists::NoteKeys(keys),
                                       SubstanceReferenceLists::NoteEntry::TextOrSkip, false);
}

void CSelAgentesDlg::OnBnClickedOk()
{
    SubstanceReferenceLists::AcceptWithChoice(
        *this, *m_lbIndicators,
        Text(QStringLiteral("MSG_SELAGENT"), QStringLiteral("You must select a chemical agent from the list")));
}

} // namespace NormativeDialogs
