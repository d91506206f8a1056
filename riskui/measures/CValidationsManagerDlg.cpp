#include "riskui/measures/CValidationsManagerDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/IDocumentDialogs.h"
#include "layoutui/DeviceDialogTexts.h"
#include "layout/libraries/CXMLValidations.h"
#include "platform/CWaitCursor.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3Transaction.h"
#include "productdb/CValidationsDb.h"
#include "riskui/DialogControls.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CValidationsManagerDlg, CObject)

namespace {

using DeviceDialogTexts::Text;
const QString& ValidationsSection = DeviceDialogTexts::RodeSection;

// The pictures of the buttons, by control.
constexpr struct
{
    int control;
    int bitmap;
} ValidationsButtonImages[] = {{CValidationsManagerDlg::IDC_OPEN, 224},    {CValidationsManagerDlg::IDC_CREATE, 252},
                               {CValidationsManagerDlg::IDC_EXIT, 253},    {CValidationsManagerDlg::IDC_EXPORT, 287},
                               {CValidationsManagerDlg::IDC_ADD, 225},     {CValidationsManagerDlg::IDC_DELETE, 226},
                               {CValidationsManagerDlg::IDC_OK, OkButtonBitmap}};

// The validation databases the program reads: its own SQLite files and Access files, which it
// imports beside them.
const char* const OpenDatabaseFilter =
    "Validation Databases (*.sqlite;*.db;*.mdb)|*.sqlite;*.db;*.mdb|All Files (*.*)|*.*||";
const char* const NewDatabaseFilter = "Validation Database (*.sqlite)|*.sqlite||";

} // namespace

CValidationsManagerDlg::CValidationsManagerDlg(IDocumentDialogs* fileDialogs, QWidget* parent)
    : QDialog(parent)
    , m_fileDialogs(fileDialogs)
    , m_open(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OPEN))
    , m_create(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CREATE))
    , m_exit(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EXIT))
    , m_export(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EXPORT))
    , m_showByLabel(WithControlId(new QLabel(QStringLiteral("Show by:"), this), IDC_SHOWBY_LABEL))
    , m_filterCombo(WithControlId(new QComboBox(this), IDC_FILTER))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_LIST))
    , m_add(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADD))
    , m_delete(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_typeEditor(WithControlId(new QComboBox(this), IDC_TYPE_EDITOR))
    , m_testTypeEditor(WithControlId(new QComboBox(this), IDC_TESTTYPE_EDITOR))
    , m_descriptionEditor(WithControlId(new QLineEdit(this), IDC_DESCRIPTION_EDITOR))
    , m_methodEditor(WithControlId(new QLineEdit(this), IDC_METHOD_EDITOR))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Validations database manager:"));
    createControls();
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CValidationsManagerDlg::~CValidationsManagerDlg() = default;

void CValidationsManagerDlg::createControls()
{
    m_open->setText(QStringLiteral("Open"));
    m_create->setText(QStringLiteral("Create"));
    m_exit->setText(QStringLiteral("Exit"));
    m_export->setText(QStringLiteral("Export to XML Template"));
    m_add->setText(QStringLiteral("Add"));
    m_delete->setText(QStringLiteral("Delete"));
    m_ok->setText(QStringLiteral("OK"));
    // Enter belongs to the cell editors.
    for (CustomUICtrls::CMFCButtonEx* button : {m_open, m_create, m_exit, m_export, m_add, m_delete, m_ok})
        button->setAutoDefault(false);
    for (QWidget* editor : std::initializer_list<QWidget*>{m_typeEditor, m_testTypeEditor, m_descriptionEditor,
                                                           m_methodEditor})
        editor->hide();

    auto* database = new QHBoxLayout;
    database->addWidget(m_open);
    database->addWidget(m_create);
    database->addWidget(m_exit);
    database->addStretch();
    database->addWidget(m_export);
    auto* filter = new QHBoxLayout;
    filter->addWidget(m_showByLabel);
    filter->addWidget(m_filterCombo, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_add);
    bottom->addWidget(m_delete);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(database);
    layout->addLayout(filter);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    resize(640, 480);

    connect(m_open, &QPushButton::clicked, this, [this] { OnBnClickedOpen(); });
    connect(m_create, &QPushButton::clicked, this, [this] { OnBnClickedCreate(); });
    connect(m_exit, &QPushButton::clicked, this, [this] { OnBnClickedExit(); });
    connect(m_export, &QPushButton::clicked, this, [this] { OnBnClickedExport(); });
    connect(m_add, &QPushButton::clicked, this, [this] { OnBnClickedAdd(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { OnBnClickedDelete(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { OnBnClickedOk(); });
    connect(m_filterCombo, &QComboBox::activated, this, [this] { OnFilterChange(); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateBtStates(); });
}

int CValidationsManagerDlg::DoModal()
{
    return exec() == Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CValidationsManagerDlg::keyPressEvent(QKeyEvent* event)
{
    if (!EndCellEditByKey(event, m_list))
        QDialog::keyPressEvent(event);
}

void CValidationsManagerDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    for (const auto& image : ValidationsButtonImages)
        findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(image.control), Qt::FindDirectChildrenOnly)
            ->SetImage(image.bitmap);
    PrepareHeaders();
    fillTypeCombos();
    PopulateValidations();
    UpdateBtStates();
}

void CValidationsManagerDlg::TranslateStaticCtrls()
{
    setWindowTitle(Text(ValidationsSection, "DLG_CAP_VALIDATIONSDB", "Validations database manager:"));
    m_delete->setText(Text(ValidationsSection, "BT_DELETE", "Delete"));
    m_open->setText(Text(ValidationsSection, "BT_OPEN", "Open"));
    m_create->setText(Text(ValidationsSection, "BT_CREATE", "Create"));
    m_exit->setText(Text(ValidationsSection, "BT_EXIT", "Exit"));
    m_showByLabel->setText(Text(ValidationsSection, "LABEL_SHOWBY", "Show by:"));
    m_add->setText(Text(MovrekUi, "IDC_ADD", "Add"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    m_testTypeNames = {Text(ValidationsSection, "LABEL_ABNORMAL", "Abormal"),
                       Text(ValidationsSection, "LABEL_NORMAL", "Normal"),
                       Text(ValidationsSection, "LABEL_IOCHECK", "IO-Check")};
}

void CValidationsManagerDlg::PrepareHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->Reset();
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setRootIsDecorated(false);
    const struct
    {
        const char* key;
        const char* english;
        int width;
        int comparer;
    } columns[] = {{"COL_ELE", "Element", 100, CListCtrlEx::ComparerStringNoCase},
                   {"COL_TESTNUM", "Test Number", 50, CListCtrlEx::ComparerNumberString},
                   {"COL_TYPE", "Type", 75, CListCtrlEx::ComparerNone},
                   {"COL_DESC", "Description", 100, CListCtrlEx::ComparerStringNoCase},
                   {"COL_METHOD", "Method", 250, CListCtrlEx::ComparerStringNoCase}};
    for (int column = 0; column < int(std::size(columns)); ++column) {
        m_list->InsertColumn(column, Text(ValidationsSection, columns[column].key, columns[column].english),
                             CListCtrlEx::FormatLeft, columns[column].width);
        if (columns[column].comparer != CListCtrlEx::ComparerNone)
            m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, columns[column].comparer);
    }
    m_list->SetColumnColors(ColumnTestNum, 0xC8C8C8, 0x000000);
    m_list->SetColumnReadOnly(ColumnTestNum);
    const auto show = [this](QWidget**, int, int column, QString& text, quintptr, CListCtrlEx*, int) {
        InitEditor(column, text);
        return 1;
    };
    const auto hide = [this](QWidget**, int, int column, QString& text, quintptr test, CListCtrlEx*, int update) {
        return update ? EndEditor(column, text, test) : 0;
    };
    m_list->SetColumnEditor(ColumnElement, show, hide, m_typeEditor);
    m_list->SetColumnEditor(ColumnType, show, hide, m_testTypeEditor);
    m_list->SetColumnEditor(ColumnDescription, show, hide, m_descriptionEditor);
    m_list->SetColumnEditor(ColumnMethod, show, hide, m_methodEditor);
}

void CValidationsManagerDlg::fillTypeCombos()
{
    CQentarLanguageDb::ElementTypeNames names;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->GetLanguageDb().GetLayoutElementTypeNamesMapForIOs(names);
    m_typeNames = {names.begin(), names.end()};
    m_filterCombo->clear();
    m_typeEditor->clear();
    m_filterCombo->addItem(Text(ValidationsSection, "CB_SHOWALL", "<Show All>"), -1);
    for (const auto& [type, name] : m_typeNames) {
        m_filterCombo->addItem(name, type);
        m_typeEditor->addItem(name, type);
    }
    m_filterCombo->setCurrentIndex(0);
    m_testTypeEditor->clear();
    for (int index = 0; index < m_testTypeNames.size(); ++index)
        m_testTypeEditor->addItem(m_testTypeNames[index], index);
}

QString CValidationsManagerDlg::testTypeName(quint8 type) const
{
    return type < m_testTypeNames.size() ? m_testTypeNames[type] : QString();
}

void CValidationsManagerDlg::PopulateValidations()
{
    const CWaitCursor wait;
    m_list->HideEditor(0);
    m_list->setUpdatesEnabled(false);
    m_list->DeleteAllItems();
    m_tests.clear();
    if (m_database) {
        if (m_filter == -1)
            m_database->GetAllValidations(m_tests);
        else
            m_database->GetValidationsByType(m_filter, m_tests);
    }
    for (Validation& test : m_tests)
        AddValidationToLst(test);
    m_list->setUpdatesEnabled(true);
    m_export->setEnabled(m_list->GetItemCount() > 0);
}

int CValidationsManagerDlg::AddValidationToLst(Validation& test)
{
    const auto name = m_typeNames.find(test.ElementType);
    if (name == m_typeNames.end())
        return -1;
    const int row = m_list->InsertItem(m_list->GetItemCount(), name->second, -1, quintptr(&test));
    if (row < 0)
        return -1;
    m_list->SetItemText(row, ColumnTestNum, QString::number(test.TestNum));
    m_list->SetItemText(row, ColumnType, testTypeName(test.TestType));
    m_list->SetItemText(row, ColumnDescription, test.Descripcion);
    m_list->SetItemText(row, ColumnMethod, test.Comments);
    return row;
}

void CValidationsManagerDlg::InitEditor(int column, const QString& text)
{
    switch (column) {
    case ColumnElement:
    case ColumnType: {
        QComboBox* combo = column == ColumnElement ? m_typeEditor : m_testTypeEditor;
        if (combo->count() > 0)
            combo->setCurrentIndex(combo->findText(text));
        break;
    }
    case ColumnDescription: m_descriptionEditor->setText(text); break;
    case ColumnMethod: m_methodEditor->setText(text); break;
    default: break;
    }
}

int CValidationsManagerDlg::EndEditor(int column, QString& text, quintptr row)
{
    auto* test = reinterpret_cast<Validation*>(row);
    switch (column) {
    case ColumnElement:
        if (m_typeEditor->currentIndex() < 0 || !SetElementType(test, m_typeEditor->currentData().toInt()))
            return 0;
        text = m_typeEditor->currentText();
        return 1;
    case ColumnType:
        if (m_testTypeEditor->currentIndex() < 0 || !SetTestType(test, quint8(m_testTypeEditor->currentData().toInt())))
            return 0;
        text = m_testTypeEditor->currentText();
        return 1;
    case ColumnDescription:
    case ColumnMethod: {
        const QString edited = (column == ColumnDescription ? m_descriptionEditor : m_methodEditor)->text();
        if (test && !(column == ColumnDescription ? SetDescription(test, edited) : SetMethod(test, edited)))
            return 0;
        text = edited;
        return 1;
    }
    default: return 0;
    }
}

bool CValidationsManagerDlg::storeChange(Validation* test, const std::function<void(Validation&)>& change)
{
    if (!test || !m_database)
        return false;
    Validation changed = *test;
    change(changed);
    try {
        if (!m_database->UpdateValidation(changed))
            return false;
    } catch (const CppSQLite3Exception& error) {
        MyDAODatabases::CValidationsDb::ShowErrorBox(error);
        return false;
    }
    *test = changed;
    return true;
}

bool CValidationsManagerDlg::SetDescription(Validation* test, const QString& text)
{
    return storeChange(test, [&text](Validation& changed) { changed.Descripcion = text; });
}

bool CValidationsManagerDlg::SetMethod(Validation* test, const QString& text)
{
    return storeChange(test, [&text](Validation& changed) { changed.Comments = text; });
}

bool CValidationsManagerDlg::SetElementType(Validation* test, qint32 type)
{
    return storeChange(test, [type](Validation& changed) { changed.ElementType = type; });
}

bool CValidationsManagerDlg::SetTestType(Validation* test, quint8 type)
{
    return storeChange(test, [type](Validation& changed) { changed.TestType = type; });
}

bool CValidationsManagerDlg::openDatabase(const QString& path)
{
    if (m_database->Open(path)) {
        PopulateValidations();
        return true;
    }
    AppMessageBox(Text(ValidationsSection, "MSG_INV_DB",
                            "The selected database has an invalid format. Database could not be opened"),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    closeDatabase();
    return false;
}

void CValidationsManagerDlg::closeDatabase()
{
    if (m_database && m_database->IsOpen())
        m_database->Close();
    m_list->HideEditor(0);
    m_list->DeleteAllItems();
    m_tests.clear();
    m_export->setEnabled(false);
}

void CValidationsManagerDlg::OnBnClickedOpen()
{
    if (!m_database || !m_fileDialogs)
        return;
    const QString path = m_fileDialogs->AskOpenFile(
        AppFileFilter(QStringLiteral("FILE_FILTER_VALDB"), QString::fromLatin1(OpenDatabaseFilter)), ValidationsFolder());
    if (!path.isEmpty())
        openDatabase(path);
    UpdateBtStates();
}

void CValidationsManagerDlg::OnBnClickedCreate()
{
    if (!m_database || !m_fileDialogs)
        return;
    const QString path = m_fileDialogs->AskSaveFileName(
        ValidationsFolder(), QStringLiteral("*.sqlite"), AppFileFilter(QStringLiteral("FILE_FILTER_NEWVALDB"), QString::fromLatin1(NewDatabaseFilter)));
    if (path.isEmpty())
        return;
    // Replacing the file in use would leave the open connection writing into a deleted file.
    if (m_database->IsOpen() && QFileInfo(m_database->GetPath()) == QFileInfo(path)) {
        closeDatabase();
        UpdateBtStates();
    }
    if (!MyDAODatabases::CValidationsDb::Create(path)) {
        AppMessageBox(QStringLiteral("ERROR: Could not create file."), MsgBox::MB_OK);
        return;
    }
    if (AppMessageBox(Text(ValidationsSection, "MSG_ASK_USEDB",
                           "Use the newly created database as your current database?"),
                      MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    openDatabase(path);
    UpdateBtStates();
}

void CValidationsManagerDlg::OnBnClickedExit()
{
    closeDatabase();
    UpdateBtStates();
}

void CValidationsManagerDlg::OnBnClickedAdd()
{
    if (!m_database || !m_database->IsOpen())
        return;
    Validation test;
    test.ElementType = 1;
    test.TestType = NewTestType;
    if (!m_database->AddValidation(&test)) {
        AppMessageBox(Text(ValidationsSection, "MSG_ERR_ADDTEST", "ERROR: Could not add the test to the database."),
                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    m_tests.push_back(test);
    const int row = AddValidationToLst(m_tests.back());
    m_export->setEnabled(m_list->GetItemCount() > 0);
    if (row < 0)
        return;
    m_list->EnsureSubItemVisible(row, ColumnElement);
    m_list->SelectItem(row, true);
    m_list->DisplayEditor(row, ColumnElement);
}

void CValidationsManagerDlg::OnBnClickedDelete()
{
    if (!m_database || !m_database->IsOpen())
        return;
    QList<int> rows = m_list->GetSelectedRows();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    const QString question = Text(ValidationsSection, "MSG_ASKDELTESTS",
                                             "Do you want to delete the %d selected tests from the database?");
    if (AppMessageBox(SafeFormat(question, {int(rows.size())}), MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    const CWaitCursor wait;
    try {
        // All of them or none: a refused deletion leaves the file and the list as they were.
        CppSQLite3Transaction transaction(m_database->GetDb());
        for (int row : rows)
            m_database->DeleteValidation(reinterpret_cast<const Validation*>(m_list->GetItemData(row)));
        transaction.commit();
    } catch (const CppSQLite3Exception& error) {
        MyDAODatabases::CValidationsDb::ShowErrorBox(error);
        return;
    }
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        const auto* test = reinterpret_cast<const Validation*>(m_list->GetItemData(*row));
        m_list->DeleteItem(*row);
        m_tests.remove_if([test](const Validation& held) { return &held == test; });
    }
    m_export->setEnabled(m_list->GetItemCount() > 0);
    UpdateBtStates();
}

void CValidationsManagerDlg::OnBnClickedExport()
{
    if (!m_database || !m_fileDialogs)
        return;
    MyDAODatabases::CValidationsDb::ValidationList tests;
    if (!m_database->GetAllValidations(tests))
        return;
    LayoutMatrixSpace::CXMLValidations library;
    for (const Validation& test : tests)
        library.Add(test);
    QString name = QFileInfo(m_database->GetPath()).completeBaseName();
    SanitizeFileName(name, false);
    const QString filter = AppFileFilter(QStringLiteral("FILE_FILTER_XML"), QStringLiteral("XML Files (*.xml)|*.xml||"));
    const QString folder = ValidationsFolder();
    const QString path = m_fileDialogs->AskSaveFileName(folder.isEmpty() ? name : QDir(folder).filePath(name),
                                                        QStringLiteral("*.xml"), filter);
    if (path.isEmpty())
        return;
    library.SetLibraryName(QString(name).replace(QLatin1Char('_'), QLatin1Char(' ')));
    if (library.Save(path))
        AppMessageBox(Text(MovrekUi, "MSG_RPTEXPORTOK", "The file was exported successfully."),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    else
        AppMessageBox(Text(PlUi, "MSG_ERR_SAVEXML", "ERROR: Could not save XML file."),
                MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

void CValidationsManagerDlg::OnFilterChange()
{
    m_filter = m_filterCombo->currentData().toInt();
    PopulateValidations();
    UpdateBtStates();
}

void CValidationsManagerDlg::OnBnClickedOk()
{
    m_list->HideEditor(1);
    m_selected.clear();
    if (m_selectMode) {
        QList<int> rows = m_list->GetSelectedRows();
        std::sort(rows.begin(), rows.end());
        for (int row : rows)
            if (const auto* test = reinterpret_cast<const Validation*>(m_list->GetItemData(row)))
                m_selected.push_back(*test);
    }
    accept();
}

void CValidationsManagerDlg::UpdateBtStates()
{
    if (m_database) {
        const bool open = m_database->IsOpen() != 0;
        m_add->setEnabled(open);
        m_exit->setEnabled(open);
        m_delete->setEnabled(open && !m_list->GetSelectedRows().isEmpty());
    }
    m_export->setEnabled(m_list->GetItemCount() > 0);
}

} // namespace RiskAssessmentUI
