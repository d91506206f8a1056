#include "productdb/manager/CUDMQueryBuilderDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CMFCButtonEx.h"
#include "platform/CWaitCursor.h"
#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using RiskAssessmentUI::AppMessageBox;
using RiskAssessmentUI::TranslateControl;
using RiskAssessmentUI::WithControlId;

namespace UniversalDbUI {

QString CUDMQueryBuilderDlg::s_typedCondition;
QStringList CUDMQueryBuilderDlg::s_history;

namespace {

const QString BuilderRodeUi = QStringLiteral("RODEDEZAV_UI");
const QString BuilderAuditUi = QStringLiteral("AUDIT_UI");
// The template's 321 by 345 dialog units at the usual 3 by 2 pixels per unit pair.
constexpr QSize QueryBuilderDialogSize(482, 560);
constexpr int BuilderOkBitmap = 228;
constexpr int BuilderCancelBitmap = 229;
constexpr int BuilderClearBitmap = 443;
// A value entry's number, when it stands for one; none for texts and NULL.
constexpr int BuilderValueNumberRole = Qt::UserRole;
constexpr int BuilderFieldIndexRole = Qt::UserRole;

QString builderText(const QString& key, const QString& englishDefault)
{
    return IAppInterface::TextOf(MovrekUi, key, englishDefault);
}

bool isBlankCondition(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Enter presses OK alone, never the button that last had the focus.
QPushButton* namedButton(QPushButton* button, int id, const QString& text)
{
    WithControlId(button, id)->setText(text);
    button->setAutoDefault(false);
    return button;
}

// The columns in the order the table declares them; the wrapper gives them by name.
std::vector<CppSQLLite3FieldInfo> fieldsInTableOrder(CppSQLite3DB& database, const QString& table)
{
    std::vector<CppSQLLite3FieldInfo> byName = database.getFieldsInfo({}, table);
    std::vector<CppSQLLite3FieldInfo> ordered;
    QStringList columns;
    try {
        columns = database.tableColumns(table);
    } catch (const CppSQLite3Exception&) {
        return ordered;
    }
    for (const QString& column : columns) {
        const auto found = std::find_if(byName.begin(), byName.end(),
                                        [&](const CppSQLLite3FieldInfo& field) { return field.columnName == column; });
        if (found != byName.end())
            ordered.push_back(*found);
    }
    return ordered;
}

} // namespace

CUDMQueryBuilderDlg::CUDMQueryBuilderDlg(CppSQLite3DB& database, const QString& currentCondition, const QString& table,
                                         int filter, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_currentCondition(currentCondition)
    , m_database(database)
    , m_table(table)
    , m_filter(filter)
    , m_fields(fieldsInTableOrder(database, table))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Query Builder"));
    resize(QueryBuilderDialogSize);
    BuildLayout();
    OnInitDialog();
}

CUDMQueryBuilderDlg::~CUDMQueryBuilderDlg() = default;

void CUDMQueryBuilderDlg::SetFieldValueNames(const QString& field, const ValueNames& names)
{
    m_valueNames[field] = names;
}

int CUDMQueryBuilderDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

QString CUDMQueryBuilderDlg::CombineConditions(int mode, const QString& current, const QString& typed)
{
    switch (mode) {
    case NewSelection: return typed;
    case AddToSelection:
        return isBlankCondition(current) ? typed : QStringLiteral("(%1) OR (%2)").arg(current, typed);
    case RemoveFromSelection:
        return isBlankCondition(current) ? typed : QStringLiteral("(%1) AND NOT (%2)").arg(current, typed);
    default: return {};
    }
}

QString CUDMQueryBuilderDlg::ValueLiteral(const QString& value, qint16 typeCode)
{
    if (value == QLatin1String("NULL"))
        return value;
    switch (typeCode) {
    case CppSQLLite3FieldInfo::SqlWVarChar: return QLatin1Char('\'') + EscapeSQLQuotes(value) + QLatin1Char('\'');
    case CppSQLLite3FieldInfo::SqlBigInt:
    case CppSQLLite3FieldInfo::SqlReal: return value;
    default: return {};
    }
}

QStringList CUDMQueryBuilderDlg::RememberCondition(QStringList history, const QString& condition)
{
    if (history.size() > MaxHistoryEntries)
        history.erase(history.begin(), history.begin() + MaxHistoryEntries / 2);
    const bool known = std::any_of(history.cbegin(), history.cend(), [&](const QString& entry) {
        return entry.compare(condition, Qt::CaseInsensitive) == 0;
    });
    if (!known) {
        history.append(condition);
        std::sort(history.begin(), history.end());
    }
    return history;
}

QString CUDMQueryBuilderDlg::GetResultCondition() const
{
    return CombineConditions(m_selectionMode, m_currentCondition, s_typedCondition);
}

// ---- layout

void CUDMQueryBuilderDlg::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(WithControlId(new QLabel(QStringLiteral("Selection Method:"), this), IDC_SELMETHODLABEL));
    m_modes = WithControlId(new QComboBox(this), IDC_SELECTIONMODE);
    modeRow->addWidget(m_modes, 1);
    layout->addLayout(modeRow);
    layout->addWidget(WithControlId(new QLabel(QStringLiteral("Available Fields:"), this), IDC_FIELDSLABEL));
    layout->addLayout(BuildPickRow(), 2);

    m_preview = WithControlId(new QLabel(QStringLiteral("SELECT * FROM [x] WHERE"), this), IDC_PREVIEW);
    m_preview->setWordWrap(true);
    m_preview->setTextFormat(Qt::PlainText);
    layout->addWidget(m_preview);
    m_edit = WithControlId(new QPlainTextEdit(this), IDC_QUERY);
    layout->addWidget(m_edit, 1);
    layout->addWidget(
        WithControlId(new QLabel(QStringLiteral("Last SQL used queries:"), this), IDC_LASTQUERIESLABEL));
    m_lastQueries = WithControlId(new QComboBox(this), IDC_LASTQUERIES);
    layout->addWidget(m_lastQueries);
    layout->addLayout(BuildButtonRow());

    connect(m_edit, &QPlainTextEdit::textChanged, this, &CUDMQueryBuilderDlg::OnEnChangeQuery);
    connect(m_modes, &QComboBox::currentIndexChanged, this, &CUDMQueryBuilderDlg::OnCbnSelchangeSelectionMode);
    connect(m_lastQueries, &QComboBox::activated, this, &CUDMQueryBuilderDlg::OnCbnSelchangeLastQueries);
}

// The fields, the operators and the values of the field shown, side by side.
QHBoxLayout* CUDMQueryBuilderDlg::BuildPickRow()
{
    auto* row = new QHBoxLayout;
    m_fieldList = WithControlId(new QListWidget(this), IDC_FIELDS);
    m_fieldList->setFlow(QListView::TopToBottom);
    m_fieldList->setWrapping(true);
    m_fieldList->setResizeMode(QListView::Adjust);
    row->addWidget(m_fieldList, 5);

    auto* operators = new QGridLayout;
    const struct
    {
        int id;
        const char* caption;
        const char* inserted;
    } buttons[] = {{IDC_EQUAL, "=", "="},       {IDC_NOTEQUAL, "<>", "<>"},       {IDC_LIKE, "Like", "LIKE "},
                   {IDC_GREATER, ">", ">"},     {IDC_GREATEROREQUAL, ">=", ">="}, {IDC_AND, "And", "AND "},
                   {IDC_LESS, "<", "<"},        {IDC_LESSOREQUAL, "<=", "<="},    {IDC_OR, "Or", "OR "},
                   {IDC_UNDERSCORE, "_", "_"}, {IDC_PERCENT, "%", "%"},          {IDC_IS, "Is", "IS "},
                   {IDC_NOT, "Not", "NOT "}};
    int position = 0;
    for (const auto& button : buttons) {
        const bool wildcard = button.id == IDC_UNDERSCORE || button.id == IDC_PERCENT;
        operators->addWidget(
            AddOperatorButton(button.id, QLatin1String(button.caption), QLatin1String(button.inserted), wildcard),
            position / 3, position % 3);
        ++position;
    }
    operators->setRowStretch(operators->rowCount(), 1);
    row->addLayout(operators);

    auto* valueColumn = new QVBoxLayout;
    m_values = WithControlId(new QListWidget(this), IDC_VALUES);
    valueColumn->addWidget(m_values, 1);
    m_valueCount = WithControlId(new QLabel(QStringLiteral("-"), this), IDC_VALUECOUNT);
    valueColumn->addWidget(m_valueCount);
    row->addLayout(valueColumn, 3);

    connect(m_fieldList, &QListWidget::itemDoubleClicked, this, &CUDMQueryBuilderDlg::OnLbnDblclkFields);
    connect(m_values, &QListWidget::itemDoubleClicked, this, &CUDMQueryBuilderDlg::OnLbnDblclkValues);
    return row;
}

QHBoxLayout* CUDMQueryBuilderDlg::BuildButtonRow()
{
    QPushButton* clear = namedButton(new CustomUICtrls::CMFCButtonEx(this), IDC_CLEAR, QStringLiteral("Clear"));
    QPushButton* verify = namedButton(new QPushButton(this), IDC_VERIFY, QStringLiteral("Verify"));
    QPushButton* ok = namedButton(new CustomUICtrls::CMFCButtonEx(this), IDC_OK, QStringLiteral("Ok"));
    ok->setDefault(true);
    QPushButton* cancel = namedButton(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL, QStringLiteral("Cancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(clear);
    row->addWidget(verify);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);

    connect(clear, &QPushButton::clicked, this, &CUDMQueryBuilderDlg::OnBnClickedClear);
    connect(verify, &QPushButton::clicked, this, &CUDMQueryBuilderDlg::OnBnClickedVerify);
    connect(ok, &QPushButton::clicked, this, &CUDMQueryBuilderDlg::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

QPushButton* CUDMQueryBuilderDlg::AddOperatorButton(int id, const QString& caption, const QString& inserted,
                                                    bool withTooltip)
{
    QPushButton* button =
        namedButton(withTooltip ? new CustomUICtrls::CMFCButtonEx(this) : new QPushButton(this), id, caption);
    // Small keys, so that the lists beside them get the room.
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Like")) * 2);
    connect(button, &QPushButton::clicked, this, [this, inserted] { InsertText(inserted); });
    m_operators.push_back(button);
    return button;
}

void CUDMQueryBuilderDlg::resizeEvent(QResizeEvent* event)
{
    CDialogExPos::resizeEvent(event);
    FitFieldColumns();
}

// Two columns of fields side by side, filled downwards first.
void CUDMQueryBuilderDlg::FitFieldColumns()
{
    const int rowHeight = m_fieldList->fontMetrics().height() + 4;
    m_fieldList->setGridSize(QSize(std::max(1, m_fieldList->viewport()->width() / 2), rowHeight));
}

// ---- opening

void CUDMQueryBuilderDlg::OnInitDialog()
{
    IAppInterface* app = IAppInterface::instance();
    if (app) {
        const QFont font = app->GetFont();
        for (const int id : {IDC_SELMETHODLABEL, IDC_PREVIEW, IDC_FIELDSLABEL})
            findChild<QLabel*>(QString::number(id))->setFont(font);
    }
    TranslateStaticCtrls();
    FillSelectionModes();
    FillFieldList();
    FillHistoryCombo();
    FitFieldColumns();
    RiskAssessmentUI::SetTextQuietly(m_edit, s_typedCondition);
    UpdateControls();
}

void CUDMQueryBuilderDlg::TranslateStaticCtrls()
{
    auto button = [this](int id) { return findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(id)); };
    button(IDC_OK)->SetImage(BuilderOkBitmap);
    button(IDC_CANCEL)->SetImage(BuilderCancelBitmap);
    button(IDC_CLEAR)->SetImage(BuilderClearBitmap);

    const struct
    {
        int id;
        const QString& section;
        const char* key;
    } texts[] = {{IDC_CLEAR, MovrekUi, "LABEL_CLEARQUERY"},     {IDC_OK, MovrekUi, "OK_BUTTON"},
                 {IDC_CANCEL, MovrekUi, "CANCEL_BUTTON"},        {IDC_LASTQUERIESLABEL, MovrekUi, "LABEL_UDMLASTUSQL"},
                 {IDC_FIELDSLABEL, MovrekUi, "LABEL_AFIELDS"},   {IDC_VERIFY, BuilderRodeUi, "BT_VERIFY"},
                 {IDC_SELMETHODLABEL, BuilderAuditUi, "LABEL_SELMETHOD"}};
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_SQLQUERYBUILDER"));
    for (const auto& text : texts)
        TranslateControl(findChild<QWidget*>(QString::number(text.id)), text.section, QLatin1String(text.key));

    button(IDC_PERCENT)
        ->SetTooltipIfAny(builderText(QStringLiteral("TTIP_UDMWILDCARD"),
                                 QStringLiteral("The percent sign '%' wildcard will match any sequence of zero or more "
                                                "characters")));
    button(IDC_UNDERSCORE)
        ->SetTooltipIfAny(builderText(QStringLiteral("TTIP_UDMUNDERSCORE"),
                                 QStringLiteral("The underscore '_' character will match any single character")));
}

int CUDMQueryBuilderDlg::FillSelectionModes()
{
    const QSignalBlocker quiet(m_modes);
    m_modes->clear();
    m_modes->addItem(builderText(QStringLiteral("LABEL_UDMNEWSEL"), QStringLiteral("Create new selection")));
    m_modes->addItem(builderText(QStringLiteral("LABEL_UDMADDTOSEL"), QStringLiteral("Add result to current selection")));
    m_modes->addItem(
        builderText(QStringLiteral("LABEL_UDMDELSEL"), QStringLiteral("Remove result from current selection")));
    if (m_selectionMode >= 0 && m_selectionMode < m_modes->count())
        m_modes->setCurrentIndex(m_selectionMode);
    return m_modes->count();
}

int CUDMQueryBuilderDlg::FillFieldList()
{
    m_fieldList->clear();
    for (int index = 0; index < int(m_fields.size()); ++index) {
        const CppSQLLite3FieldInfo& field = m_fields[size_t(index)];
        if (field.isPrimaryKey || field.sqlDataType == CppSQLLite3FieldInfo::SqlLongVarBinary)
            continue;
        auto* item = new QListWidgetItem(QStringLiteral("[%1]").arg(field.columnName), m_fieldList);
        // Half the list's width cuts long names short.
        item->setToolTip(item->text());
        item->setData(BuilderFieldIndexRole, index);
    }
    return m_fieldList->count();
}

void CUDMQueryBuilderDlg::FillHistoryCombo()
{
    const QSignalBlocker quiet(m_lastQueries);
    m_lastQueries->clear();
    m_lastQueries->addItems(s_history);
    AdjustComboDropWidth(m_lastQueries);
    m_lastQueries->setCurrentIndex(m_lastQueries->count() - 1);
}

// ---- state of the controls

void CUDMQueryBuilderDlg::UpdateControls()
{
    const int fields = m_fieldList->count();
    const bool runnable = !isBlankCondition(s_typedCondition) && fields > 0;
    findChild<QWidget*>(QString::number(IDC_VERIFY))->setEnabled(runnable);
    findChild<QWidget*>(QString::number(IDC_OK))->setEnabled(runnable);
    const bool editable = fields >= 1;
    m_edit->setEnabled(editable);
    m_values->setEnabled(editable);
    for (QPushButton* button : m_operators)
        button->setEnabled(editable);
    UpdatePreview();
}

// The query as the user's condition makes it, with the caller's condition combined.
void CUDMQueryBuilderDlg::UpdatePreview()
{
    const QString condition = isBlankCondition(s_typedCondition) ? QString() : GetResultCondition();
    m_preview->setText(QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(m_table, condition));
}

// ---- inserting text

void CUDMQueryBuilderDlg::InsertText(const QString& text)
{
    m_edit->textCursor().insertText(text);
}

void CUDMQueryBuilderDlg::OnLbnDblclkFields(QListWidgetItem* item)
{
    if (!item)
        return;
    InsertText(item->text() + QLatin1Char(' '));
    const int index = item->data(BuilderFieldIndexRole).toInt();
    const CppSQLLite3FieldInfo* field = FieldAt(index);
    if (!field || index == m_fieldShown)
        return;
    if (ShowDistinctValues(field->columnName) > 0)
        m_values->setCurrentRow(0);
    m_fieldShown = index;
}

void CUDMQueryBuilderDlg::OnLbnDblclkValues(QListWidgetItem* item)
{
    if (!item)
        return;
    const QVariant number = item->data(BuilderValueNumberRole);
    const QString value = number.isValid() ? QString::number(number.toLongLong()) : item->text();
    // The values listed are those of the field last shown, whatever is selected now.
    const CppSQLLite3FieldInfo* field = FieldAt(m_fieldShown);
    const QString literal = ValueLiteral(value, field ? field->sqlDataType : qint16(0));
    if (!literal.isEmpty())
        InsertText(literal + QLatin1Char(' '));
}

const CppSQLLite3FieldInfo* CUDMQueryBuilderDlg::FieldAt(int index) const
{
    return index >= 0 && index < int(m_fields.size()) ? &m_fields[size_t(index)] : nullptr;
}

// ---- distinct values

int CUDMQueryBuilderDlg::ShowDistinctValues(const QString& field)
{
    const CWaitCursor wait;
    m_values->clear();
    if (field.isEmpty())
        return 0;
    qint16 typeCode = 0;
    const QStringList values = m_database.getDistinctValues(m_table, field, typeCode, MaxDistinctValues);
    const bool named = typeCode == CppSQLLite3FieldInfo::SqlBigInt && !m_valueNames.empty();
    for (const QString& value : values) {
        QVariant number;
        auto* item = new QListWidgetItem(named ? NamedValue(field, value, number) : value, m_values);
        item->setData(BuilderValueNumberRole, number);
    }
    const int count = m_values->count();
    m_valueCount->setText(
        count >= MaxDistinctValues
            ? SafeFormat(builderText(QStringLiteral("LABEL_UDMFDV"), QStringLiteral("First %d distinct values")),
                         {MaxDistinctValues})
            : SafeFormat(builderText(QStringLiteral("LABEL_UDMTDV"), QStringLiteral("Total distinct values: %d")),
                         {count}));
    return count;
}

// The entry of a number of a field with value names: the number and its name, or the number
// alone; the number goes into the condition either way.
QString CUDMQueryBuilderDlg::NamedValue(const QString& field, const QString& value, QVariant& number) const
{
    bool isNumber = false;
    const qint64 parsed = value.toLongLong(&isNumber);
    if (!isNumber)
        return value;
    number = parsed;
    const auto names = m_valueNames.find(field);
    if (names == m_valueNames.end())
        return value;
    for (const auto& [id, name] : names->second) {
        if (id == parsed)
            return QStringLiteral("%1 - %2").arg(value, name);
    }
    return value;
}

// ---- running the query

QString CUDMQueryBuilderDlg::PrimaryKeyName() const
{
    const auto key = std::find_if(m_fields.begin(), m_fields.end(),
                                  [](const CppSQLLite3FieldInfo& field) { return field.isPrimaryKey; });
    return key == m_fields.end() ? QString() : key->columnName;
}

QString CUDMQueryBuilderDlg::QueryText() const
{
    if (m_filter != 0) {
        return isBlankCondition(m_currentCondition)
            ? QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(m_table, s_typedCondition)
            : QStringLiteral("SELECT * FROM [%1] WHERE (%2) AND (%3)").arg(m_table, m_currentCondition, s_typedCondition);
    }
    // Without a key to name, the rows are returned whole rather than by a column that does not exist.
    const QString key = PrimaryKeyName();
    const QString columns = key.isEmpty() ? QStringLiteral("*") : QStringLiteral("[%1]").arg(key);
    return QStringLiteral("SELECT %1 FROM [%2] WHERE %3").arg(columns, m_table, GetResultCondition());
}

bool CUDMQueryBuilderDlg::ExecuteQuery(bool verbose)
{
    if (isBlankCondition(s_typedCondition)) {
        AppMessageBox(builderText(QStringLiteral("MSG_UDMQUERYEMPTY"), QStringLiteral("The SQL query should not be empty")),
                      MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    m_selectionMode = m_modes->currentIndex();
    m_query.finalize();
    try {
        m_query = m_database.execReadOnlyQuery(QueryText());
    } catch (const CppSQLite3Exception& error) {
        // The wrapper's own refusals leave no SQLite error on the connection to report.
        const int code = error.errorCode() == CppSQLite3Exception::CPPSQLITE_ERROR ? error.errorCode()
                                                                                   : m_database.extendedErrorCode();
        ShowSqlError(error.errorMessage(), code);
        return false;
    }
    if (m_query.eof()) {
        AppMessageBox(builderText(QStringLiteral("MSG_UDMSQLNORESULT"), QStringLiteral("Query will not return any record")),
                      MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (verbose)
        AppMessageBox(
            builderText(QStringLiteral("MSG_UDMSQLSYNTAXOK"), QStringLiteral("Syntax its ok and will return records")),
            MsgBox::MB_ICONINFORMATION);
    return true;
}

void CUDMQueryBuilderDlg::ShowSqlError(const QString& message, int code)
{
    const QString format = builderText(QStringLiteral("MSG_UDMINVSQLQ"),
                                  QStringLiteral("Invalid query syntax!\n\nError details: %s \nCode: %d"));
    AppMessageBox(SafeFormat(format, {message, code}), MsgBox::MB_ICONEXCLAMATION);
}

// ---- buttons and edits

void CUDMQueryBuilderDlg::OnBnClickedVerify()
{
    s_typedCondition = m_edit->toPlainText();
    ExecuteQuery(true);
}

void CUDMQueryBuilderDlg::OnBnClickedClear()
{
    s_typedCondition.clear();
    RiskAssessmentUI::SetTextQuietly(m_edit, s_typedCondition);
    UpdateControls();
}

void CUDMQueryBuilderDlg::OnEnChangeQuery()
{
    s_typedCondition = m_edit->toPlainText();
    UpdateControls();
}

void CUDMQueryBuilderDlg::OnCbnSelchangeSelectionMode(int index)
{
    m_selectionMode = index;
    UpdatePreview();
}

void CUDMQueryBuilderDlg::OnCbnSelchangeLastQueries(int index)
{
    if (index < 0 || index >= s_history.size())
        return;
    s_typedCondition = s_history.at(index);
    RiskAssessmentUI::SetTextQuietly(m_edit, s_typedCondition);
    UpdateControls();
}

void CUDMQueryBuilderDlg::OnBnClickedOk()
{
    if (!ExecuteQuery(false))
        return;
    m_selectionMode = m_modes->currentIndex();
    s_history = RememberCondition(s_history, s_typedCondition);
    accept();
}

} // namespace UniversalDbUI
