#include "media/dialogs/CImgGoogleSearchMassiveDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "media/dialogs/ImageSearchDialogSupport.h"
#include "platform/CWaitCursor.h"
#include "platform/EscapeWatch.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

using RiskAssessmentUI::WithControlId;

namespace {

class ProgramPacing final : public CImgGoogleSearchMassiveDlg::IPacing
{
public:
    ProgramPacing() { m_clock.start(); }
    std::uint32_t Ticks() override { return std::uint32_t(m_clock.elapsed()); }
    void Sleep(std::uint32_t ms) override { QThread::msleep(ms); }

private:
    QElapsedTimer m_clock;
};


} // namespace

CImgGoogleSearchMassiveDlg::IPacing& CImgGoogleSearchMassiveDlg::IPacing::Program()
{
    static ProgramPacing program;
    return program;
}

CImgGoogleSearchMassiveDlg::CImgGoogleSearchMassiveDlg(QString message, const std::vector<Item>* items,
                                                       const QString* domain, QWidget* parent, IPacing& pacing)
    : QDialog(parent)
    , m_pacing(pacing)
    , m_domainLabel(WithControlId(new QLabel(QStringLiteral("Domain:"), this), IDC_STATICDOMAIN))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_domain(WithControlId(new QLineEdit(this), IDC_DOMAIN))
    , m_message(WithControlId(new QLabel(this), IDC_MESSAGE))
    , m_estimatedTime(WithControlId(new QLabel(this), IDC_ESTIMATEDTIME))
    , m_escHint(WithControlId(new QLabel(this), IDC_ESCHINT))
    , m_overwrite(WithControlId(new QCheckBox(QStringLiteral("Overwrite existing images"), this), IDC_OVERWRITE))
    , m_progress(WithControlId(new QProgressBar(this), IDC_PROGRESS))
    , m_strSearchDomain(domain ? *domain : QString())
    , m_strMessage(std::move(message))
{
    if (items)
        m_vecItems = *items;
    setWindowTitle(QStringLiteral("Mass Image Search"));
    m_message->setWordWrap(true);
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);

    auto* fields = new QGridLayout;
    fields->addWidget(m_domainLabel, 0, 0);
    fields->addWidget(m_domain, 0, 1);
    fields->addWidget(m_overwrite, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_escHint, 1);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addLayout(fields);
    layout->addWidget(m_estimatedTime);
    layout->addWidget(m_progress);
    layout->addLayout(bottom);

    connect(m_ok, &QPushButton::clicked, this, &CImgGoogleSearchMassiveDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CImgGoogleSearchMassiveDlg::~CImgGoogleSearchMassiveDlg() = default;

int CImgGoogleSearchMassiveDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CImgGoogleSearchMassiveDlg::OnInitDialog()
{
    ShowMembers();
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    TranslateStaticCtrls();
}

void CImgGoogleSearchMassiveDlg::TranslateStaticCtrls()
{
    TranslateDomainLabel(m_domainLabel);
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("LB_MASSIMGSEARCH"), QStringLiteral("Mass Image Search")));
    m_overwrite->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LB_OVERWRITEEXISTIMG"), QStringLiteral("Overwrite existing images")));
    m_ok->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_cancel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
}

void CImgGoogleSearchMassiveDlg::UpdateData()
{
    m_strSearchDomain = m_domain->text();
    m_bOverwrite = m_overwrite->isChecked();
}

void CImgGoogleSearchMassiveDlg::ShowMembers()
{
    m_domain->setText(m_strSearchDomain);
    m_message->setText(m_strMessage);
    m_estimatedTime->setText(m_strEstimatedTime);
    m_escHint->setText(m_strEscHint);
    m_overwrite->setChecked(m_bOverwrite);
}

QString CImgGoogleSearchMassiveDlg::RemainingTime(std::size_t items)
{
    const std::uint64_t ms = std::uint64_t(items) * MsPerItem;
    const std::uint64_t hours = ms / 3600000;
    const std::uint64_t minutes = ms % 3600000 / 60000;
    const std::uint64_t seconds = ms % 3600000 % 60000 / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

void CImgGoogleSearchMassiveDlg::OnBnClickedOk()
{
    UpdateData();
    if (ImageSearchKeysPresent(QStringLiteral("ERROR: Google API Id or Engine ID is not set! Go to Qentar menu "
                                              "Edit/Preferences to configure it."))) {
        CWaitCursor wait;
        EscapeWatch escape;
        std::uint32_t reference = m_pacing.Ticks();
        std::uint32_t previousEnd = 0;
        m_strEscHint = IAppInterface::TextOf(MovrekUi, QStringLiteral("LB_PRESSESCCANCEL"), QStringLiteral("Press ESC to cancel"));
        ShowMembers();
        const QString timeLabel =
            IAppInterface::TextOf(MovrekUi, QStringLiteral("LB_ESTIMATEDTIME"), QStringLiteral("Estimated time")) + QLatin1Char(':');
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
        const std::size_t count = m_vecItems.size();
        for (std::size_t i = 0; i < count; ++i) {
            m_progress->setValue(int(i * 100 / count));
            m_strEstimatedTime = timeLabel + QLatin1Char(' ') + RemainingTime(count - i);
            ShowMembers();
            Item& item = m_vecItems[i];
            if (m_bOverwrite || item.second.isEmpty()) {
                if (previousEnd != 0)
                    WaitForPace(reference, previousEnd);
                if (!SearchItem(item))
                    break;
            }
            previousEnd = m_pacing.Ticks();
            if (escape.PressedSinceLastAsk())
                break;
        }
    }
    accept();
}

void CImgGoogleSearchMassiveDlg::WaitForPace(std::uint32_t& reference, std::uint32_t previousEnd)
{
    // Unsigned: the tick count may wrap during a run.
    if (std::uint32_t(previousEnd - reference) >= MsPerItem)
        return;
    m_pacing.Sleep(reference + MsPerItem - previousEnd);
    reference = m_pacing.Ticks();
}

bool CImgGoogleSearchMassiveDlg::SearchItem(Item& item)
{
    const ImageSearchAnswer answer = RunImageSearch(item.first, 0, 1, m_strSearchDomain);
    if (answer.code != 0) {
        RiskAssessmentUI::AppMessageBox(answer.error, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }
    if (!answer.results.empty())
        item.second = answer.results.front().link;
    return true;
}
