#include "layoutui/CEditGenElDataDlg.h"

#include "controls/CMFCButtonEx.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDataReg.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Texts = DeviceDialogTexts;
using LayoutMatrixSpace::CAccesoryList;

namespace LayoutMatrixUI {

namespace {

constexpr int GenDataOkBitmap = 228;
constexpr int GenDataCancelBitmap = 229;
constexpr int GenDataProductBitmap = 333;
constexpr int GenDataAccessoriesBitmap = 244;

// The accessories of a type's template are edited in the accessories dialog, with no project:
// the user's right alone decides.
bool editInAccessoriesDialog(QWidget* parent, CAccesoryList& accessories, elementDbTypes type)
{
    CAccesoriesDlg dialog(parent);
    dialog.SetAccesoryList(accessories);
    dialog.SetElementType(type);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    dialog.GetAccesoryList(accessories);
    return true;
}

} // namespace

CEditGenElDataDlg::CEditGenElDataDlg(QWidget* parent)
    : QDialog(parent)
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
    , m_accessoriesButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_productButton(new CustomUICtrls::CMFCButtonEx(this))
    , m_descriptionEdit(new QPlainTextEdit(this))
    , m_manufacturerEdit(new QLineEdit(this))
    , m_referenceEdit(new QLineEdit(this))
    , m_descriptionLabel(new QLabel(QStringLiteral("Description:"), this))
    , m_referenceLabel(new QLabel(QStringLiteral("Manufacturer's Reference:"), this))
    , m_manufacturerLabel(new QLabel(QStringLiteral("Manufacturer:"), this))
    , m_note(new QLabel(QStringLiteral("Note: Empty fields will not be overwritten."), this))
{
    Texts::NameControls({{m_ok, IDC_OK},
                         {m_cancel, IDC_CANCEL},
                         {m_descriptionEdit, IDC_DESCRIPTION},
                         {m_referenceEdit, IDC_REFERENCE},
                         {m_manufacturerEdit, IDC_MANUFACTURER},
                         {m_productButton, IDC_PRODUCT},
                         {m_descriptionLabel, IDC_DESCRIPTION_LABEL},
                         {m_referenceLabel, IDC_REFERENCE_LABEL},
                         {m_manufacturerLabel, IDC_MANUFACTURER_LABEL},
                         {m_accessoriesButton, IDC_ACCESSORIES},
                         {m_note, IDC_NOTE}});
    setWindowTitle(QStringLiteral("Generic Element Data for:"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_accessoriesButton->setText(QStringLiteral("Accesories"));
    for (QLabel* label : {m_descriptionLabel, m_referenceLabel, m_manufacturerLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* fields = new QGridLayout;
    fields->addWidget(m_descriptionLabel, 0, 0);
    fields->addWidget(m_descriptionEdit, 0, 1, 1, 2);
    fields->addWidget(m_manufacturerLabel, 1, 0);
    fields->addWidget(m_manufacturerEdit, 1, 1, 1, 2);
    fields->addWidget(m_referenceLabel, 2, 0);
    fields->addWidget(m_referenceEdit, 2, 1);
    fields->addWidget(m_productButton, 2, 2);
    fields->addWidget(m_accessoriesButton, 3, 0, 1, 3);
    fields->addWidget(m_note, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(642, 310);

    connect(m_ok, &QPushButton::clicked, this, &CEditGenElDataDlg::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_accessoriesButton, &QPushButton::clicked, this, &CEditGenElDataDlg::OnBnClickedAccessories);
    connect(m_productButton, &QPushButton::clicked, this, &CEditGenElDataDlg::OnBnClickedSelectProduct);
}

CEditGenElDataDlg::~CEditGenElDataDlg() = default;

int CEditGenElDataDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CEditGenElDataDlg::OnInitDialog()
{
    if (IAppInterface* app = IAppInterface::instance())
        m_note->setFont(app->GetFont());
    TranslateStaticCtrls();
    ShowTexts(m_data.GetDescription(), m_data.GetManufacturer(), m_data.GetProductRef());
    UpdateAccessoriesCaption();
}

void CEditGenElDataDlg::TranslateStaticCtrls()
{
    QString typeName;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetLayoutElementNameByType(m_elementType, typeName);
    const QString caption =
        Texts::Text(Texts::RodeSection, "DLG_GENELDATA", "Generic Element Data for: %s");
    setWindowTitle(QString(caption).replace(QLatin1String("%s"), typeName));
    Texts::SetIfFound(m_descriptionLabel, Texts::RodeSection, "COL_DESC", QStringLiteral(":"));
    Texts::SetIfFound(m_referenceLabel, Texts::RodeSection, "COL_REF", QStringLiteral(":"));
    Texts::SetIfFound(m_manufacturerLabel, Texts::RodeSection, "COL_MANU", QStringLiteral(":"));
    Texts::SetIfFound(m_ok, Texts::MovrekSection, "OK_BUTTON");
    Texts::SetIfFound(m_cancel, Texts::MovrekSection, "CANCEL_BUTTON");
    Texts::SetIfFound(m_note, Texts::RodeSection, "LABEL_EMPTYFNO_O");
    m_accessoriesLabel = Texts::Text(Texts::RodeSection, "LABEL_ACCS", "Accessories");
    m_ok->SetImage(GenDataOkBitmap);
    m_cancel->SetImage(GenDataCancelBitmap);
    m_productButton->SetImage(GenDataProductBitmap);
    m_accessoriesButton->SetImage(GenDataAccessoriesBitmap);
}

void CEditGenElDataDlg::UpdateAccessoriesCaption()
{
    m_accessoriesButton->setText(QStringLiteral("%1 (%2)").arg(m_accessoriesLabel).arg(m_data.GetAccessoriesCount()));
}

void CEditGenElDataDlg::ShowTexts(const QString& description, const QString& manufacturer, const QString& reference)
{
    m_descriptionEdit->setPlainText(description);
    m_manufacturerEdit->setText(manufacturer);
    m_referenceEdit->setText(reference);
}

void CEditGenElDataDlg::OnBnClickedAccessories()
{
    CAccesoryList working;
    m_data.GetAccesoryList(working);
    const bool edited = m_editAccessories ? m_editAccessories(this, working, m_elementType)
                                          : editInAccessoriesDialog(this, working, m_elementType);
    if (!edited)
        return;
    m_data.SetAccesoryList(working);
    UpdateAccessoriesCaption();
}

void CEditGenElDataDlg::OnBnClickedSelectProduct()
{
    UniversalDb::CProductDataReg product;
    const bool chosen = m_chooseProduct ? m_chooseProduct(this, m_elementType, product)
                                        : UniversalDbUI::CUDMProductBrowserDlg::ChooseProduct(this, m_elementType, product);
    if (chosen)
        TakeProduct(product);
}

void CEditGenElDataDlg::TakeProduct(const UniversalDb::CProductDataReg& product)
{
    CAccesoryList working;
    IAppInterface* app = IAppInterface::instance();
    if (product.GetAccListId() > 0 && (!app || !app->UDMAccListToElementAccList(product.GetAccListId(), &working, 0))) {
        working.Clear();
        Texts::Ask(QStringLiteral("ERROR: Accessory list not found on current product database, failed to copy the "
                                  "accessory list."),
                   MsgBox::MB_ICONEXCLAMATION);
    }
    m_data.SetAccesoryList(working);
    UpdateAccessoriesCaption();
    ShowTexts(product.GetDescription(), product.GetManufacturer(), product.GetReference());
}

void CEditGenElDataDlg::OnBnClickedOk()
{
    m_data.SetDescription(m_descriptionEdit->toPlainText());
    m_data.SetProductRef(m_referenceEdit->text());
    m_data.SetManufacturer(m_manufacturerEdit->text());
    accept();
}

} // namespace LayoutMatrixUI
