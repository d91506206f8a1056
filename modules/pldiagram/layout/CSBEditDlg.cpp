#include "modules/pldiagram/layout/CSBEditDlg.h"

#include "services/IAppInterface.h"
#include "app/CViewMessage.h"
#include "controls/CEditClearButton.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/drawing/CElementImage.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <array>
#include <cmath>

using PerformanceLevelCalculation::PLCommonSubsystemData;
namespace Page = PerformanceLevelCalculation::PLPageControls;

namespace {
namespace SBEditDlgLocal {

using PLDiagram::PlUi;
using PLDiagram::MovrekUi;

// Program pictures of the load, delete and paste buttons; the search button shows the module's.
constexpr int LoadImage = 224;
constexpr int DeleteImage = 299;
constexpr int PasteImage = 379;
constexpr int SearchImage = 3071;

// The width an edit needs to show the sample whole: a PFH cut to its exponent reads as another number.
int widthShowing(const QLineEdit& edit, const QString& sample)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QMargins margins = edit.textMargins();
    // The edit keeps a margin of two pixels on each side of its text.
    const QSize text(edit.fontMetrics().horizontalAdvance(sample) + margins.left() + margins.right() + 4,
                     edit.fontMetrics().height());
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width();
}

QLineEdit* makeEdit(QWidget* parent, int id, bool clearButton)
{
    QLineEdit* edit = clearButton ? new CustomUICtrls::CEditClearButton(parent) : new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

QLineEdit* makeDigitsEdit(QWidget* parent, int id)
{
    QLineEdit* edit = makeEdit(parent, id, false);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
    return edit;
}

CustomUICtrls::CSpellCheckEdit* makeTextBox(QWidget* parent, int id)
{
    auto* edit = new CustomUICtrls::CSpellCheckEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

// The PL combo's item of a letter; -1 for none.
int plItem(QChar letter)
{
    if (letter >= QLatin1Char('a') && letter <= QLatin1Char('e'))
        return letter.unicode() - 'a';
    return letter == QLatin1Char(PerformanceLevelCalculation::NoPL) ? CSBEditDlg::NoPLItem : -1;
}

IAppInterface* app()
{
    return IAppInterface::instance();
}

// The program keeps these texts in the language database only.
void showPictureError(const QString& key)
{
    if (IAppInterface* services = app())
        services->ShowErrorMsgBox(key, PlUi, MsgBox::MB_ICONEXCLAMATION, QString());
}

} // namespace SBEditDlgLocal
} // namespace

namespace SBEdit = SBEditDlgLocal;

CSBEditDlg::CSBEditDlg(QWidget* parent) : RiskAssessmentUI::CDialogToolTips(IDD, parent)
{
    buildControls();
}

CSBEditDlg::~CSBEditDlg() = default;

void CSBEditDlg::SetPicture(const CPicture* picture)
{
    m_picture.Free();
    if (picture && picture->GetHandle())
        m_picture.Copy(picture);
}

const CPicture* CSBEditDlg::GetPicture() const
{
    return m_picture.GetHandle() ? &m_picture : nullptr;
}

double CSBEditDlg::RepresentativePFh(int item)
{
    return Page::RepresentativePFh(item);
}

double CSBEditDlg::LeadingNumber(const QString& text)
{
    return Page::LeadingNumber(text);
}

bool CSBEditDlg::ParseCNumber(const QString& text, double& value)
{
    return Page::ParseCNumber(text, value);
}

void CSBEditDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Information"));
    m_name = SBEdit::makeEdit(this, 1109, true);
    m_documentation = SBEdit::makeTextBox(this, 1317);
    m_reference = SBEdit::makeEdit(this, 1110, true);
    m_manufacturer = SBEdit::makeEdit(this, 1111, true);
    m_pl = new QComboBox(this);
    m_pl->setObjectName(QStringLiteral("1032"));
    m_bound = new QCheckBox(QStringLiteral("PL follows the PFH"), this);
    m_bound->setObjectName(QStringLiteral("1145"));
    m_note = new QLabel(this);
    m_note->setObjectName(QString::number(PLNoteId));
    m_note->setWordWrap(true);
    m_note->setVisible(false);
    m_pfhEdit = SBEdit::makeEdit(this, 1031, false);
    // The longest text a PFH shows with every digit it needs.
    m_pfhEdit->setMinimumWidth(SBEdit::widthShowing(*m_pfhEdit, QStringLiteral("8.8888888888888888e-88")));
    m_reasoning = SBEdit::makeTextBox(this, 1026);
    m_missionTime = SBEdit::makeDigitsEdit(this, 1046);
    m_shortestPeriod = SBEdit::makeDigitsEdit(this, 1048);
    m_operations = SBEdit::makeEdit(this, 1059, false);
    m_operationsLabel = Page::MakeLabel(this, 1058, QStringLiteral("Number of operations:"));
    m_pictureCtrl = new CustomUICtrls::CStaticPicture(this);
    m_pictureCtrl->setObjectName(QStringLiteral("1117"));
    m_pictureCtrl->setMinimumSize(160, 120);
    m_pictureCtrl->SetAlignment(CustomUICtrls::CStaticPicture::FitKeepingAspect);
    m_load = Page::MakeButton(this, 3031, QString(), SBEdit::LoadImage);
    m_paste = Page::MakeButton(this, 1121, QString(), SBEdit::PasteImage);
    m_delete = Page::MakeButton(this, 1119, QStringLiteral("X"), SBEdit::DeleteImage);
    m_search = new QPushButton(PLDiagram::Icon(SBEdit::SearchImage), QString(), this);
    m_search->setObjectName(QStringLiteral("3139"));

    auto* fields = new QGridLayout;
    int row = 0;
    const auto addRow = [&](int labelId, const QString& caption, QWidget* field) {
        fields->addWidget(Page::MakeLabel(this, labelId, caption), row, 0, Qt::AlignTop);
        fields->addWidget(field, row++, 1);
    };
    addRow(1027, QStringLiteral("Name:"), m_name);
    addRow(1028, QStringLiteral("Documentation:"), m_documentation);
    addRow(1029, QStringLiteral("Reference:"), m_reference);
    addRow(1030, QStringLiteral("Manufacturer:"), m_manufacturer);
    auto* plRow = new QHBoxLayout;
    plRow->addWidget(m_pl);
    plRow->addWidget(m_bound);
    plRow->addWidget(Page::MakeLabel(this, 1034, QStringLiteral("PFH [1/h]:")));
    plRow->addWidget(m_pfhEdit, 1);
    fields->addWidget(Page::MakeLabel(this, 1033, QStringLiteral("Performance Level (PL):")), row, 0);
    fields->addLayout(plRow, row++, 1);
    fields->addWidget(m_note, row++, 1);
    addRow(1025, QStringLiteral("Reasoning:"), m_reasoning);
    addRow(1045, QStringLiteral("Mission time:"), m_missionTime);
    addRow(1047, QStringLiteral("Shortest period of operation:"), m_shortestPeriod);
    fields->addWidget(m_operationsLabel, row, 0);
    fields->addWidget(m_operations, row++, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_load, m_paste, m_delete, m_search})
        buttons->addWidget(button);
    auto* picture = new QVBoxLayout;
    picture->addWidget(Page::MakeLabel(this, 1118, QStringLiteral("Document:")));
    picture->addWidget(m_pictureCtrl, 1);
    picture->addLayout(buttons);
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(fields, 2);
    columns->addLayout(picture, 1);

    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        storeText(text, &PLCommonSubsystemData::GetName, &PLCommonSubsystemData::SetName);
    });
    connect(m_documentation, &QPlainTextEdit::textChanged, this, [this] {
        storeText(m_documentation->toPlainText(), &PLCommonSubsystemData::GetDocumentation,
                  &PLCommonSubsystemData::SetDocumentation);
    });
    connect(m_reference, &QLineEdit::textChanged, this, [this](const QString& text) {
        storeText(text, &PLCommonSubsystemData::GetReference, &PLCommonSubsystemData::SetReference);
    });
    connect(m_manufacturer, &QLineEdit::textChanged, this, [this](const QString& text) {
        storeText(text, &PLCommonSubsystemData::GetManufacturer, &PLCommonSubsystemData::SetManufacturer);
    });
    connect(m_reasoning, &QPlainTextEdit::textChanged, this, [this] {
        storeText(m_reasoning->toPlainText(), &PLCommonSubsystemData::GetPLrReaso, &PLCommonSubsystemData::SetPLrReaso);
    });
    connect(m_missionTime, &QLineEdit::textChanged, this, &CSBEditDlg::onMissionTimeChanged);
    connect(m_shortestPeriod, &QLineEdit::textChanged, this, &CSBEditDlg::onShortestPeriodChanged);
    connect(m_pl, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            onPLChanged();
    });
    connect(m_bound, &QCheckBox::clicked, this, &CSBEditDlg::onBoundClicked);
    connect(m_pfhEdit, &QLineEdit::textChanged, this, &CSBEditDlg::onPFhChanged);
    connect(m_load, &QPushButton::clicked, this, &CSBEditDlg::onLoadPicture);
    connect(m_paste, &QPushButton::clicked, this, &CSBEditDlg::onPastePicture);
    connect(m_delete, &QPushButton::clicked, this, &CSBEditDlg::onDeletePicture);
    connect(m_search, &QPushButton::clicked, this, &CSBEditDlg::onWebSearch);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &CSBEditDlg::UpdateControls);
}

void CSBEditDlg::translateStaticCtrls()
{
    Page::TranslateCtrls(this, {
                                   {1118, "IDC_STATICDOCUMENT", "Document:"},
                                   {1027, "IDC_STATICNAME", "Name:"},
                                   {1028, "IDC_STATICDOCUMENTATION", "Documentation:"},
                                   {1029, "IDC_STATICREF", "Reference:"},
                                   {1030, "IDC_STATICFAB", "Manufacturer:"},
                                   {1033, "IDC_STATICPL", "Performance Level (PL):"},
                                   {1025, "IDC_STATICREASO", "Reasoning:"},
                                   {1045, "IDC_STATICPERIOD", "Mission time:"},
                                   {1047, "IDC_STATICSPERIOD", "Shortest period of operation:"},
                               });
    m_bound->setText(PLDiagram::Text(SBEdit::PlUi, QStringLiteral("IDC_PLFOLLOWSPFH"), m_bound->text()));
    m_bound->setToolTip(PLDiagram::Text(
        SBEdit::PlUi, QStringLiteral("TTIP_PLFOLLOWSPFH"),
        QStringLiteral("Ticked, choosing a PL puts its typical PFH in the PFH field, and a PFH typed in a lower "
                       "band lowers the PL with it; a PFH of a higher band never raises the PL chosen. Leave it "
                       "unticked for a component whose data sheet gives both its PL and its PFHd.")));
}

int CSBEditDlg::Create(QWidget* parent)
{
    setParent(parent, Qt::Widget);
    setModal(false);
    openPage();
    return 1;
}

void CSBEditDlg::showEvent(QShowEvent* event)
{
    openPage();
    UpdateControls();
    CDialogToolTips::showEvent(event);
}

void CSBEditDlg::keyPressEvent(QKeyEvent* event)
{
    if (isWindow()) {
        CDialogToolTips::keyPressEvent(event);
        return;
    }
    // Hosted, Enter does nothing and Escape is the host's, whose Cancel ends the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
    else
        event->ignore();
}

void CSBEditDlg::openPage()
{
    if (m_opened)
        return;
    m_opened = true;
    SetToolTips();
    translateStaticCtrls();
    m_operations->setVisible(false);
    m_operations->setEnabled(false);
    m_operationsLabel->setVisible(false);
    m_filling = true;
    for (char letter = 'a'; letter <= 'e'; ++letter)
        m_pl->addItem(QString(QLatin1Char(letter)));
    m_pl->addItem(QString(QLatin1Char(PerformanceLevelCalculation::NoPL)));
    m_filling = false;
    loadFromData();
    m_name->setFocus();
    m_name->setCursorPosition(int(m_name->text().size()));
    m_initialised = true;
    UpdateControls();
}

void CSBEditDlg::loadFromData()
{
    const bool hasLayout = m_layoutId >= 1;
    for (QWidget* control : {static_cast<QWidget*>(m_documentation), static_cast<QWidget*>(m_manufacturer),
                             static_cast<QWidget*>(m_reference), static_cast<QWidget*>(m_load),
                             static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_paste),
                             static_cast<QWidget*>(m_search)})
        control->setEnabled(hasLayout);
    if (!m_data)
        return;
    m_filling = true;
    const bool direct = m_data->IsPLDirect() != 0;
    for (QWidget* control : {static_cast<QWidget*>(m_reasoning), static_cast<QWidget*>(m_pl),
                             static_cast<QWidget*>(m_pfhEdit), static_cast<QWidget*>(m_bound)})
        control->setEnabled(direct);
    m_bound->setChecked(m_data->IsPLPFhBinded() != 0);
    m_pfh = m_data->GetPFh() == 0.0 ? NoPFhGiven : m_data->GetPFh();
    m_reasoning->setPlainText(m_data->GetPLrReaso());
    m_missionTime->setText(QString::number(qint64(m_data->GetMT())));
    m_shortestPeriod->setText(QString::number(qint64(m_data->GetShortestMT())));
    m_operations->setText(QString::number(m_data->GetNop()));
    m_reference->setText(m_data->GetReference());
    m_manufacturer->setText(m_data->GetManufacturer());
    m_name->setText(m_data->GetName());
    m_documentation->setPlainText(m_data->GetDocumentation());
    showPicture();
    selectPLItem();
    showPFh(m_pfh);
    const int shown = m_pl->currentIndex();
    m_chosen = shown >= 0 && shown < NoPLItem ? char('a' + shown) : PerformanceLevelCalculation::NoPL;
    m_pfhTyped = m_pfh != NoPFhGiven && (shown < 0 || shown >= NoPLItem || m_pfh != RepresentativePFh(shown));
    m_filling = false;
    if (direct)
        reconcilePL();
}

void CSBEditDlg::selectPLItem()
{
    // A computed PL shows the letter worked out with the PFH beside it, not the letter kept
    // for a PL entered directly.
    if (!m_data->IsPLDirect()) {
        m_pl->setCurrentIndex(SBEdit::plItem(QLatin1Char(std::as_const(*m_data).GetPL())));
    } else if (!m_bound->isChecked()) {
        const QString letter = m_data->GetPLDirectNoBind();
        m_pl->setCurrentIndex(letter.isEmpty() ? -1 : SBEdit::plItem(letter.at(0)));
    } else if (m_pl->count() == PLItemCount) {
        m_pl->setCurrentIndex(SBEdit::plItem(QLatin1Char(PLCommonSubsystemData::ComputePLfromPFh(m_pfh))));
    }
}

void CSBEditDlg::showPFh(double value)
{
    const bool filling = m_filling;
    m_filling = true;
    // Every digit: the text is what the user edits, and six digits would be another PFH.
    m_pfhEdit->setText(NumberText::Shortest(value));
    m_filling = filling;
}

void CSBEditDlg::showPicture()
{
    // The element's own picture is what the subsystem stands for on the layout.
    if (m_linkedImage && m_linkedImage->GetImage() && !m_linkedImage->IsBitmapGeneric())
        m_pictureCtrl->SetImage(m_linkedImage->GetImage());
    else if (GetPicture())
        m_pictureCtrl->SetPicture(&m_picture);
    else
        m_pictureCtrl->RemovePicture();
}

void CSBEditDlg::storeText(const QString& text, QString (PLCommonSubsystemData::*get)() const,
                           void (PLCommonSubsystemData::*set)(const QString&))
{
    if (m_data && !m_filling && text != (m_data->*get)())
        (m_data->*set)(text);
}

void CSBEditDlg::onMissionTimeChanged()
{
    if (!m_data || m_filling)
        return;
    const qint64 years = m_missionTime->text().toLongLong();
    if (double(years) == m_data->GetMT())
        return;
    m_data->SetMT(double(years));
    notifyHost();
}

void CSBEditDlg::onShortestPeriodChanged()
{
    if (m_data && !m_filling)
        m_data->SetShortestMT(double(m_shortestPeriod->text().toLongLong()));
}

void CSBEditDlg::onPLChanged()
{
    const int item = m_pl->currentIndex();
    if (item < 0 || !m_data)
        return;
    const bool bound = m_bound->isChecked();
    if (bound) {
        if (item != NoPLItem && mayReplaceTypedPFh(item)) {
            m_pfh = RepresentativePFh(item);
            m_pfhTyped = false;
        }
        m_pfhEdit->setEnabled(item != NoPLItem);
    }
    m_chosen = item == NoPLItem ? PerformanceLevelCalculation::NoPL : char('a' + item);
    m_data->SetPLDirectNoBind(m_pl->itemText(item));
    m_data->SetDirectPFh(m_pfh);
    showPFh(m_pfh);
    reconcilePL();
    if (m_bound->isChecked()) {
        m_pfhEdit->setFocus();
        m_pfhEdit->selectAll();
    }
    notifyHost();
}

bool CSBEditDlg::mayReplaceTypedPFh(int item) const
{
    const double typical = RepresentativePFh(item);
    IAppInterface* services = SBEdit::app();
    if (!m_pfhTyped || m_pfh == typical || !services)
        return true;
    const QString question =
        PLDiagram::Text(SBEdit::PlUi, QStringLiteral("MSG_REPLACETYPEDPFH"),
                        QStringLiteral("Replace the PFH typed, %1, with %2, the typical PFH of PL %3?"))
            .arg(NumberText::Shortest(m_pfh), NumberText::Shortest(typical), m_pl->itemText(item));
    return services->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

void CSBEditDlg::reconcilePL()
{
    const char band = PLCommonSubsystemData::ComputePLfromPFh(m_pfh);
    const bool letterChosen = m_chosen >= 'a' && m_chosen <= 'e';
    const QString pfh = NumberText::Shortest(m_pfh);
    QString note;
    // The letters compare as the levels do, '-' below 'a'.
    if (m_bound->isChecked() && letterChosen && band > m_chosen) {
        // A data sheet may state a PL below its PFHd's band (its category caps it): the PL
        // chosen stands, and the PFH stays as typed.
        m_bound->setChecked(false);
        m_data->EnablePLPFhBind(0);
        m_data->SetPLDirectNoBind(QString(QLatin1Char(m_chosen)));
        note = PLDiagram::Text(SBEdit::PlUi, QStringLiteral("LOG_PLKEPTOVERPFH"),
                               QStringLiteral("The PFH %1 lies in the band of PL %2: the PL %3 entered is kept, and "
                                              "the PL no longer follows the PFH."))
                   .arg(pfh, QString(QLatin1Char(band)), QString(QLatin1Char(m_chosen)));
    } else if (!m_bound->isChecked() && letterChosen && band < m_chosen && m_pfh != NoPFhGiven) {
        note = PLDiagram::Text(SBEdit::PlUi, QStringLiteral("LOG_PLABOVEPFH"),
                               QStringLiteral("The PFH %1 lies in the band of PL %2, below the PL %3 entered: check "
                                              "the PL and the PFHd of the data sheet."))
                   .arg(pfh, QString(QLatin1Char(band)), QString(QLatin1Char(m_chosen)));
    }
    // A "-" chosen stays, its PFH entry off.
    if (m_pl->count() == PLItemCount && letterChosen) {
        const bool filling = m_filling;
        m_filling = true;
        m_pl->setCurrentIndex(SBEdit::plItem(QLatin1Char(m_bound->isChecked() ? band : m_chosen)));
        m_filling = filling;
    }
    // The letter kept with the subsystem, which its function's computation reads, follows
    // what was entered.
    m_data->GetPL();
    showNote(note);
}

void CSBEditDlg::showNote(const QString& note)
{
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

void CSBEditDlg::onBoundClicked()
{
    if (!m_data)
        return;
    const int bound = m_bound->isChecked() ? 1 : 0;
    if (bound == m_data->IsPLPFhBinded())
        return;
    m_data->EnablePLPFhBind(bound);
    const int shown = m_pl->currentIndex();
    if (bound && shown >= 0) {
        onPLChanged();
        return;
    }
    // Unbound, the PL is the letter entered: the one the PFH showed stays.
    if (shown >= 0) {
        m_chosen = shown == NoPLItem ? PerformanceLevelCalculation::NoPL : char('a' + shown);
        m_data->SetPLDirectNoBind(m_pl->itemText(shown));
    }
    reconcilePL();
    notifyHost();
}

void CSBEditDlg::onPFhChanged()
{
    if (!m_initialised || !m_data || m_filling)
        return;
    m_pfh = LeadingNumber(m_pfhEdit->text());
    m_pfhTyped = true;
    if (m_pfh != m_data->GetDirectPFh())
        m_data->SetDirectPFh(m_pfh);
    if (m_pfh == 0.0) {
        if (QString text; SBEdit::app() && SBEdit::app()->GetUICtrlTxt(SBEdit::PlUi, QStringLiteral("PFH_ERROR"), text))
            SBEdit::app()->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        m_pfh = 1.0;
        m_data->SetDirectPFh(m_pfh);
        showPFh(m_pfh);
        m_pfhEdit->selectAll();
        m_pfhTyped = false;
    } else {
        reconcilePL();
    }
    notifyHost();
}

bool CSBEditDlg::CheckPFhEntry()
{
    double value = 0.0;
    if (!m_data || !m_pfhEdit->isEnabled() || ParseCNumber(m_pfhEdit->text(), value))
        return true;
    if (IAppInterface* services = SBEdit::app())
        services->DoMessageBox(services->Text(SBEdit::PlUi, QStringLiteral("MSG_INVALIDCNOTATION"),
                                              QStringLiteral("Invalid cientific number notation entered")),
                               MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    m_pfhEdit->setFocus();
    return false;
}

bool CSBEditDlg::mayEdit() const
{
    return PLDiagram::EditAllowed(m_document);
}

bool CSBEditDlg::mayEditPicture() const
{
    if (mayEdit())
        return true;
    if (IAppInterface* services = SBEdit::app())
        services->ShowErrorMsgBox(QStringLiteral("MSG_NORIGHTS"), SBEdit::MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                                  QStringLiteral("You don't have permission to edit this information."));
    return false;
}

bool CSBEditDlg::searchOffered() const
{
    // The search needs the user's key and engine and a project whose dialogs can run it.
    const IAppInterface* services = SBEdit::app();
    return services && !services->GetGoogleAPIKey().isEmpty() && !services->GetSearchEngineId().isEmpty() &&
           m_document && m_document->GetDialogs();
}

void CSBEditDlg::UpdateControls()
{
    const bool editable = mayEdit() && m_layoutId >= 1;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    m_delete->setEnabled(editable && GetPicture());
    m_paste->setEnabled(editable && clipboard && !clipboard->image().isNull());
    const bool search = searchOffered();
    m_search->setVisible(search);
    m_search->setEnabled(search && editable);
}

void CSBEditDlg::notifyHost()
{
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (host)
        CViewMessage::Send(host, SubsystemChanged, CViewMessage::Number{0}, 0);
}

void CSBEditDlg::takePicture(std::unique_ptr<CPicture> picture)
{
    IAppInterface* services = SBEdit::app();
    CPicture* fitted = picture->IsBitmap() && services
                           ? services->ResizePicture(picture.get(), int(services->GetMaxSamplingXRes()),
                                                     int(services->GetMaxSamplingYRes()), false)
                           : picture.get();
    // A picture that could not be reduced was reported; the page keeps the one it had.
    if (!fitted)
        return;
    m_picture.Free();
    if (!m_picture.Copy(fitted) || !m_pictureCtrl->SetPicture(&m_picture))
        SBEdit::showPictureError(QStringLiteral("ERROR_IMAGELOAD"));
    m_pictureCtrl->update();
    UpdateControls();
}

void CSBEditDlg::onLoadPicture()
{
    if (!mayEditPicture() || !m_document || !m_document->GetDialogs())
        return;
    const QString path = m_document->GetDialogs()->AskOpenPictureFile();
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path)) {
        SBEdit::showPictureError(QStringLiteral("ERROR_IMAGELOAD2"));
        return;
    }
    takePicture(std::move(picture));
}

void CSBEditDlg::onPastePicture()
{
    if (!mayEditPicture())
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage bitmap = clipboard ? clipboard->image() : QImage();
    if (bitmap.isNull()) {
        SBEdit::showPictureError(QStringLiteral("ERROR_NOIMGONCLIPBOARD"));
        return;
    }
    takeBitmap(bitmap, QStringLiteral("ERROR_IMAGELOAD2"));
}

void CSBEditDlg::onDeletePicture()
{
    if (!mayEditPicture())
        return;
    m_picture.Free();
    m_pictureCtrl->RemovePicture();
    m_load->setEnabled(m_layoutId >= 1);
    UpdateControls();
}

void CSBEditDlg::onWebSearch()
{
    if (!mayEditPicture() || !searchOffered())
        return;
    QString query = m_manufacturer->text();
    if (!m_reference->text().isEmpty())
        query += QLatin1Char(' ') + m_reference->text();
    QImage chosen;
    if (!m_document->GetDialogs()->SearchWebImage(this, query, chosen) || chosen.isNull())
        return;
    takeBitmap(chosen, QStringLiteral("ERROR_IMAGELOAD"));
}

void CSBEditDlg::takeBitmap(const QImage& bitmap, const QString& failureKey)
{
    auto picture = std::make_unique<CPicture>();
    if (!picture->CreateFromTrueColorBitmap(bitmap)) {
        SBEdit::showPictureError(failureKey);
        return;
    }
    takePicture(std::move(picture));
}
