#include "riskui/measures/CMCSearchDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "platform/IClock.h"
#include "platform/MessageBoxStyles.h"
#include "platform/QtIntervalTimer.h"
#include "riskui/measures/CMCDialog.h"
#include "riskui/measures/MeasureTreeTexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCSearchDlg, CObject)

QString CMCSearchDlg::s_searchText;
int CMCSearchDlg::s_resultKind = CMCSearchDlg::FinalOnly;

namespace {

constexpr int SearchOkBitmap = 228;
constexpr int SearchCancelBitmap = 229;

// The line of a match: the option, an arrow, then the options above it from the top level
// down, separated by bars; empty when none of them has a description.
QString searchResultLine(int option, const QString& description)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    QString ancestors;
    for (const int ancestor : MeasureTreeTexts::Ancestors(option)) {
        QString text;
        if (services && services->GetMCDescriptionByID(ancestor, text))
            ancestors += text + QStringLiteral(" | ");
    }
    if (ancestors.isEmpty())
        return {};
    int end = int(ancestors.size());
    while (end > 0 && (ancestors[end - 1] == QLatin1Char('|') || ancestors[end - 1].isSpace()))
        --end;
    return description + QStringLiteral(" -> ") + ancestors.left(end);
}

} // namespace

CMCSearchDlg::CMCSearchDlg(int hazardCode, QWidget* parent, const IClock* clock, IIntervalTimer* timer)
    : CDialogExPos(IDD, parent), m_hazardCode(hazardCode)
{
    if (!timer)
        m_ownTimer = std::make_unique<QtIntervalTimer>();
    // The pause is shorter than a second, which the clock of the project files does not resolve.
    m_clock = clock ? clock : &IClock::SystemMilliseconds();
    m_timer = timer ? timer : m_ownTimer.get();
    buildControls();
}

CMCSearchDlg::~CMCSearchDlg()
{
    m_timer->Stop();
}

void CMCSearchDlg::buildControls()
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Corrective measure finder:"));
    m_label = new QLabel(this);
    m_label->setObjectName(QString::number(IDC_SEARCH_LABEL));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QString::number(IDC_SEARCH_TEXT));
    m_text->installEventFilter(this);
    m_kindBox = new QGroupBox(this);
    m_kindBox->setObjectName(QString::number(IDC_RESULT_KIND));
    m_allResults = new QRadioButton(m_kindBox);
    m_allResults->setObjectName(QString::number(IDC_ALL_RESULTS));
    m_finalOnly = new QRadioButton(m_kindBox);
    m_finalOnly->setObjectName(QString::number(IDC_FINAL_ONLY));
    m_results = new CustomUICtrls::CMultiLineCheckListBox(this);
    m_results->setObjectName(QString::number(IDC_RESULTS));
    m_pictureCtrl = new CustomUICtrls::CStaticPicture(this);
    m_pictureCtrl->setObjectName(QString::number(IDC_PICTURE));
    m_pictureCtrl->setMinimumSize(160, 120);
    m_ok = new CustomUICtrls::CMFCButtonEx(this);
    m_ok->setObjectName(QString::number(IDC_OK));
    m_ok->setAutoDefault(false);
    m_cancel = new CustomUICtrls::CMFCButtonEx(this);
    m_cancel->setObjectName(QString::number(IDC_CANCEL));
    m_cancel->setAutoDefault(false);

    auto* kinds = new QHBoxLayout(m_kindBox);
    kinds->addWidget(m_allResults);
    kinds->addWidget(m_finalOnly);
    auto* found = new QHBoxLayout;
    found->addWidget(m_results, 1);
    found->addWidget(m_pictureCtrl);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_text);
    layout->addWidget(m_kindBox);
    layout->addLayout(found, 1);
    layout->addLayout(buttons);

    connect(m_text, &QLineEdit::textChanged, this, &CMCSearchDlg::OnSearchTextChanged);
    connect(m_allResults, &QRadioButton::clicked, this, &CMCSearchDlg::OnResultKindClicked);
    connect(m_finalOnly, &QRadioButton::clicked, this, &CMCSearchDlg::OnResultKindClicked);
    connect(m_results, &QListWidget::currentRowChanged, this, &CMCSearchDlg::ShowSelectedMeasureImage);
    connect(m_results, &QListWidget::itemChanged, this, &CMCSearchDlg::OnResultCheckChanged);
    connect(m_ok, &QPushButton::clicked, this, &CMCSearchDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CMCSearchDlg::translateControls()
{
    setWindowTitle(MeasureTreeTexts::Text(QStringLiteral("DLG_SEARCHMCTXT"), windowTitle()));
    m_label->setText(MeasureTreeTexts::Text(QStringLiteral("LABEL_STRTOSEARCH"),
                                            QStringLiteral("Enter string to search into corrective measures "
                                                           "database:")));
    m_kindBox->setTitle(
        MeasureTreeTexts::Text(QStringLiteral("LABEL_INCLABEL"), QStringLiteral("Include the following results:")));
    m_allResults->setText(MeasureTreeTexts::Text(QStringLiteral("RADIO_ALLRESULTS"),
                                                 QStringLiteral("Intermediate and final solutions")));
    m_finalOnly->setText(
        MeasureTreeTexts::Text(QStringLiteral("RADIO_FINALMC"), QStringLiteral("Final solutions only")));
    m_ok->setText(MeasureTreeTexts::Text(QStringLiteral("OK_BUTTON"), QStringLiteral("OK")));
    m_cancel->setText(MeasureTreeTexts::Text(QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_cancel->SetImage(SearchCancelBitmap);
    m_ok->SetImage(SearchOkBitmap);
}

int CMCSearchDlg::DoModal()
{
    OnInitDialog();
    const int answer = exec();
    m_timer->Stop();
    return answer == QDialog::Accepted && m_selectedOption > 0 ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CMCSearchDlg::OnInitDialog()
{
    translateControls();
    m_lastEdit = m_clock->Now();
    m_timer->Start(PauseMs, [this] { OnTimer(); });
    m_text->setText(s_searchText);
    (s_resultKind == AllResults ? m_allResults : m_finalOnly)->setChecked(true);
    m_ok->setEnabled(m_selectedOption >= 1);
    FillResults();
}

void CMCSearchDlg::OnSearchTextChanged()
{
    m_lastEdit = m_clock->Now();
}

void CMCSearchDlg::OnTimer()
{
    if (m_lastEdit.msecsTo(m_clock->Now()) > PauseMs && m_text->text() != s_searchText)
        FillResults();
}

void CMCSearchDlg::OnResultKindClicked()
{
    readDialogData();
    FillResults();
}

void CMCSearchDlg::readDialogData()
{
    s_searchText = m_text->text();
    s_resultKind = m_allResults->isChecked() ? AllResults : FinalOnly;
}

int CMCSearchDlg::FillResults()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    readDialogData();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    CMovrekAppServices::IdTextList entries;
    if (services)
        entries = services->GetMCEntriesByOccurrence(s_searchText, s_resultKind == FinalOnly);
    if (m_hazardCode != 0)
        std::erase_if(entries, [this](const auto& entry) { return CMCDialog::IsOptionExcluded(entry.first, m_hazardCode); });
    {
        const QSignalBlocker quiet(m_results);
        m_results->setUpdatesEnabled(false);
        m_results->ResetContent();
        for (const auto& [option, description] : entries) {
            const QString line = searchResultLine(option, description);
            if (line.isEmpty())
                continue;
            m_results->AddCheckItem(line)->setData(Qt::UserRole, option);
        }
        m_results->setUpdatesEnabled(true);
    }
    // An option of an earlier list is no longer offered, so it cannot stay chosen.
    m_selectedOption = 0;
    m_picture = QImage();
    m_pictureCtrl->RemovePicture();
    m_ok->setEnabled(false);
    if (m_results->count() == 1)
        m_results->setCurrentRow(0);
    QApplication::restoreOverrideCursor();
    return int(entries.size());
}

void CMCSearchDlg::keepSingleTick(int keptRow)
{
    const QSignalBlocker quiet(m_results);
    for (int row = 0; row < m_results->count(); ++row)
        if (row != keptRow)
            m_results->SetCheck(row, false);
}

void CMCSearchDlg::ShowSelectedMeasureImage()
{
    const int row = m_results->currentRow();
    if (row >= 0) {
        {
            const QSignalBlocker quiet(m_results);
            m_results->SetCheck(row, true);
        }
        keepSingleTick(row);
        m_selectedOption = m_results->item(row)->data(Qt::UserRole).toInt();
    }
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    m_picture = QImage();
    if (m_selectedOption > 0 && services && services->GetCorrectiveMeasureImage(m_selectedOption, m_picture)
        && !m_picture.isNull())
        m_pictureCtrl->SetImage(&m_picture);
    else
        m_pictureCtrl->RemovePicture();
    m_ok->setEnabled(m_selectedOption > 0);
}

void CMCSearchDlg::OnResultCheckChanged(QListWidgetItem*)
{
    keepSingleTick(m_results->currentRow());
    m_ok->setEnabled(m_results->GetCheckedCount() > 0);
}

void CMCSearchDlg::OnOK()
{
    if (m_selectedOption > 0)
        accept();
}

void CMCSearchDlg::GetSelectedOptionPath(std::vector<int>& path, bool includeSelected) const
{
    path.clear();
    if (m_selectedOption < 1)
        return;
    path = MeasureTreeTexts::Ancestors(m_selectedOption);
    if (includeSelected)
        path.push_back(m_selectedOption);
}

bool CMCSearchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return CDialogExPos::eventFilter(watched, event);
}

} // namespace RiskAssessmentUI
