#include "modules/reqmatrix/dialogs/CEditIOModuleDlg.h"

#include "services/IAppInterface.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "controls/LimitedText.h"
#include "document/IDocumentDialogs.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CAccesoriesDlg.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "riskui/DialogControls.h"
#include "modules/reqmatrix/dialogs/CAddInfoIODlg.h"
#include "modules/reqmatrix/dialogs/CChangeNumIOs.h"
#include "modules/reqmatrix/dialogs/ElementDataActions.h"
#include "modules/reqmatrix/dialogs/ElementDataLabels.h"
#include "modules/reqmatrix/dialogs/ElementIdentifierCheck.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDataReg.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QMimeData>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <limits>

using namespace LayoutMatrixSpace;
using namespace ReqMatrixModule;

namespace {

constexpr int IOModuleAccessoriesIcon = 0;
constexpr int IOModuleAccessPointImageSize = 96;
constexpr int IOModuleDescriptionLength = 255;
constexpr int IOModuleUserCodeLength = 32;
constexpr int IOModuleNameLength = 16;
constexpr int IOModuleWebSearchBitmap = 711;
constexpr int IOModulePictureBackground = 4;
// What the product's data refreshed in the module, of the flags the copy gives back.
constexpr unsigned ProductManufacturerCopied = 4;
constexpr unsigned ProductReferenceCopied = 2;
constexpr unsigned ProductDescriptionCopied = 8;
constexpr unsigned ProductCopyOptions = 0x80;

} // namespace

CEditIOModuleDlg::CEditIOModuleDlg(QWidget* parent)
    : QDialog(parent)
    , m_matrixCode(new QLineEdit(this))
    , m_range(new QLabel(QStringLiteral("-"), this))
    , m_userCode(new QLineEdit(this))
    , m_description(new QLineEdit(this))
    , m_manufacturerDescription(new QLineEdit(this))
    , m_reference(new QLineEdit(this))
    , m_manufacturer(new QLineEdit(this))
    , m_location(new QLineEdit(this))
    , m_moduleEdit(new QLineEdit(this))
    , m_slotEdit(new QLineEdit(this))
    , m_plcList(new QComboBox(this))
    , m_accessPoints(new CustomUICtrls::CComboBoxImg(this))
    , m_labelColor(new QPushButton(this))
    , m_usedInputs(new QLabel(this))
    , m_usedOutputs(new QLabel(this))
    , m_matrixLabel(new QLabel(QStringLiteral("Matrix Code:"), this))
    , m_userCodeLabel(new QLabel(QStringLiteral("User Code:"), this))
    , m_descriptionLabel(new QLabel(QStringLiteral("Functional Description:"), this))
    , m_manufacturerDescriptionLabel(new QLabel(QStringLiteral("Manufacturer's Description:"), this))
    , m_referenceLabel(new QLabel(QStringLiteral("Manufacturer's Reference:"), this))
    , m_manufacturerLabel(new QLabel(QStringLiteral("Manufacturer:"), this))
    , m_locationLabel(new QLabel(QStringLiteral("Location:"), this))
    , m_accessPointLabel(new QLabel(QStringLiteral("Access Point:"), this))
    , m_colorLabel(new QLabel(QStringLiteral("Label Color:"), this))
    , m_moduleLabel(new QLabel(this))
    , m_slotLabel(new QLabel(this))
    , m_inputsLabel(new QLabel(QStringLiteral("Num. Of Inputs:"), this))
    , m_outputsLabel(new QLabel(QStringLiteral("Num. Of Outputs:"), this))
    , m_plcLabel(new QLabel(QStringLiteral("PLC:"), this))
    , m_ioConfig(new CustomUICtrls::CMFCButtonEx(this))
    , m_editLinks(new CustomUICtrls::CMFCButtonEx(this))
    , m_accessories(new CustomUICtrls::CMFCButtonEx(this))
    , m_picture(new CustomUICtrls::CStaticPicture(this))
    , m_pictureButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_pasteButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_webSearchButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_productButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_saveTemplate(new CustomUICtrls::CMFCButtonEx(this))
    , m_loadTemplate(new CustomUICtrls::CMFCButtonEx(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("I/O Element information"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    // Escape and the close box cancel; there is no button for it.
    m_cancel->hide();
    m_ioConfig->setText(QStringLiteral("IO Configuration"));
    m_accessories->setText(QStringLiteral("Accesories"));
    m_productButton->setText(QStringLiteral("..."));
    m_saveTemplate->setText(QStringLiteral("Save as template"));
    m_loadTemplate->setText(QStringLiteral("Load from template"));
    m_picture->setMinimumSize(160, 120);
    BuildLayout();
    TranslateControls();

    m_matrixCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_description->setMaxLength(IOModuleDescriptionLength);
    m_userCode->setMaxLength(IOModuleUserCodeLength);
    m_moduleEdit->setMaxLength(IOModuleNameLength);
    m_slotEdit->setMaxLength(IOModuleNameLength);
    m_description->setFocus();

    connect(m_plcList, &QComboBox::activated, this, &CEditIOModuleDlg::OnPLCChosen);
    connect(m_ioConfig, &QPushButton::clicked, this, &CEditIOModuleDlg::OnIOConfiguration);
    connect(m_editLinks, &QPushButton::clicked, this, &CEditIOModuleDlg::OnEditLinks);
    connect(m_accessories, &QPushButton::clicked, this, &CEditIOModuleDlg::OnAccessories);
    connect(m_labelColor, &QPushButton::clicked, this, &CEditIOModuleDlg::OnLabelColor);
    connect(m_pictureButton, &QPushButton::clicked, this, &CEditIOModuleDlg::OnPicture);
    connect(m_pasteButton, &QPushButton::clicked, this, &CEditIOModuleDlg::OnPastePicture);
    connect(m_webSearchButton, &QPushButton::clicked, this, &CEditIOModuleDlg::OnWebPictureSearch);
    connect(m_productButton, &QPushButton::clicked, this, &CEditIOModuleDlg::OnProduct);
    connect(m_saveTemplate, &QPushButton::clicked, this, &CEditIOModuleDlg::OnSaveTemplate);
    connect(m_loadTemplate, &QPushButton::clicked, this, &CEditIOModuleDlg::OnLoadTemplate);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CEditIOModuleDlg::UpdatePictureButtons);
    connect(m_ok, &QPushButton::clicked, this, &CEditIOModuleDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CEditIOModuleDlg::~CEditIOModuleDlg() = default;

void CEditIOModuleDlg::BuildLayout()
{
    const std::pair<QWidget*, int> ids[] = {
        {m_ok, IDC_OK},
        {m_cancel, IDC_CANCEL},
        {m_matrixCode, IDC_MATRIXCODE},
        {m_userCode, IDC_USERCODE},
        {m_description, IDC_DESCRIPTION},
        {m_manufacturerDescription, IDC_MANUDESC},
        {m_reference, IDC_REFERENCE},
        {m_manufacturer, IDC_MANUFACTURER},
        {m_location, IDC_LOCATION},
        {m_accessPoints, IDC_ACCESSPOINT},
        {m_labelColor, IDC_LABELCOLOR},
        {m_matrixLabel, IDC_STATICMATRIX},
        {m_descriptionLabel, IDC_STATICDESC},
        {m_referenceLabel, IDC_STATICREF},
        {m_locationLabel, IDC_STATICLOC},
        {m_accessPointLabel, IDC_STATICZONE},
        {m_manufacturerLabel, IDC_STATICMANU},
        {m_userCodeLabel, IDC_STATICUSERCODE},
        {m_manufacturerDescriptionLabel, IDC_STATICMANUDESC},
        {m_colorLabel, IDC_STATICCOLOR},
        {m_range, IDC_RANGE},
        {m_editLinks, IDC_EDITLINKS},
        {m_accessories, IDC_ACCESSORIES},
        {m_plcList, IDC_PLC},
        {m_moduleEdit, IDC_MODULE},
        {m_slotEdit, IDC_SLOT},
        {m_moduleLabel, IDC_STATICMODULE},
        {m_slotLabel, IDC_STATICSLOT},
        {m_usedInputs, IDC_USEDINPUTS},
        {m_usedOutputs, IDC_USEDOUTPUTS},
        {m_inputsLabel, IDC_STATICNINS},
        {m_outputsLabel, IDC_STATICNOUTS},
        {m_ioConfig, IDC_IOCONFIG},
        {m_plcLabel, IDC_STATICPLC},
        {m_picture, IDC_PICTUREFRAME},
        {m_pictureButton, IDC_PICTURE},
        {m_pasteButton, IDC_PASTEPICTURE},
        {m_webSearchButton, IDC_WEBSEARCH},
        {m_productButton, IDC_PRODUCT},
        {m_saveTemplate, IDC_SAVETEMPLATE},
        {m_loadTemplate, IDC_LOADTEMPLATE},
    };
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(m_matrixLabel, row, 0);
    grid->addWidget(m_matrixCode, row, 1);
    grid->addWidget(m_range, row, 2);
    grid->addWidget(m_colorLabel, row, 3);
    grid->addWidget(m_labelColor, row++, 4);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {m_userCodeLabel, m_userCode},
        {m_descriptionLabel, m_description},
        {m_manufacturerDescriptionLabel, m_manufacturerDescription},
        {m_manufacturerLabel, m_manufacturer},
        {m_referenceLabel, m_reference},
        {m_locationLabel, m_location},
        {m_accessPointLabel, m_accessPoints},
        {m_plcLabel, m_plcList},
    };
    for (const auto& [label, field] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1, 1, 4);
    }
    grid->addWidget(m_moduleLabel, row, 0);
    grid->addWidget(m_moduleEdit, row, 1);
    grid->addWidget(m_slotLabel, row, 2);
    grid->addWidget(m_slotEdit, row++, 3, 1, 2);
    grid->addWidget(m_inputsLabel, row, 0);
    grid->addWidget(m_usedInputs, row, 1);
    grid->addWidget(m_outputsLabel, row, 2);
    grid->addWidget(m_usedOutputs, row, 3);
    grid->addWidget(m_ioConfig, row++, 4);
    auto* reference = new QHBoxLayout;
    grid->addWidget(m_productButton, 5, 5);
    grid->addWidget(m_picture, 0, 6, 6, 1);
    for (QWidget* button : {m_pictureButton, m_pasteButton, m_webSearchButton})
        reference->addWidget(button);
    grid->addLayout(reference, 6, 6);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_editLinks);
    buttons->addWidget(m_accessories);
    buttons->addWidget(m_saveTemplate);
    buttons->addWidget(m_loadTemplate);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(buttons);
}

void CEditIOModuleDlg::TranslateControls()
{
    QString caption;
    if (LookupText(RodeUi, QStringLiteral("CAPTION_ELEMENTDLG"), caption))
        setWindowTitle(QStringLiteral("I/O ") + caption);
    ElementDataLabels{m_matrixLabel, m_userCodeLabel, m_descriptionLabel, m_manufacturerDescriptionLabel,
                      m_referenceLabel, m_locationLabel, m_accessPointLabel, m_manufacturerLabel, m_colorLabel}
        .Translate();
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    m_editLinks->setText(Text(RodeUi, QStringLiteral("BT_EDITLINKS"), QStringLiteral("Edit Links")));
    m_moduleLabel->setText(CAddInfoIODlg::CapitalisedLabel(QStringLiteral("XLS_MODULE"), QStringLiteral("Module:")));
    m_slotLabel->setText(CAddInfoIODlg::CapitalisedLabel(QStringLiteral("XLS_SLOT"), QStringLiteral("Slot:")));
    SetTextByKey(m_inputsLabel, RodeUi, QStringLiteral("LBL_NINS"));
    SetTextByKey(m_outputsLabel, RodeUi, QStringLiteral("LBL_NOUTS"));
    SetTextByKey(m_ioConfig, RodeUi, QStringLiteral("DLG_IOCONFIGNUM"));
    SetTextByKey(m_accessories, RodeUi, QStringLiteral("LABEL_ACCS"));
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_webSearchButton->SetImage(IOModuleWebSearchBitmap);
    m_picture->SetPictureBkColor(IOModulePictureBackground);
    if (CMovrekAppServices* services = Services())
        m_accessories->setIcon(services->GetHICONFromUIId(IOModuleAccessoriesIcon));
    if (IAppInterface* app = IAppInterface::instance())
        for (QWidget* control : std::initializer_list<QWidget*>{m_matrixLabel, m_matrixCode, m_range, m_usedInputs,
                                                                m_usedOutputs})
            control->setFont(app->GetFont());
}

void CEditIOModuleDlg::SetDocument(CMovrekDoc* document)
{
    m_document = document;
    // The caller may give the module first: the lists then follow the document.
    if (m_ioModule)
        SetIOModule(m_ioModule);
}

void CEditIOModuleDlg::SetIdEditable(bool editable)
{
    m_matrixCode->setEnabled(editable);
}

void CEditIOModuleDlg::SetIOModule(CLayoutIOModule* module)
{
    m_ioModule = module;
    if (!module)
        return;
    m_plc = module->GetPLC();
    FillPLCList();
    FillAccessPoints();
    ShowModule();
}

void CEditIOModuleDlg::FillPLCList()
{
    m_plcList->clear();
    if (m_document) {
        CLayoutObjectList plcs;
        m_document->LayoutGetPLCLst(plcs);
        for (const CLayoutObject* object : plcs) {
            const auto* plc = static_cast<const CLayoutPLC*>(object);
            m_plcList->addItem(QStringLiteral("%1 - %2").arg(plc->GetId()).arg(plc->GetDescription()),
                               QVariant::fromValue(qlonglong(plc->GetId())));
        }
    }
    m_plcList->setCurrentIndex(m_plcList->findData(QVariant::fromValue(qlonglong(m_plc))));
    SetComboDropWidth(*m_plcList);
}

void CEditIOModuleDlg::FillAccessPoints()
{
    m_values.accessPoint = ElementDataActions::FillAccessPoints(m_document, IOModuleAccessPointImageSize,
                                                                m_accessPointImages, *m_accessPoints, m_ioModule);
}

void CEditIOModuleDlg::ShowModule()
{
    m_values.id = m_ioModule->GetId();
    m_values.labelColor = m_ioModule->GetLabelColor();
    m_values.excludeFromMatrix = m_ioModule->IsExcludedFromMatrix();
    m_matrixCode->setText(QString::number(m_values.id));
    m_userCode->setText(m_ioModule->GetUserCode());
    m_slotEdit->setText(m_ioModule->GetSlot());
    m_moduleEdit->setText(m_ioModule->GetModule());
    m_reference->setText(m_ioModule->GetProductRef());
    m_location->setText(m_ioModule->GetLocationName());
    CustomUICtrls::SetTextWithinLimit(*m_description, m_ioModule->GetDescription(), IOModuleDescriptionLength);
    m_manufacturerDescription->setText(m_ioModule->GetManufacturerDescription());
    m_manufacturer->setText(m_ioModule->GetManufacturer());
    ShowLabelColor();
    ShowUsedCounts();
    ShowPicture();
    m_loadTemplate->setEnabled(m_ioModule->GetLinkCount() == 0);
    m_range->setText(ElementIdentifierCheck::RangeText(m_document, m_ioModule));
}

void CEditIOModuleDlg::ShowUsedCounts()
{
    const CLayoutObjectList* links = m_document ? &m_document->GetLayoutLinkLst() : nullptr;
    m_usedInputs->setText(CChangeNumIOs::UsedText(m_ioModule->GetUsedInputs(links), m_ioModule->GetMaxInputs()));
    m_usedOutputs->setText(CChangeNumIOs::UsedText(m_ioModule->GetUsedOutputs(links), m_ioModule->GetMaxOutputs()));
}

void CEditIOModuleDlg::ShowLabelColor()
{
    m_labelColor->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(m_values.labelColor).name()));
}

void CEditIOModuleDlg::OnPLCChosen(int index)
{
    if (index >= 0)
        m_plc = long(m_plcList->itemData(index).toLongLong());
}

void CEditIOModuleDlg::OnLabelColor()
{
    QColorDialog chooser(toQColor(m_values.labelColor), this);
    if (RunModal(chooser) == MsgBox::IDOK && chooser.selectedColor().isValid()) {
        m_values.labelColor = fromQColor(chooser.selectedColor());
        ShowLabelColor();
    }
}

void CEditIOModuleDlg::OnIOConfiguration()
{
    if (!m_ioModule || !EditAllowed(m_document))
        return;
    CChangeNumIOs counts(this);
    counts.SetDocument(m_document);
    counts.SetIOModule(m_ioModule);
    if (RunModal(counts) != MsgBox::IDOK)
        return;
    m_ioModule->SetMaxInputs(counts.NumInputs());
    m_ioModule->SetMaxOutputs(counts.NumOutputs());
    ShowUsedCounts();
}

void CEditIOModuleDlg::OnEditLinks()
{
    if (!m_ioModule || !m_document)
        return;
    TakeControls();
    ElementDataActions::EditLinks(this, m_document, m_ioModule);
    ShowUsedCounts();
    m_loadTemplate->setEnabled(m_ioModule->GetLinkCount() == 0);
}

void CEditIOModuleDlg::OnAccessories()
{
    if (!m_ioModule || !EditAllowed(m_document))
        return;
    CAccesoryList copy(*m_ioModule);
    LayoutMatrixUI::CAccesoriesDlg accessories(this);
    accessories.SetDocument(m_document);
    accessories.SetAccesoryList(copy);
    accessories.SetElementType(m_ioModule->GetType());
    accessories.SetElementId(m_ioModule->GetId());
    accessories.OnInitDialog();
    if (RunModal(accessories) != MsgBox::IDOK)
        return;
    accessories.GetAccesoryList(*m_ioModule);
    m_document->SetModifiedFlag(true);
}

void CEditIOModuleDlg::ShowPicture()
{
    const bool own = !m_ioModule->IsBitmapGeneric() && m_ioModule->GetImage();
    if (m_ioModule->GetImage())
        m_picture->SetImage(m_ioModule->GetImage());
    else
        m_picture->RemovePicture();
    m_pictureButton->SetImage(own ? OwnPictureBitmap : GenericPictureBitmap);
    UpdatePictureButtons();
}

void CEditIOModuleDlg::UpdatePictureButtons()
{
    const bool mayEdit = UserCanEdit() && m_ioModule;
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    m_pasteButton->setEnabled(mayEdit && clipboard && clipboard->hasImage());
    IAppInterface* app = IAppInterface::instance();
    m_webSearchButton->setEnabled(mayEdit && app && !app->GetGoogleAPIKey().isEmpty()
                                  && !app->GetSearchEngineId().isEmpty());
}

void CEditIOModuleDlg::OnPicture()
{
    CMovrekAppServices* services = Services();
    if (!m_ioModule || !services || !EditAllowed(m_document))
        return;
    CElementImage copy(*m_ioModule);
    if (services->ReplaceElementImage(quint16(m_ioModule->GetType()), copy, m_pictureButton)) {
        static_cast<CElementImage&>(*m_ioModule) = copy;
        if (CMatrixView* view = MatrixView())
            view->SelectElement(m_ioModule, 0, 1);
    }
    ShowPicture();
}

void CEditIOModuleDlg::OnPastePicture()
{
    if (!m_ioModule || !EditAllowed(m_document))
        return;
    const QImage bitmap = GetClipboardBitmap();
    if (!bitmap.isNull() && m_ioModule->SetImage(bitmap))
        if (CMatrixView* view = MatrixView())
            view->SelectElement(m_ioModule, 0, 1);
    ShowPicture();
}

void CEditIOModuleDlg::OnWebPictureSearch()
{
    if (!m_ioModule || !m_document)
        return;
    TakeControls();
    if (!EditAllowed(m_document)) {
        if (IAppInterface* app = IAppInterface::instance())
            app->ShowErrorMsgBox(QStringLiteral("MSG_NORIGHTS"), MovrekUi, MsgBox::MB_ICONEXCLAMATION,
                                 QStringLiteral("You don't have permission to edit this information."));
        return;
    }
    QString query = m_values.manufacturer;
    if (!m_values.reference.isEmpty())
        query += QLatin1Char(' ') + m_values.reference;
    QImage chosen;
    IDocumentDialogs* dialogs = m_document->GetDialogs();
    if (!dialogs || !dialogs->SearchWebImage(this, query, chosen) || chosen.isNull())
        return;
    CPicture picture(chosen);
    CPicture* fitted = &picture;
    if (IAppInterface* app = IAppInterface::instance())
        fitted = app->ResizePicture(fitted, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), false);
    if (fitted && m_ioModule->SetImage(fitted))
        if (CMatrixView* view = MatrixView())
            view->InvalidateElementRect(m_ioModule);
    ShowPicture();
    if (m_picture->IsEmpty())
        if (IAppInterface* app = IAppInterface::instance())
            app->ShowErrorMsgBox(QStringLiteral("ERROR_IMAGELOAD"), PlUi, MsgBox::MB_ICONEXCLAMATION, QString());
}

void CEditIOModuleDlg::OnProduct()
{
    if (!m_ioModule || !m_document || !EditAllowed(m_document))
        return;
    UniversalDb::CProductDataReg product;
    IDocumentDialogs* dialogs = m_document->GetDialogs();
    if (!dialogs || !dialogs->BrowseUDMProduct(this, m_ioModule->GetType(), product))
        return;
    const unsigned copied =
        m_document->DoCopyUDMProductDataToExistingLayoutElement(this, m_ioModule, product, ProductCopyOptions);
    if (copied & ProductManufacturerCopied)
        m_manufacturer->setText(m_ioModule->GetManufacturer());
    if (copied & ProductReferenceCopied)
        m_reference->setText(m_ioModule->GetProductRef());
    if (copied & ProductDescriptionCopied)
        m_manufacturerDescription->setText(m_ioModule->GetManufacturerDescription());
    ShowPicture();
    if (CMatrixView* view = MatrixView())
        view->UpdateTabbedViewForElement(m_ioModule, nullptr);
}

void CEditIOModuleDlg::OnSaveTemplate()
{
    if (CMatrixView* view = MatrixView(); view && m_ioModule)
        view->ExportElementToTemplate(m_ioModule);
}

void CEditIOModuleDlg::OnLoadTemplate()
{
    CMatrixView* view = MatrixView();
    if (!view || !m_ioModule || m_ioModule->GetLinkCount() != 0 || !EditAllowed(m_document))
        return;
    if (view->ImportElementFromTemplate(m_ioModule)) {
        m_plc = m_ioModule->GetPLC();
        FillPLCList();
        FillAccessPoints();
        ShowModule();
    }
}

void CEditIOModuleDlg::TakeControls()
{
    m_values.userCode = m_userCode->text();
    m_values.description = m_description->text();
    m_values.manufacturerDescription = m_manufacturerDescription->text();
    m_values.manufacturer = m_manufacturer->text();
    m_values.reference = m_reference->text();
    m_values.location = m_location->text();
    m_slot = m_slotEdit->text();
    m_module = m_moduleEdit->text();
    const int selected = m_accessPoints->GetCurSel();
    m_values.accessPoint = selected >= 0 ? int(m_accessPoints->GetItemData(selected)) : -1;
}

void CEditIOModuleDlg::RestoreId()
{
    m_matrixCode->setText(QString::number(m_ioModule->GetId()));
    m_matrixCode->setFocus();
}

bool CEditIOModuleDlg::CheckNewId()
{
    bool read = false;
    const qulonglong typed = m_matrixCode->text().toULongLong(&read);
    const bool readable = read && typed <= qulonglong(std::numeric_limits<qint64>::max());
    switch (ElementIdentifierCheck(*m_document, *m_ioModule).Check(qint64(typed), readable)) {
    case ElementIdentifierCheck::Accepted:
        m_values.id = long(typed);
        return true;
    case ElementIdentifierCheck::Refused:
        m_matrixCode->setFocus();
        return false;
    case ElementIdentifierCheck::RestoreOwn:
        RestoreId();
        return false;
    }
    return false;
}

void CEditIOModuleDlg::OnOK()
{
    if (!m_ioModule)
        return;
    TakeControls();
    bool read = false;
    const qulonglong typed = m_matrixCode->text().toULongLong(&read);
    if (!read || typed != qulonglong(m_ioModule->GetId())) {
        if (m_document && !CheckNewId())
            return;
        if (!m_document)
            m_values.id = long(typed);
    }
    if (m_document && EditAllowed(m_document))
        m_ioModule->SetPLC(m_plc);
    accept();
}
