#include "modules/reqmatrix/dialogs/CEditInElementDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CStaticPicture.h"
#include "controls/LimitedText.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/COutputFeedbackInfo.h"
#include "layout/elementAddInfo.h"
#include "layoutui/CEditElPLCParamDlg.h"
#include "layoutui/CLayoutEditTriggeredSFsDlg.h"
#include "layoutui/COSSDSEditDlg.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CAddInfoIODlg.h"
#include "modules/reqmatrix/dialogs/CLabelColorPicker.h"
#include "modules/reqmatrix/dialogs/ElementDataActions.h"
#include "modules/reqmatrix/dialogs/ElementDataLabels.h"
#include "modules/reqmatrix/dialogs/ElementIdentifierCheck.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace LayoutMatrixSpace;
using ReqMatrixModule::MovrekUi;
using ReqMatrixModule::RodeUi;

namespace {

constexpr int DescriptionLimit = 255;
constexpr int UserCodeLimit = 32;
constexpr int AccessPointImageSize = 96;
constexpr int AccessoriesIcon = 0;
// The project calculates its performance levels with the PL diagram.
constexpr int PLDiagramModule = 1;

// The colours the label colour picker offers before its entry for any other colour.
constexpr quint32 PickerColours[] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* namedEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QCheckBox* namedCheck(const QString& name, const QString& text, QWidget* parent)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(name);
    return check;
}

void warn(const QString& key, const QString& defaultText)
{
    ReqMatrixModule::MessageBox(ReqMatrixModule::Text(RodeUi, key, defaultText),
                                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace

CEditInElementDlg::CEditInElementDlg(QWidget* parent)
    : QDialog(parent)
    , m_matrixLabel(new QLabel(QStringLiteral("Matrix Code:"), this))
    , m_matrixCode(namedEdit(QStringLiteral("MatrixCode"), this))
    , m_rangeLabel(new QLabel(QStringLiteral("-"), this))
    , m_userCodeLabel(new QLabel(QStringLiteral("User Code:"), this))
    , m_userCode(namedEdit(QStringLiteral("UserCode"), this))
    , m_descriptionLabel(new QLabel(QStringLiteral("Functional Description:"), this))
    , m_description(namedEdit(QStringLiteral("Description"), this))
    , m_manufacturerLabel(new QLabel(QStringLiteral("Manufacturer:"), this))
    , m_manufacturer(namedEdit(QStringLiteral("Manufacturer"), this))
    , m_manufacturerDescriptionLabel(new QLabel(QStringLiteral("Manufaturer's Description:"), this))
    , m_manufacturerDescription(namedEdit(QStringLiteral("ManufacturerDescription"), this))
    , m_referenceLabel(new QLabel(QStringLiteral("Manufacturer's Reference:"), this))
    , m_reference(namedEdit(QStringLiteral("Reference"), this))
    , m_product(namedButton(QStringLiteral("Product"), QStringLiteral("..."), this))
    , m_locationLabel(new QLabel(QStringLiteral("Location:"), this))
    , m_location(namedEdit(QStringLiteral("Location"), this))
    , m_accessPointLabel(new QLabel(QStringLiteral("Access Point:"), this))
    , m_accessPoints(new CustomUICtrls::CComboBoxImg(this))
    , m_colorLabel(new QLabel(QStringLiteral("Label Color:"), this))
    , m_labelColor(new QToolButton(this))
    , m_otherColor(nullptr)
    , m_excludeFromMatrix(namedCheck(QStringLiteral("ExcludeFromMatrix"), QStringLiteral("Exclude From Matrix"), this))
    , m_autoResetCheck(namedCheck(QStringLiteral("AutoReset"), QStringLiteral("Auto reset"), this))
    , m_plcCheck(namedCheck(QStringLiteral("PLCCheck"), QStringLiteral("PLC"), this))
    , m_validations(new QGroupBox(QStringLiteral("Validation and configuration:"), this))
    , m_plcConfigButton(namedButton(QStringLiteral("PLCConfiguration"), QStringLiteral("PLC Configuration"), this))
    , m_validationButton(
          namedButton(QStringLiteral("ValidationConfiguration"), QStringLiteral("Validation Configuration"), this))
    , m_detectionFields(namedButton(QStringLiteral("DetectionFields"), QStringLiteral("Detection Fields"), this))
    , m_accessories(namedButton(QStringLiteral("Accessories"), QStringLiteral("Accesories"), this))
    , m_editLinks(namedButton(QStringLiteral("EditLinks"), QStringLiteral("Edit Links"), this))
    , m_addInfo(namedButton(QStringLiteral("AdditionalInformation"), QStringLiteral("Additional Information"), this))
    , m_addFbInfo(namedButton(QStringLiteral("AdditionalFeedbackInformation"),
                              QStringLiteral("Additional Feedback Information"), this))
    , m_triggered(namedButton(QStringLiteral("TriggeredFunctions"), QStringLiteral("Triggered Functions"), this))
    , m_picture(new CustomUICtrls::CStaticPicture(this))
    , m_pictureButton(namedButton(QStringLiteral("Picture"), QString(), this))
    , m_paste(namedButton(QStringLiteral("PastePicture"), QStringLiteral("Paste"), this))
    , m_webSearch(namedButton(QStringLiteral("WebSearch"), QStringLiteral("Web"), this))
    , m_saveTemplate(namedButton(QStringLiteral("SaveTemplate"), QStringLiteral("Save as template"), this))
    , m_loadTemplate(namedButton(QStringLiteral("LoadTemplate"), QStringLiteral("Load from template"), this))
    , m_ok(namedButton(QStringLiteral("OK"), QStringLiteral("Ok"), this))
{
    setWindowTitle(QStringLiteral("Element information"));
    m_accessPoints->setObjectName(QStringLiteral("AccessPoint"));
    m_labelColor->setObjectName(QStringLiteral("LabelColor"));
    m_picture->setObjectName(QStringLiteral("PictureFrame"));
    m_picture->setMinimumSize(160, 120);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);

    auto* colours = new QMenu(m_labelColor);
    for (quint32 colour : PickerColours) {
        colours->addAction(LayoutMatrixUI::CLabelColorPicker::Swatch(colour), toQColor(colour).name(), this,
                           [this, colour] { SetLabelColorChoice(colour); });
    }
    colours->addSeparator();
    m_otherColor = colours->addAction(QStringLiteral("Other"), this, &CEditInElementDlg::OnOtherColor);
    m_labelColor->setMenu(colours);
    m_labelColor->setPopupMode(QToolButton::InstantPopup);

    auto* grid = new QGridLayout;
    int row = 0;
    auto* matrixRow = new QHBoxLayout;
    matrixRow->addWidget(m_matrixCode);
    matrixRow->addWidget(m_rangeLabel);
    matrixRow->addWidget(m_colorLabel);
    matrixRow->addWidget(m_labelColor);
    grid->addWidget(m_matrixLabel, row, 0);
    grid->addLayout(matrixRow, row++, 1);
    const std::pair<QLabel*, QWidget*> rows[] = {{m_userCodeLabel, m_userCode},
                                                 {m_descriptionLabel, m_description},
                                                 {m_manufacturerLabel, m_manufacturer},
                                                 {m_manufacturerDescriptionLabel, m_manufacturerDescription},
                                                 {m_locationLabel, m_location},
                                                 {m_accessPointLabel, m_accessPoints}};
    for (const auto& [label, field] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    }
    auto* referenceRow = new QHBoxLayout;
    referenceRow->addWidget(m_reference);
    referenceRow->addWidget(m_product);
    grid->addWidget(m_referenceLabel, row, 0);
    grid->addLayout(referenceRow, row++, 1);
    auto* checks = new QHBoxLayout;
    for (QWidget* check : {m_excludeFromMatrix, m_autoResetCheck, m_plcCheck})
        checks->addWidget(check);
    grid->addLayout(checks, row++, 0, 1, 2);

    auto* validationButtons = new QGridLayout(m_validations);
    QWidget* const groupButtons[] = {m_plcConfigButton, m_validationButton, m_detectionFields, m_accessories,
                                     m_editLinks,       m_addInfo,          m_addFbInfo,       m_triggered};
    int index = 0;
    for (QWidget* button : groupButtons) {
        validationButtons->addWidget(button, index / 2, index % 2);
        ++index;
    }
    grid->addWidget(m_validations, row++, 0, 1, 2);

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(m_picture, 1);
    auto* pictureButtons = new QHBoxLayout;
    for (QWidget* button : {m_pictureButton, m_paste, m_webSearch})
        pictureButtons->addWidget(button);
    pictureColumn->addLayout(pictureButtons);
    pictureColumn->addWidget(m_saveTemplate);
    pictureColumn->addWidget(m_loadTemplate);
    pictureColumn->addStretch();
    pictureColumn->addWidget(m_ok);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(pictureColumn);

    m_description->setMaxLength(DescriptionLimit);
    m_userCode->setMaxLength(UserCodeLimit);
    m_matrixCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_matrixCode));

    connect(m_ok, &QPushButton::clicked, this, &CEditInElementDlg::OnOK);
    connect(m_editLinks, &QPushButton::clicked, this, &CEditInElementDlg::OnEditLinks);
    connect(m_plcCheck, &QCheckBox::clicked, this, &CEditInElementDlg::OnPLCCheck);
    connect(m_plcConfigButton, &QPushButton::clicked, this, &CEditInElementDlg::OnPLCConfiguration);
    connect(m_detectionFields, &QPushButton::clicked, this, &CEditInElementDlg::OnDetectionFields);
    connect(m_addInfo, &QPushButton::clicked, this, &CEditInElementDlg::OnAdditionalInfo);
    connect(m_addFbInfo, &QPushButton::clicked, this, &CEditInElementDlg::OnAdditionalFeedbackInfo);
    connect(m_triggered, &QPushButton::clicked, this, &CEditInElementDlg::OnTriggeredFunctions);
    connect(m_saveTemplate, &QPushButton::clicked, this, &CEditInElementDlg::OnSaveTemplate);
    connect(m_loadTemplate, &QPushButton::clicked, this, &CEditInElementDlg::OnLoadTemplate);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CEditInElementDlg::updateIdleButtons);
}

CEditInElementDlg::~CEditInElementDlg() = default;

void CEditInElementDlg::SetDocument(CMovrekDoc* document)
{
    m_document = document;
    if (m_actions)
        m_actions->SetDocument(document);
}

void CEditInElementDlg::SetElement(CLayoutElement* element)
{
    m_element = element;
    delete m_actions;
    const ElementDataFields fields{m_manufacturer, m_reference, m_manufacturerDescription, m_picture, m_pictureButton};
    m_actions = new ElementDataActions(*this, element, fields,
                                       [](const CLayoutObject& object) { return object.IsTypedElement() != 0; });
    m_actions->SetDocument(m_document);
    connect(m_pictureButton, &QPushButton::clicked, m_actions, &ElementDataActions::Picture, Qt::UniqueConnection);
    connect(m_paste, &QPushButton::clicked, m_actions, [this] {
        m_actions->PastePicture();
        updateIdleButtons();
    });
    connect(m_webSearch, &QPushButton::clicked, m_actions, [this] {
        readControls();
        m_actions->WebImageSearch();
    });
    connect(m_product, &QPushButton::clicked, m_actions, &ElementDataActions::ProductData);
    connect(m_accessories, &QPushButton::clicked, m_actions, &ElementDataActions::Accessories);
    connect(m_validationButton, &QPushButton::clicked, m_actions, &ElementDataActions::ValidationConfiguration);
    if (m_initialised)
        fillFields();
}

void CEditInElementDlg::SetIdEditable(bool editable)
{
    m_idEditable = editable;
    m_matrixCode->setEnabled(editable);
}

void CEditInElementDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CEditInElementDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    translate();
    if (const CMovrekAppServices* services = ReqMatrixModule::Services()) {
        m_accessories->setIcon(services->GetHICONFromUIId(AccessoriesIcon));
        for (QWidget* widget : {static_cast<QWidget*>(m_matrixLabel), static_cast<QWidget*>(m_matrixCode),
                                static_cast<QWidget*>(m_rangeLabel)})
            widget->setFont(services->GetFont());
    }
    m_matrixCode->setEnabled(m_idEditable);

    const auto* input = dynamic_cast<const CLayoutInputElement*>(m_element);
    const bool detectionFields = input && input->IsOSSDDevice();
    m_detectionFields->setVisible(detectionFields);
    m_detectionFields->setEnabled(detectionFields);

    bool triggered = false;
    if (m_element && m_document && m_document->GetPLCalculationModule() == PLDiagramModule) {
        const auto* relay = dynamic_cast<const CLayoutAuxRelay*>(m_element);
        triggered = m_element->IsOutput() || (relay && relay->WorksAsOutput(&m_document->GetLayoutLinkLst()));
    }
    m_triggered->setVisible(triggered);
    m_triggered->setEnabled(triggered);

    const bool accessories = dynamic_cast<const CAccesoryList*>(m_element) != nullptr;
    m_accessories->setVisible(accessories);
    m_accessories->setEnabled(accessories);

    m_picture->setEnabled(m_element != nullptr);
    m_pictureButton->setVisible(m_element != nullptr);
    m_pictureButton->setEnabled(m_element != nullptr);
    m_product->setEnabled(m_element != nullptr);
    m_saveTemplate->setEnabled(ReqMatrixModule::MatrixView() != nullptr);
    fillFields();
    m_description->setFocus();
}

void CEditInElementDlg::translate()
{
    using ReqMatrixModule::SetTextByKey;
    QString caption = windowTitle();
    if (ReqMatrixModule::LookupText(RodeUi, QStringLiteral("CAPTION_ELEMENTDLG"), caption))
        setWindowTitle(caption);
    ElementDataLabels{m_matrixLabel, m_userCodeLabel, m_descriptionLabel, m_manufacturerDescriptionLabel,
                      m_referenceLabel, m_locationLabel, m_accessPointLabel, m_manufacturerLabel, m_colorLabel}
        .Translate();
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_otherColor, RodeUi, QStringLiteral("OTHER_COLOR"));
    SetTextByKey(m_excludeFromMatrix, RodeUi, QStringLiteral("CHECK_EXFROMMATRIX"));
    SetTextByKey(m_autoResetCheck, RodeUi, QStringLiteral("CHECK_AUTORESET"));
    SetTextByKey(m_plcCheck, RodeUi, QStringLiteral("CHECK_PLCCFG"));
    SetTextByKey(m_plcConfigButton, RodeUi, QStringLiteral("BT_PLCCFG"));
    SetTextByKey(m_validationButton, RodeUi, QStringLiteral("BT_VALCFG"));
    QString group = m_validations->title();
    if (ReqMatrixModule::LookupText(RodeUi, QStringLiteral("LABEL_VALIDATIONS"), group))
        m_validations->setTitle(group);
    SetTextByKey(m_detectionFields, RodeUi, QStringLiteral("LABEL_DFIELD"));
    SetTextByKey(m_accessories, RodeUi, QStringLiteral("LABEL_ACCS"));
    m_editLinks->setText(ReqMatrixModule::Text(RodeUi, QStringLiteral("BT_EDITLINKS"), QStringLiteral("Edit Links")));
    m_addInfo->setText(ReqMatrixModule::Text(RodeUi, QStringLiteral("BT_ADDELINFO"),
                                             QStringLiteral("Additional Information")));
    m_addFbInfo->setText(ReqMatrixModule::Text(RodeUi, QStringLiteral("BT_ADDFBINFO"),
                                               QStringLiteral("Additional Feedback Information")));
    m_triggered->setText(ReqMatrixModule::Text(RodeUi, QStringLiteral("DLG_TRIGEREDSF"),
                                               QStringLiteral("Triggered Functions")));
}

CLayoutTypedElement* CEditInElementDlg::typedElement() const
{
    return m_element && m_element->IsTypedElement() ? dynamic_cast<CLayoutTypedElement*>(m_element) : nullptr;
}

QString CEditInElementDlg::RangeText() const
{
    return ElementIdentifierCheck::RangeText(m_document, m_element);
}

void CEditInElementDlg::fillFields()
{
    if (!m_element)
        return;
    m_values.id = m_element->GetId();
    m_values.userCode = m_element->GetUserCode();
    m_values.reference = m_element->GetProductRef();
    m_values.location = m_element->GetLocationName();
    m_values.description = m_element->GetDescription();
    m_values.manufacturerDescription = m_element->GetManufacturerDescription();
    m_values.labelColor = m_element->GetLabelColor();
    m_values.manufacturer = m_element->GetManufacturer();
    m_values.excludeFromMatrix = m_element->IsExcludedFromMatrix() != 0;

    const auto* input = dynamic_cast<const CLayoutInputElement*>(m_element);
    m_autoResetCheck->setVisible(input != nullptr);
    m_autoReset = input && input->IsAutoReset();
    m_addInfo->setEnabled(m_element->IsInput() || m_element->IsOutput() || m_element->IsReset());
    const bool feedback = m_element->IsOutput() || m_element->IsAuxRelay();
    m_addFbInfo->setVisible(feedback);
    m_addFbInfo->setEnabled(feedback);
    const CLayoutTypedElement* typed = typedElement();
    m_plcCheck->setVisible(typed != nullptr);
    m_plcConfigButton->setVisible(typed != nullptr);
    m_plcConfig = typed && typed->IsPLCConfig();
    m_plcConfigButton->setEnabled(m_plcConfig);

    m_values.accessPoint = ElementDataActions::FillAccessPoints(m_document, AccessPointImageSize, m_accessPointImages,
                                                                *m_accessPoints, m_element);
    m_loadTemplate->setEnabled(m_element->GetLinkCount() == 0);
    m_rangeLabel->setText(RangeText());
    if (const auto* output = dynamic_cast<const CLayoutOutputElement*>(m_element))
        m_addFbInfo->setEnabled(output->HasFeedBackInfoFilled());

    m_matrixCode->setText(QString::number(m_values.id));
    m_userCode->setText(m_values.userCode);
    m_reference->setText(m_values.reference);
    m_location->setText(m_values.location);
    CustomUICtrls::SetTextWithinLimit(*m_description, m_values.description, DescriptionLimit);
    m_manufacturerDescription->setText(m_values.manufacturerDescription);
    m_manufacturer->setText(m_values.manufacturer);
    m_excludeFromMatrix->setChecked(m_values.excludeFromMatrix);
    m_autoResetCheck->setChecked(m_autoReset);
    m_plcCheck->setChecked(m_plcConfig);
    showColour();
    if (m_actions)
        m_actions->ShowPicture();
    updateIdleButtons();
}

void CEditInElementDlg::readControls()
{
    bool parsed = false;
    const qlonglong id = m_matrixCode->text().toLongLong(&parsed);
    // What cannot be an identifier is kept out of range, so OK refuses it.
    m_values.id = parsed && id >= std::numeric_limits<qint32>::min() && id <= std::numeric_limits<qint32>::max()
                      ? long(id)
                      : -1;
    m_values.userCode = m_userCode->text();
    m_values.description = m_description->text();
    m_values.manufacturerDescription = m_manufacturerDescription->text();
    m_values.manufacturer = m_manufacturer->text();
    m_values.reference = m_reference->text();
    m_values.location = m_location->text();
    m_values.excludeFromMatrix = m_excludeFromMatrix->isChecked();
    m_autoReset = dynamic_cast<const CLayoutInputElement*>(m_element) && m_autoResetCheck->isChecked();
    m_plcConfig = typedElement() && m_plcCheck->isChecked();
    const int selected = m_accessPoints->GetCurSel();
    m_values.accessPoint = selected >= 0 ? int(m_accessPoints->GetItemData(selected)) : -1;
}

void CEditInElementDlg::showColour()
{
    QPixmap swatch(24, 16);
    swatch.fill(toQColor(m_values.labelColor));
    m_labelColor->setIcon(QIcon(swatch));
}

void CEditInElementDlg::SetLabelColorChoice(quint32 colour)
{
    m_values.labelColor = colour;
    showColour();
}

void CEditInElementDlg::OnOtherColor()
{
    QColorDialog chooser(toQColor(m_values.labelColor), this);
    if (ReqMatrixModule::RunModal(chooser) == MsgBox::IDOK && chooser.currentColor().isValid())
        SetLabelColorChoice(fromQColor(chooser.currentColor()));
}

void CEditInElementDlg::updateIdleButtons()
{
    m_paste->setEnabled(m_actions && m_actions->CanPastePicture());
    m_webSearch->setEnabled(m_actions && m_actions->CanSearchWeb());
}

bool CEditInElementDlg::mayChange() const
{
    return ElementDataActions::MayChange(m_document);
}

// ---------------------------------------------------------------- OK

void CEditInElementDlg::OnOK()
{
    readControls();
    if (m_document && m_element && m_values.id != m_element->GetId() && !acceptIdentifier())
        return;
    accept();
}

bool CEditInElementDlg::acceptIdentifier()
{
    ElementIdentifierCheck check(*m_document, *m_element);
    check.SetGuardPLDiagram(true);
    const ElementIdentifierCheck::Verdict verdict = check.Check(m_values.id);
    if (verdict == ElementIdentifierCheck::RestoreOwn) {
        m_values.id = m_element->GetId();
        m_matrixCode->setText(QString::number(m_values.id));
    }
    if (verdict != ElementIdentifierCheck::Accepted)
        m_matrixCode->setFocus();
    return verdict == ElementIdentifierCheck::Accepted;
}

// ---------------------------------------------------------------- buttons

void CEditInElementDlg::OnEditLinks()
{
    if (!m_element || !m_document)
        return;
    readControls();
    ElementDataActions::EditLinks(this, m_document, m_element);
    m_loadTemplate->setEnabled(m_element->GetLinkCount() == 0);
}

void CEditInElementDlg::OnPLCCheck()
{
    CLayoutTypedElement* typed = typedElement();
    if (!typed)
        return;
    readControls();
    if (!mayChange()) {
        m_plcCheck->setChecked(typed->IsPLCConfig());
        m_plcConfig = typed->IsPLCConfig();
    } else {
        typed->SetPLCConfig(m_plcConfig);
        m_document->SetModifiedFlag(true);
    }
    m_plcConfigButton->setEnabled(m_plcConfig);
}

void CEditInElementDlg::OnPLCConfiguration()
{
    CLayoutTypedElement* typed = typedElement();
    if (!typed || !m_document || !m_document->LayoutHasAtLeastOnePLC()) {
        warn(QStringLiteral("MSG_ERRNOPLC"), QStringLiteral("You must create a PLC element before editing element "
                                                            "parameters."));
        return;
    }
    if (!mayChange())
        return;
    LayoutMatrixUI::CEditElPLCParamDlg dialog(typed, typed->GetPLCParams(), this);
    dialog.SetDocument(m_document);
    if (!dialog.SetPLC(typed->GetPLC()))
        typed->SetPLC(-1, 1);
    dialog.OnInitDialog();
    ReqMatrixModule::RunModal(dialog);
    typed->SetPLC(dialog.GetPLC(), 0);
    m_document->SetModifiedFlag(true);
    if (const auto* output = dynamic_cast<const CLayoutOutputElement*>(m_element))
        m_addFbInfo->setEnabled(output->HasFeedBackInfoFilled());
}

void CEditInElementDlg::OnDetectionFields()
{
    auto* input = dynamic_cast<CLayoutInputElement*>(m_element);
    if (!input || !mayChange())
        return;
    LayoutMatrixUI::COSSDSEditDlg dialog(this);
    dialog.SetDocument(m_document);
    dialog.SetLayoutView(ReqMatrixModule::MatrixView());
    dialog.SetInputElement(input);
    dialog.SetOSDDs(input->GetOSSDs());
    dialog.OnInitDialog();
    if (ReqMatrixModule::RunModal(dialog) != MsgBox::IDOK || !ReqMatrixModule::EditAllowed(m_document))
        return;
    input->SetOSSDs(*dialog.GetOSSDs());
    m_document->SetModifiedFlag(true);
}

bool CEditInElementDlg::editAddInfo(elementAddInfo& copy, int mode)
{
    if (!mayChange())
        return false;
    CAddInfoIODlg dialog(copy, mode, this);
    if (ReqMatrixModule::RunModal(dialog) != MsgBox::IDOK || !ReqMatrixModule::EditAllowed(m_document))
        return false;
    m_document->SetModifiedFlag(true);
    return true;
}

void CEditInElementDlg::OnAdditionalInfo()
{
    if (auto* input = dynamic_cast<CLayoutInputElement*>(m_element)) {
        elementAddInfo copy(*input->GetAddInfo());
        if (editAddInfo(copy, CAddInfoIODlg::InputMode))
            input->SetAddInfo(&copy);
    } else if (auto* output = dynamic_cast<CLayoutOutputElement*>(m_element)) {
        elementAddInfo copy(*output->GetAddInfo());
        if (editAddInfo(copy, CAddInfoIODlg::OutputMode))
            output->SetAddInfo(&copy);
    } else if (auto* reset = dynamic_cast<CLayoutResetElement*>(m_element)) {
        elementAddInfo copy(*reset->GetAddInfo());
        if (editAddInfo(copy, CAddInfoIODlg::ResetMode))
            reset->SetAddInfo(&copy);
    }
}

void CEditInElementDlg::OnAdditionalFeedbackInfo()
{
    auto* feedback = dynamic_cast<COutputFeedbackInfo*>(m_element);
    if (!feedback)
        return;
    elementAddInfo copy(*feedback->GetAddFbInfo());
    if (editAddInfo(copy, CAddInfoIODlg::FeedbackMode))
        feedback->SetAddFbInfo(&copy);
}

void CEditInElementDlg::OnTriggeredFunctions()
{
    if (!m_element || !m_document)
        return;
    LayoutMatrixUI::CLayoutEditTriggeredSFsDlg dialog(m_document, m_element, nullptr, this);
    dialog.SetLayoutView(ReqMatrixModule::MatrixView());
    dialog.OnInitDialog();
    ReqMatrixModule::RunModal(dialog);
}

void CEditInElementDlg::OnSaveTemplate()
{
    if (CMatrixView* view = ReqMatrixModule::MatrixView(); view && m_element)
        view->ExportElementToTemplate(m_element);
}

void CEditInElementDlg::OnLoadTemplate()
{
    CMatrixView* view = ReqMatrixModule::MatrixView();
    if (!view || !m_element || !mayChange())
        return;
    if (view->ImportElementFromTemplate(m_element))
        fillFields();
}
