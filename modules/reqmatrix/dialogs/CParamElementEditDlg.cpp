#include "modules/reqmatrix/dialogs/CParamElementEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "controls/LimitedText.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CLabelColorPicker.h"
#include "modules/reqmatrix/dialogs/ElementDataActions.h"
#include "modules/reqmatrix/dialogs/ElementDataLabels.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using ReqMatrixModule::MovrekUi;
using ReqMatrixModule::RodeUi;

namespace LayoutMatrixUI {

namespace {

// The access point list's pictures.
constexpr int AccessPointImageSize = 64;
// The lengths the element's fields hold.
constexpr int UserCodeLength = 32;
constexpr int DescriptionLength = 255;

QString text(const QString& section, const char* key, const char* defaultText)
{
    return ReqMatrixModule::Text(section, QString::fromLatin1(key), QString::fromUtf8(defaultText));
}

template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption = {})
{
    auto* created = named(new QPushButton(caption, parent), name);
    // Enter in a field must not press a button.
    created->setAutoDefault(false);
    return created;
}

} // namespace

CParamElementEditDlg::CParamElementEditDlg(CManufacturerParamTables::Kind kind, QWidget* parent)
    : QDialog(parent)
    , m_manufacturerDescriptionLabel(named(new QLabel(QStringLiteral("Manufacturer's Description:"), this),
                                           "ManufacturerDescriptionLabel"))
    , m_tables(std::make_unique<CManufacturerParamTables>(kind, *this))
    , m_matrixLabel(named(new QLabel(QStringLiteral("Matrix Code:"), this), "MatrixCodeLabel"))
    , m_matrixCode(named(new QLineEdit(this), "MatrixCode"))
    , m_userCodeLabel(named(new QLabel(QStringLiteral("User Code:"), this), "UserCodeLabel"))
    , m_userCode(named(new QLineEdit(this), "UserCode"))
    , m_descriptionLabel(named(new QLabel(QStringLiteral("Functional Description:"), this), "DescriptionLabel"))
    , m_description(named(new QLineEdit(this), "Description"))
    , m_manufacturerDescription(named(new QLineEdit(this), "ManufacturerDescription"))
    , m_manufacturerLabel(named(new QLabel(QStringLiteral("Manufacturer:"), this), "ManufacturerLabel"))
    , m_manufacturer(named(new QLineEdit(this), "Manufacturer"))
    , m_referenceLabel(named(new QLabel(QStringLiteral("Manufacturer's Reference:"), this), "ReferenceLabel"))
    , m_reference(named(new QLineEdit(this), "Reference"))
    , m_productData(button(this, "ProductData", QStringLiteral("...")))
    , m_locationLabel(named(new QLabel(QStringLiteral("Location:"), this), "LocationLabel"))
    , m_location(named(new QLineEdit(this), "Location"))
    , m_accessPointLabel(named(new QLabel(QStringLiteral("Access Point:"), this), "AccessPointLabel"))
    , m_accessPoints(named(new CustomUICtrls::CComboBoxImg(this), "AccessPoint"))
    , m_colourLabel(named(new QLabel(QStringLiteral("Label Color:"), this), "LabelColorLabel"))
    , m_colour(named(new CLabelColorPicker(this), "LabelColor"))
    , m_exclude(named(new QCheckBox(QStringLiteral("Exclude From Matrix"), this), "ExcludeFromMatrix"))
    , m_picture(named(new CustomUICtrls::CStaticPicture(this), "Picture"))
    , m_pictureButton(button(this, "PictureButton", QStringLiteral("Picture")))
    , m_paste(button(this, "PastePicture", QStringLiteral("Paste")))
    , m_webSearch(button(this, "WebImageSearch", QStringLiteral("Search")))
    , m_accessories(button(this, "Accessories", QStringLiteral("Accesories")))
    , m_validation(button(this, "ValidationConfiguration", QStringLiteral("Validation Configuration")))
    , m_parametersGroup(named(new QGroupBox(QStringLiteral("Manufacturer's Parameters:"), this), "ParametersGroup"))
    , m_inputLabel(named(new QLabel(this), "InputParametersLabel"))
    , m_outputLabel(named(new QLabel(this), "OutputParametersLabel"))
    , m_addButtons{button(this, "AddInput"), button(this, "AddOutput")}
    , m_deleteButtons{button(this, "DeleteInputs"), button(this, "DeleteOutputs")}
    , m_fromDatabase(button(this, "FromDatabase"))
    , m_connections(named(new QGroupBox(this), "ConnectedElements"))
    , m_ownFields(new QGridLayout)
    , m_ownButtons(new QHBoxLayout)
    , m_ok(button(this, "OK", QStringLiteral("Ok")))
    , m_cancel(button(this, "Cancel", QStringLiteral("Cancel")))
{
    m_matrixCode->setReadOnly(true);
    m_picture->setMinimumSize(160, 120);
    // The close box cancels; there is no Cancel button to press.
    m_cancel->hide();

    auto* general = new QGridLayout;
    BuildGeneralData(*general);
    auto* connections = new QHBoxLayout(m_connections);
    connections->setContentsMargins(6, 6, 6, 6);
    auto* closing = new QHBoxLayout;
    closing->addLayout(m_ownButtons);
    closing->addStretch();
    closing->addWidget(m_ok);
    closing->addWidget(m_cancel);

    auto* page = new QVBoxLayout(this);
    page->addLayout(general);
    page->addLayout(m_ownFields);
    page->addWidget(BuildParameters());
    page->addWidget(m_connections);
    page->addLayout(closing);

    for (int selector : {CManufacturerParamTables::Inputs, CManufacturerParamTables::Outputs}) {
        connect(m_addButtons[selector], &QPushButton::clicked, this, [this, selector] { m_tables->Add(selector); });
        connect(m_deleteButtons[selector], &QPushButton::clicked, this,
                [this, selector] { m_tables->Delete(selector); });
    }
    connect(m_fromDatabase, &QPushButton::clicked, this, [this] { m_tables->ReplaceFromDatabase(); });
    connect(m_ok, &QPushButton::clicked, this, &CParamElementEditDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CParamElementEditDlg::UpdateDataButtons);
}

CParamElementEditDlg::~CParamElementEditDlg() = default;

void CParamElementEditDlg::BuildGeneralData(QGridLayout& grid)
{
    grid.addWidget(m_matrixLabel, 0, 0);
    grid.addWidget(m_matrixCode, 0, 1);
    grid.addWidget(m_colourLabel, 0, 2);
    grid.addWidget(m_colour, 0, 3);
    const struct
    {
        QWidget* label;
        QWidget* field;
        QWidget* beside;
    } rows[] = {{m_userCodeLabel, m_userCode, nullptr},
                {m_descriptionLabel, m_description, nullptr},
                {m_manufacturerDescriptionLabel, m_manufacturerDescription, nullptr},
                {m_manufacturerLabel, m_manufacturer, m_accessories},
                {m_referenceLabel, m_reference, m_productData},
                {m_locationLabel, m_location, nullptr},
                {m_accessPointLabel, m_accessPoints, nullptr}};
    int row = 1;
    for (const auto& entry : rows) {
        grid.addWidget(entry.label, row, 0);
        grid.addWidget(entry.field, row, 1, 1, entry.beside ? 2 : 3);
        if (entry.beside)
            grid.addWidget(entry.beside, row, 3);
        ++row;
    }
    grid.addWidget(m_exclude, row, 1);
    grid.addWidget(m_validation, row, 3);
    grid.addWidget(m_picture, 0, 4, 7, 1);
    auto* pictureButtons = new QHBoxLayout;
    for (QWidget* control : {m_pictureButton, m_paste, m_webSearch})
        pictureButtons->addWidget(control);
    grid.addLayout(pictureButtons, 7, 4);
}

QGroupBox* CParamElementEditDlg::BuildParameters()
{
    auto* grid = new QGridLayout(m_parametersGroup);
    QLabel* const labels[] = {m_inputLabel, m_outputLabel};
    for (int selector : {CManufacturerParamTables::Inputs, CManufacturerParamTables::Outputs}) {
        const int column = selector * 2;
        grid->addWidget(labels[selector], 0, column, 1, 2);
        grid->addWidget(m_tables->Table(selector), 1, column, 1, 2);
        grid->addWidget(m_addButtons[selector], 2, column);
        grid->addWidget(m_deleteButtons[selector], 2, column + 1);
    }
    grid->addWidget(m_fromDatabase, 3, 0, 1, 4, Qt::AlignRight);
    return m_parametersGroup;
}

CLayoutViewBasic* CParamElementEditDlg::LayoutView() const
{
    return m_view ? m_view : ReqMatrixModule::MatrixView();
}

CMovrekDoc* CParamElementEditDlg::Document() const
{
    const CLayoutViewBasic* view = LayoutView();
    return view ? view->GetDocument() : nullptr;
}

void CParamElementEditDlg::SetElement(CLayoutElement* element, const CParamData* parameters)
{
    m_element = element;
    m_parameters = parameters;
    m_tables->SetElement(parameters);
}

QPushButton* CParamElementEditDlg::AddConnectionButton(const QString& name, const char* key, const char* defaultText)
{
    QPushButton* created = button(m_connections, "", text(RodeUi, key, defaultText));
    created->setObjectName(name);
    m_connections->layout()->addWidget(created);
    return created;
}

void CParamElementEditDlg::TranslateSharedControls()
{
    using ReqMatrixModule::SetTextByKey;
    ElementDataLabels{m_matrixLabel, m_userCodeLabel, m_descriptionLabel, m_manufacturerDescriptionLabel,
                      m_referenceLabel, m_locationLabel, m_accessPointLabel, m_manufacturerLabel, m_colourLabel}
        .Translate();
    SetTextByKey(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    SetTextByKey(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    QString other = m_colour->GetOtherCaption();
    if (ReqMatrixModule::LookupText(RodeUi, QStringLiteral("OTHER_COLOR"), other))
        m_colour->SetOtherCaption(other);
    SetTextByKey(m_exclude, RodeUi, QStringLiteral("CHECK_EXFROMMATRIX"));
    QString group = m_parametersGroup->title();
    if (ReqMatrixModule::LookupText(RodeUi, QStringLiteral("LABEL_MANUPARAM"), group))
        m_parametersGroup->setTitle(group);
    SetTextByKey(m_validation, RodeUi, QStringLiteral("BT_VALCFG"));
    SetTextByKey(m_accessories, RodeUi, QStringLiteral("LABEL_ACCS"));
    m_fromDatabase->setText(text(RodeUi, "BT_ADDFROMDB", " From Database"));
    for (QPushButton* remove : m_deleteButtons)
        remove->setText(text(RodeUi, "BT_DELETE", "Delete"));
    for (QPushButton* add : m_addButtons)
        add->setText(text(MovrekUi, "IDC_ADD", "Add"));
    m_connections->setTitle(text(RodeUi, "LABEL_CONEL", "Connected Elements:"));
    m_inputLabel->setText(text(RodeUi, "LABEL_INPUTPAR", "Input parameters:"));
    m_outputLabel->setText(text(RodeUi, "LABEL_OUTPAR", "Output parameters:"));

    m_userCode->setMaxLength(UserCodeLength);
    m_description->setMaxLength(DescriptionLength);
    if (const CMovrekAppServices* services = ReqMatrixModule::Services()) {
        m_accessories->setIcon(services->GetHICONFromUIId(0));
        const QFont font = services->GetFont();
        for (QWidget* control : std::initializer_list<QWidget*>{m_matrixLabel, m_matrixCode, m_connections,
                                                                m_parametersGroup, m_inputLabel, m_outputLabel})
            control->setFont(font);
    }
}

void CParamElementEditDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    TranslateSharedControls();
    TranslateOwnControls();
    BindDataActions();
    m_tables->SetupColumns();
    LoadFields();
    m_tables->SynchroniseValues();
    m_tables->Fill();
    UpdateDataButtons();
}

void CParamElementEditDlg::BindDataActions()
{
    // Without an element the data buttons have nothing to act on.
    if (!m_element) {
        for (QPushButton* control : {m_productData, m_pictureButton, m_paste, m_webSearch, m_validation})
            control->setEnabled(false);
        return;
    }
    ElementDataFields fields;
    fields.manufacturer = m_manufacturer;
    fields.reference = m_reference;
    fields.manufacturerDescription = m_manufacturerDescription;
    fields.picture = m_picture;
    fields.pictureButton = m_pictureButton;
    m_actions = std::make_unique<ElementDataActions>(
        *this, m_element, fields, [this](const CLayoutObject& object) { return IsOwnKind(object); });
    m_actions->ShowPicture();
    ElementDataActions* actions = m_actions.get();
    connect(m_productData, &QPushButton::clicked, actions, &ElementDataActions::ProductData);
    connect(m_pictureButton, &QPushButton::clicked, actions, &ElementDataActions::Picture);
    connect(m_paste, &QPushButton::clicked, actions, &ElementDataActions::PastePicture);
    connect(m_webSearch, &QPushButton::clicked, actions, &ElementDataActions::WebImageSearch);
    connect(m_accessories, &QPushButton::clicked, actions, &ElementDataActions::Accessories);
    connect(m_validation, &QPushButton::clicked, actions, &ElementDataActions::ValidationConfiguration);
}

void CParamElementEditDlg::UpdateDataButtons()
{
    m_paste->setEnabled(m_actions && m_actions->CanPastePicture());
    m_webSearch->setEnabled(m_actions && m_actions->CanSearchWeb());
}

void CParamElementEditDlg::LoadFields()
{
    if (m_element) {
        QString tag;
        m_element->GetTagId(tag);
        m_matrixCode->setText(tag);
        m_userCode->setText(m_element->GetUserCode());
        CustomUICtrls::SetTextWithinLimit(*m_description, m_element->GetDescription(), DescriptionLength);
        m_manufacturerDescription->setText(m_element->GetManufacturerDescription());
        m_manufacturer->setText(m_element->GetManufacturer());
        m_reference->setText(m_element->GetProductRef());
        m_location->setText(m_element->GetLocationName());
        m_colour->SetColor(m_element->GetLabelColor());
        m_exclude->setChecked(m_element->IsExcludedFromMatrix());
        m_editValues.id = m_element->GetId();
    }
    FillAccessPoints();
    LoadOwnFields();
}

void CParamElementEditDlg::FillAccessPoints()
{
    m_editValues.accessPoint = ElementDataActions::FillAccessPoints(Document(), AccessPointImageSize,
                                                                    m_accessPointImages, *m_accessPoints, m_element);
}

void CParamElementEditDlg::OnOK()
{
    m_editValues.userCode = m_userCode->text();
    m_editValues.description = m_description->text();
    m_editValues.manufacturerDescription = m_manufacturerDescription->text();
    m_editValues.manufacturer = m_manufacturer->text();
    m_editValues.reference = m_reference->text();
    m_editValues.location = m_location->text();
    m_editValues.excludeFromMatrix = m_exclude->isChecked();
    m_editValues.labelColor = m_colour->GetColor();
    const int selected = m_accessPoints->GetCurSel();
    m_editValues.accessPoint = selected >= 0 ? int(m_accessPoints->GetItemData(selected)) : -1;
    m_tables->Store();
    if (ReadOwnFields())
        accept();
}

void CParamElementEditDlg::keyPressEvent(QKeyEvent* event)
{
    if (!ModuleSupport::SwallowClosingKey(event))
        QDialog::keyPressEvent(event);
}

void CParamElementEditDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CParamElementEditDlg::changeEvent(QEvent* event)
{
    // Rights and search keys may have changed while another window was in front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateDataButtons();
    QDialog::changeEvent(event);
}

} // namespace LayoutMatrixUI
