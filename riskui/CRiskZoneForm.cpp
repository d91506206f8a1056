#include "riskui/CRiskZoneForm.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "controls/LimitedText.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/PictureRotation.h"
#include "riskui/CMachineLimitsTab.h"
#include "riskui/DialogControls.h"
#include "serialization/CPicture.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

using RisksAssessmentSpace::CRiskZone;

namespace {

constexpr int ExternalFileBitmap = 224;
constexpr int VideoCaptureBitmap = 227;
constexpr int RotateLeftBitmap = 630;
constexpr int RotateRightBitmap = 452;
constexpr int CameraBitmap = 631;
constexpr quint16 LastKnownType = 3;

void showFormMessage(const QString& key, const QString& english)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(MovrekUi, key, english), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void showRotationFailed()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(QStringLiteral("Failed to rotate detail image"), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

// A picture made from the bitmap; null for none.
std::unique_ptr<CPicture> pictureOf(const QImage& bitmap)
{
    auto picture = std::make_unique<CPicture>();
    if (bitmap.isNull() || !picture->CreateFromTrueColorBitmap(bitmap))
        return nullptr;
    return picture;
}

} // namespace

CRiskZoneForm::CRiskZoneForm(CMovrekDoc* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_codeLabel(WithControlId(new QLabel(QStringLiteral("Code:"), this), IDC_STATICCODE))
    , m_nextId(WithControlId(new QPushButton(QStringLiteral("ID"), this), IDC_NEXTID))
    , m_number(WithControlId(new QLineEdit(this), IDC_NUMBER))
    , m_descriptionLabel(WithControlId(new QLabel(QStringLiteral("Zone description:"), this), IDC_STATICDESCRIPTION))
    , m_description(WithControlId(new QLineEdit(this), IDC_DESCRIPTION))
    , m_typeLabel(WithControlId(new QLabel(QStringLiteral("Type:"), this), IDC_STATICTYPE))
    , m_types(WithControlId(new QComboBox(this), IDC_TYPES))
    , m_selectImageLabel(WithControlId(new QLabel(QStringLiteral("Use image detail from:"), this), IDC_STATICSELECTIMG))
    , m_background(WithControlId(new QPushButton(QStringLiteral("Main Background"), this), IDC_BACKGROUND))
    , m_externalFile(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EXTERNALFILE))
    , m_videoCapture(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_VIDEOCAPTURE))
    , m_rotateLeft(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ROTATELEFT))
    , m_rotateRight(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ROTATERIGHT))
    , m_camera(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CAMERA))
    , m_pictureCtrl(WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE))
    , m_videoPathLabel(WithControlId(new QLabel(QStringLiteral("Video path:"), this), IDC_STATICVIDEOPATH))
    , m_videoPath(WithControlId(new QLabel(this), IDC_VIDEOPATH))
    , m_definesMachine(WithControlId(new QCheckBox(QStringLiteral("Zone defines a new machine"), this), IDC_DEFINESMACHINE))
    , m_limitsPlaceholder(WithControlId(new QWidget(this), IDC_LIMITS))
    , m_limits(new CMachineLimitsTab(this))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Risks zone data"));
    if (IAppInterface* app = IAppInterface::instance())
        setFont(app->GetFont());
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setMaxLength(MaxNumberDigits);
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_number));
    m_description->setMaxLength(MaxDescription);
    m_externalFile->setText(QStringLiteral("External file"));
    m_videoCapture->setText(QStringLiteral("Video capture"));
    m_camera->hide();
    m_pictureCtrl->setMinimumSize(160, 120);
    m_limitsPlaceholder->setMinimumSize(480, 260);
    // The pages edit the form's copy, which only OK stores and marks modified.
    m_limits->SetDocument(document, false);
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* identity = new QGridLayout;
    identity->addWidget(m_codeLabel, 0, 0);
    identity->addWidget(m_number, 0, 1);
    identity->addWidget(m_nextId, 0, 2);
    identity->addWidget(m_descriptionLabel, 1, 0);
    identity->addWidget(m_description, 1, 1, 1, 2);
    identity->addWidget(m_typeLabel, 2, 0);
    identity->addWidget(m_types, 2, 1, 1, 2);
    identity->setColumnStretch(1, 1);
    auto* sources = new QHBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(m_background), static_cast<QWidget*>(m_externalFile),
                            static_cast<QWidget*>(m_videoCapture), static_cast<QWidget*>(m_camera),
                            static_cast<QWidget*>(m_rotateLeft), static_cast<QWidget*>(m_rotateRight)})
        sources->addWidget(button);
    sources->addStretch();
    auto* video = new QHBoxLayout;
    video->addWidget(m_videoPathLabel);
    video->addWidget(m_videoPath, 1);
    auto* picture = new QVBoxLayout;
    picture->addLayout(identity);
    picture->addWidget(m_selectImageLabel);
    picture->addLayout(sources);
    picture->addWidget(m_pictureCtrl, 1);
    picture->addLayout(video);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picture);
    layout->addWidget(m_definesMachine);
    layout->addWidget(m_limitsPlaceholder, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_definesMachine, &QCheckBox::clicked, this, &CRiskZoneForm::OnDefinesMachine);
    connect(m_nextId, &QPushButton::clicked, this, &CRiskZoneForm::OnNextId);
    connect(m_externalFile, &QPushButton::clicked, this, &CRiskZoneForm::OnExternalFile);
    connect(m_background, &QPushButton::clicked, this, &CRiskZoneForm::OnMainBackground);
    connect(m_videoCapture, &QPushButton::clicked, this, &CRiskZoneForm::OnVideoCapture);
    connect(m_camera, &QPushButton::clicked, this, &CRiskZoneForm::OnCamera);
    connect(m_rotateRight, &QPushButton::clicked, this, [this] { OnRotate(1); });
    connect(m_rotateLeft, &QPushButton::clicked, this, [this] { OnRotate(0); });
    connect(m_ok, &QPushButton::clicked, this, &CRiskZoneForm::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CRiskZoneForm::OnCancel);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CRiskZoneForm::~CRiskZoneForm() = default;

int CRiskZoneForm::SetAccessPoint(CRiskZone* point)
{
    m_point = point;
    return 1;
}

void CRiskZoneForm::SetMachineInfo(int hasMachine, const RisksAssessmentSpace::MachineData& data)
{
    m_hasMachine = hasMachine;
    if (hasMachine)
        m_machine = data;
    else
        m_machine.Clear();
}

quint16 CRiskZoneForm::GetSelAPType() const
{
    return m_types->currentIndex() < 0 ? NoType : quint16(m_types->currentData().toUInt());
}

quint32 CRiskZoneForm::ContourColourOf(quint16 type)
{
    static const quint32 colours[] = {0x808080, 0xFF0000, 0x0000FF, 0x00FFFF};
    return colours[std::min(type, LastKnownType)];
}

bool CRiskZoneForm::EditAllowed() const
{
    return m_document && m_document->IsEditAllowed();
}

int CRiskZoneForm::NextFreeNumber() const
{
    // Numbers start at 1: 0 is never a free number.
    return m_document ? std::max(1, m_document->GetLastAccessPointID() + 1) : 1;
}

// ---------------------------------------------------------------- start

void CRiskZoneForm::OnInitDialog()
{
    m_limits->CreateTabs(this, &m_machine, IDC_LIMITS, 0);
    TranslateControls();
    if (!m_point)
        return;
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    m_externalFile->SetImage(ExternalFileBitmap);
    m_videoCapture->SetImage(VideoCaptureBitmap);
    m_rotateLeft->SetImage(RotateLeftBitmap);
    m_rotateRight->SetImage(RotateRightBitmap);
    m_camera->SetImage(CameraBitmap);
    m_camera->setVisible(CMovrekAppServices::OSCanUseCamera());

    const bool editable = EditAllowed();
    m_number->setReadOnly(!editable);
    m_nextId->setEnabled(editable);
    m_description->setReadOnly(!editable);
    m_number->setText(QString::number(m_point->GetID() > 0 ? m_point->GetID() : NextFreeNumber()));
    CustomUICtrls::SetTextWithinLimit(*m_description, m_point->GetDescription(), MaxDescription);
    m_videoPath->setText(m_point->GetVideoFileName() ? *m_point->GetVideoFileName() : QString());
    m_description->setFocus();
    FillTypes();
    m_limits->UpdateAllPages();

    bool own = false;
    if (!m_point->UsesImg() && !m_detail.isNull()) {
        m_picture = pictureOf(m_detail);
    } else if (m_point->UsesImg() && m_point->GetPicture()) {
        m_picture = std::make_unique<CPicture>();
        own = m_picture->Copy(m_point->GetPicture());
    }
    ShowPicture(own);
    m_description->selectAll();
    m_definesMachine->setChecked(m_hasMachine);
    ShowMachineTabs();
}

void CRiskZoneForm::TranslateControls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("IDC_DLGCAPTIONRISKDATA"));
    TranslateControl(m_codeLabel, MovrekUi, QStringLiteral("IDC_STATIC_CODE"));
    TranslateControl(m_descriptionLabel, MovrekUi, QStringLiteral("IDC_STATIC_DESC"));
    TranslateControl(m_typeLabel, MovrekUi, QStringLiteral("LABEL_TYPE"));
    TranslateControl(m_selectImageLabel, MovrekUi, QStringLiteral("IDC_STATIC_SELECTIMGFROM"));
    TranslateControl(m_background, MovrekUi, QStringLiteral("IDC_LOADIMGBKGND"));
    TranslateControl(m_externalFile, MovrekUi, QStringLiteral("IDC_LOADIMGDETALL"));
    TranslateControl(m_videoCapture, MovrekUi, QStringLiteral("IDC_BTNVIDCAP"));
    TranslateControl(m_videoPathLabel, MovrekUi, QStringLiteral("IDC_STATICVIDPATH"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    m_definesMachine->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CHECK_DEFINEMACHINE"),
                                                    QStringLiteral("Zone defines a complete machine")));
}

void CRiskZoneForm::FillTypes()
{
    m_types->clear();
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        for (const auto& [type, text] : services->GetLanguageDb().GetAPTypes())
            m_types->addItem(text, uint(type));
    m_types->setCurrentIndex(m_types->findData(uint(m_point->GetAccessPointType())));
}

void CRiskZoneForm::ShowPicture(bool own)
{
    if (m_picture)
        m_pictureCtrl->SetPicture(m_picture.get());
    else
        m_pictureCtrl->RemovePicture();
    m_usesOwnPicture = own ? 1 : 0;
    EnableRotation();
}

void CRiskZoneForm::EnableRotation()
{
    m_rotateLeft->setEnabled(m_usesOwnPicture);
    m_rotateRight->setEnabled(m_usesOwnPicture);
}

void CRiskZoneForm::ShowMachineTabs()
{
    m_limits->setVisible(m_hasMachine);
    m_limits->setEnabled(m_hasMachine);
}

void CRiskZoneForm::UpdateMachineInfo()
{
    if (!m_hasMachine)
        m_machine.Clear();
    m_limits->UpdateAllPages();
}

int CRiskZoneForm::AskForResizePicture(std::unique_ptr<CPicture>& picture) const
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !picture)
        return 1;
    // The resize works on the picture in place; a null answer means it could not shrink it.
    app->ResizePicture(picture.get(), int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), true);
    return 1;
}

// ---------------------------------------------------------------- commands

void CRiskZoneForm::OnDefinesMachine()
{
    m_hasMachine = m_definesMachine->isChecked() ? 1 : 0;
    ShowMachineTabs();
    if (!m_hasMachine)
        UpdateMachineInfo();
}

void CRiskZoneForm::OnNextId()
{
    m_number->setText(QString::number(NextFreeNumber()));
}

void CRiskZoneForm::ForgetVideo()
{
    m_videoPath->clear();
}

void CRiskZoneForm::OnExternalFile()
{
    if (!EditAllowed()) {
        showFormMessage(QStringLiteral("MSG_NORIGHTS"),
                        QStringLiteral("You don't have permissions to edit this information."));
        return;
    }
    const QString path = AskPictureFile(m_document->GetDialogs());
    if (path.isEmpty())
        return;
    auto loaded = std::make_unique<CPicture>();
    if (!loaded->Load(path) || !loaded->GetHandle()) {
        showFormMessage(QStringLiteral("MSG_IMG_LOAD_ERR"), QStringLiteral("ERROR: Could not load image file."));
        m_usesOwnPicture = 0;
        EnableRotation();
        return;
    }
    if (loaded->IsBitmap())
        AskForResizePicture(loaded);
    m_picture = std::move(loaded);
    ShowPicture(true);
    ForgetVideo();
}

void CRiskZoneForm::OnMainBackground()
{
    std::unique_ptr<CPicture> background = pictureOf(m_detail);
    if (!background)
        return;
    m_picture = std::move(background);
    ShowPicture(false);
    ForgetVideo();
}

void CRiskZoneForm::OnVideoCapture()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    QString videoFile = m_videoPath->text();
    QImage frame;
    if (!dialogs || !dialogs->CaptureVideoFrame(this, videoFile, frame))
        return;
    m_pictureCtrl->RemovePicture();
    m_picture = pictureOf(frame);
    m_videoPath->setText(videoFile);
    AskForResizePicture(m_picture);
    ShowPicture(m_picture != nullptr);
}

void CRiskZoneForm::OnCamera()
{
    if (!CMovrekAppServices::OSCanUseCamera()) {
        if (IAppInterface* app = IAppInterface::instance()) {
            QString text;
            app->GetUICtrlTxt(MovrekUi, QStringLiteral("MSG_NOCAMW80ORGR"), text);
            app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        }
        return;
    }
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    QImage captured;
    if (!dialogs || !dialogs->CaptureWebcamImage(this, CameraCaptureTemplate, captured))
        return;
    std::unique_ptr<CPicture> shot = pictureOf(captured);
    if (!shot)
        return;
    AskForResizePicture(shot);
    m_picture = std::move(shot);
    ShowPicture(true);
}

void CRiskZoneForm::OnRotate(int clockwise)
{
    if (!m_usesOwnPicture)
        return;
    if (!RisksAssessmentSpace::RotatePicture(m_picture, clockwise))
        showRotationFailed();
    ShowPicture(m_picture && m_picture->GetHandle());
}

void CRiskZoneForm::OnOK()
{
    if (m_point && EditAllowed()) {
        const int number = m_number->text().toInt();
        if (!m_document->IsAccessPointIDFree(number, m_point)) {
            if (IAppInterface* app = IAppInterface::instance())
                app->DoMessageBox(SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_ERROR_IZONEID"),
                                                                   QStringLiteral("You have specified an invalid zone ID "
                                                                                  "%d, this ID is already in use. Last "
                                                                                  "assigned ID is %d.")),
                                             {number, m_document->GetLastAccessPointID()}),
                                  MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            m_number->setFocus();
            m_number->selectAll();
            return;
        }
        const quint16 type = GetSelAPType();
        if (type != NoType && type != m_point->GetAccessPointType()) {
            m_point->SetAccessPointType(type);
            m_point->SetPenColor(ContourColourOf(type));
        }
        m_point->SetDescription(m_description->text());
        m_point->SetID(number);
        if (m_usesOwnPicture)
            m_point->CopyPicture(m_picture.get());
        else if (!m_detail.isNull())
            m_point->SetPictureAsBmp(m_detail, 1);
        m_point->SetUsesImg(m_usesOwnPicture);
        if (m_videoPath->text().isEmpty()) {
            m_point->DeleteVideoStrFileName();
        } else {
            m_point->SetVideoFileName(m_videoPath->text());
        }
        // A picture of its own is shown as it is, never stretched.
        if (m_usesOwnPicture)
            m_point->SetImgStrech(0);
        m_picture.reset();
        UpdateMachineInfo();
        m_document->SetModifiedFlag(true);
        m_document->UpdateAllViews(nullptr, 2);
    }
    accept();
}

void CRiskZoneForm::OnCancel()
{
    m_picture.reset();
    m_detail = QImage();
    reject();
}

} // namespace RiskAssessmentUI
