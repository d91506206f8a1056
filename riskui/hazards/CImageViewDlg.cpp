#include "riskui/hazards/CImageViewDlg.h"

#include "services/IAppInterface.h"
#include "controls/CStaticPicture.h"
#include "media/UrlDownload.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

namespace {

constexpr int PictureControlId = 1707;

// A text that names a scheme is an address, whatever the scheme; only web addresses are read.
bool IsAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1;
}

bool IsWebAddress(const QString& text)
{
    const QString scheme = QUrl(text).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

CImageViewDlg::CImageViewDlg(const CPicture* picture, QWidget* parent)
    : CDialogExPos(TemplateId, parent)
    , m_picture(picture)
{
    CreateControls();
}

CImageViewDlg::CImageViewDlg(const QString& pathOrAddress, QWidget* parent)
    : CDialogExPos(TemplateId, parent)
{
    CreateControls();
    if (pathOrAddress.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QImage bitmap;
    if (IsAddress(pathOrAddress)) {
        if (IsWebAddress(pathOrAddress))
            LoadImageFromBytes(Download(pathOrAddress, parent), bitmap);
    } else {
        LoadImageFile(pathOrAddress, bitmap);
    }
    if (!bitmap.isNull()) {
        auto picture = std::make_unique<CPicture>();
        if (picture->CreateFromTrueColorBitmap(bitmap)) {
            m_ownPicture = std::move(picture);
            m_picture = m_ownPicture.get();
        }
    }
    QApplication::restoreOverrideCursor();
}

CImageViewDlg::~CImageViewDlg() = default;

void CImageViewDlg::CreateControls()
{
    setWindowTitle(QStringLiteral("Image preview"));
    setSizeGripEnabled(true);
    resize(485, 327);
    m_static = new CustomUICtrls::CStaticPicture(this);
    m_static->setObjectName(QString::number(PictureControlId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_static);
}

QByteArray CImageViewDlg::Download(const QString& address, QWidget* parent)
{
    UrlDownload download(DownloadLimit);
    download.SetStallSeconds(DownloadStallSeconds);
    QByteArray bytes;
    UrlDownload::Result result = UrlDownload::Result::Failed;
    QProgressDialog progress(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_DOWNLOADING"),
                                                   QStringLiteral("Downloading picture...")),
                             IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("CANCEL_BUTTON"),
                                                   QStringLiteral("Cancel")),
                             0, 0, parent);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    connect(&progress, &QProgressDialog::canceled, &progress, [&download] { download.Abort(); });
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&] { result = download.Fetch(address, bytes); }));
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return result == UrlDownload::Result::Complete ? bytes : QByteArray();
}

void CImageViewDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    CDialogExPos::showEvent(event);
}

int CImageViewDlg::OnInitDialog()
{
    setWindowTitle(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("DLG_IMAGEVIEW"),
                                         QStringLiteral("Image viewer")));
    return m_picture ? m_static->SetPicture(m_picture) : 0;
}

} // namespace RiskAssessmentUI
