#include "modules/reqmatrix/dialogs/CContainerEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutContainer.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CLabelColorPicker.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixUI::CLabelColorPicker;
using ReqMatrixModule::RodeUi;
using ReqMatrixModule::Text;
using RiskAssessmentUI::WithControlId;

namespace {
QLineEdit* containerField(QWidget* parent, int id)
{
    return WithControlId(new QLineEdit(parent), id);
}
} // namespace

CContainerEditDlg::CContainerEditDlg(QWidget* parent)
    : CContainerElementsDlg(parent)
    , m_matrixCode(containerField(this, IDC_MATRIX_CODE))
    , m_description(containerField(this, IDC_DESCRIPTION))
    , m_manufacturerDescription(containerField(this, IDC_MANUFACTURER_DESCRIPTION))
    , m_manufacturer(containerField(this, IDC_MANUFACTURER))
    , m_reference(containerField(this, IDC_REFERENCE))
    , m_location(containerField(this, IDC_LOCATION))
    , m_userCode(containerField(this, IDC_USER_CODE))
    , m_accessPoint(WithControlId(new QComboBox(this), IDC_ACCESS_POINT))
    , m_bkColorButton(WithControlId(new QToolButton(this), IDC_BK_COLOR))
    , m_accessoriesButton(WithControlId(new QPushButton(this), IDC_ACCESSORIES))
    , m_productButton(WithControlId(new QPushButton(QStringLiteral("..."), this), IDC_PRODUCT))
    , m_saveTemplateButton(WithControlId(new QPushButton(QStringLiteral("Save as template..."), this), IDC_SAVE_TEMPLATE))
    , m_loadTemplateButton(WithControlId(new QPushButton(QStringLiteral("Load from template..."), this), IDC_LOAD_TEMPLATE))
    , m_bkColorLabel(new QLabel(this))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Cabinet elements editor:"));
    resize(720, 560);
    m_header->setText(QStringLiteral("Contained output elements:"));
    m_matrixCode->setReadOnly(true);
    m_userCode->setMaxLength(UserCodeLength);
    m_bkColorButton->setPopupMode(QToolButton::InstantPopup);

    const struct
    {
        QLineEdit* field;
        QLabel* ElementDataLabels::*label;
        const char* builtIn;
    } fields[] = {
        {m_matrixCode, &ElementDataLabels::matrixCode, "Matrix Code:"},
        {m_description, &ElementDataLabels::description, "Functional Description:"},
        {m_manufacturerDescription, &ElementDataLabels::manufacturerDescription, "Manuacturer's Description:"},
        {m_manufacturer, &ElementDataLabels::manufacturer, "Manufacturer:"},
        {m_reference, &ElementDataLabels::reference, "Manufacturer's Reference:"},
        {m_location, &ElementDataLabels::location, "Location:"},
        {m_userCode, &ElementDataLabels::userCode, "User Code:"},
    };
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const auto& entry : fields) {
        auto* label = new QLabel(QString::fromUtf8(entry.builtIn), this);
        m_labels.*entry.label = label;
        grid->addWidget(label, row, 0);
        grid->addWidget(entry.field, row, 1, 1, entry.field == m_reference ? 1 : 2);
        ++row;
    }
    grid->addWidget(m_productButton, row - 3, 2);
    auto* accessPointLabel = new QLabel(QStringLiteral("Access Point:"), this);
    m_labels.accessPoint = accessPointLabel;
    grid->addWidget(accessPointLabel, row, 0);
    grid->addWidget(m_accessPoint, row++, 1, 1, 2);
    grid->addWidget(m_bkColorLabel, row, 0);
    grid->addWidget(m_bkColorButton, row, 1);
    grid->addWidget(m_accessoriesButton, row++, 2);
    auto* templates = new QHBoxLayout;
    templates->addWidget(m_saveTemplateButton);
    templates->addWidget(m_loadTemplateButton);
    templates->addStretch();
    grid->addLayout(templates, row++, 0, 1, 3);
    grid->addWidget(m_header, row++, 0, 1, 3);
    grid->addWidget(m_list, row, 0, 1, 3);
    grid->setRowStretch(row++, 1);
    grid->addWidget(m_hint, row++, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_editLinksButton);
    buttons->addStretch();
    buttons->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    grid->addLayout(buttons, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(m_accessPoint, &QComboBox::activated, this, &CContainerEditDlg::OnAccessPointChanged);
    connect(m_productButton, &QPushButton::clicked, this, &CContainerEditDlg::OnProduct);
    connect(m_accessoriesButton, &QPushButton::clicked, this, &CContainerEditDlg::OnAccessories);
    connect(m_saveTemplateButton, &QPushButton::clicked, this, &CContainerEditDlg::OnSaveTemplate);
    connect(m_loadTemplateButton, &QPushButton::clicked, this, &CContainerEditDlg::OnLoadTemplate);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CContainerEditDlg::~CContainerEditDlg() = default;

void CContainerEditDlg::SetBkColor(quint32 color)
{
    m_bkColor = color;
    m_bkColorButton->setIcon(CLabelColorPicker::Swatch(color));
}

void CContainerEditDlg::OnInitDialog()
{
    if (CMovrekAppServices* services = ReqMatrixModule::Services()) {
        m_accessoriesButton->setIcon(services->GetHICONFromUIId(0));
        m_matrixCode->setFont(services->GetFont());
        m_labels.matrixCode->setFont(services->GetFont());
    }
    TranslateTexts();
    InitElementList();
    PopulateElementList();
    FillFields();
    EnableRowButtons(!m_list->GetSelectedRows().isEmpty());
}

void CContainerEditDlg::TranslateTexts()
{
    m_labels.Translate();
    m_accessoriesButton->setText(Text(RodeUi, QStringLiteral("LABEL_ACCS"), QStringLiteral("Accesories")));
    m_bkColorLabel->setText(Text(RodeUi, QStringLiteral("LABEL_BKCOLOR"), QStringLiteral("Background color:")));
    BuildColorMenu();
}

void CContainerEditDlg::BuildColorMenu()
{
    static const quint32 palette[] = {
        RGBValue(255, 255, 255), RGBValue(192, 192, 192), RGBValue(128, 128, 128), RGBValue(255, 255, 192),
        RGBValue(255, 224, 192), RGBValue(255, 192, 192), RGBValue(192, 255, 192), RGBValue(192, 224, 255),
    };
    auto* menu = new QMenu(m_bkColorButton);
    for (const quint32 color : palette) {
        QAction* action = menu->addAction(CLabelColorPicker::Swatch(color), toQColor(color).name());
        connect(action, &QAction::triggered, this, [this, color] { SetBkColor(color); });
    }
    menu->addSeparator();
    connect(menu->addAction(Text(RodeUi, QStringLiteral("OTHER_COLOR"), QStringLiteral("Other"))), &QAction::triggered,
            this, &CContainerEditDlg::OnOtherColor);
    delete m_bkColorButton->menu();
    m_bkColorButton->setMenu(menu);
}

void CContainerEditDlg::OnOtherColor()
{
    QColorDialog picker(toQColor(m_bkColor), this);
    if (ReqMatrixModule::RunModal(picker) == QDialog::Accepted)
        SetBkColor(fromQColor(picker.currentColor()));
}

void CContainerEditDlg::FillFields()
{
    if (!m_container)
        return;
    QString tag;
    m_container->GetTagId(tag, 0);
    m_matrixCode->setText(tag);
    m_reference->setText(m_container->GetProductRef());
    m_location->setText(m_container->GetLocationName());
    m_description->setText(m_container->GetDescription());
    m_manufacturerDescription->setText(m_container->GetManufacturerDescription());
    m_manufacturer->setText(m_container->GetManufacturer());
    m_userCode->setText(m_container->GetUserCode());
    SetBkColor(m_bkColor);
    FillAccessPoints();
}

void CContainerEditDlg::FillAccessPoints()
{
    m_accessPoint->clear();
    m_accessPoint->addItem(m_noAccessPoint, -1);
    if (m_document)
        for (const auto& point : m_document->GetAccessPointsArray())
            if (point)
                m_accessPoint->addItem(
                    SafeFormat(QStringLiteral("%02d - %s"), {qlonglong(point->GetID()), point->GetDescription()}),
                    point->GetID());
    const int selected = m_accessPoint->findData(m_container ? m_container->GetAccessPointId() : -1);
    m_accessPoint->setCurrentIndex(selected < 0 ? 0 : selected);
    ReqMatrixModule::SetComboDropWidth(*m_accessPoint);
}

void CContainerEditDlg::PopulateElementList()
{
    CContainerElementsDlg::PopulateElementList();
    m_loadTemplateButton->setEnabled(m_list->GetItemCount() == 0);
}

void CContainerEditDlg::done(int)
{
    StoreValues();
    CContainerElementsDlg::done(QDialog::Accepted);
}

void CContainerEditDlg::StoreValues()
{
    if (m_container) {
        m_values.id = m_container->GetId();
        m_values.excludeFromMatrix = m_container->IsExcludedFromMatrix();
        m_values.labelColor = m_container->GetLabelColor();
    }
    m_values.accessPoint = m_accessPoint->currentIndex() < 0 ? -1 : m_accessPoint->currentData().toInt();
    m_values.description = m_description->text();
    m_values.location = m_location->text();
    m_values.reference = m_reference->text();
    m_values.manufacturer = m_manufacturer->text();
    m_values.manufacturerDescription = m_manufacturerDescription->text();
    m_values.userCode = m_userCode->text();
}

void CContainerEditDlg::OnAccessPointChanged(int index)
{
    if (index < 0 || !m_container || m_list->GetItemCount() == 0 || !EditAllowed())
        return;
    const QString question = Text(RodeUi, QStringLiteral("MSG_CONTAINERCOPYZONE"),
                                  QStringLiteral("Do you want to place the contained elements in the same zone?"));
    if (ReqMatrixModule::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    const int accessPoint = m_accessPoint->itemData(index).toInt();
    for (CLayoutElement* element : m_container->GetContainedElements())
        element->SetAccessPointId(accessPoint, 0);
    m_document->SetModifiedFlag(true);
    PopulateElementList();
}

void CContainerEditDlg::RefreshContainerOnView()
{
    if (m_view)
        m_view->UpdateTabbedViewForElement(m_container, nullptr);
}

void CContainerEditDlg::OnProduct()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!m_container || !dialogs || !EditAllowed())
        return;
    UniversalDb::CProductDataReg product;
    if (!dialogs->BrowseUDMProduct(this, int(m_container->GetType()), product))
        return;
    // The copy options the user is offered follow from what the cabinet and the product hold.
    const unsigned copied = m_document->DoCopyUDMProductDataToExistingLayoutElement(this, m_container, product,
                                                                                    UniversalDb::CopyAccessoryList);
    if (copied & UniversalDb::CopyManufacturer)
        m_manufacturer->setText(m_container->GetManufacturer());
    if (copied & UniversalDb::CopyReference)
        m_reference->setText(m_container->GetProductRef());
    if (copied & UniversalDb::CopyDescription)
        m_manufacturerDescription->setText(m_container->GetManufacturerDescription());
    RefreshContainerOnView();
}

void CContainerEditDlg::OnAccessories()
{
    if (m_container && EditAllowed() && LayoutMatrixUI::CAccesoriesDlg::EditElementAccessories(this, m_document, m_container))
        RefreshContainerOnView();
}

void CContainerEditDlg::OnSaveTemplate()
{
    if (m_view && m_container)
        m_view->ExportElementToTemplate(m_container);
}

void CContainerEditDlg::OnLoadTemplate()
{
    if (!m_view || !m_container || !m_container->GetContainedElements().empty() || !EditAllowed())
        return;
    if (!m_view->ImportElementFromTemplate(m_container))
        return;
    m_bkColor = m_container->GetBkColor();
    FillFields();
    PopulateElementList();
}

std::vector<QString> CContainerEditDlg::MenuTexts() const
{
    return {
        m_editLinksButton->text(),
        Text(RodeUi, QStringLiteral("BT_ADDLINKS"), QStringLiteral("Add Links")),
        Text(RodeUi, QStringLiteral("MNU_COPYLINKSFROMEL"), QStringLiteral("Copy links from another Element...")),
    };
}

bool CContainerEditDlg::IsMenuItemEnabled(int item) const
{
    return item >= MenuEditLinks && item <= MenuCopyLinks && EditAllowed() && SelectionMark() >= 0;
}

void CContainerEditDlg::RunMenuItem(int item, int row)
{
    CLayoutElement* element = ElementOfRow(row);
    if (!element)
        return;
    switch (item) {
    case MenuEditLinks:
        m_list->clearSelection();
        m_list->SelectItem(row, true);
        m_list->selectionModel()->setCurrentIndex(m_list->Model()->index(row, 0), QItemSelectionModel::NoUpdate);
        EditElementLinks();
        return;
    case MenuAddLinks:
        m_view->OnSelectLink(element, this);
        break;
    case MenuCopyLinks:
        m_document->DoCopyElementLinks(this, element);
        break;
    default:
        return;
    }
    SelectOnLayoutView(row);
}

void CContainerEditDlg::OnElementsDeleted()
{
    if (CLayoutMatrixTabbedViews* tabs = ReqMatrixModule::TabbedViews())
        tabs->UpdateTabs(m_view);
}
