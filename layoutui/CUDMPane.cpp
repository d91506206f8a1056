#include "layoutui/CUDMPane.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "media/ImageCacheNotifyEvent.h"
#include "platform/CWaitCursor.h"
#include "productdb/CProductDatabase.h"
#include "productdb/CUsedReferences.h"
#include "productdb/ProductDbNames.h"
#include "productdb/manager/CUDMProductListCtrl.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace PropertyPanels {

namespace {

const QString MovrekUi = QStringLiteral("MOVREK_UI");
const QString LayoutUi = QStringLiteral("RODEDEZAV_UI");
constexpr int ReferenceCapacity = 128;

// The reference box of the live pane, which the program shares.
QPointer<QComboBox> s_referenceBox;
// The last repaint for a picture, shared by every pane of the class.
qint64 s_lastPictureRepaint = 0;

QString text(const QString& section, const char* key, const char* english)
{
    return IAppInterface::TextOf(section, QLatin1String(key), QLatin1String(english));
}

// An item placed in a sorted drop-down list by its text.
void addSorted(QComboBox* box, const QString& itemText, int data)
{
    int index = 0;
    while (index < box->count() && QString::compare(box->itemText(index), itemText, Qt::CaseInsensitive) <= 0)
        ++index;
    box->insertItem(index, itemText, data);
}

int selectedData(const QComboBox* box, int none)
{
    return box && box->currentIndex() >= 0 ? box->currentData().toInt() : none;
}

// The reference box refills its list from the project's references each time it opens.
class ReferenceBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        CUDMPane::PopulateUsedProductRefs();
        QComboBox::showPopup();
    }
};

} // namespace

CUDMPane::CUDMPane(QWidget* parent) : CPaneDialog(IDD, parent) {}

CUDMPane::~CUDMPane() = default;

// ---------------------------------------------------------------- the search condition

QString CUDMPane::EscapeLikeText(const QString& typed)
{
    QString escaped;
    escaped.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QString CUDMPane::LikePattern(const QString& text, bool contains)
{
    const QString pattern = EscapeLikeText(text) + QLatin1Char('%');
    return contains ? QLatin1Char('%') + pattern : pattern;
}

CUDMPane::ProductQuery CUDMPane::BuildProductQuery(elementDbTypes type, int field, const QString& typed,
                                                   int searchMode, int plOption)
{
    using namespace UniversalDb::ProductDbNames;
    ProductQuery query;
    if (type < 0) {
        query.condition = QStringLiteral("WHERE [%1] >= ?").arg(ElementType);
        query.values << 0;
    } else {
        query.condition = QStringLiteral("WHERE [%1] = ?").arg(ElementType);
        query.values << int(type);
    }
    // Columns come from this fixed list only; the text is a value, its wildcards literal.
    if (!typed.isEmpty() && (field == FieldReference || field == FieldDescription)) {
        query.condition += QStringLiteral(" AND [%1] LIKE ? ESCAPE '\\'")
                               .arg(field == FieldReference ? Reference : Description);
        query.values << LikePattern(typed, searchMode == Contains);
    }
    if (plOption == HasPLSource)
        query.condition += QStringLiteral(" AND [%1] <> 0").arg(PLSource);
    else if (plOption == MissingPLSource)
        query.condition += QStringLiteral(" AND [%1] = 0").arg(PLSource);
    return query;
}

bool CUDMPane::MyElementFilteringFunc(elementDbTypes type, UniversalDb::CProductDatabase* database)
{
    return database && database->HasAnyProductOfType(type);
}

// ---------------------------------------------------------------- creation

QComboBox* CUDMPane::addSortedBox(int id)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::number(id));
    return box;
}

bool CUDMPane::OnInitDialog()
{
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(IDC_PROGRESS));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_databases = addSortedBox(IDC_DATABASES);
    m_plFilter = addSortedBox(IDC_PLFILTER);
    m_field = addSortedBox(IDC_FIELD);
    m_types = new CustomUICtrls::CComboBoxImg(this);
    m_types->setObjectName(QString::number(IDC_TYPES));
    m_refresh = new CustomUICtrls::CMFCButtonEx(this);
    m_refresh->setObjectName(QString::number(IDC_REFRESH));
    m_refresh->SetImage(RefreshBitmap);
    m_startsWith = new QRadioButton(text(MovrekUi, "LABEL_STARTSW", "Starts with..."), this);
    m_startsWith->setObjectName(QString::number(IDC_STARTSWITH));
    m_contains = new QRadioButton(text(MovrekUi, "LABEL_CONTAINS", "Contains..."), this);
    m_contains->setObjectName(QString::number(IDC_CONTAINS));
    m_searchModes = new QButtonGroup(this);
    m_searchModes->addButton(m_startsWith, StartsWith);
    m_searchModes->addButton(m_contains, Contains);
    m_contains->setChecked(true);
    const auto label = [this](int id, const QString& caption) {
        auto* shown = new QLabel(caption, this);
        shown->setObjectName(QString::number(id));
        return shown;
    };
    m_libraryLabel = label(IDC_LIBRARYLABEL, text(MovrekUi, "LABEL_LIBRARY", "Library:"));
    m_plFilterLabel = label(IDC_PLFILTERLABEL, text(MovrekUi, "LABEL_PLFILTER", "PL Data Source Filter:"));
    m_typeLabel = label(IDC_TYPELABEL, text(MovrekUi, "LABEL_TYPE", "Type:"));
    m_fieldLabel = label(IDC_FIELDLABEL, text(LayoutUi, "LABEL_FIELD", "Field:"));
    m_countPrefix = text(LayoutUi, "COL_COUNT", "Count:");
    // The count follows its own colon.
    while (m_countPrefix.endsWith(QLatin1Char(':')))
        m_countPrefix.chop(1);
    m_count = label(IDC_COUNT, m_countPrefix);
    m_reference = new ReferenceBox(this);
    m_reference->setObjectName(QString::number(IDC_REFERENCE));
    m_reference->setEditable(true);
    m_reference->setInsertPolicy(QComboBox::NoInsert);
    s_referenceBox = m_reference;
    m_products = new UniversalDbUI::CUDMProductListCtrl(this);
    m_products->setObjectName(QString::number(IDC_PRODUCTS));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    top->addWidget(m_progress, 1);
    top->addWidget(m_refresh);
    column->addLayout(top);
    auto* grid = new QGridLayout;
    grid->addWidget(m_libraryLabel, 0, 0);
    grid->addWidget(m_databases, 0, 1, 1, 2);
    grid->addWidget(m_plFilterLabel, 1, 0);
    grid->addWidget(m_plFilter, 1, 1, 1, 2);
    grid->addWidget(m_typeLabel, 2, 0);
    grid->addWidget(m_types, 2, 1, 1, 2);
    grid->addWidget(m_fieldLabel, 3, 0);
    grid->addWidget(m_field, 3, 1, 1, 2);
    grid->addWidget(m_startsWith, 4, 1);
    grid->addWidget(m_contains, 4, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    column->addWidget(m_reference);
    column->addWidget(m_count);
    column->addWidget(m_products, 1);

    connect(m_products, &UniversalDbUI::CUDMProductListCtrl::progressChanged, this, &CUDMPane::OnProgress);
    connect(m_databases, &QComboBox::activated, this, &CUDMPane::OnDatabaseChosen);
    connect(m_types, &QComboBox::activated, this, &CUDMPane::OnTypeChosen);
    connect(m_field, &QComboBox::activated, this, [this] { PopulateProducts(); });
    connect(m_plFilter, &QComboBox::activated, this, [this] { PopulateProducts(); });
    connect(m_searchModes, &QButtonGroup::idClicked, this, &CUDMPane::OnSearchModeClicked);
    connect(m_refresh, &QPushButton::clicked, this, &CUDMPane::Refresh);
    connect(m_reference, &QComboBox::activated, this, &CUDMPane::OnReferenceConfirmed);
    connect(m_reference->lineEdit(), &QLineEdit::returnPressed, this, &CUDMPane::OnReferenceConfirmed);

    PopulateFields();
    PopulatePLFilters();
    PopulateTypes();
    Refresh();
    return true;
}

void CUDMPane::OnSize(int width, int)
{
    if (m_products)
        m_products->SetColWidth(0, unsigned(std::max(0, width)), true);
}

// ---------------------------------------------------------------- the lists

void CUDMPane::enableBoxes(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_plFilter, m_databases, m_types, m_startsWith, m_contains})
        control->setEnabled(enable);
}

void CUDMPane::Refresh()
{
    PopulateLibraries();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    enableBoxes(services && services->AreUDMLibrariesLoaded());
}

int CUDMPane::PopulateUsedProductRefs()
{
    QComboBox* box = s_referenceBox;
    if (!box)
        return 0;
    const QString typed = box->currentText();
    box->setUpdatesEnabled(false);
    {
        const QSignalBlocker quiet(box);
        box->clear();
        for (const QString& reference : UniversalDb::CUsedReferences::Products().References())
            box->addItem(reference.left(ReferenceCapacity));
        box->setEditText(typed);
    }
    box->setUpdatesEnabled(true);
    return box->count();
}

int CUDMPane::PopulateFields()
{
    m_field->clear();
    addSorted(m_field, text(QStringLiteral("REPORT_MSG"), "LABEL_REF", "Reference"), FieldReference);
    addSorted(m_field, text(MovrekUi, "IDC_STATICDESCRIPCION", "Description"), FieldDescription);
    SelectField(FieldReference);
    return m_field->count();
}

int CUDMPane::PopulatePLFilters()
{
    m_plFilter->clear();
    addSorted(m_plFilter, text(MovrekUi, "CB_OPT_HASPL", "Has PL Data source"), HasPLSource);
    addSorted(m_plFilter, text(MovrekUi, "CB_OPT_NOPL", "Missing PL Data source"), MissingPLSource);
    addSorted(m_plFilter, text(MovrekUi, "CB_OPT_ANYPL", "With or Without PL Data source"), AnyPLSource);
    m_plFilter->setCurrentIndex(m_plFilter->findData(int(AnyPLSource)));
    return m_plFilter->count();
}

bool CUDMPane::libraryNamesChanged() const
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    QStringList names;
    if (services)
        services->GetUDMLibraryManager().GetLibraryNames(names, false);
    QStringList listed;
    for (int row = 0; row < m_databases->count(); ++row)
        listed << m_databases->itemText(row);
    names.sort();
    listed.sort();
    return names != listed;
}

int CUDMPane::PopulateLibraries()
{
    const CWaitCursor wait;
    m_databases->clear();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return 0;
    QStringList names;
    services->GetUDMLibraryManager().GetLibraryNames(names, false);
    for (int position = 0; position < names.size(); ++position)
        addSorted(m_databases, names[position], position);
    if (m_databases->count() > 0) {
        m_databases->setCurrentIndex(0);
        OnDatabaseChosen(0);
    } else {
        m_products->SetDatabase(nullptr);
        PopulateTypes();
        PopulateProducts();
    }
    return m_databases->count();
}

void CUDMPane::OnDatabaseChosen(int index)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || index < 0)
        return;
    m_products->SetDatabase(services->GetUDMLibraryManager().FindLibrary(m_databases->itemText(index)));
    m_reference->setEditText(QString());
    PopulateTypes();
    PopulateProducts();
}

int CUDMPane::PopulateTypes()
{
    const CWaitCursor wait;
    m_types->ResetContent();
    UniversalDb::CProductDatabase* database = m_products->GetDatabase();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance(); services && database)
        services->FillComboBoxImgWithElements(
            m_types, [database](uint16_t type) { return MyElementFilteringFunc(elementDbTypes(type), database); });
    const bool typesAdded = m_types->count() > 0;
    if (typesAdded)
        m_types->setCurrentIndex(0);
    m_types->InsertItem(0, QLatin1Char('<') + text(LayoutUi, "ELEMENT_ANY", "Any") + QLatin1Char('>'), -1);
    m_types->SetItemData(0, -1);
    if (!typesAdded)
        m_types->setCurrentIndex(-1);
    m_reference->setEnabled(typesAdded);
    m_chosenType = GetSelectedType();
    return m_types->count();
}

int CUDMPane::PopulateProducts()
{
    const CWaitCursor wait;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (CImageDownloadCache* cache = services ? services->GetDownloadImageCache() : nullptr) {
        cache->RegisterNotifyWindow(this);
        m_products->SetDownloadImageCache(cache);
    }
    const int field = GetSelectedField();
    const ProductQuery query =
        BuildProductQuery(m_chosenType, field, m_reference->currentText(), m_searchMode, GetPLOption());
    const int found = m_products->LoadProducts(query.condition, query.values);
    if (found > 0) {
        m_products->SelectRow(0, true);
        m_products->setFocus();
    }
    m_count->setText(QStringLiteral("%1: %2").arg(m_countPrefix).arg(found));
    return found;
}

// ---------------------------------------------------------------- selections

elementDbTypes CUDMPane::GetSelectedType() const
{
    return m_types && m_types->currentIndex() >= 0 ? elementDbTypes(m_types->GetItemData(m_types->currentIndex()))
                                                    : elementDbTypes(-1);
}

int CUDMPane::GetPLOption() const
{
    return selectedData(m_plFilter, AnyPLSource);
}

int CUDMPane::GetSelectedField() const
{
    return selectedData(m_field, NoField);
}

bool CUDMPane::SelectField(int field)
{
    const int index = m_field ? m_field->findData(field) : -1;
    if (index < 0)
        return false;
    m_field->setCurrentIndex(index);
    return true;
}

void CUDMPane::OnTypeChosen(int)
{
    const elementDbTypes type = GetSelectedType();
    if (type == m_chosenType)
        return;
    m_chosenType = type;
    PopulateProducts();
}

void CUDMPane::OnSearchModeClicked(int mode)
{
    if (mode == m_searchMode)
        return;
    m_searchMode = mode;
    PopulateProducts();
}

void CUDMPane::OnReferenceConfirmed()
{
    PopulateProducts();
    m_reference->setFocus();
    m_reference->lineEdit()->selectAll();
}

// ---------------------------------------------------------------- notifications

void CUDMPane::OnPictureLoaded()
{
    using namespace std::chrono;
    const qint64 now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    if (s_lastPictureRepaint != 0 && now - s_lastPictureRepaint < RepaintInterval)
        return;
    s_lastPictureRepaint = now;
    m_products->viewport()->update();
}

void CUDMPane::OnProgress(int position)
{
    m_progress->setValue(position);
    m_progress->repaint();
}

bool CUDMPane::event(QEvent* event)
{
    if (dynamic_cast<ImageCacheNotifyEvent*>(event)) {
        OnPictureLoaded();
        return true;
    }
    // A database made or removed in the manager while the pane was hidden is listed when the
    // user comes back to it; the user's choices stay while the databases are the same.
    if (event->type() == QEvent::Show && libraryNamesChanged())
        Refresh();
    return CPaneDialog::event(event);
}

} // namespace PropertyPanels
