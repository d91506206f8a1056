#include "modules/reqmatrix/dialogs/CProductImagePickerDlg.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layoutui/CLayoutBase.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDataReg.h"
#include "riskui/hazards/CImageViewDlg.h"
#include "serialization/ImageUtils.h"
#include "serialization/PathUtils.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ReqMatrixModule;

namespace {

constexpr QSize PreviewSize(240, 180);

// The picture as a 32-bit bitmap, transparent parts on white.
QImage onWhite(const QImage& picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

} // namespace

CProductImagePickerDlg::CProductImagePickerDlg(int elementType, QWidget* parent)
    : QDialog(parent), m_elementType(elementType), m_document(CMovrekDoc::GetActiveMovrekDoc())
{
    if (const auto* view = qobject_cast<const LayoutMatrixUI::CLayoutBase*>(parent); view && view->GetDocument())
        m_document = view->GetDocument();
    CreateControls();
    SetTexts();
    UpdateControls();
}

CProductImagePickerDlg::~CProductImagePickerDlg() = default;

void CProductImagePickerDlg::CreateControls()
{
    m_explanation = new QLabel(QStringLiteral("Choose where the picture of the selected elements comes from."), this);
    m_explanation->setObjectName(QStringLiteral("LABEL_CHANGEIMG"));
    m_explanation->setWordWrap(true);
    static const char* const names[] = {"RADIO_UDMDB", "RADIO_FILE", "RADIO_GOOGLE"};
    static const char* const texts[] = {"Product database", "File", "Web image search"};
    auto* group = new QButtonGroup(this);
    auto* options = new QVBoxLayout;
    for (int source = ProductDatabase; source <= WebImageSearch; ++source) {
        m_options[source] = new QRadioButton(QString::fromLatin1(texts[source]), this);
        m_options[source]->setObjectName(QString::fromLatin1(names[source]));
        group->addButton(m_options[source], source);
        options->addWidget(m_options[source]);
    }
    m_options[ProductDatabase]->setChecked(true);
    // A click runs the source even when its option was chosen already.
    connect(group, &QButtonGroup::idClicked, this, [this](int source) { ChooseSource(source); });
    m_load = new QPushButton(QStringLiteral("Load..."), this);
    m_load->setObjectName(QStringLiteral("BT_LOADFILE"));
    connect(m_load, &QPushButton::clicked, this, [this] { OnLoad(); });
    options->addWidget(m_load);
    options->addStretch();

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("PREVIEW"));
    m_preview->setFixedSize(PreviewSize);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OK_BUTTON"));
    m_cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("CANCEL_BUTTON"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CProductImagePickerDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CProductImagePickerDlg::reject);

    auto* middle = new QHBoxLayout;
    middle->addLayout(options);
    middle->addWidget(m_preview);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_explanation);
    layout->addLayout(middle);
    layout->addWidget(buttons);
}

void CProductImagePickerDlg::SetTexts()
{
    QString title = QStringLiteral("Change product image for selection");
    LookupText(RodeUi, QStringLiteral("DLG_IMGSWAP"), title);
    setWindowTitle(title);
    SetTextByKey(m_explanation, RodeUi, QStringLiteral("LABEL_CHANGEIMG"));
    SetTextByKey(m_load, PlUi, QStringLiteral("BT_LOADFILE"));
    SetTextByKey(m_options[ProductDatabase], PlUi, QStringLiteral("RADIO_UDMDB"));
    SetTextByKey(m_options[PictureFile], PlUi, QStringLiteral("RADIO_FILE"));
    SetTextByKey(m_options[WebImageSearch], PlUi, QStringLiteral("RADIO_GOOGLE"));
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CProductImagePickerDlg::UpdateControls()
{
    // The search service cannot be asked without both settings.
    const CMovrekAppServices* services = Services();
    m_options[WebImageSearch]->setEnabled(services && !services->GetGoogleAPIKey().isEmpty()
                                          && !services->GetSearchEngineId().isEmpty());
    m_ok->setEnabled(!m_picture.isNull());
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::ChooseSource(int source)
{
    if (source < ProductDatabase || source > WebImageSearch || !m_options[source]->isEnabled())
        return SourceResult::Cancelled;
    m_source = source;
    m_options[source]->setChecked(true);
    return RunSource();
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::OnLoad()
{
    return RunSource();
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::RunSource()
{
    SourceResult result = SourceResult::Cancelled;
    switch (m_source) {
    case ProductDatabase:
        result = FromProductDatabase();
        break;
    case PictureFile:
        result = FromPictureFile();
        break;
    case WebImageSearch:
        if (m_options[WebImageSearch]->isEnabled())
            result = FromWebImageSearch();
        break;
    }
    ShowResult(result);
    return result;
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::FromProductDatabase()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    UniversalDb::CProductDataReg product;
    if (!dialogs || !dialogs->BrowseUDMProduct(this, m_elementType, product))
        return SourceResult::Cancelled;
    return LoadPicture(product.GetImagePath());
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::FromPictureFile()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    const QString path = dialogs ? dialogs->AskOpenPictureFile() : QString();
    if (path.isEmpty())
        return SourceResult::Cancelled;
    return LoadPicture(path);
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::FromWebImageSearch()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    QImage chosen;
    if (!dialogs || !dialogs->SearchWebImage(this, QString(), chosen))
        return SourceResult::Cancelled;
    return TakePicture(chosen);
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::LoadPicture(const QString& pathOrAddress)
{
    QImage picture;
    if (IsWebURL(pathOrAddress))
        LoadImageFromBytes(RiskAssessmentUI::CImageViewDlg::Download(pathOrAddress, this), picture);
    // Addresses of other schemes are no local files either: nothing is read for them.
    else if (!IsURL(pathOrAddress))
        LoadImageFile(pathOrAddress, picture);
    return TakePicture(picture);
}

CProductImagePickerDlg::SourceResult CProductImagePickerDlg::TakePicture(const QImage& picture)
{
    if (picture.isNull()) {
        m_picture = QImage();
        return SourceResult::Failed;
    }
    m_picture = onWhite(picture);
    return SourceResult::Loaded;
}

void CProductImagePickerDlg::ShowResult(SourceResult result)
{
    if (result == SourceResult::Loaded) {
        m_preview->setPixmap(QPixmap::fromImage(m_picture).scaled(PreviewSize, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
    } else if (result == SourceResult::Failed) {
        MessageBox(Text(MovrekUi, QStringLiteral("MSG_IMG_LOAD_ERR"), QStringLiteral("ERROR: Could not load image file.")),
                   MsgBox::MB_ICONEXCLAMATION);
        m_preview->clear();
    }
    UpdateControls();
}

void CProductImagePickerDlg::accept()
{
    if (!m_picture.isNull())
        QDialog::accept();
}

void CProductImagePickerDlg::reject()
{
    m_picture = QImage();
    QDialog::reject();
}
