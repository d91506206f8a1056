#include "productdb/manager/CUDMProductBrowserDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CUDMPane.h"
#include "media/CImageDownloadCache.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/CUsedReferences.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMLibManager.h"
#include "productdb/manager/UDMBrowserParts.h"
#include "serialization/SafeFormat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace UniversalDbUI {

int CUDMProductBrowserDlg::s_searchOpt = CUDMProductBrowserDlg::StartsWith;
RepaintThrottle CUDMProductBrowserDlg::s_repaint(CUDMProductBrowserDlg::RepaintInterval);

namespace {

constexpr unsigned PictureLoadedEvent = CImageDownloadCache::WM_USER + 10;

QLabel* label(int id, const char* text, QWidget* parent)
{
    auto* control = new QLabel(QString::fromLatin1(text), parent);
    control->setObjectName(QString::number(id));
    return control;
}

template <class Control>
Control* named(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

} // namespace

CUDMProductBrowserDlg::CUDMProductBrowserDlg(CUDMLibManager* libManager, elementDbTypes elementType,
                                             const QString* reference, QWidget* parent)
    : CUDMToolbarDlg(IDD, parent),
      m_searchText(reference ? *reference : QString()),
      m_pLibManager(libManager),
      m_elementType(elementType),
      m_selectedElementType(elementType)
{
    setWindowTitle(QStringLiteral("Universal Product Browser"));
    BuildControls();
}

CUDMProductBrowserDlg::~CUDMProductBrowserDlg() = default;

bool CUDMProductBrowserDlg::ChooseProduct(QWidget* parent, elementDbTypes elementType,
                                          UniversalDb::CProductDataReg& chosen)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return false;
    CUDMProductBrowserDlg browser(&services->GetUDMLibraryManager(), elementType, nullptr, parent);
    if (browser.DoModal() != MsgBox::IDOK)
        return false;
    chosen = browser.GetSelectedProduct();
    return true;
}

void CUDMProductBrowserDlg::BuildControls()
{
    m_databases = named(new QComboBox(this), IDC_DATABASES);
    m_types = named(new CustomUICtrls::CComboBoxImg(this), IDC_TYPES);
    m_startsWith = named(new QRadioButton(QStringLiteral("Starts with"), this), IDC_STARTSWITH);
    m_contains = named(new QRadioButton(QStringLiteral("Contains"), this), IDC_CONTAINS);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_startsWith, StartsWith);
    modes->addButton(m_contains, Contains);
    m_reference = named(new QComboBox(this), IDC_REFERENCE);
    m_reference->setEditable(true);
    m_reference->setInsertPolicy(QComboBox::NoInsert);
    m_search = named(new CustomUICtrls::CMFCButtonEx(this), IDC_SEARCH);
    m_search->setText(QStringLiteral("Search..."));
    m_search->setDefault(true);
    m_grid = named(new CUDMGrid(this), IDC_GRID);
    m_status = named(new CustomUICtrls::CColorStaticST(this), IDC_STATUS);
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    auto* cancel = named(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL);
    cancel->setText(QStringLiteral("Cancel"));
    auto* ok = named(new CustomUICtrls::CMFCButtonEx(this), IDC_OK);
    ok->setText(QStringLiteral("Ok"));
    ok->setAutoDefault(false);

    auto* filters = new QGridLayout;
    filters->addWidget(label(IDC_LIBRARYLABEL, "UDM Library:", this), 0, 0);
    filters->addWidget(m_databases, 0, 1);
    filters->addWidget(label(IDC_TYPELABEL, "Element:", this), 0, 2);
    filters->addWidget(m_types, 0, 3);
    filters->addWidget(label(IDC_REFERENCELABEL, "Reference:", this), 1, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(m_startsWith);
    search->addWidget(m_contains);
    search->addWidget(m_reference, 1);
    search->addWidget(m_search);
    filters->addLayout(search, 1, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    DialogLayout()->addLayout(filters);
    DialogLayout()->addWidget(m_grid, 1);
    DialogLayout()->addLayout(buttons);
    resize(900, 600);

    connect(m_databases, &QComboBox::currentIndexChanged, this, &CUDMProductBrowserDlg::OnDatabaseChanged);
    connect(m_types, &QComboBox::currentIndexChanged, this, &CUDMProductBrowserDlg::OnElementTypeChanged);
    connect(modes, &QButtonGroup::idClicked, this, &CUDMProductBrowserDlg::OnSearchModeClicked);
    connect(m_search, &QPushButton::clicked, this, &CUDMProductBrowserDlg::OnSearch);
    connect(ok, &QPushButton::clicked, this, &CUDMProductBrowserDlg::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CUDMProductBrowserDlg::SetFilter(const QString& condition)
{
    m_filter = condition.isEmpty() ? QString() : QStringLiteral(" AND %1").arg(condition);
}

CUDMProductBrowserDlg::ProductQuery CUDMProductBrowserDlg::BuildCondition(elementDbTypes type,
                                                                          const QString& searchText, int searchMode,
                                                                          const QString& filter)
{
    using Pane = PropertyPanels::CUDMPane;
    const Pane::ProductQuery pane =
        Pane::BuildProductQuery(type, Pane::FieldReference, searchText,
                                searchMode == Contains ? Pane::Contains : Pane::StartsWith, Pane::AnyPLSource);
    return {pane.condition + filter, pane.values};
}

// ---------------------------------------------------------------- opening

void CUDMProductBrowserDlg::OnInitDialog()
{
    m_grid->SetSelectionMode(CustomUICtrls::CTableCtrl::selSingleRow);
    CUDMToolbarDlg::OnInitDialog();
    if (IAppInterface* app = IAppInterface::instance())
        findChild<QLabel*>(QString::number(IDC_REFERENCELABEL))->setFont(app->GetFont());
    m_types->EnableDrawImagesOnNonDroppedStatus(false);
    (s_searchOpt == Contains ? m_contains : m_startsWith)->setChecked(true);
    if (!m_pLibManager)
        return;
    m_grid->InitColumns();
    m_reference->setEditText(m_searchText);
    if (!m_searchText.isEmpty())
        m_reference->setFocus();
    PopulateUsedProductRefs();
    PopulateElementTypes();
    PopulateDatabases();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (CImageDownloadCache* cache = services ? services->GetDownloadImageCache() : nullptr) {
        cache->RegisterNotifyWindow(this);
        m_grid->SetDownloadImageCache(cache);
    }
    m_grid->FitColumns(true);
}

void CUDMProductBrowserDlg::TranslateStaticCtrls()
{
    CUDMToolbarDlg::TranslateStaticCtrls();
    UDMBrowserParts::ApplyTexts(*this, {
                                           {IDC_LIBRARYLABEL, "MOVREK_UI", "LABEL_LIBRARY", "Library:"},
                                           {IDC_TYPELABEL, "RODEDEZAV_UI", "LABEL_DEVICE", "Device:"},
                                           {IDC_SEARCH, "MOVREK_UI", "LABEL_SEARCHDB", "Search..."},
                                           {IDC_STARTSWITH, "MOVREK_UI", "LABEL_STARTSW", "Starts with..."},
                                           {IDC_CONTAINS, "MOVREK_UI", "LABEL_CONTAINS", "Contains..."},
                                       });
    QString reference;
    IAppInterface* app = IAppInterface::instance();
    if (app && app->GetUICtrlTxt(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_REF"), reference))
        findChild<QLabel*>(QString::number(IDC_REFERENCELABEL))->setText(reference + QLatin1Char(':'));
    const QImage icon = CProgramResources::LoadIcon(SearchIcon, QSize(16, 16), CProgramResources::LoadTransparent);
    if (!icon.isNull())
        m_search->setIcon(QIcon(QPixmap::fromImage(icon)));
}

// ---------------------------------------------------------------- lists

int CUDMProductBrowserDlg::PopulateUsedProductRefs()
{
    return UDMBrowserParts::FillSuggestions(*m_reference, UniversalDb::CUsedReferences::Products().References());
}

int CUDMProductBrowserDlg::PopulateElementTypes()
{
    if (UDMBrowserParts::FillElementTypes(*m_types, m_elementType) && m_databases->count() > 0)
        OnDatabaseChanged();
    return m_types->count();
}

int CUDMProductBrowserDlg::PopulateDatabases()
{
    if (UDMBrowserParts::FillDatabases(*m_databases, m_pLibManager) == 0)
        return 0;
    OnDatabaseChanged();
    return m_databases->count();
}

void CUDMProductBrowserDlg::ClearGridContents()
{
    m_grid->DeleteNonFixedRows();
    m_products.clear();
}

int CUDMProductBrowserDlg::PopulateProducts()
{
    UniversalDb::CProductDatabase* database = m_pLibManager ? m_pLibManager->GetActiveLibrary() : nullptr;
    if (!database) {
        ClearGridContents();
        UpdateStatus();
        return 0;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProductQuery query = BuildCondition(UDMBrowserParts::ChosenElementType(*m_types), m_searchText, s_searchOpt, m_filter);
    UniversalDb::CProductRecordMap found;
    if (database->IsOpen()) {
        using namespace UniversalDb::ProductDbNames;
        UniversalDb::CProductDataReg product;
        UniversalDb::CProductDatabase::ReadTableRows(
            database->GetDatabase(), PRODUCTS, query.condition, Reference, query.values, [&](const CppSQLite3Query& row) {
                if (!UniversalDb::CProductDatabase::FillProductRecord(row, product))
                    return false;
                found.Insert(product);
                return true;
            });
    }
    // The grid's rows point into the records: they go before the records do.
    ClearGridContents();
    m_products = std::move(found);
    m_grid->LoadProducts(m_products, false, nullptr);
    QApplication::restoreOverrideCursor();
    OnFitRows();
    UpdateStatus();
    return m_grid->GetNonFixedRowCount();
}

void CUDMProductBrowserDlg::UpdateStatus()
{
    UDMBrowserParts::ShowStatus(*m_status, m_elementType, int(m_products.size()), m_searchText);
    OnIdleUpdateCmdUI();
}

// ---------------------------------------------------------------- tool bar

bool CUDMProductBrowserDlg::IsButtonIdNotUsed(int command) const
{
    return command != CmdFitColumns && command != CmdFitRows;
}

bool CUDMProductBrowserDlg::IsMultiSelectMode() const { return m_grid->IsMultiSelectMode(); }

bool CUDMProductBrowserDlg::IsCommandEnabled(int command) const
{
    return UDMBrowserParts::IsGridCommandEnabled(*m_grid, command);
}

std::vector<CUDMToolbarDlg::ToolBarCommand> CUDMProductBrowserDlg::ToolBarSteps()
{
    return UDMBrowserParts::FitSteps(*m_grid, [this] { m_grid->FitColumns(true); });
}

void CUDMProductBrowserDlg::OnFitRows() { UDMBrowserParts::FitRows(*m_grid); }

// ---------------------------------------------------------------- choices

void CUDMProductBrowserDlg::OnDatabaseChanged()
{
    UDMBrowserParts::ShowChosenDatabase(
        *m_databases, m_pLibManager, [this] { ClearGridContents(); }, [this] { PopulateProducts(); });
}

void CUDMProductBrowserDlg::OnElementTypeChanged()
{
    if (m_databases->count() > 0)
        OnDatabaseChanged();
}

void CUDMProductBrowserDlg::OnSearch()
{
    const QString typed = m_reference->currentText();
    if (typed == m_searchText)
        return;
    m_searchText = typed;
    PopulateProducts();
}

void CUDMProductBrowserDlg::OnSearchModeClicked()
{
    if (UDMBrowserParts::TakeSearchOption(*m_contains, s_searchOpt))
        PopulateProducts();
}

void CUDMProductBrowserDlg::OnOk()
{
    const long row = m_grid->GetSelectedRow();
    const UniversalDb::CProductDataReg* product =
        row >= m_grid->GetFixedRowCount() ? m_grid->GetProductOfRow(int(row)) : nullptr;
    if (!product || m_databases->currentText().isEmpty())
        return;
    m_selectedProduct = *product;
    m_selectedDatabase = m_databases->currentText();
    m_selectedElementType = UDMBrowserParts::ChosenElementType(*m_types);
    UniversalDb::CUsedReferences::Products().Add(m_searchText);
    accept();
}

// ---------------------------------------------------------------- window events

void CUDMProductBrowserDlg::OnPictureLoaded()
{
    if (!s_repaint.Allow())
        return;
    m_grid->viewport()->update();
}

bool CUDMProductBrowserDlg::event(QEvent* event)
{
    if (event->type() == QEvent::Type(PictureLoadedEvent)) {
        OnPictureLoaded();
        return true;
    }
    return CUDMToolbarDlg::event(event);
}

void CUDMProductBrowserDlg::resizeEvent(QResizeEvent* event)
{
    CUDMToolbarDlg::resizeEvent(event);
    if (m_grid->isVisible())
        m_grid->FitColumns(true);
}

} // namespace UniversalDbUI
