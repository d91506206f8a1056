#include "layoutui/CDeviceEditDlgBase.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CEditClearButton.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutESSElement.h"
#include "layoutui/DeviceDialogTexts.h"
#include "layoutui/IDeviceEditorHost.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include <iterator>

namespace DeviceTexts = DeviceDialogTexts;
using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

namespace {

constexpr int DeviceOkBitmap = 228;
constexpr int DeviceCancelBitmap = 229;
constexpr int DeviceWebSearchBitmap = 711;
constexpr int DeviceAccessoriesIcon = 0;
constexpr int DevicePictureBackground = 4;
// The access-point pictures of the combo.
constexpr int DeviceAccessPointImageSize = 96;

void showDeviceColour(QPushButton* button, quint32 colour)
{
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(colour).name()));
}

} // namespace

CDeviceEditDlgBase::CDeviceEditDlgBase(unsigned templateId, CMovrekDoc* document, CLayoutESSElement* device,
                                       QWidget* parent)
    : CDialogExPos(templateId, parent)
    , m_document(document)
    , m_device(device)
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
    , m_accessoriesButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_matrixLabel(new QLabel(QStringLiteral("Matrix Code:"), this))
    , m_sharedLayout(new QGridLayout)
    , m_matrixCodeEdit(new CustomUICtrls::CEditClearButton(this))
    , m_userCodeEdit(new QLineEdit(this))
    , m_descriptionEdit(new QPlainTextEdit(this))
    , m_manufacturerEdit(new QLineEdit(this))
    , m_referenceEdit(new QLineEdit(this))
    , m_locationEdit(new QPlainTextEdit(this))
    , m_labelColourButton(new QPushButton(this))
    , m_accessPoints(new CustomUICtrls::CComboBoxImg(this))
    , m_picture(new CustomUICtrls::CStaticPicture(this))
    , m_pictureButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_pasteButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_webSearchButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_userCodeLabel(new QLabel(QStringLiteral("User Code:"), this))
    , m_descriptionLabel(new QLabel(QStringLiteral("Description:"), this))
    , m_manufacturerLabel(new QLabel(QStringLiteral("Manufacturer:"), this))
    , m_referenceLabel(new QLabel(QStringLiteral("Reference:"), this))
    , m_locationLabel(new QLabel(QStringLiteral("Location:"), this))
    , m_accessPointLabel(new QLabel(QStringLiteral("Access Point:"), this))
{
    DeviceTexts::NameControls({{m_matrixLabel, IDC_STATICMATRIX},
                               {m_matrixCodeEdit, IDC_MATRIXCODE},
                               {m_labelColourButton, IDC_LABELCOLOR},
                               {m_userCodeLabel, IDC_STATICUSERCODE},
                               {m_userCodeEdit, IDC_USERCODE},
                               {m_descriptionLabel, IDC_STATICDESC},
                               {m_descriptionEdit, IDC_DESCRIPTION},
                               {m_manufacturerLabel, IDC_STATICMANU},
                               {m_manufacturerEdit, IDC_MANUFACTURER},
                               {m_accessoriesButton, IDC_ACCESSORIES},
                               {m_referenceLabel, IDC_STATICREF},
                               {m_referenceEdit, IDC_REFERENCE},
                               {m_locationLabel, IDC_STATICLOC},
                               {m_locationEdit, IDC_LOCATION},
                               {m_accessPointLabel, IDC_STATICZONE},
                               {m_accessPoints, IDC_ACCESSPOINT},
                               {m_picture, IDC_PICTUREFRAME},
                               {m_pictureButton, IDC_PICTURE},
                               {m_pasteButton, IDC_PASTEPICTURE},
                               {m_webSearchButton, IDC_WEBSEARCH},
                               {m_ok, IDC_OK},
                               {m_cancel, IDC_CANCEL}});
    m_matrixCodeEdit->setReadOnly(true);
    m_accessoriesButton->setText(QStringLiteral("Accesories"));
    m_ok->setText(QStringLiteral("Aceptar"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancelar"));
    m_picture->setMinimumSize(160, 120);

    m_sharedLayout->addWidget(m_matrixLabel, 0, 0);
    m_sharedLayout->addWidget(m_matrixCodeEdit, 0, 1);
    m_sharedLayout->addWidget(m_labelColourButton, 0, 2);
    m_sharedLayout->addWidget(m_userCodeLabel, 1, 0);
    m_sharedLayout->addWidget(m_userCodeEdit, 1, 1, 1, 2);
    m_sharedLayout->addWidget(m_descriptionLabel, 2, 0);
    m_sharedLayout->addWidget(m_descriptionEdit, 2, 1, 1, 2);
    m_sharedLayout->addWidget(m_manufacturerLabel, 3, 0);
    m_sharedLayout->addWidget(m_manufacturerEdit, 3, 1);
    m_sharedLayout->addWidget(m_accessoriesButton, 3, 2);
    m_sharedLayout->addWidget(m_referenceLabel, 4, 0);
    m_sharedLayout->addWidget(m_referenceEdit, 4, 1, 1, 2);
    m_sharedLayout->addWidget(m_locationLabel, 5, 0);
    m_sharedLayout->addWidget(m_locationEdit, 5, 1, 1, 2);
    m_sharedLayout->addWidget(m_accessPointLabel, 6, 0);
    m_sharedLayout->addWidget(m_accessPoints, 6, 1, 1, 2);
    m_sharedLayout->addWidget(m_picture, 0, 3, 6, 1);
    auto* pictureButtons = new QHBoxLayout;
    for (QWidget* button : {m_pictureButton, m_pasteButton, m_webSearchButton})
        pictureButtons->addWidget(button);
    m_sharedLayout->addLayout(pictureButtons, 6, 3);

    connect(m_ok, &QPushButton::clicked, this, &CDeviceEditDlgBase::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_accessPoints, &QComboBox::activated, this, [this] { OnAccessPointChanged(); });
    connect(m_pictureButton, &QPushButton::clicked, this, &CDeviceEditDlgBase::OnPicture);
    connect(m_pasteButton, &QPushButton::clicked, this, &CDeviceEditDlgBase::OnPastePicture);
    connect(m_webSearchButton, &QPushButton::clicked, this, &CDeviceEditDlgBase::OnWebPictureSearch);
    connect(m_accessoriesButton, &QPushButton::clicked, this, &CDeviceEditDlgBase::OnAccessories);
    connect(m_labelColourButton, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(toQColor(m_labelColour), this);
        if (chosen.isValid())
            SetLabelColorChoice(fromQColor(chosen));
    });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CDeviceEditDlgBase::UpdatePasteButton);
}

CDeviceEditDlgBase::~CDeviceEditDlgBase() = default;

int CDeviceEditDlgBase::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

QLineEdit* CDeviceEditDlgBase::MatrixCodeEdit() const
{
    return m_matrixCodeEdit;
}

QString CDeviceEditDlgBase::TwoLineTag(const QString& tag)
{
    const qsizetype dot = tag.indexOf(QLatin1Char('.'));
    return dot > 0 ? tag.left(dot) + QLatin1Char('\n') + tag.mid(dot) : tag;
}

bool CDeviceEditDlgBase::UserCanEdit()
{
    IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit();
}

void CDeviceEditDlgBase::TranslateSharedCtrls()
{
    DeviceTexts::SetIfFound(m_ok, DeviceTexts::MovrekSection, "OK_BUTTON");
    DeviceTexts::SetIfFound(m_cancel, DeviceTexts::MovrekSection, "CANCEL_BUTTON");
    DeviceTexts::SetIfFound(m_userCodeLabel, DeviceTexts::RodeSection, "LABEL_USERCODE");
    DeviceTexts::SetIfFound(m_matrixLabel, DeviceTexts::RodeSection, "COL_MATRIX", QStringLiteral(":"));
    DeviceTexts::SetIfFound(m_descriptionLabel, DeviceTexts::RodeSection, "LABEL_FUNCDESC");
    DeviceTexts::SetIfFound(m_referenceLabel, DeviceTexts::RodeSection, "COL_REF", QStringLiteral(":"));
    DeviceTexts::SetIfFound(m_locationLabel, DeviceTexts::RodeSection, "COL_LOC", QStringLiteral(":"));
    DeviceTexts::SetIfFound(m_accessPointLabel, DeviceTexts::RodeSection, "COL_ZONE", QStringLiteral(":"));
    DeviceTexts::SetIfFound(m_manufacturerLabel, DeviceTexts::RodeSection, "COL_MANU", QStringLiteral(":"));
    m_accessoriesButton->setText(DeviceTexts::Text(DeviceTexts::RodeSection, "LABEL_ACCS", "Accesories"));
    m_inputText = DeviceTexts::Text(DeviceTexts::RodeSection, "ELEMENT_INPUT", "Input");
    m_outputText = DeviceTexts::Text(DeviceTexts::RodeSection, "ELEMENT_OUTPUT", "Output");
    m_resetText = DeviceTexts::Text(DeviceTexts::RodeSection, "ELEMENT_RESET", "Reset");
    if (IAppInterface* app = IAppInterface::instance()) {
        m_matrixLabel->setFont(app->GetFont());
        m_matrixCodeEdit->setFont(app->GetFont());
    }
    m_ok->SetImage(DeviceOkBitmap);
    m_cancel->SetImage(DeviceCancelBitmap);
    SetPictureBitmap(PicturePresentBitmap);
    m_webSearchButton->SetImage(DeviceWebSearchBitmap);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_accessoriesButton->setIcon(services->GetHICONFromUIId(DeviceAccessoriesIcon));
    m_picture->SetPictureBkColor(DevicePictureBackground);
}

void CDeviceEditDlgBase::LoadElementData()
{
    m_device->GetTagId(m_matrixCode);
    m_reference = m_device->GetProductRef();
    m_location = m_device->GetLocationName();
    m_description = m_device->GetDescription();
    m_manufacturer = m_device->GetManufacturer();
    m_userCode = m_device->GetUserCode();
    ShowDevicePicture();
    m_labelColour = m_device->GetLabelColor();
    showDeviceColour(m_labelColourButton, m_labelColour);
    m_document->FillCbWithAccessPoints(DeviceAccessPointImageSize, m_accessPointImages, *m_accessPoints, 0, 0, 0);
    // A device whose access point is not offered keeps it: only a choice in the combo changes it.
    m_selectedAccessPointId = m_device->GetAccessPointId();
    int selected = -1;
    for (int item = 0; item < m_accessPoints->GetCount(); ++item)
        if (m_accessPoints->GetItemData(item) == m_selectedAccessPointId)
            selected = item;
    m_accessPoints->SetCurSel(selected);

    m_matrixCodeEdit->setText(m_matrixCode);
    m_userCodeEdit->setText(m_userCode);
    m_descriptionEdit->setPlainText(m_description);
    m_manufacturerEdit->setText(m_manufacturer);
    m_referenceEdit->setText(m_reference);
    m_locationEdit->setPlainText(m_location);
    UpdatePasteButton();
}

void CDeviceEditDlgBase::ShowDevicePicture()
{
    if (!m_device->IsBitmapGeneric() && m_device->GetImage()) {
        m_picture->SetImage(m_device->GetImage());
        SetPictureBitmap(PicturePresentBitmap);
    } else {
        m_picture->RemovePicture();
        SetPictureBitmap(PictureMissingBitmap);
    }
}

void CDeviceEditDlgBase::SetPictureBitmap(int bitmap)
{
    m_pictureBitmap = bitmap;
    m_pictureButton->SetImage(bitmap);
    m_pictureButton->update();
}

void CDeviceEditDlgBase::ReadEdits()
{
    m_userCode = m_userCodeEdit->text();
    m_description = m_descriptionEdit->toPlainText();
    m_manufacturer = m_manufacturerEdit->text();
    m_reference = m_referenceEdit->text();
    m_location = m_locationEdit->toPlainText();
}

void CDeviceEditDlgBase::OnOK()
{
    ReadEdits();
    const int selected = m_accessPoints->GetCurSel();
    m_selectedAccessPointId = selected >= 0 ? int(m_accessPoints->GetItemData(selected)) : -1;
    if (m_device)
        m_device->SetLabelBkColor(m_labelColour);
    accept();
}

void CDeviceEditDlgBase::SetLabelColorChoice(quint32 colour)
{
    m_labelColour = colour;
    showDeviceColour(m_labelColourButton, colour);
}

bool CDeviceEditDlgBase::HoldsElements() const
{
    return m_device && !m_device->IsEmpty();
}

void CDeviceEditDlgBase::OnAccessPointChanged()
{
    const int selected = m_accessPoints->GetCurSel();
    if (selected < 0)
        return;
    m_selectedAccessPointId = int(m_accessPoints->GetItemData(selected));
    if (HoldsElements() && DeviceTexts::AskYes(DeviceTexts::RodeSection, "MSG_CONTAINERCOPYZONE",
                                               "Do you want to place the contained elements in the same access point?",
                                               MsgBox::MB_ICONQUESTION))
        m_placeContained = true;
    AccessPointChosen();
}

void CDeviceEditDlgBase::OnPicture()
{
    if (!m_device)
        return;
    if (!m_device->IsBitmapGeneric() && m_device->GetImage()) {
        if (DeviceTexts::AskYes(DeviceTexts::MovrekSection, "MSG_ASKDELPIC", "Delete element picture?",
                                MsgBox::MB_ICONQUESTION)) {
            m_device->Destroy();
            m_picture->RemovePicture();
            SetPictureBitmap(PictureMissingBitmap);
        }
    } else {
        QString filter;
        IAppInterface* app = IAppInterface::instance();
        if (app)
            app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
        const QString path =
            m_host ? m_host->AskPictureFile(this, filter, app ? app->GetUserImageFolder() : QString()) : QString();
        if (path.isEmpty())
            return;
        if (m_device->LoadPicture(path)) {
            SetPictureBitmap(PicturePresentBitmap);
            m_picture->SetImage(m_device->GetImage());
            if (CMovrekAppServices* services = CMovrekAppServices::Instance())
                services->SetLastUsedImageFolder(path);
        } else {
            m_picture->RemovePicture();
            SetPictureBitmap(PictureMissingBitmap);
            DeviceTexts::ShowError("MSG_IMG_LOAD_ERR", DeviceTexts::MovrekSection, MsgBox::MB_ICONEXCLAMATION,
                                   "ERROR: Could not load image file.");
        }
    }
    if (m_host)
        m_host->SelectElement(m_device, 0, 1);
}

void CDeviceEditDlgBase::UpdatePasteButton()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    m_pasteButton->setEnabled(data && data->hasImage() && UserCanEdit() && m_device);
}

void CDeviceEditDlgBase::OnPastePicture()
{
    if (!m_device)
        return;
    const QImage bitmap = GetClipboardBitmap();
    if (!bitmap.isNull() && m_device->SetImage(bitmap) && m_host)
        m_host->SelectElement(m_device, 0, 1);
    ShowDevicePicture();
}

void CDeviceEditDlgBase::OnWebPictureSearch()
{
    if (!m_device)
        return;
    if (!UserCanEdit()) {
        DeviceTexts::ShowError("MSG_NORIGHTS", DeviceTexts::MovrekSection, MsgBox::MB_ICONEXCLAMATION,
                               "You don't have permission to edit this information.");
        return;
    }
    QString query = m_manufacturer;
    if (!m_reference.isEmpty())
        query += QLatin1Char(' ') + m_reference;
    QImage chosen;
    if (!m_host || !m_host->SearchWebImage(this, query, chosen) || chosen.isNull())
        return;
    auto picture = std::make_unique<CPicture>(chosen);
    CPicture* fitted = picture.get();
    if (IAppInterface* app = IAppInterface::instance())
        fitted = app->ResizePicture(fitted, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), false);
    if (fitted && m_device->SetImage(fitted))
        WebPictureSet();
    ShowDevicePicture();
    if (m_picture->IsEmpty())
        DeviceTexts::ShowError("ERROR_IMAGELOAD", DeviceTexts::PLSection, MsgBox::MB_ICONEXCLAMATION, "");
}

void CDeviceEditDlgBase::WebPictureSet()
{
    if (m_host)
        m_host->InvalidateElement(m_device);
}

void CDeviceEditDlgBase::OnAccessories()
{
    if (!m_device || !m_host || !m_document)
        return;
    CAccesoryList copy(*m_device);
    if (!m_host->EditAccessories(this, *m_document, m_device, copy) || !m_document->IsEditAllowed())
        return;
    static_cast<CAccesoryList&>(*m_device) = copy;
    m_document->SetModifiedFlag(true);
    m_host->UpdateTabbedViewForElement(m_device);
}

CLayoutElement* CDeviceEditDlgBase::ContainedElementAt(quintptr position) const
{
    if (!m_device)
        return nullptr;
    const std::vector<CLayoutElement*> elements = m_device->GetContainedElements();
    return position < elements.size() ? elements[position] : nullptr;
}

void CDeviceEditDlgBase::ShowElementInLayoutView(CLayoutElement* element)
{
    if (!element || !m_host)
        return;
    m_host->InvalidateElement(m_device);
    m_host->SelectElement(element, 1, 1);
}

} // namespace LayoutMatrixUI
