#include "productdb/manager/CODBCImportDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CComboBoxImg.h"
#include "controls/CEditBrowseButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace UniversalDb {

bool CODBCImportDlg::s_autoSelect = true;
int CODBCImportDlg::s_existingReference = CODBCImportDlg::DoNotImport;
int CODBCImportDlg::s_lastDriver = -1;

namespace {

using RiskAssessmentUI::WithControlId;

constexpr int OdbcVersion3 = 3;
// The item data of an editor's entry that assigns no column.
constexpr int NoColumn = -1;

struct TypeClassNames
{
    CODBCImportDlg::TypeClass typeClass;
    QStringList names;
};

const std::array<TypeClassNames, 4>& TypeClasses()
{
    static const std::array<TypeClassNames, 4> classes = {{
        {CODBCImportDlg::TextClass, {"TEXT", "VARCHAR", "MEDIUMTEXT", "TINYTEXT", "CHAR"}},
        {CODBCImportDlg::IntegerClass, {"INTEGER", "NUMBER", "BYTE", "SHORT", "INT", "LONG"}},
        {CODBCImportDlg::RealClass, {"CURRENCY", "DECIMAL", "REAL", "DATE", "TIME", "FLOAT", "DOUBLE"}},
        {CODBCImportDlg::BlobClass, {"BLOB", "VARBINARY"}},
    }};
    return classes;
}

QString importText(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QLatin1String(key), QLatin1String(english));
}

QLabel* importLabel(int id, QWidget* parent) { return WithControlId(new QLabel(parent), id); }

} // namespace

CODBCImportDlg::CODBCImportDlg(const std::vector<CppSQLLite3FieldInfo>& destinations, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    for (const CppSQLLite3FieldInfo& destination : destinations) {
        m_assignments.emplace_back(destination, CppSQLLite3FieldInfo());
        if (destination.columnName == QLatin1String("ElementType"))
            m_hasElementType = true;
    }
    m_notAssigned = QStringLiteral("<%1>").arg(
        IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("NOASSIGN_LABEL"), QString()));
    // 321 x 365 dialog units of the 8-point dialog font.
    resize(482, 593);
    BuildControls();
}

CODBCImportDlg::~CODBCImportDlg()
{
    m_list->HideEditor(0);
    m_source.Close();
}

void CODBCImportDlg::SetFamilies(const std::vector<CFamilyReg>& families) { m_families = families; }

int CODBCImportDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CODBCImportDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("ODBC Data Import"));
    m_driver = WithControlId(new QComboBox(this), IDC_DRIVER);
    m_file = WithControlId(new CustomUICtrls::CEditBrowseButton(this), IDC_FILE);
    m_table = WithControlId(new QComboBox(this), IDC_TABLE);
    m_list = WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_ASSIGNMENT);
    m_autoSelect = WithControlId(new QCheckBox(this), IDC_AUTOSELECT);
    m_dontImport = WithControlId(new QRadioButton(this), IDC_DONTIMPORT);
    m_update = WithControlId(new QRadioButton(this), IDC_UPDATE);
    auto* existing = new QButtonGroup(this);
    existing->addButton(m_dontImport, DoNotImport);
    existing->addButton(m_update, UpdateExisting);
    m_manufacturer = WithControlId(new QLineEdit(this), IDC_MANUFACTURER);
    m_family = WithControlId(new QComboBox(this), IDC_FAMILY);
    m_elementType = WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_ELEMENTTYPE);
    const int editorIds[] = {IDC_TEXTEDITOR, IDC_INTEGEREDITOR, IDC_REALEDITOR, IDC_BLOBEDITOR};
    for (size_t index = 0; index < m_editors.size(); ++index) {
        m_editors[index] = WithControlId(new QComboBox(this), editorIds[index]);
        m_editors[index]->hide();
    }
    auto* ok = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK);
    ok->setText(QStringLiteral("Ok"));
    ok->setDefault(true);
    auto* cancel = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL);
    cancel->setText(QStringLiteral("Cancel"));

    auto* defaults = new QGridLayout;
    defaults->addWidget(importLabel(IDC_MANUFACTURERLABEL, this), 0, 0);
    defaults->addWidget(m_manufacturer, 0, 1);
    defaults->addWidget(importLabel(IDC_FAMILYLABEL, this), 1, 0);
    defaults->addWidget(m_family, 1, 1);
    defaults->addWidget(importLabel(IDC_ELEMENTTYPELABEL, this), 2, 0);
    defaults->addWidget(m_elementType, 2, 1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_dontImport);
    choices->addWidget(m_update);
    choices->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(importLabel(IDC_DRIVERLABEL, this));
    layout->addWidget(m_driver);
    layout->addWidget(importLabel(IDC_FILELABEL, this));
    layout->addWidget(m_file);
    layout->addWidget(importLabel(IDC_TABLELABEL, this));
    layout->addWidget(m_table);
    layout->addWidget(importLabel(IDC_ASSIGNLABEL, this));
    layout->addWidget(m_list, 1);
    layout->addWidget(m_autoSelect);
    layout->addWidget(importLabel(IDC_EXISTINGLABEL, this));
    layout->addLayout(choices);
    layout->addLayout(defaults);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(ok, cancel));

    connect(m_driver, &QComboBox::currentIndexChanged, this, &CODBCImportDlg::OnCbnSelchangeDriver);
    connect(m_file, &QLineEdit::textChanged, this, &CODBCImportDlg::OnEnChangeDatabase);
    connect(m_table, &QComboBox::currentIndexChanged, this, &CODBCImportDlg::OnCbnSelchangeTable);
    connect(ok, &QPushButton::clicked, this, &CODBCImportDlg::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------- opening

void CODBCImportDlg::OnInitDialog()
{
    findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_CANCEL))->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_OK))->SetImage(RiskAssessmentUI::OkButtonBitmap);
    TranslateTexts();
    m_list->Reset();
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QString rodedezav = QStringLiteral("RODEDEZAV_UI");
    m_list->InsertColumn(0, IAppInterface::TextOf(rodedezav, QStringLiteral("COL_DEST"), QStringLiteral("Destination")));
    m_list->InsertColumn(1, IAppInterface::TextOf(rodedezav, QStringLiteral("COL_SOURCE"), QStringLiteral("Source")));
    m_list->SetColumnWidthAuto(-1, true);
    FillDrivers();
    FillElementTypes();
    FillFamilies();
    FillAssignmentList();
    m_autoSelect->setChecked(s_autoSelect);
    (s_existingReference == UpdateExisting ? m_update : m_dontImport)->setChecked(true);
    RiskAssessmentUI::SetTextQuietly(m_manufacturer, m_defaultManufacturer);
    UpdateControls();
}

void CODBCImportDlg::FillDrivers()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_drivers = CODBCDataSource::GetDrivers(OdbcVersion3);
    QApplication::restoreOverrideCursor();
    const QSignalBlocker quiet(m_driver);
    m_driver->clear();
    for (size_t index = 0; index < m_drivers.size(); ++index)
        m_driver->addItem(m_drivers[index].first, int(index));
    m_driver->setCurrentIndex(-1);
    AdjustComboDropWidth(m_driver);
}

void CODBCImportDlg::FillElementTypes()
{
    QLabel* label = findChild<QLabel*>(QString::number(IDC_ELEMENTTYPELABEL));
    if (!m_hasElementType) {
        m_elementType->setEnabled(false);
        m_elementType->hide();
        label->hide();
        return;
    }
    const QSignalBlocker quiet(m_elementType);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->FillComboBoxImgWithElements(m_elementType, {});
    m_elementType->InsertItem(0, m_notAssigned, -1);
    m_elementType->SetItemData(0, -1);
    m_elementType->SetCurSel(0);
}

void CODBCImportDlg::FillFamilies()
{
    if (m_families.empty()) {
        m_family->setEnabled(false);
        m_family->hide();
        findChild<QLabel*>(QString::number(IDC_FAMILYLABEL))->hide();
        return;
    }
    const QSignalBlocker quiet(m_family);
    for (const CFamilyReg& family : m_families)
        m_family->addItem(family.GetName(), family.GetId());
    m_family->setCurrentIndex(0);
}

void CODBCImportDlg::TranslateTexts()
{
    setWindowTitle(importText("DLG_ODBCIMPORT", "Data import from ODBC source"));
    const struct
    {
        int id;
        const char* key;
        const char* english;
    } texts[] = {
        {IDC_DRIVERLABEL, "LABEL_SELODBCDRIVER", "1 - Select ODBC Database driver to use:"},
        {IDC_FILELABEL, "LABEL_PICKDB", "2 - Pick database to import:"},
        {IDC_TABLELABEL, "LABEL_TABLEIMPORT", "3 - Pick table to import:"},
        {IDC_ASSIGNLABEL, "LABEL_ASSIGNFIELD", "4 - Assign field to be imported into each destination field:"},
        {IDC_AUTOSELECT, "CHECK_AUTOSELECTIREC", "Auto select imported records when finished"},
        {IDC_EXISTINGLABEL, "LABEL_ODBCREFEXISTS", "When Reference already exists do the following"},
        {IDC_DONTIMPORT, "RADIO_ODBCDONTIMPORT", "Do not import it"},
        {IDC_UPDATE, "RADIO_ODBCUPDATE", "Update it"},
        {IDC_MANUFACTURERLABEL, "LABEL_DEFMANUNAME", "Default Manufacturer Name:"},
        {IDC_ELEMENTTYPELABEL, "LABEL_DEFELTYPE", "Default Element Type:"},
        {IDC_FAMILYLABEL, "LABEL_DEFFAMILYTYPE", "Default Family Type:"},
    };
    for (const auto& text : texts) {
        QWidget* control = findChild<QWidget*>(QString::number(text.id));
        control->setProperty("text", importText(text.key, text.english));
    }
    RiskAssessmentUI::TranslateControl(findChild<QWidget*>(QString::number(IDC_OK)), MovrekUi, QStringLiteral("OK_BUTTON"));
    RiskAssessmentUI::TranslateControl(findChild<QWidget*>(QString::number(IDC_CANCEL)), MovrekUi,
                                       QStringLiteral("CANCEL_BUTTON"));
}

// ---------------------------------------------------------------- the assignment

CODBCImportDlg::TypeClass CODBCImportDlg::GetTypeClass(const QString& typeName)
{
    for (const TypeClassNames& typeClass : TypeClasses())
        if (typeClass.names.contains(typeName, Qt::CaseSensitive))
            return typeClass.typeClass;
    return NoClass;
}

QComboBox* CODBCImportDlg::GetEditorForType(const QString& typeName) const
{
    const TypeClass typeClass = GetTypeClass(typeName);
    return typeClass == NoClass ? nullptr : m_editors[size_t(typeClass)];
}

int CODBCImportDlg::FillAssignmentList()
{
    m_list->HideEditor(0);
    m_list->DeleteAllItems();
    for (size_t index = 0; index < m_assignments.size(); ++index) {
        const auto& [destination, source] = m_assignments[index];
        const int row = m_list->InsertItem(int(index), destination.columnName, -1, quintptr(index));
        m_list->SetItemText(row, 1, source.columnName.isEmpty() ? m_notAssigned : source.columnName);
        // A field of no type class cannot be assigned: its cell gets no editor.
        QComboBox* editor = GetEditorForType(destination.typeName);
        if (!editor)
            continue;
        m_list->SetCellEditor(
            row, 1,
            [this](QWidget** shown, int editRow, int column, QString& text, quintptr, CustomUICtrls::CListCtrlEx*, int) {
                return StartAssignmentEdit(shown, editRow, column, text);
            },
            [this](QWidget** shown, int editRow, int column, QString& text, quintptr, CustomUICtrls::CListCtrlEx*,
                   int update) { return update == 0 ? 0 : EndAssignmentEdit(shown, editRow, column, text); },
            editor);
    }
    UpdateControls();
    return m_list->GetItemCount();
}

void CODBCImportDlg::RefillSourceEditors()
{
    for (QComboBox* editor : m_editors) {
        editor->clear();
        editor->addItem(m_notAssigned, NoColumn);
    }
    for (size_t index = 0; index < m_sourceColumns.size(); ++index)
        if (QComboBox* editor = GetEditorForType(m_sourceColumns[index].typeName))
            editor->addItem(m_sourceColumns[index].columnName, int(index));
    for (QComboBox* editor : m_editors)
        editor->setCurrentIndex(0);
}

int CODBCImportDlg::StartAssignmentEdit(QWidget** editor, int, int column, QString& text)
{
    if (column != 1)
        return 0;
    auto* box = qobject_cast<QComboBox*>(*editor);
    if (box && box->count() > 0) {
        const int match = box->findText(text, Qt::MatchStartsWith);
        if (match >= 0)
            box->setCurrentIndex(match);
    }
    return 1;
}

int CODBCImportDlg::EndAssignmentEdit(QWidget** editor, int row, int column, QString& text)
{
    auto* box = qobject_cast<QComboBox*>(*editor);
    if (column != 1 || !box || box->currentIndex() < 0)
        return 0;
    const size_t entry = size_t(m_list->GetItemData(row));
    if (entry >= m_assignments.size())
        return 0;
    text = box->currentText();
    const int sourceIndex = box->currentData().toInt();
    m_assignments[entry].second = sourceIndex == NoColumn || size_t(sourceIndex) >= m_sourceColumns.size()
                                      ? CppSQLLite3FieldInfo()
                                      : m_sourceColumns[size_t(sourceIndex)];
    UpdateControls();
    return 1;
}

void CODBCImportDlg::ClearSourceAssignments()
{
    for (Assignment& assignment : m_assignments)
        assignment.second = CppSQLLite3FieldInfo();
}

bool CODBCImportDlg::HasSourceFor(const QString& destination) const
{
    for (const auto& [field, source] : m_assignments)
        if (field.columnName == destination)
            return !source.columnName.isEmpty();
    return false;
}

bool CODBCImportDlg::IsManufacturerAssigned() const { return HasSourceFor(QStringLiteral("Manufacturer")); }
bool CODBCImportDlg::IsFamilyAssigned() const { return HasSourceFor(QStringLiteral("IdOfFamily")); }
bool CODBCImportDlg::IsElementTypeAssigned() const { return HasSourceFor(QStringLiteral("ElementType")); }

int CODBCImportDlg::FindDestinationField(const QString& name) const
{
    for (size_t index = 0; index < m_assignments.size(); ++index)
        if (m_assignments[index].first.columnName == name)
            return int(index);
    return -1;
}

void CODBCImportDlg::UpdateControls()
{
    findChild<QWidget*>(QString::number(IDC_OK))->setEnabled(m_list->GetItemCount() > 0 && !m_file->text().isEmpty());
    m_manufacturer->setEnabled(!IsManufacturerAssigned());
    if (m_hasElementType) {
        m_elementType->setEnabled(!IsElementTypeAssigned());
        m_elementType->setVisible(!IsElementTypeAssigned());
    }
    if (!m_families.empty()) {
        m_family->setEnabled(!IsFamilyAssigned());
        m_family->setVisible(!IsFamilyAssigned());
    }
}

// ---------------------------------------------------------------- driver, file and table

void CODBCImportDlg::OnCbnSelchangeDriver()
{
    const int index = m_driver->currentIndex();
    if (index == s_lastDriver)
        return;
    m_file->clear();
    ClearSourceAssignments();
    RefillSourceEditors();
    FillAssignmentList();
    s_lastDriver = index;
}

void CODBCImportDlg::OnEnChangeDatabase()
{
    const QString path = m_file->text();
    ClearSourceAssignments();
    const int index = m_driver->currentIndex();
    const QString driver = index >= 0 && size_t(index) < m_drivers.size() ? m_drivers[size_t(index)].first : QString();
    m_tables.clear();
    // Only a file that exists is handed to the driver: some drivers create a file they are asked
    // to open, and the box changes with every key typed.
    if (!path.isEmpty() && (driver.isEmpty() || QFileInfo(path).isFile()) && m_source.Connect(path, driver))
        m_tables = m_source.GetTables();
    else
        m_source.Close();
    {
        const QSignalBlocker quiet(m_table);
        m_table->clear();
        m_table->addItems(m_tables);
    }
    if (!m_tables.isEmpty()) {
        m_table->setCurrentIndex(0);
        OnCbnSelchangeTable();
    } else {
        // The columns of the former table can no longer be read.
        m_sourceColumns.clear();
        RefillSourceEditors();
        FillAssignmentList();
    }
    UpdateControls();
}

void CODBCImportDlg::OnCbnSelchangeTable()
{
    ClearSourceAssignments();
    const QString table = GetSelectedTable();
    m_sourceColumns = table.isEmpty() ? std::vector<CppSQLLite3FieldInfo>() : m_source.GetTableColumns(table);
    RefillSourceEditors();
    FillAssignmentList();
}

QString CODBCImportDlg::GetSelectedTable() const { return m_table->currentIndex() < 0 ? QString() : m_table->currentText(); }

// ---------------------------------------------------------------- closing

void CODBCImportDlg::UpdateData()
{
    s_autoSelect = m_autoSelect->isChecked();
    s_existingReference = m_update->isChecked() ? UpdateExisting : DoNotImport;
    m_defaultManufacturer = m_manufacturer->text();
}

void CODBCImportDlg::Warn(const char* key, const char* english)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(importText(key, english), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

bool CODBCImportDlg::CheckAssignments()
{
    const bool anyAssigned = std::any_of(m_assignments.begin(), m_assignments.end(),
                                         [](const Assignment& entry) { return !entry.second.columnName.isEmpty(); });
    if (!anyAssigned) {
        Warn("MSG_UDMASFIELD", "To continue, you must assign at least one source field to another destination field");
        return false;
    }
    if (!IsManufacturerAssigned() && m_defaultManufacturer.isEmpty()) {
        Warn("MSG_UDMDEFMANU", "To continue, you must define the default Manufacturer or assign a manufacturer field");
        m_manufacturer->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void CODBCImportDlg::OnBnClickedOk()
{
    m_list->HideEditor(1);
    UpdateData();
    m_tableName = GetSelectedTable();
    if (!CheckAssignments() || m_tableName.isEmpty())
        return;
    m_defaultElementType =
        m_hasElementType && m_elementType->GetCurSel() >= 0 ? qint32(m_elementType->GetItemData(m_elementType->GetCurSel())) : -1;
    m_defaultFamily = !m_families.empty() && m_family->currentIndex() >= 0 ? qint32(m_family->currentData().toLongLong()) : 0;
    accept();
}

size_t CODBCImportDlg::ReadSourceRows(ODBCRows& rows)
{
    std::vector<CppSQLLite3FieldInfo> fields;
    for (const Assignment& assignment : m_assignments)
        fields.push_back(assignment.second);
    return m_source.OpenTable(m_tableName, fields, rows);
}

} // namespace UniversalDb
