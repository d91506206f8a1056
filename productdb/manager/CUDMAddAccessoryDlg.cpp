#include "productdb/manager/CUDMAddAccessoryDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CSpellCheckEdit.h"
#include "layoutui/CUDMPane.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace UniversalDbUI {

int CUDMAddAccessoryDlg::s_mode = CUDMAddAccessoryDlg::ExistingAccessory;
int CUDMAddAccessoryDlg::s_searchField = CUDMAddAccessoryDlg::SearchReference;
const qint64 CUDMAddAccessoryDlg::s_familyId = -1;

namespace {

using RiskAssessmentUI::WithControlId;

struct SearchFieldText
{
    int field;
    const char* key;
    const char* english;
};

// In the order of the field list and of the result columns.
const SearchFieldText SearchFieldTexts[] = {
    {CUDMAddAccessoryDlg::SearchReference, "COL_REF", "Reference"},
    {CUDMAddAccessoryDlg::SearchManufacturer, "COL_MANU", "Manufacturer"},
    {CUDMAddAccessoryDlg::SearchDescription, "LABEL_MANUDESC", "Manufacturer's Description"},
};

const QString RodedezavUi = QStringLiteral("RODEDEZAV_UI");

QString uiText(const QString& section, const char* key, const char* english)
{
    return IAppInterface::TextOf(section, QLatin1String(key), QLatin1String(english));
}

QLabel* idLabel(int id, const char* text, QWidget* parent)
{
    return WithControlId(new QLabel(QString::fromLatin1(text), parent), id);
}

// The item data of the selection, or -1 when nothing is selected.
qint64 selectedValue(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toLongLong();
}

} // namespace

CUDMAddAccessoryDlg::CUDMAddAccessoryDlg(UniversalDb::CProductDatabase* database, QWidget* parent)
    : QDialog(parent),
      m_database(database),
      m_foundFormat(uiText(MovrekUi, "LABEL_FOUND", "Found %u"))
{
    setObjectName(QString::number(IDD));
    // 339 x 395 dialog units of the 8-point dialog font.
    resize(509, 642);
    BuildControls();
    OnInitDialog();
}

CUDMAddAccessoryDlg::~CUDMAddAccessoryDlg() = default;

int CUDMAddAccessoryDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CUDMAddAccessoryDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Add Accessory"));
    m_newAccessory = WithControlId(new QRadioButton(QStringLiteral("Add new Accessory"), this), IDC_NEWACCESSORY);
    m_existingAccessory =
        WithControlId(new QRadioButton(QStringLiteral("Add Existing Accessory"), this), IDC_EXISTINGACCESSORY);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_newAccessory, NewAccessory);
    modes->addButton(m_existingAccessory, ExistingAccessory);
    m_family = WithControlId(new QComboBox(this), IDC_FAMILY);
    m_referenceEdit = WithControlId(new QLineEdit(this), IDC_REFERENCE);
    m_manufacturerEdit = WithControlId(new QLineEdit(this), IDC_MANUFACTURER);
    m_descriptionEdit = WithControlId(new CustomUICtrls::CSpellCheckEdit(this), IDC_DESCRIPTION);
    m_appliesTo = WithControlId(new QComboBox(this), IDC_APPLIESTO);
    m_filterAppliesTo = WithControlId(new QComboBox(this), IDC_FILTERAPPLIESTO);
    m_filterFamily = WithControlId(new QComboBox(this), IDC_FILTERFAMILY);
    m_searchBy = WithControlId(new QComboBox(this), IDC_SEARCHBY);
    m_searchEdit = WithControlId(new QLineEdit(this), IDC_SEARCHTEXT);
    m_found = WithControlId(new QLabel(this), IDC_FOUND);
    m_results = WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_RESULTS);
    auto* ok = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK);
    ok->setText(QStringLiteral("Ok"));
    ok->setDefault(true);
    auto* cancel = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL);
    cancel->setText(QStringLiteral("Cancel"));

    auto* newForm = new QGridLayout;
    newForm->addWidget(idLabel(IDC_FAMILYLABEL, "Family:", this), 0, 0);
    newForm->addWidget(m_family, 0, 1);
    newForm->addWidget(idLabel(IDC_REFERENCELABEL, "Reference:", this), 1, 0);
    newForm->addWidget(m_referenceEdit, 1, 1);
    newForm->addWidget(idLabel(IDC_MANUFACTURERLABEL, "Manufacturer:", this), 2, 0);
    newForm->addWidget(m_manufacturerEdit, 2, 1);
    newForm->addWidget(idLabel(IDC_DESCRIPTIONLABEL, "Description:", this), 3, 0, Qt::AlignTop);
    newForm->addWidget(m_descriptionEdit, 3, 1);
    newForm->addWidget(idLabel(IDC_APPLIESTOLABEL, "Applies to:", this), 4, 0);
    newForm->addWidget(m_appliesTo, 4, 1);
    auto* searchForm = new QGridLayout;
    searchForm->addWidget(idLabel(IDC_FILTERAPPLIESTOLABEL, "Applies to:", this), 0, 0);
    searchForm->addWidget(m_filterAppliesTo, 0, 1);
    searchForm->addWidget(idLabel(IDC_FILTERFAMILYLABEL, "Family:", this), 1, 0);
    searchForm->addWidget(m_filterFamily, 1, 1);
    searchForm->addWidget(idLabel(IDC_SEARCHBYLABEL, "Search by:", this), 2, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(m_searchBy);
    search->addWidget(m_searchEdit, 1);
    searchForm->addLayout(search, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_found, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_newAccessory);
    layout->addLayout(newForm);
    layout->addWidget(m_existingAccessory);
    layout->addLayout(searchForm);
    layout->addWidget(m_results, 1);
    layout->addLayout(buttons);

    connect(modes, &QButtonGroup::idClicked, this, &CUDMAddAccessoryDlg::OnModeChanged);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &CUDMAddAccessoryDlg::OnSearch);
    for (QComboBox* filter : {m_filterFamily, m_searchBy, m_filterAppliesTo})
        connect(filter, &QComboBox::currentIndexChanged, this, &CUDMAddAccessoryDlg::OnSearch);
    connect(ok, &QPushButton::clicked, this, &CUDMAddAccessoryDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------- opening

void CUDMAddAccessoryDlg::OnInitDialog()
{
    const QFont font = IAppInterface::instance() ? IAppInterface::instance()->GetFont() : QFont();
    m_newAccessory->setFont(font);
    m_existingAccessory->setFont(font);
    FillSearchFields();
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    FillResultColumns();
    FillFamilies();
    FillElementTypes();
    TranslateStaticCtrls();
    (s_mode == NewAccessory ? m_newAccessory : m_existingAccessory)->setChecked(true);
    OnModeChanged();
    // The empty search text lists what can be chosen before anything is typed.
    OnSearch();
}

void CUDMAddAccessoryDlg::FillSearchFields()
{
    const QSignalBlocker quiet(m_searchBy);
    for (const SearchFieldText& field : SearchFieldTexts)
        m_searchBy->addItem(uiText(RodedezavUi, field.key, field.english), field.field);
    m_searchBy->setCurrentIndex(m_searchBy->findData(s_searchField));
}

void CUDMAddAccessoryDlg::FillResultColumns()
{
    for (const SearchFieldText& field : SearchFieldTexts)
        m_results->InsertColumn(field.field, uiText(RodedezavUi, field.key, field.english));
    m_results->SetColumnWidthAuto(-1, true);
}

void CUDMAddAccessoryDlg::FillFamilies()
{
    const QSignalBlocker quietFilter(m_filterFamily);
    const QSignalBlocker quietFamily(m_family);
    m_filterFamily->addItem(uiText(RodedezavUi, "ELEMENT_ANY", "<All>"), qint64(-1));
    if (m_database && m_database->IsOpen()) {
        using namespace UniversalDb::ProductDbNames;
        UniversalDb::CProductDatabase::ReadTableRows(
            m_database->GetDatabase(), FAMILY_ACCESSORIES, {}, Name, {}, [this](const CppSQLite3Query& row) {
                UniversalDb::CFamilyReg family;
                if (!UniversalDb::CProductDatabase::FillFamilyRecord(row, family))
                    return false;
                m_filterFamily->addItem(family.GetName(), family.GetId());
                m_family->addItem(family.GetName(), family.GetId());
                return true;
            });
    }
    m_filterFamily->setCurrentIndex(std::max(0, m_filterFamily->findData(s_familyId)));
    if (m_family->count() > 0)
        m_family->setCurrentIndex(0);
}

void CUDMAddAccessoryDlg::FillElementTypes()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (QComboBox* types : {m_appliesTo, m_filterAppliesTo}) {
        const QSignalBlocker quiet(types);
        types->clear();
        if (services)
            for (const auto& [type, item] : services->BuildListOfElementsTypesForProductPicking(true))
                types->addItem(item.Descripcion, type);
        if (types->count() > 0)
            types->setCurrentIndex(0);
    }
}

void CUDMAddAccessoryDlg::TranslateStaticCtrls()
{
    using RiskAssessmentUI::TranslateControl;
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_ADDACCESSORY"));
    const struct
    {
        int id;
        const QString& section;
        const char* key;
    } texts[] = {
        {IDC_FAMILYLABEL, MovrekUi, "LABEL_FAMILY"},
        {IDC_FILTERFAMILYLABEL, MovrekUi, "LABEL_FAMILY"},
        {IDC_REFERENCELABEL, PlUi, "IDC_STATICREF"},
        {IDC_MANUFACTURERLABEL, PlUi, "IDC_STATICFAB"},
        {IDC_DESCRIPTIONLABEL, QStringLiteral("REPORT_MSG"), "MDESC_LABEL"},
        {IDC_SEARCHBYLABEL, QStringLiteral("AUDIT_UI"), "LABEL_SEARCHBY"},
        {IDC_CANCEL, MovrekUi, "CANCEL_BUTTON"},
        {IDC_OK, MovrekUi, "OK_BUTTON"},
    };
    for (const auto& text : texts)
        TranslateControl(findChild<QWidget*>(QString::number(text.id)), text.section, QLatin1String(text.key));
    // The labels name the column the grids show, when the language database has it.
    QString appliesTo;
    IAppInterface* app = IAppInterface::instance();
    if (app && app->GetUICtrlTxt(MovrekUi, QStringLiteral("COL_APPLYTO"), appliesTo))
        for (int id : {IDC_APPLIESTOLABEL, IDC_FILTERAPPLIESTOLABEL})
            findChild<QLabel*>(QString::number(id))->setText(appliesTo + QLatin1Char(':'));
    findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_OK))->SetImage(RiskAssessmentUI::OkButtonBitmap);
    findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_CANCEL))
        ->SetImage(RiskAssessmentUI::CancelButtonBitmap);
}

// ---------------------------------------------------------------- the form

void CUDMAddAccessoryDlg::UpdateData()
{
    m_mode = m_newAccessory->isChecked() ? NewAccessory : ExistingAccessory;
    s_mode = m_mode;
    m_reference = m_referenceEdit->text();
    m_manufacturer = m_manufacturerEdit->text();
    m_description = m_descriptionEdit->toPlainText();
    m_searchText = m_searchEdit->text();
}

void CUDMAddAccessoryDlg::OnModeChanged()
{
    UpdateData();
    ApplyModeRules();
}

void CUDMAddAccessoryDlg::ApplyModeRules()
{
    const bool creating = m_mode == NewAccessory;
    for (QWidget* control : std::initializer_list<QWidget*>{m_descriptionEdit, m_referenceEdit, m_manufacturerEdit,
                                                            m_family, m_appliesTo})
        control->setEnabled(creating);
    for (QWidget* control : std::initializer_list<QWidget*>{m_searchBy, m_filterFamily, m_searchEdit,
                                                            m_filterAppliesTo})
        control->setEnabled(!creating);
}

// ---------------------------------------------------------------- the search

std::optional<CUDMAddAccessoryDlg::SearchQuery> CUDMAddAccessoryDlg::BuildSearchQuery(qint64 family, int field,
                                                                                      elementDbTypes type,
                                                                                      const QString& text)
{
    using namespace UniversalDb::ProductDbNames;
    const QString* column = field == SearchReference      ? &Reference
                            : field == SearchManufacturer ? &Manufacturer
                            : field == SearchDescription  ? &Description
                                                          : nullptr;
    if (!column)
        return std::nullopt;
    QStringList conditions;
    SearchQuery query;
    if (family >= 0) {
        conditions << QStringLiteral("[%1] = ?").arg(IdOfFamily);
        query.values << family;
    }
    if (type > 0) {
        conditions << QStringLiteral("[%1] = ?").arg(AppliesToElementType);
        query.values << int(type);
    }
    // A record whose field is empty is listed too when nothing is typed.
    if (!text.isEmpty()) {
        conditions << QStringLiteral("[%1] LIKE ? ESCAPE '\\'").arg(*column);
        query.values << PropertyPanels::CUDMPane::LikePattern(text, true);
    }
    if (!conditions.isEmpty())
        query.condition = QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
    return query;
}

int CUDMAddAccessoryDlg::OnSearch()
{
    UpdateData();
    const qint64 family = selectedValue(m_filterFamily);
    const int field = int(selectedValue(m_searchBy));
    s_searchField = field;
    const auto type = elementDbTypes(selectedValue(m_mode == ExistingAccessory ? m_filterAppliesTo : m_appliesTo));
    if (!m_database || !m_database->IsOpen())
        return 0;
    const std::optional<SearchQuery> query = BuildSearchQuery(family, field, type, m_searchText);
    if (!query)
        return 0;
    using namespace UniversalDb::ProductDbNames;
    std::vector<CustomUICtrls::CListCtrlExTypes::NewItem> items;
    UniversalDb::CAccessoryReg accessory;
    UniversalDb::CProductDatabase::ReadTableRows(
        m_database->GetDatabase(), ACCESSORIES, query->condition, {}, query->values, [&](const CppSQLite3Query& row) {
            if (!UniversalDb::CProductDatabase::FillAccessoriesRecord(row, accessory))
                return false;
            items.push_back({{accessory.GetReference(), accessory.GetManufacturer(), accessory.GetDescription()},
                             -1,
                             quintptr(accessory.GetId())});
            return true;
        });
    const int count = int(items.size());
    m_results->setUpdatesEnabled(false);
    m_results->DeleteAllItems();
    if (count > 0)
        m_results->AppendItems(std::move(items));
    m_results->setUpdatesEnabled(true);
    m_found->setText(SafeFormat(m_foundFormat, {count}));
    if (count == 1) {
        m_results->setCurrentIndex(m_results->model()->index(0, 0));
        m_results->SelectItem(0, true);
    }
    return count;
}

// ---------------------------------------------------------------- OK

void CUDMAddAccessoryDlg::ShowWarning(const char* key, const char* english)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(uiText(MovrekUi, key, english), MsgBox::MB_ICONEXCLAMATION);
}

bool CUDMAddAccessoryDlg::TakeNewAccessory()
{
    const qint64 family = m_family->currentIndex() < 0 ? 0 : selectedValue(m_family);
    if (family == UniversalDb::FamilyNotAssigned) {
        ShowWarning("MSG_UDMSELFAMFLIST", "You must pick a family from the families list.");
        m_family->setFocus();
        m_family->showPopup();
        return false;
    }
    // A reference of blanks names nothing a user could find again.
    if (m_reference.trimmed().isEmpty()) {
        ShowWarning("MSG_UDMREFEMPTY", "The Reference could not be empty.");
        m_referenceEdit->setFocus();
        return false;
    }
    UniversalDb::CAccessoryReg& accessory = m_entry.Accessory();
    accessory = UniversalDb::CAccessoryReg(family, elementDbTypes(selectedValue(m_appliesTo)));
    accessory.SetReference(m_reference);
    accessory.SetManufacturer(m_manufacturer);
    accessory.SetDescription(m_description);
    m_entry.SetWorkDone(UniversalDb::CAccessoryEntry::Added);
    return true;
}

bool CUDMAddAccessoryDlg::TakeExistingAccessory()
{
    const QModelIndex marked = m_results->currentIndex();
    const bool isMarked = marked.isValid() && m_results->IsItemSelected(marked.row());
    const qint64 id = isMarked ? qint64(m_results->GetItemData(marked.row())) : 0;
    // The record is read again: one deleted meanwhile must not come back as an empty accessory.
    const UniversalDb::CAccessoryReg stored =
        id != 0 && m_database ? m_database->QueryAccessory(id) : UniversalDb::CAccessoryReg();
    if (stored.GetId() == 0) {
        ShowWarning("MSG_UDMSELACCFLIST", "You must select an existing accessory from the list.");
        m_results->setFocus();
        return false;
    }
    // The stored record keeps its own element type: the filter may be "<All>".
    m_entry.Accessory() = stored;
    m_entry.SetWorkDone(UniversalDb::CAccessoryEntry::Unchanged);
    return true;
}

void CUDMAddAccessoryDlg::OnOK()
{
    UpdateData();
    if (!(m_mode == NewAccessory ? TakeNewAccessory() : TakeExistingAccessory()))
        return;
    m_entry.SetQuantity(1);
    accept();
}

} // namespace UniversalDbUI
