#include "norms/dialogs/CSelSustanciaDlg.h"

#include "app/CQentarLanguageDb.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "norms/SubstanceCodeLists.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/SubstanceReferenceLists.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace NormativeDialogs {

using CalculatorDialogSupport::Text;
using CalculatorDialogSupport::WithId;

namespace {
const QString substancePatternStartingWith = QStringLiteral("%1%");
const QString substancePatternContaining = QStringLiteral("%%1%");
const QColor substanceGreen(0, 255, 0);
const QColor substanceRed(255, 0, 0);

// A limit as the picker shows it: up to 15 significant digits, whatever the user's locale.
QString substanceLimitText(double value)
{
    return QString::number(value, 'g', 15);
}
} // namespace

CSelSustanciaDlg::CSelSustanciaDlg(QWidget* parent)
    : QDialog(parent)
    , m_strPatternFormat(substancePatternStartingWith)
{
    setObjectName(QString::number(TemplateId));
    build();
}

void CSelSustanciaDlg::build()
{
    setWindowTitle(QStringLiteral("Select substance:"));
    const auto label = [this](const QString& text, int id = -1) {
        auto* caption = new QLabel(text, this);
        if (id != -1)
            WithId(caption, id);
        return caption;
    };
    const auto value = [this](int id) {
        auto* shown = WithId(new QLabel(QStringLiteral("0"), this), id);
        shown->setAlignment(Qt::AlignCenter);
        shown->setFrameShape(QFrame::StyledPanel);
        return shown;
    };
    auto* layout = new QVBoxLayout(this);
    auto* search = new QGridLayout;
    search->addWidget(label(QStringLiteral("Search method:"), IdMethodCaption), 0, 0);
    m_methods = new QButtonGroup(this);
    auto* starting = WithId(new QRadioButton(QStringLiteral("Starting with the specified word"), this), IdStartingWith);
    auto* containing = WithId(new QRadioButton(QStringLiteral("Containing the specified word"), this), IdContaining);
    m_methods->addButton(starting, StartingWith);
    m_methods->addButton(containing, Containing);
    starting->setChecked(true);
    search->addWidget(starting, 0, 1);
    search->addWidget(containing, 1, 1);
    search->addWidget(label(QStringLiteral("Enter word to search:"), IdWordCaption), 2, 0);
    m_editSearch = WithId(new QLineEdit(this), IdWord);
    search->addWidget(m_editSearch, 2, 1);
    search->addWidget(label(QStringLiteral("Located substances:"), IdLocatedCaption), 3, 0);
    m_lbLocated = WithId(new QListWidget(this), IdLocated);
    search->addWidget(m_lbLocated, 4, 0, 1, 2);
    layout->addLayout(search);

    auto* details = new QGridLayout;
    details->addWidget(label(QStringLiteral("EINECS:")), 0, 0);
    details->addWidget(value(IdEINECS), 0, 1);
    details->addWidget(label(QStringLiteral("CAS:")), 0, 2);
    details->addWidget(value(IdCAS), 0, 3);
    details->addWidget(label(QStringLiteral("8-hour TWA ppm:")), 1, 0);
    details->addWidget(value(IdVLAEDppm), 1, 1);
    details->addWidget(label(QStringLiteral("8-hour TWA mg/m3:")), 1, 2);
    details->addWidget(value(IdVLAEDmg), 1, 3);
    details->addWidget(label(QStringLiteral("STEL ppm:")), 2, 0);
    details->addWidget(value(IdVLAECppm), 2, 1);
    details->addWidget(label(QStringLiteral("STEL mg/m3:")), 2, 2);
    details->addWidget(value(IdVLAECmg), 2, 3);
    details->addWidget(label(QStringLiteral("Carcinogen or mutagen:"), IdCancerMutCaption), 3, 0);
    auto* cancerMut = WithId(new QLabel(this), IdCancerMut);
    cancerMut->setAutoFillBackground(true);
    cancerMut->setWordWrap(true);
    details->addWidget(cancerMut, 3, 1, 1, 3);
    details->addWidget(label(QStringLiteral("Category:"), IdCategoryCaption), 4, 0);
    details->addWidget(WithId(new QLabel(this), IdCategory), 4, 1, 1, 3);
    details->addWidget(label(QStringLiteral("R phrases"), IdPhrasesCaption), 5, 0);
    m_lbPhrases = WithId(new QListWidget(this), IdPhrases);
    m_lbPhrases->setSelectionMode(QAbstractItemView::NoSelection);
    details->addWidget(m_lbPhrases, 6, 0, 1, 4);
    details->addWidget(label(QStringLiteral("Notes:"), IdNotesCaption), 7, 0);
    details->addWidget(WithId(new QLabel(this), IdNotesText), 7, 1, 1, 3);
    m_lbNotes = WithId(new CustomUICtrls::CMultiLineListBox(this), IdNotes);
    m_lbNotes->setSelectionMode(QAbstractItemView::NoSelection);
    details->addWidget(m_lbNotes, 8, 0, 1, 4);
    layout->addLayout(details);
    layout->addWidget(
        CalculatorDialogSupport::MakeOkCancelRow(this, m_btnOK, m_btnCancel, [this] { OnBnClickedOk(); }));
    m_btnOK->setText(QStringLiteral("&Ok"));
    m_btnCancel->setText(QStringLiteral("&Cancel"));
    paintCancerMut(false);

    connect(m_editSearch, &QLineEdit::textChanged, this, [this] { Search(); });
    connect(m_lbLocated, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeLocated(); });
    connect(m_methods, &QButtonGroup::idClicked, this, [this] { OnSearchMethod(); });
}

void CSelSustanciaDlg::OnInitDialog()
{
    TranslateControls();
    CalculatorDialogSupport::TranslateCaptions(this, m_btnOK, m_btnCancel, false, false);
    SubstanceReferenceLists::UseApplicationFont(
        {findChild<QWidget*>(QString::number(IdEINECS)), findChild<QWidget*>(QString::number(IdCAS)),
         findChild<QWidget*>(QString::number(IdVLAEDppm)), findChild<QWidget*>(QString::number(IdVLAEDmg)),
         findChild<QWidget*>(QString::number(IdCancerMut))});
}

int CSelSustanciaDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSelSustanciaDlg::TranslateControls()
{
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONSELSUSTANCIAS"), windowTitle()));
    const std::pair<const char*, int> captions[] = {{"IDC_SELSUSTANCIASMETHOD", IdMethodCaption},
                                                    {"IDC_SELSUSTANCIASSEARCH1", IdStartingWith},
                                                    {"IDC_SELSUSTANCIASSEARCH2", IdContaining},
                                                    {"IDC_SELSUSTANCIASNAME", IdWordCaption},
                                                    {"IDC_SELSUSTANCIASLOCATED", IdLocatedCaption},
                                                    {"IDC_SELSUSTANCIASCM", IdCancerMutCaption},
                                                    {"IDC_SELSUSTANCIASCAT", IdCategoryCaption},
                                                    {"IDC_SUSTANCIASFRASESR", IdPhrasesCaption},
                                                    {"IDC_SUSTANCIASNOTAS", IdNotesCaption},
                                                    {"CANCEL_BUTTON", IdCancel},
                                                    {"OK_BUTTON", IdOk}};
    for (const auto& [key, id] : captions) {
        QWidget* control = findChild<QWidget*>(QString::number(id));
        if (auto* caption = qobject_cast<QLabel*>(control))
            caption->setText(Text(QString::fromLatin1(key), caption->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(Text(QString::fromLatin1(key), button->text()));
    }
}

void CSelSustanciaDlg::Search()
{
    // The word is bound, never spliced into the statement: an apostrophe is a letter, while "%" and
    // "_" keep their meaning as wildcards of the pattern.
    const QString pattern = m_strPatternFormat.arg(m_editSearch->text());
    m_mapSubstances.clear();
    if (CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb())
        for (const auto& [id, row] : db->GetVLAEDTable(QStringLiteral("WHERE [Agente_Quimico] LIKE ?"), {pattern}))
            m_mapSubstances.emplace(id, row);
    m_lbLocated->setUpdatesEnabled(false);
    {
        const QSignalBlocker quiet(m_lbLocated);
        m_lbLocated->clear();
        for (const auto& [id, row] : m_mapSubstances)
            SubstanceReferenceLists::AddEntry(*m_lbLocated, row.Agente_Quimico, int(id), true);
    }
    m_lbLocated->setUpdatesEnabled(true);
    if (m_mapSubstances.empty())
        clearDetails();
}

void CSelSustanciaDlg::OnSearchMethod()
{
    m_strPatternFormat
        = m_methods->checkedId() == Containing ? substancePatternContaining : substancePatternStartingWith;
    Search();
    m_editSearch->setFocus();
}

void CSelSustanciaDlg::OnSelchangeLocated()
{
    int id = -1;
    if (!SubstanceReferenceLists::ChosenData(*m_lbLocated, id))
        return;
    VLAEDECRow row;
    CQentarLanguageDb* db = CalculatorDialogSupport::LanguageDb();
    if (!db || !db->GetVLAEDECRow(id, row)) {
        m_nSelectedId = -1;
        return;
    }
    m_nSelectedId = id;
    const auto show
        = [this](int control, const QString& text) { SubstanceReferenceLists::ShowText(*this, control, text); };
    show(IdEINECS, row.EINECS);
    show(IdCAS, row.CAS);
    show(IdNotesText, row.NOTAS);
    show(IdCancerMut, SubstanceReferenceLists::CodeText(QStringLiteral("COD_CANCERMUT"), row.CM));
    QString category;
    if (row.CM != -1) {
        if (row.CancerCod > 0)
            category = SubstanceReferenceLists::CodeText(QStringLiteral("COD_CAT_CANCER"), row.CancerCod);
        else if (row.MutagenCod > 0)
            category = SubstanceReferenceLists::CodeText(QStringLiteral("COD_CAT_MUT"), row.MutagenCod);
        else
            category = Text(QStringLiteral("LABEL_NOTSPECIFIED"), QStringLiteral("Not specified"));
    }
    show(IdCategory, category);
    const QString missingFormat
        = Text(QStringLiteral("IDC_SUSTANCIASERR16"), QStringLiteral("Could not locate description for Frase R: %d"));
    SubstanceReferenceLists::FillPhrases(*m_lbPhrases, row.FrasesR, true,
                                         [&](int code) { return SafeFormat(missingFormat, {code}); });
    FillNotes(row.NOTAS);
    showLimits(row);
    paintCancerMut(row.CM == 1);
}

void CSelSustanciaDlg::showLimits(const VLAEDECRow& row)
{
    const std::pair<int, double> limits[] = {{IdVLAEDppm, row.VLA_ED_ppm},
                                             {IdVLAEDmg, row.VLA_ED_mg_m3},
                                             {IdVLAECppm, row.VLA_EC_ppm},
                                             {IdVLAECmg, row.VLA_EC_mg_m3}};
    for (const auto& [id, limit] : limits) {
        auto* shown = findChild<QLabel*>(QString::number(id));
        shown->setText(substanceLimitText(limit));
        // -1 is a limit the substance does not have.
        shown->setVisible(limit != -1.0);
    }
}

void CSelSustanciaDlg::clearDetails()
{
    // Nothing located: the details of a substance no longer listed go as a whole.
    for (const int id : {IdEINECS, IdCAS, IdCategory, IdCancerMut, IdNotesText})
        findChild<QLabel*>(QString::number(id))->clear();
    showLimits(VLAEDECRow{});
    m_lbPhrases->clear();
    m_lbNotes->clear();
    paintCancerMut(false);
}

void CSelSustanciaDlg::FillNotes(const QString& keys)
{
    SubstanceReferenceLists::FillNotes(*m_lbNotes, SubstanceCodeLists::NoteKeys(keys),
                                       SubstanceReferenceLists::NoteEntry::KeyAndText, false);
}

void CSelSustanciaDlg::paintCancerMut(bool red)
{
    auto* shown = findChild<QLabel*>(QString::number(IdCancerMut));
    QPalette palette = shown->palette();
    palette.setColor(QPalette::Window, red ? substanceRed : substanceGreen);
    shown->setPalette(palette);
}

void CSelSustanciaDlg::OnBnClickedOk()
{
    SubstanceReferenceLists::AcceptWithChoice(
        *this, *m_lbLocated,
        Text(QStringLiteral("IDC_SELSUSTANCIASERR1"), QStringLiteral("You must select a substance from the list")));
}

} // namespace NormativeDialogs
