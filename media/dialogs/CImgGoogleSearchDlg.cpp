#include "media/dialogs/CImgGoogleSearchDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "media/InternetConnection.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"
#include "serialization/ImageUtils.h"
#include "serialization/ShellUtils.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

using RiskAssessmentUI::TranslateControl;
using RiskAssessmentUI::WithControlId;

QString CImgGoogleSearchDlg::m_strQuery;
QString CImgGoogleSearchDlg::m_strDomain;
bool CImgGoogleSearchDlg::m_bcheckURL = false;

namespace {

constexpr int SearchButtonBitmap = 333;
constexpr int ClearDomainBitmap = 299;
// The item's picture as the cache last answered it: the loaded one or a placeholder.
constexpr int PictureRole = Qt::UserRole;
constexpr int LinkRole = Qt::UserRole + 1;

using ConnectionCheck = CImgGoogleSearchDlg::ConnectionCheck;

ConnectionCheck& installedConnectionCheck()
{
    static ConnectionCheck check;
    return check;
}

ConnectionCheck connectionCheck()
{
    const ConnectionCheck& installed = installedConnectionCheck();
    return installed ? installed : ConnectionCheck(IsInternetConnected);
}

} // namespace

void CImgGoogleSearchDlg::SetConnectionCheck(ConnectionCheck check)
{
    installedConnectionCheck() = std::move(check);
}

CImgGoogleSearchDlg::CImgGoogleSearchDlg(const QString* query, bool autoSearch, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_search(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTNSEARCH))
    , m_clearDomain(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CLEARDOMAIN))
    , m_queryLabel(WithControlId(new QLabel(QStringLiteral("Query:"), this), IDC_STATICQUERY))
    , m_params(WithControlId(new QGroupBox(QStringLiteral("Search's advanced parameters:"), this), IDC_GROUPPARAMS))
    , m_sizeLabel(WithControlId(new QLabel(QStringLiteral("Size:"), this), IDC_STATICSIZE))
    , m_domainLabel(WithControlId(new QLabel(QStringLiteral("Domain:"), this), IDC_STATICDOMAIN))
    , m_query(WithControlId(new QLineEdit(this), IDC_QUERY))
    , m_domain(WithControlId(new QLineEdit(this), IDC_DOMAIN))
    , m_viewLinks(WithControlId(new QCheckBox(QStringLiteral("View link source URL"), this), IDC_CHECKVIEWLINKURL))
    , m_sizes(WithControlId(new QComboBox(this), IDC_IMGSIZE))
    , m_prevPage(WithControlId(new QPushButton(QStringLiteral("<<"), this), IDC_BTNPREVPAGE))
    , m_nextPage(WithControlId(new QPushButton(QStringLiteral(">>"), this), IDC_BTNNEXTPAGE))
    , m_results(WithControlId(new QListWidget(this), IDC_LISTIMAGES))
    , m_imageCache(CImageDownloadCache::DefaultMaxEntries, CImageDownloadCache::WM_USER, 0, 0, 0,
                   ImageCacheEnvironment{connectionCheck()})
{
    if (query) {
        m_strQuery = *query;
        m_bAutoSearch = autoSearch && !query->isEmpty();
    }
    setWindowTitle(QStringLiteral("Google Image Search"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_search->setText(QStringLiteral("Search"));
    m_search->setAutoDefault(false);
    m_clearDomain->setAutoDefault(false);
    m_prevPage->setEnabled(false);
    m_nextPage->setEnabled(false);
    m_results->setViewMode(QListView::IconMode);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->setResizeMode(QListView::Adjust);
    m_results->setMovement(QListView::Static);
    m_results->setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    m_results->setContextMenuPolicy(Qt::CustomContextMenu);
    m_results->setMinimumSize(660, 330);
    m_query->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_queryLabel);
    top->addWidget(m_query, 1);
    top->addWidget(m_search);
    auto* params = new QGridLayout(m_params);
    params->addWidget(m_sizeLabel, 0, 0);
    params->addWidget(m_sizes, 0, 1);
    params->addWidget(m_domainLabel, 1, 0);
    params->addWidget(m_domain, 1, 1);
    params->addWidget(m_clearDomain, 1, 2);
    auto* paging = new QHBoxLayout;
    paging->addWidget(m_viewLinks);
    paging->addStretch(1);
    paging->addWidget(m_prevPage);
    paging->addWidget(m_nextPage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_params);
    layout->addLayout(paging);
    layout->addWidget(m_results, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));

    connect(m_search, &QPushButton::clicked, this, &CImgGoogleSearchDlg::OnBnClickedBtnsearch);
    connect(m_ok, &QPushButton::clicked, this, &CImgGoogleSearchDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_nextPage, &QPushButton::clicked, this, &CImgGoogleSearchDlg::OnBnClickedBtnnextpage);
    connect(m_prevPage, &QPushButton::clicked, this, &CImgGoogleSearchDlg::OnBnClickedBtnprevpage);
    connect(m_results, &QWidget::customContextMenuRequested, this, &CImgGoogleSearchDlg::OnNMRClickListimages);
    connect(m_results, &QListWidget::itemSelectionChanged, this, &CImgGoogleSearchDlg::OnLvnItemchangedListimages);
    connect(m_results, &QListWidget::itemDoubleClicked, this, &CImgGoogleSearchDlg::OnNMDblclkListimages);
    connect(m_viewLinks, &QCheckBox::clicked, this, &CImgGoogleSearchDlg::OnBnClickedCheckviewlinkurl);
    connect(m_clearDomain, &QPushButton::clicked, this, &CImgGoogleSearchDlg::OnBnClickedCleardomain);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CImgGoogleSearchDlg::~CImgGoogleSearchDlg() = default;

int CImgGoogleSearchDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CImgGoogleSearchDlg::ChooseImage(QWidget* parent, const QString& query, QImage& chosen)
{
    // Without a query of its own the caller leaves the user's last one.
    CImgGoogleSearchDlg dialog(query.isEmpty() ? nullptr : &query, true, parent);
    if (dialog.DoModal() != MsgBox::IDOK || dialog.GetImage().isNull())
        return false;
    chosen = dialog.GetImage();
    return true;
}

void CImgGoogleSearchDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_search->SetImage(SearchButtonBitmap);
    m_clearDomain->SetImage(ClearDomainBitmap);
    PopulateComboOfSizes();
    m_imageCache.SetNotifyMessage(ImageLoadedMessage);
    m_imageCache.RegisterNotifyWindow(this);
    ShowMembers();
    SetImageTileMode(!m_bcheckURL);
    if (m_bAutoSearch)
        OnBnClickedBtnsearch();
}

void CImgGoogleSearchDlg::TranslateStaticCtrls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("LABEL_GOOGLEIMGSEARCH"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    TranslateControl(m_search, MovrekUi, QStringLiteral("LABEL_SEARCHDB"));
    TranslateControl(m_queryLabel, MovrekUi, QStringLiteral("LABEL_QUERY"));
    TranslateControl(m_params, MovrekUi, QStringLiteral("LABEL_GCSESETTINGS"));
    TranslateControl(m_sizeLabel, MovrekUi, QStringLiteral("LABEL_CSEIMGSIZE"));
    TranslateDomainLabel(m_domainLabel);
}

void CImgGoogleSearchDlg::PopulateComboOfSizes()
{
    struct Size
    {
        const char* text;
        const char* key;
        const QString& section;
    };
    static const QString rodedezavUi = QStringLiteral("RODEDEZAV_UI");
    const Size sizes[] = {
        {"All", "LABEL_ALL", rodedezavUi},
        {"Icon", "LABEL_ICON", MovrekUi},
        {"Small", "LABEL_SMALL", MovrekUi},
        {"Medium", "LABEL_MEDIUM", MovrekUi},
        {"Huge", "LABEL_HUGE", MovrekUi},
        {"Large", "LABEL_LARGE", MovrekUi},
        {"Extra large", "LABEL_XLARGE", MovrekUi},
        {"Extra extra large", "LABEL_XXLARGE", MovrekUi},
    };
    m_sizes->clear();
    int code = 0;
    for (const Size& size : sizes)
        m_sizes->addItem(IAppInterface::TextOf(size.section, QLatin1String(size.key), QLatin1String(size.text)), code++);
    m_sizes->setCurrentIndex(0);
}

void CImgGoogleSearchDlg::UpdateData()
{
    m_strQuery = m_query->text();
    m_strDomain = m_domain->text();
    m_bcheckURL = m_viewLinks->isChecked();
}

void CImgGoogleSearchDlg::ShowMembers()
{
    m_query->setText(m_strQuery);
    m_domain->setText(m_strDomain);
    m_viewLinks->setChecked(m_bcheckURL);
}

void CImgGoogleSearchDlg::UpdateStatus()
{
    // Only a picture loaded whole may be handed over: a placeholder would land in the caller's
    // project as the chosen picture.
    m_ok->setEnabled(!LoadedPicture(m_results->currentRow()).isNull()
                     && !m_results->selectedItems().isEmpty());
}

bool CImgGoogleSearchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_query && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnBnClickedBtnsearch();
            return true;
        }
    }
    return CDialogExPos::eventFilter(watched, event);
}

bool CImgGoogleSearchDlg::event(QEvent* event)
{
    if (event->type() == QEvent::Type(ImageLoadedMessage)) {
        OnImageLoadedIntoCache();
        return true;
    }
    return CDialogExPos::event(event);
}

void CImgGoogleSearchDlg::OnBnClickedBtnsearch()
{
    UpdateData();
    if (m_strQuery.isEmpty())
        return;
    m_prevPage->setEnabled(false);
    m_nextPage->setEnabled(true);
    m_nStart = 1;
    SearchImages(m_nStart);
    ShowMembers();
    UpdateStatus();
}

void CImgGoogleSearchDlg::OnBnClickedBtnnextpage()
{
    m_prevPage->setEnabled(true);
    m_nStart += 10;
    if (m_nStart < 100)
        SearchImages(m_nStart);
    if (m_nStart + 10 > 100)
        m_nextPage->setEnabled(false);
    ShowMembers();
    UpdateStatus();
}

void CImgGoogleSearchDlg::OnBnClickedBtnprevpage()
{
    m_nextPage->setEnabled(true);
    m_nStart -= 10;
    if (m_nStart < 100)
        SearchImages(m_nStart);
    if (m_nStart < 2)
        m_prevPage->setEnabled(false);
    ShowMembers();
    UpdateStatus();
}

void CImgGoogleSearchDlg::SearchImages(int start)
{
    m_vecResults.clear();
    if (!ImageSearchKeysPresent(QStringLiteral("ERROR: Google API Id or Engine ID is not set! Go to "
                                               "Edit/Preferences to configure it.")))
        return;
    ImageSearchAnswer answer = RunImageSearch(m_strQuery, m_sizes->currentData().toInt(), start, m_strDomain);
    if (answer.code != 0) {
        // The list must not go on showing the previous page once its results are gone.
        ClearResults();
        RiskAssessmentUI::AppMessageBox(answer.error, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    m_vecResults = std::move(answer.results);
    if (m_vecResults.empty()) {
        ClearResults();
        RiskAssessmentUI::AppMessageBox(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_NOIMAGEFOUND"),
                                                   QStringLiteral("No images were found with the specified "
                                                                  "search parameters")),
                                        MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        return;
    }
    LoadThumbnail(m_vecResults);
}

void CImgGoogleSearchDlg::ClearResults()
{
    const QSignalBlocker quiet(m_results);
    m_results->clear();
}

void CImgGoogleSearchDlg::LoadThumbnail(const std::vector<ImageSearchAnswer::Result>& results)
{
    ClearResults();
    const QSignalBlocker quiet(m_results);
    m_results->setUpdatesEnabled(false);
    for (const ImageSearchAnswer::Result& result : results) {
        auto* item = new QListWidgetItem(result.link, m_results);
        item->setData(LinkRole, result.link);
        item->setToolTip(result.link);
        const QImage picture = m_imageCache.GetImage(result.link);
        item->setData(PictureRole, picture);
        item->setIcon(QPixmap::fromImage(MakeThumbnail(picture)));
    }
    SetImageTileMode(!m_bcheckURL);
    m_results->setUpdatesEnabled(true);
}

QImage CImgGoogleSearchDlg::MakeThumbnail(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const float aspect = float(picture.height()) / float(picture.width());
    QRect target(0, 0, ThumbnailSize, ThumbnailSize);
    if (aspect > 1.0f) {
        const int width = int(ThumbnailSize / aspect);
        target = QRect((ThumbnailSize - width) / 2, 0, width, ThumbnailSize);
    } else if (aspect < 1.0f) {
        const int height = int(aspect * ThumbnailSize);
        target = QRect(0, (ThumbnailSize - height) / 2, ThumbnailSize, height);
    }
    QImage thumbnail(ThumbnailSize, ThumbnailSize, QImage::Format_RGB32);
    thumbnail.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, ThumbnailSize - 1, ThumbnailSize - 1);
    return thumbnail;
}

void CImgGoogleSearchDlg::OnImageLoadedIntoCache()
{
    CWaitCursor wait;
    m_results->setUpdatesEnabled(false);
    for (int row = 0; row < m_results->count(); ++row) {
        QListWidgetItem* item = m_results->item(row);
        const QImage picture = m_imageCache.GetImage(item->data(LinkRole).toString());
        if (picture == item->data(PictureRole).value<QImage>())
            continue;
        item->setData(PictureRole, picture);
        item->setIcon(QPixmap::fromImage(MakeThumbnail(picture)));
    }
    m_results->setUpdatesEnabled(true);
    UpdateStatus();
}

QImage CImgGoogleSearchDlg::LoadedPicture(int row)
{
    const QListWidgetItem* item = m_results->item(row);
    return item ? m_imageCache.GetImage(item->data(LinkRole).toString(), true) : QImage();
}

bool CImgGoogleSearchDlg::ChooseRow(int row)
{
    const QImage picture = LoadedPicture(row);
    if (picture.isNull())
        return false;
    m_selImage = picture;
    m_strSelURL = m_results->item(row)->data(LinkRole).toString();
    return true;
}

void CImgGoogleSearchDlg::OnLvnItemchangedListimages()
{
    const QList<QListWidgetItem*> selected = m_results->selectedItems();
    if (!selected.isEmpty())
        ChooseRow(m_results->row(selected.first()));
    UpdateStatus();
}

void CImgGoogleSearchDlg::OnNMDblclkListimages(QListWidgetItem* item)
{
    if (item && ChooseRow(m_results->row(item)))
        accept();
}

void CImgGoogleSearchDlg::OnBnClickedOk()
{
    const QList<QListWidgetItem*> selected = m_results->selectedItems();
    if (!selected.isEmpty() && ChooseRow(m_results->row(selected.first())))
        accept();
}

void CImgGoogleSearchDlg::OnBnClickedCheckviewlinkurl()
{
    UpdateData();
    SetImageTileMode(!m_bcheckURL);
}

void CImgGoogleSearchDlg::SetImageTileMode(bool tile)
{
    // The tiles show the thumbnails alone; the icon view writes each link under its picture.
    for (int row = 0; row < m_results->count(); ++row) {
        QListWidgetItem* item = m_results->item(row);
        item->setText(tile ? QString() : item->data(LinkRole).toString());
    }
    m_results->setWordWrap(!tile);
    m_results->setGridSize(tile ? QSize(157, 157) : QSize(ThumbnailSize + 30, ThumbnailSize + 60));
    m_results->doItemsLayout();
}

void CImgGoogleSearchDlg::OnBnClickedCleardomain()
{
    UpdateData();
    m_strDomain.clear();
    ShowMembers();
}

void CImgGoogleSearchDlg::OnNMRClickListimages(const QPoint& position)
{
    const QList<QListWidgetItem*> selected = m_results->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_results->row(selected.first());
    struct Entry
    {
        const char* text;
        const char* key;
        MenuCommand command;
    };
    const Entry entries[] = {
        {"Copy to clipboard", "MNU_EDITCOPY", MnuCopyToClipboard},
        {"Download Image file", "MNU_DOWNLOADFILE", MnuDownloadFile},
        {"Copy image URL...", "MNU_COPYIMGURL", MnuCopyImageUrl},
        {"Open image URL on browser", "MNU_OPENIMGURL", MnuOpenImageUrl},
        {"Open URL link of image source", "MNU_OPENLINKURL", MnuOpenSourceUrl},
        {"Search by this Domain", "MNU_SEARCHDOMAIN", MnuSearchDomain},
    };
    QMenu menu(this);
    for (const Entry& entry : entries)
        menu.addAction(IAppInterface::TextOf(MovrekUi, QLatin1String(entry.key), QLatin1String(entry.text)))->setData(int(entry.command));
    // A menu closed without a choice does nothing.
    if (const QAction* chosen = menu.exec(m_results->viewport()->mapToGlobal(position)))
        RunMenuCommand(chosen->data().toInt(), row);
}

void CImgGoogleSearchDlg::RunMenuCommand(int command, int row)
{
    if (row < 0 || size_t(row) >= m_vecResults.size())
        return;
    const ImageSearchAnswer::Result& result = m_vecResults[size_t(row)];
    const QImage picture = m_results->item(row)->data(PictureRole).value<QImage>();
    switch (command) {
    case MnuCopyToClipboard:
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setImage(picture);
        break;
    case MnuDownloadFile: SaveImg(picture); break;
    case MnuCopyImageUrl: CopyCStringToClipBoard(result.link); break;
    case MnuOpenImageUrl: OpenWebLink(result.link); break;
    case MnuOpenSourceUrl: OpenWebLink(result.contextLink); break;
    case MnuSearchDomain: {
        const QString host = QUrl(result.contextLink).host();
        if (host.isEmpty())
            break;
        UpdateData();
        m_strDomain = host;
        ShowMembers();
        break;
    }
    default: break;
    }
}

bool CImgGoogleSearchDlg::SaveImg(const QImage& picture)
{
    // A picture still loading has nothing to write.
    if (picture.isNull())
        return false;
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.filter = IAppInterface::TextOf(MovrekUi, QStringLiteral("FILE_FILTER_JPEG"), QStringLiteral("JPEG Image |*.jpeg||")).left(259);
    request.defaultExtension = QStringLiteral("jpeg");
    if (const IAppInterface* app = IAppInterface::instance())
        request.initialDirectory = app->GetImagePath();
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
    if (path.isEmpty())
        return false;
    if (SaveImageFile(picture, path, "JPEG"))
        return true;
    RiskAssessmentUI::AppMessageBox(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_ERR_FILESAVE"),
                                                          QStringLiteral("ERROR: Could not open file for writing. "
                                                                         "Verify you've permissions to open the file.")),
                                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return false;
}

bool CImgGoogleSearchDlg::CopyCStringToClipBoard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}
