#include "productdb/manager/CUDMAccessoryBrowserDlg.h"

#include "app/CProgramResources.h"
#include "controls/CColorStaticST.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/CUDMPane.h"
#include "productdb/CProductDatabase.h"
#include "productdb/CUsedReferences.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMAccessoryGrid.h"
#include "productdb/manager/CUDMLibManager.h"
#include "productdb/manager/UDMBrowserParts.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace UniversalDbUI {

int CUDMAccessoryBrowserDlg::s_searchOpt = CUDMAccessoryBrowserDlg::StartsWith;

namespace {

using RiskAssessmentUI::WithControlId;

QLabel* pickerLabel(int id, const char* text, QWidget* parent)
{
    return WithControlId(new QLabel(QString::fromLatin1(text), parent), id);
}

// The columns that may be searched; nothing else reaches the SQL text.
bool isSearchField(const QString& field)
{
    using namespace UniversalDb::ProductDbNames;
    return field == Description || field == Reference || field == Manufacturer;
}

} // namespace

CUDMAccessoryBrowserDlg::CUDMAccessoryBrowserDlg(CUDMLibManager* libManager, elementDbTypes elementType,
                                                 const QString* searchText, browseMode mode, QWidget* parent)
    : CUDMToolbarDlg(IDD, parent),
      m_browseMode(mode),
      m_elementType(elementType),
      m_selectedElementType(elementType),
      m_pLibManager(libManager),
      m_searchText(searchText ? *searchText : QString())
{
    setWindowTitle(QStringLiteral("Universal Accessory Browser"));
    BuildControls();
}

CUDMAccessoryBrowserDlg::~CUDMAccessoryBrowserDlg()
{
    // The rows point into the list: they go first.
    m_grid->DeleteAllRows(false);
}

void CUDMAccessoryBrowserDlg::BuildControls()
{
    m_databases = WithControlId(new QComboBox(this), IDC_DATABASES);
    m_types = WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_TYPES);
    m_fields = WithControlId(new QComboBox(this), IDC_FIELDS);
    m_startsWith = WithControlId(new QRadioButton(QStringLiteral("Starts with"), this), IDC_STARTSWITH);
    m_contains = WithControlId(new QRadioButton(QStringLiteral("Contains"), this), IDC_CONTAINS);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_startsWith, StartsWith);
    modes->addButton(m_contains, Contains);
    m_searchBox = WithControlId(new QComboBox(this), IDC_SEARCHTEXT);
    m_searchBox->setEditable(true);
    m_searchBox->setInsertPolicy(QComboBox::NoInsert);
    m_search = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_SEARCH);
    m_search->setText(QStringLiteral("Search..."));
    m_search->setDefault(true);
    m_grid = WithControlId(new CUDMAccessoryGrid(this), IDC_GRID);
    m_status = WithControlId(new CustomUICtrls::CColorStaticST(this), IDC_STATUS);
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    auto* cancel = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL);
    cancel->setText(QStringLiteral("Cancel"));
    auto* ok = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK);
    ok->setText(QStringLiteral("Ok"));
    ok->setAutoDefault(false);

    auto* filters = new QGridLayout;
    filters->addWidget(pickerLabel(IDC_LIBRARYLABEL, "UDM Library:", this), 0, 0);
    filters->addWidget(m_databases, 0, 1);
    filters->addWidget(pickerLabel(IDC_TYPELABEL, "Accessory for:", this), 0, 2);
    filters->addWidget(m_types, 0, 3);
    filters->addWidget(pickerLabel(IDC_FIELDLABEL, "Field:", this), 1, 0);
    filters->addWidget(m_fields, 1, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(m_startsWith);
    options->addWidget(m_contains);
    filters->addLayout(options, 2, 1);
    filters->addWidget(m_search, 2, 3, 2, 1);
    filters->addWidget(m_searchBox, 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    DialogLayout()->addLayout(filters);
    DialogLayout()->addWidget(m_grid, 1);
    DialogLayout()->addLayout(buttons);
    // 525 x 351 dialog units.
    resize(788, 570);

    connect(m_databases, &QComboBox::currentIndexChanged, this, &CUDMAccessoryBrowserDlg::OnDatabaseChanged);
    connect(m_types, &QComboBox::currentIndexChanged, this, &CUDMAccessoryBrowserDlg::OnElementTypeChanged);
    connect(m_fields, &QComboBox::currentIndexChanged, this, &CUDMAccessoryBrowserDlg::OnFieldChanged);
    connect(modes, &QButtonGroup::idClicked, this, &CUDMAccessoryBrowserDlg::OnSearchModeClicked);
    connect(m_search, &QPushButton::clicked, this, &CUDMAccessoryBrowserDlg::OnSearch);
    connect(ok, &QPushButton::clicked, this, &CUDMAccessoryBrowserDlg::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CUDMAccessoryBrowserDlg::AccessoryQuery CUDMAccessoryBrowserDlg::BuildCondition(elementDbTypes type,
                                                                                const QString& field,
                                                                                const QString& searchText,
                                                                                int searchMode)
{
    using UniversalDb::ProductDbNames::AppliesToElementType;
    AccessoryQuery query;
    if (type >= 0) {
        query.condition = QStringLiteral("WHERE ([%1] = ? OR [%1] = ?)").arg(AppliesToElementType);
        query.values << int(type) << -1;
    } else {
        query.condition = QStringLiteral("WHERE [%1] >= ?").arg(AppliesToElementType);
        query.values << -1;
    }
    if (!searchText.isEmpty() && isSearchField(field)) {
        query.condition += QStringLiteral(" AND [%1] LIKE ? ESCAPE '\\'").arg(field);
        query.values << PropertyPanels::CUDMPane::LikePattern(searchText, searchMode == Contains);
    }
    return query;
}

// ---------------------------------------------------------------- opening

void CUDMAccessoryBrowserDlg::OnInitDialog()
{
    m_grid->SetSelectionMode(CustomUICtrls::CTableCtrl::selModes(m_browseMode));
    CUDMToolbarDlg::OnInitDialog();
    m_types->EnableDrawImagesOnNonDroppedStatus(false);
    (s_searchOpt == Contains ? m_contains : m_startsWith)->setChecked(true);
    if (!m_pLibManager)
        return;
    m_grid->InitColumns();
    m_searchBox->setEditText(m_searchText);
    if (!m_searchText.isEmpty())
        m_searchBox->setFocus();
    PopulateFields();
    PopulateUsedAccesoryRefs();
    PopulateElementTypes();
    PopulateDatabases();
    m_grid->AutoFitColumns(true);
}

void CUDMAccessoryBrowserDlg::TranslateStaticCtrls()
{
    CUDMToolbarDlg::TranslateStaticCtrls();
    UDMBrowserParts::ApplyTexts(*this, {
                                           {IDC_LIBRARYLABEL, "MOVREK_UI", "LABEL_LIBRARY", "Library:"},
                                           {IDC_TYPELABEL, "RODEDEZAV_UI", "LABEL_ACCFOR", "Accessory for:"},
                                           {IDC_FIELDLABEL, "RODEDEZAV_UI", "LABEL_FIELD", "Field:"},
                                           {IDC_SEARCH, "MOVREK_UI", "LABEL_SEARCHDB", "Search..."},
                                           {IDC_STARTSWITH, "MOVREK_UI", "LABEL_STARTSW", "Starts with..."},
                                           {IDC_CONTAINS, "MOVREK_UI", "LABEL_CONTAINS", "Contains..."},
                                           {IDC_OK, "MOVREK_UI", "OK_BUTTON", "Ok"},
                                           {IDC_CANCEL, "MOVREK_UI", "CANCEL_BUTTON", "Cancel"},
                                       });
    const QImage icon = CProgramResources::LoadIcon(SearchIcon, QSize(16, 16), CProgramResources::LoadTransparent);
    if (!icon.isNull())
        m_search->setIcon(QIcon(QPixmap::fromImage(icon)));
    findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_OK))->SetImage(RiskAssessmentUI::OkButtonBitmap);
    findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_CANCEL))
        ->SetImage(RiskAssessmentUI::CancelButtonBitmap);
}

// ---------------------------------------------------------------- lists

int CUDMAccessoryBrowserDlg::PopulateFields()
{
    using namespace UniversalDb::ProductDbNames;
    {
        const QSignalBlocker quiet(m_fields);
        m_fields->clear();
        // In the order of a sorted list.
        m_fields->addItems({Description, Manufacturer, Reference});
        m_fields->setCurrentIndex(0);
    }
    m_searchField = m_fields->currentText();
    return m_fields->count();
}

int CUDMAccessoryBrowserDlg::PopulateUsedAccesoryRefs()
{
    return UDMBrowserParts::FillSuggestions(*m_searchBox, UniversalDb::CUsedReferences::Accessories().References());
}

int CUDMAccessoryBrowserDlg::PopulateElementTypes()
{
    if (UDMBrowserParts::FillElementTypes(*m_types, m_elementType) && m_databases->count() > 0)
        OnDatabaseChanged();
    return m_types->count();
}

int CUDMAccessoryBrowserDlg::PopulateDatabases()
{
    if (UDMBrowserParts::FillDatabases(*m_databases, m_pLibManager) == 0)
        return 0;
    OnDatabaseChanged();
    return m_databases->count();
}

void CUDMAccessoryBrowserDlg::ClearGridContents()
{
    m_grid->DeleteNonFixedRows();
    m_accessories.clear();
}

int CUDMAccessoryBrowserDlg::PopulateAccesories()
{
    UniversalDb::CProductDatabase* database = m_pLibManager ? m_pLibManager->GetActiveLibrary() : nullptr;
    if (!database) {
        ClearGridContents();
        UpdateStatus();
        return 0;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (isSearchField(m_searchField)) {
        const AccessoryQuery query =
            BuildCondition(UDMBrowserParts::ChosenElementType(*m_types), m_searchField, m_searchText, s_searchOpt);
        std::list<UniversalDb::CAccessoryReg> found;
        if (database->IsOpen()) {
            UniversalDb::CProductDatabase::ReadTableRows(
                database->GetDatabase(), UniversalDb::ProductDbNames::ACCESSORIES, query.condition, m_searchField,
                query.values, [&](const CppSQLite3Query& row) {
                    UniversalDb::CAccessoryReg accessory;
                    if (!UniversalDb::CProductDatabase::FillAccessoriesRecord(row, accessory))
                        return false;
                    found.push_back(accessory);
                    return true;
                });
        }
        // The grid's rows point into the records: they go before the records do.
        ClearGridContents();
        m_accessories = std::move(found);
        m_grid->FillGrid(m_accessories, false, nullptr);
    }
    OnFitRows();
    QApplication::restoreOverrideCursor();
    UpdateStatus();
    return m_grid->GetNonFixedRowCount();
}

void CUDMAccessoryBrowserDlg::UpdateStatus()
{
    UDMBrowserParts::ShowStatus(*m_status, m_elementType, int(m_accessories.size()), m_searchText);
    OnIdleUpdateCmdUI();
}

// ---------------------------------------------------------------- tool bar

bool CUDMAccessoryBrowserDlg::IsButtonIdNotUsed(int command) const
{
    if (command == CmdFitColumns || command == CmdFitRows)
        return false;
    const bool selects = command == CmdUnselectAll || command == CmdSelectAll || command == CmdInvertSelection;
    return !(selects && m_browseMode == multipleRows);
}

bool CUDMAccessoryBrowserDlg::IsMultiSelectMode() const { return m_grid->IsMultiSelectMode(); }

bool CUDMAccessoryBrowserDlg::IsCommandEnabled(int command) const
{
    return UDMBrowserParts::IsGridCommandEnabled(*m_grid, command);
}

std::vector<CUDMToolbarDlg::ToolBarCommand> CUDMAccessoryBrowserDlg::ToolBarSteps()
{
    std::vector<ToolBarCommand> steps = UDMBrowserParts::FitSteps(*m_grid, [this] { m_grid->AutoFitColumns(true); });
    // The selection buttons are there only when several rows may be chosen.
    if (m_browseMode == multipleRows)
        for (ToolBarCommand& step : UDMBrowserParts::SelectionSteps(*m_grid))
            steps.push_back(std::move(step));
    return steps;
}

void CUDMAccessoryBrowserDlg::OnFitRows() { UDMBrowserParts::FitRows(*m_grid); }

// ---------------------------------------------------------------- choices

void CUDMAccessoryBrowserDlg::OnDatabaseChanged()
{
    UDMBrowserParts::ShowChosenDatabase(
        *m_databases, m_pLibManager, [this] { ClearGridContents(); }, [this] { PopulateAccesories(); });
}

void CUDMAccessoryBrowserDlg::OnElementTypeChanged()
{
    if (m_databases->count() > 0)
        OnDatabaseChanged();
}

void CUDMAccessoryBrowserDlg::OnFieldChanged() { m_searchField = m_fields->currentText(); }

void CUDMAccessoryBrowserDlg::OnSearch()
{
    m_searchText = m_searchBox->currentText();
    PopulateAccesories();
}

void CUDMAccessoryBrowserDlg::OnSearchModeClicked()
{
    if (UDMBrowserParts::TakeSearchOption(*m_contains, s_searchOpt))
        PopulateAccesories();
}

void CUDMAccessoryBrowserDlg::OnOk()
{
    std::vector<UniversalDb::CAccessoryReg> chosen;
    for (const quint32 row : m_grid->GetSelectedRows(false))
        if (const UniversalDb::CAccessoryReg* accessory = m_grid->GetRowRecord(int(row)))
            chosen.push_back(*accessory);
    if (chosen.empty())
        return;
    m_result = std::move(chosen);
    m_selectedDatabase = m_databases->currentText();
    m_selectedElementType = UDMBrowserParts::ChosenElementType(*m_types);
    UniversalDb::CUsedReferences::Accessories().Add(m_searchText);
    accept();
}

// ---------------------------------------------------------------- window events

void CUDMAccessoryBrowserDlg::resizeEvent(QResizeEvent* event)
{
    CUDMToolbarDlg::resizeEvent(event);
    if (m_grid->isVisible())
        m_grid->AutoFitColumns(true);
}

} // namespace UniversalDbUI
