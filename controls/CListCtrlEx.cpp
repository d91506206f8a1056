#include "controls/CListCtrlEx.h"

#include "controls/CListCtrlExModel.h"
#include "controls/CMsgHook.h"
#include "platform/CsvField.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaProperty>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>
#include <algorithm>
#include <stdexcept>

namespace CustomUICtrls {

namespace {

constexpr int ListSortBits = CListCtrlExTypes::SortAscending | CListCtrlExTypes::SortDescending
    | CListCtrlExTypes::SortToggle;
constexpr int ListDirectionBits = CListCtrlExTypes::SortAscending | CListCtrlExTypes::SortDescending;
// The cell rectangle handed back stops this far inside the client area's right edge.
constexpr int ListRectRightInset = 4;
constexpr int ListCsvHeadingLimit = 255;
constexpr int ListMenuHeadingLimit = 510;

using ListTextComparer = int (*)(const QString&, const QString&);

// Comparer kinds outside the table compare as case-sensitive text.
ListTextComparer listTextComparer(int comparer)
{
    switch (comparer) {
    case CListCtrlExTypes::ComparerInt:
        return &CListCtrlEx::CompareInt;
    case CListCtrlExTypes::ComparerDouble:
        return &CListCtrlEx::CompareDouble;
    case CListCtrlExTypes::ComparerNumberString:
        return &CListCtrlEx::CompareNumberString;
    case CListCtrlExTypes::ComparerStringNoCase:
        return &CListCtrlEx::CompareStringNoCase;
    case CListCtrlExTypes::ComparerNumberStringNoCase:
        return &CListCtrlEx::CompareNumberStringNoCase;
    case CListCtrlExTypes::ComparerDate:
        return &CListCtrlEx::CompareDate;
    default:
        return &CListCtrlEx::CompareStringW;
    }
}

int listSign(qint64 value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// A carriage return alone would end the line for some readers; a blank keeps the row whole.
QString listCsvField(QString text)
{
    return CsvField::QuotedWhereNeeded(text.replace(QLatin1Char('\r'), QLatin1Char(' ')));
}

constexpr int ColumnWidthSampleRows = 100;

} // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent)
    : QTreeView(parent)
    , m_model(new CListCtrlExModel(this))
    , m_hook(std::make_unique<CMsgHook>(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(false);
    UseHeader(new QHeaderView(Qt::Horizontal, this));
    // A reset of the rows must not lose the widths, order and hidden columns of the header.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_headerState = header()->saveState(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        header()->restoreState(m_headerState);
        if (m_editRecord)
            m_editRow = m_model->RowOfRecord(m_editRecord);
    });
}

void CListCtrlEx::UseHeader(QHeaderView* head)
{
    setHeader(head);
    // A width fits the rows in view and those next to them, up to a sample: a list of
    // thousands of rows is not measured whole each time it is filled.
    head->setResizeContentsPrecision(ColumnWidthSampleRows);
    head->setSectionsClickable(true);
    head->setStretchLastSection(false);
    head->setSortIndicatorShown(false);
    head->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(head, &QHeaderView::sectionClicked, this, [this](int column) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SortOnColumn(column, true);
        QApplication::restoreOverrideCursor();
    });
    connect(head, &QHeaderView::sectionMoved, this, &CListCtrlEx::headerSectionMoved);
    connect(head, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { OnContextMenu(header()->mapToGlobal(point), true); });
}

CListCtrlEx::~CListCtrlEx()
{
    // The editor belongs to the caller: it must not die with the viewport.
    if (m_hook->Detach() && m_current && m_current->window) {
        m_current->window->hide();
        restoreEditorParent();
    }
}

// ---- rows

int CListCtrlEx::InsertItem(int row, const QString& text)
{
    return InsertItem(row, text, -1, 0);
}

int CListCtrlEx::InsertItem(int row, const QString& text, int image)
{
    return InsertItem(row, text, image, 0);
}

int CListCtrlEx::InsertItem(int row, const QString& text, int image, quintptr userData)
{
    if (row < 0)
        return -1;
    const int inserted = m_model->InsertRow(row, text, image, 0);
    SetItemData(inserted, userData);
    return inserted;
}

int CListCtrlEx::AppendItems(std::vector<NewItem> items)
{
    return m_model->AppendRows(std::move(items));
}

int CListCtrlEx::AddItem(int row, int subItem, const QString& text, int image)
{
    if (subItem == 0)
        return InsertItem(row, text, image, 0);
    return SetItemText(row, subItem, text) ? 1 : 0;
}

int CListCtrlEx::GetItemCount() const
{
    return m_model->ItemCount();
}

QString CListCtrlEx::GetItemText(int row, int column) const
{
    return m_model->Text(row, column);
}

bool CListCtrlEx::SetItemText(int row, int column, const QString& text)
{
    return m_model->SetText(row, column, text);
}

bool CListCtrlEx::SetItemImage(int row, int image)
{
    return m_model->SetImage(row, image);
}

bool CListCtrlEx::SetItemData(int row, quintptr userData)
{
    ItemData* found = record(row);
    if (!found)
        return false;
    found->userData = userData;
    return true;
}

quintptr CListCtrlEx::GetItemData(int row) const
{
    const ItemData* found = record(row);
    return found ? found->userData : 0;
}

CListCtrlExTypes::ItemData* CListCtrlEx::GetItemDataInternal(int row) const
{
    return record(row);
}

int CListCtrlEx::GetItemIndexFromData(const ItemData* data) const
{
    return m_model->RowOfRecord(data);
}

int CListCtrlEx::FindItem(int flags, const QString& text, quintptr userData, int start) const
{
    for (int row = std::max(0, start + 1); row < GetItemCount(); ++row) {
        if (flags & FindParam) {
            if (GetItemData(row) == userData)
                return row;
            continue;
        }
        const QString label = GetItemText(row, 0);
        const bool found = (flags & FindPartial) ? label.startsWith(text, Qt::CaseInsensitive)
                                                 : label.compare(text, Qt::CaseInsensitive) == 0;
        if (found)
            return row;
    }
    return -1;
}

bool CListCtrlEx::DeleteItem(int row)
{
    if (!m_model->IsRow(row))
        return false;
    keepEditorOf(record(row));
    m_model->RemoveRow(row);
    return true;
}

bool CListCtrlEx::DeleteAllItems()
{
    for (int row = 0; row < GetItemCount(); ++row)
        keepEditorOf(record(row));
    m_model->RemoveAllRows();
    return true;
}

void CListCtrlEx::DeleteSelectedItems()
{
    QList<int> rows = GetSelectedRows();
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows)
        DeleteItem(row);
}

bool CListCtrlEx::DeleteAllColumns()
{
    while (GetColumnCount() > 0)
        if (!DeleteColumn(0))
            break;
    return GetColumnCount() == 0;
}

bool CListCtrlEx::Reset()
{
    if (!DeleteAllItems())
        return false;
    return DeleteAllColumns();
}

// ---- columns

int CListCtrlEx::InsertColumn(int column, const QString& heading, int format, int width)
{
    const int inserted = m_model->InsertColumn(column, heading, format);
    if (inserted < 0)
        return -1;
    // A width is the least a shown column takes: its heading reads whole in any font or language.
    header()->resizeSection(inserted, width > 0 ? std::max(width, header()->sectionSizeHint(inserted)) : width);
    OnInsertColumn(inserted);
    return inserted;
}

bool CListCtrlEx::DeleteColumn(int column)
{
    if (!m_model->RemoveColumn(column))
        return false;
    OnDeleteColumn(column);
    return true;
}

void CListCtrlEx::OnInsertColumn(int column)
{
    if (GetColumnStateCount() < GetColumnCount())
        InsertColumnState(column, true, 0);
}

void CListCtrlEx::OnDeleteColumn(int column)
{
    if (column < GetColumnStateCount())
        DeleteColumnState(column);
}

int CListCtrlEx::GetColumnCount() const
{
    return m_model->ColumnCount();
}

QString CListCtrlEx::GetColumnHeading(int column) const
{
    return m_model->Heading(column);
}

int CListCtrlEx::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? header()->sectionSize(column) : 0;
}

bool CListCtrlEx::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount() || !IsColumnVisible(column))
        return false;
    header()->resizeSection(column, width);
    return true;
}

bool CListCtrlEx::SetColumnWidthAuto(int column, bool includeHeading)
{
    if (column == -1) {
        for (int each = 0; each < GetColumnCount(); ++each)
            SetColumnWidthAuto(each, includeHeading);
        return true;
    }
    if (column < 0 || column >= GetColumnCount())
        return false;
    int width = sizeHintForColumn(column);
    if (includeHeading)
        width = std::max(width, header()->sectionSizeHint(column));
    return SetColumnWidth(column, width);
}

// ---- records

CListCtrlExTypes::ItemData* CListCtrlEx::record(int row) const
{
    return m_model->Record(row);
}

CListCtrlExTypes::CellInfo* CListCtrlEx::cell(int row, int column, bool create) const
{
    return m_model->Cell(row, column, create);
}

CListCtrlExTypes::ColumnInfo* CListCtrlEx::column(int column, bool create) const
{
    return m_model->Column(column, create);
}

CListCtrlExTypes::CellInfo* CListCtrlEx::GetCellInfo(int row, int column) const
{
    return cell(row, column, false);
}

CListCtrlExTypes::ColumnInfo* CListCtrlEx::GetColumnInfo(int column) const
{
    return this->column(column, false);
}

void CListCtrlEx::DeleteColumnInfo(int column)
{
    const ColumnInfo* info = GetColumnInfo(column);
    if (info && m_current == &info->editor) {
        m_orphan = info->editor;
        m_current = &m_orphan;
    }
    m_model->DeleteColumnInfo(column);
}

bool CListCtrlEx::SetCellData(int row, int column, qintptr data)
{
    CellInfo* found = cell(row, column, true);
    if (!found)
        return false;
    found->data = data;
    return true;
}

qintptr CListCtrlEx::GetCellData(int row, int column) const
{
    const CellInfo* found = cell(row, column, false);
    return found ? found->data : 0;
}

void CListCtrlEx::SetCellColors(int row, int column, quint32 background, quint32 text)
{
    if (CellInfo* found = cell(row, column, true)) {
        found->background = background;
        found->text = text;
        viewport()->update();
    }
}

void CListCtrlEx::SetRowColors(int row, quint32 background, quint32 text)
{
    if (ItemData* found = record(row)) {
        found->background = background;
        found->text = text;
        viewport()->update();
    }
}

void CListCtrlEx::SetColumnColors(int column, quint32 background, quint32 text)
{
    ColumnInfo* info = this->column(column, true);
    info->background = background;
    info->text = text;
    viewport()->update();
}

void CListCtrlEx::SetCellEditor(int row, int column, EditorCallback show, EditorCallback hide, QWidget* editor)
{
    if (CellInfo* found = cell(row, column, true))
        found->editor.Set(std::move(show), std::move(hide), editor);
}

void CListCtrlEx::SetCellEditor(int row, int column, QWidget* editor)
{
    SetCellEditor(row, column, {}, {}, editor);
}

void CListCtrlEx::SetRowEditor(int row, EditorCallback show, EditorCallback hide, QWidget* editor)
{
    if (ItemData* found = record(row))
        found->editor.Set(std::move(show), std::move(hide), editor);
}

void CListCtrlEx::SetRowEditor(int row, QWidget* editor)
{
    SetRowEditor(row, {}, {}, editor);
}

void CListCtrlEx::SetColumnEditor(int column, EditorCallback show, EditorCallback hide, QWidget* editor)
{
    this->column(column, true)->editor.Set(std::move(show), std::move(hide), editor);
}

void CListCtrlEx::SetColumnEditor(int column, QWidget* editor)
{
    SetColumnEditor(column, {}, {}, editor);
}

void CListCtrlEx::SetDefaultEditor(EditorCallback show, EditorCallback hide, QWidget* editor)
{
    m_defaultEditor.Set(std::move(show), std::move(hide), editor);
}

void CListCtrlEx::SetDefaultEditor(QWidget* editor)
{
    SetDefaultEditor({}, {}, editor);
}

void CListCtrlEx::SetCellReadOnly(int row, int column, bool readOnly)
{
    if (CellInfo* found = cell(row, column, true))
        found->editor.readOnly = readOnly;
}

void CListCtrlEx::SetRowReadOnly(int row, bool readOnly)
{
    if (ItemData* found = record(row))
        found->editor.readOnly = readOnly;
}

void CListCtrlEx::SetColumnReadOnly(int column, bool readOnly)
{
    this->column(column, true)->editor.readOnly = readOnly;
}

bool CListCtrlEx::IsCellReadOnly(int row, int column) const
{
    if (!m_model->IsRow(row) || column < 0 || column >= GetColumnCount())
        return false;
    if (const CellInfo* found = cell(row, column, false))
        return found->editor.readOnly != 0;
    return IsRowReadOnly(row) || IsColumnReadOnly(column);
}

bool CListCtrlEx::IsRowReadOnly(int row) const
{
    const ItemData* found = record(row);
    return found && found->editor.readOnly != 0;
}

bool CListCtrlEx::IsColumnReadOnly(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    const ColumnInfo* info = GetColumnInfo(column);
    return info && info->editor.readOnly != 0;
}

// ---- sorting

void CListCtrlEx::SetColumnSorting(int column, int sort, int comparer)
{
    setSorting(column, sort, comparer, nullptr);
}

void CListCtrlEx::SetColumnSorting(int column, int sort, CompareFunction function)
{
    setSorting(column, sort, ComparerNone, std::move(function));
}

void CListCtrlEx::setSorting(int column, int sort, int comparer, CompareFunction function)
{
    if (column < 0 || column >= GetColumnCount() || !(sort & ListSortBits))
        return;
    ColumnInfo* info = this->column(column, true);
    info->sort = sort;
    info->comparer = comparer;
    info->function = std::move(function);
}

bool CListCtrlEx::SortOnColumn(int column, bool changeOrder)
{
    ColumnInfo* info = GetColumnInfo(column);
    if (!info || !(info->sort & ListSortBits))
        return false;
    if (info->sort & SortToggle) {
        if (!(info->sort & ListDirectionBits))
            info->sort |= SortDescending;
        if (changeOrder)
            info->sort ^= ListDirectionBits;
    }
    m_sortedColumn = column;
    sortRows();
    showSortArrow();
    return true;
}

bool CListCtrlEx::SortItems(CompareFunction function, quintptr callerValue)
{
    m_sortFunction = &function;
    m_sortValue = callerValue;
    sortRows();
    m_sortFunction = nullptr;
    m_sortValue = 0;
    return true;
}

void CListCtrlEx::sortRows()
{
    if (sortDirection() == 0)
        return;
    m_model->SortRows([this](int first, int second) { return compareRows(first, second) < 0; });
    m_editRow = m_model->RowOfRecord(m_editRecord);
}

int CListCtrlEx::sortDirection() const
{
    if (m_sortedColumn < 0 || m_sortedColumn >= GetColumnCount())
        return 0;
    const ColumnInfo* info = GetColumnInfo(m_sortedColumn);
    if (!info || !(info->sort & ListSortBits))
        return 0;
    return (info->sort & SortAscending) ? 1 : -1;
}

int CListCtrlEx::compareRows(int first, int second) const
{
    const int direction = sortDirection();
    if (direction == 0)
        return 0;
    const ColumnInfo* info = GetColumnInfo(m_sortedColumn);
    const CompareFunction& function = m_sortFunction ? *m_sortFunction : info->function;
    if (function) {
        const quintptr value = m_sortValue ? m_sortValue : quintptr(m_sortedColumn);
        return listSign(function(GetItemData(first), GetItemData(second), value)) * direction;
    }
    if (info->comparer == ComparerNone)
        return 0;
    if (info->comparer == ComparerCellData) {
        const qintptr a = GetCellData(first, m_sortedColumn);
        const qintptr b = GetCellData(second, m_sortedColumn);
        return (a < b ? -1 : (a > b ? 1 : 0)) * direction;
    }
    const int result = listTextComparer(info->comparer)(GetItemText(first, m_sortedColumn),
                                                    GetItemText(second, m_sortedColumn));
    return result * direction;
}

void CListCtrlEx::showSortArrow()
{
    const int direction = sortDirection();
    header()->setSortIndicatorShown(direction != 0);
    header()->setSortIndicator(m_sortedColumn, direction > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// ---- editing

CListCtrlExTypes::EditorRecord* CListCtrlEx::chooseEditor(int row, int column)
{
    ColumnInfo* columnInfo = this->column(column, false);
    ItemData* row_ = record(row);
    CellInfo* cellInfo = cell(row, column, false);
    if ((columnInfo && columnInfo->editor.readOnly) || (row_ && row_->editor.readOnly)
        || (cellInfo && cellInfo->editor.readOnly))
        return nullptr;
    EditorRecord* chosen = &m_defaultEditor;
    if (columnInfo && columnInfo->editor.HasEditor())
        chosen = &columnInfo->editor;
    if (row_ && row_->editor.HasEditor())
        chosen = &row_->editor;
    if (cellInfo && cellInfo->editor.HasEditor())
        chosen = &cellInfo->editor;
    return chosen->HasEditor() ? chosen : nullptr;
}

bool CListCtrlEx::DisplayEditor(int row, int column)
{
    const ItemData* held = record(row);
    HideEditor(1);
    row = m_model->RowOfRecord(held);
    if (!m_model->IsRow(row) || column < 0 || column >= GetColumnCount())
        return false;
    QRect rect;
    if (!EnsureSubItemVisible(row, column, &rect))
        return false;
    EditorRecord* chosen = chooseEditor(row, column);
    if (!chosen)
        return false;
    m_editRow = m_tabRow = row;
    m_editColumn = m_tabColumn = column;
    m_editRecord = held;
    QString text = GetItemText(row, column);
    if (chosen->show)
        chosen->show(&chosen->window, row, column, text, GetItemData(row), this, 1);
    QWidget* editor = chosen->window;
    if (!editor)
        return false;
    clearSelection();
    if (!chosen->show)
        setEditorText(editor, text);
    m_editorParent = editor->parentWidget();
    m_current = chosen;
    editor->setParent(viewport());
    editor->setGeometry(rect);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    m_hook->Attach(editor);
    return true;
}

void CListCtrlEx::HideEditor(int update)
{
    if (!m_hook->Detach() || !m_current || !m_current->window)
        return;
    EditorRecord* closing = m_current;
    closing->window->hide();
    const int row = m_model->RowOfRecord(m_editRecord);
    const bool rowExists = row >= 0;
    QString text = rowExists ? GetItemText(row, m_editColumn) : QString();
    const quintptr userData = rowExists ? GetItemData(row) : 0;
    if (!rowExists)
        update = 0;
    if (closing->hide)
        update = closing->hide(&closing->window, row, m_editColumn, text, userData, this, update);
    else
        text = editorText(closing->window);
    if (update != 0 && rowExists)
        SetItemText(row, m_editColumn, text);
    if (update == -1 && rowExists)
        SortOnColumn(m_editColumn, false);
    restoreEditorParent();
    m_current = nullptr;
    m_editRecord = nullptr;
}

QWidget* CListCtrlEx::GetEditor() const
{
    return m_hook->Editor();
}

void CListCtrlEx::restoreEditorParent()
{
    QWidget* editor = m_current ? m_current->window : nullptr;
    if (!editor || editor->parentWidget() == m_editorParent)
        return;
    const bool hadFocus = editor->hasFocus();
    editor->setParent(m_editorParent);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void CListCtrlEx::keepEditorOf(const ItemData* data)
{
    if (!data || !m_current)
        return;
    bool inside = m_current == &data->editor;
    for (const auto& each : data->cells)
        inside = inside || m_current == &each->editor;
    if (inside) {
        m_orphan = *m_current;
        m_current = &m_orphan;
    }
}

QString CListCtrlEx::editorText(const QWidget* editor) const
{
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.read(editor).toString() : editor->property("text").toString();
}

void CListCtrlEx::setEditorText(QWidget* editor, const QString& text) const
{
    const QMetaProperty property = editor->metaObject()->userProperty();
    if (property.isValid())
        property.write(editor, text);
    else
        editor->setProperty("text", text);
}

// ---- keys and mouse

bool CListCtrlEx::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & Qt::ControlModifier)) {
            const bool backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            if (handleTab(backward ? Tab::Backward : Tab::Forward)) {
                event->accept();
                return true;
            }
        }
    }
    return QTreeView::event(event);
}

bool CListCtrlEx::handleTab(Tab direction)
{
    int rows = GetItemCount();
    if (rows == 0) {
        if (direction == Tab::Backward || !OnAddNew())
            return false;
        rows = GetItemCount();
        m_tabColumn = 0;
    }
    const int columns = GetColumnCount();
    if (rows < 1 || columns < 1)
        return false;
    for (;;) {
        if (!stepTabCell(direction, rows, columns))
            return true;
        rows = GetItemCount();
        if (m_tabRow < 0 || m_tabRow >= rows || m_tabColumn < 0 || m_tabColumn >= columns)
            return false;
        if (DisplayEditor(m_tabRow, m_tabColumn))
            return true;
    }
}

// Moves the Tab cell by one; false when adding a row at the end was refused (the key is used up).
bool CListCtrlEx::stepTabCell(Tab direction, int rows, int columns)
{
    const bool inside = m_tabRow >= 0 && m_tabRow < rows && m_tabColumn >= 0 && m_tabColumn < columns;
    if (!inside) {
        m_tabRow = direction == Tab::Forward ? 0 : rows - 1;
        m_tabColumn = direction == Tab::Forward ? 0 : columns - 1;
    } else if (direction == Tab::Forward && ++m_tabColumn >= columns) {
        m_tabColumn = 0;
        ++m_tabRow;
    } else if (direction == Tab::Backward && --m_tabColumn < 0) {
        m_tabColumn = columns - 1;
        --m_tabRow;
    }
    if (m_addRowOnTab && m_tabRow >= rows) {
        HideEditor(1);
        if (!OnAddNew())
            return false;
        m_tabColumn = 0;
    }
    return true;
}

bool CListCtrlEx::OnAddNew()
{
    return false;
}

void CListCtrlEx::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier)) {
        SetColumnWidthAuto(-1, false);
        return;
    }
    if (m_deleteKey && event->key() == Qt::Key_Delete) {
        DeleteSelectedItems();
        return;
    }
    QTreeView::keyPressEvent(event);
}

bool CListCtrlEx::isCheckClick(const QPoint& point, int& row) const
{
    int column = -1;
    CellHitTest(point, row, column);
    return HasCheckBoxes() && row >= 0 && column == 0;
}

void CListCtrlEx::mousePressEvent(QMouseEvent* event)
{
    int row = -1;
    if (event->button() == Qt::LeftButton && isCheckClick(event->position().toPoint(), row)) {
        SetCheck(row, !GetCheck(row));
        QTreeView::mousePressEvent(event);
        return;
    }
    QTreeView::mousePressEvent(event);
    int column = -1;
    CellHitTest(event->position().toPoint(), row, column);
    if (event->button() == Qt::LeftButton)
        emit itemClicked(row, column);
}

void CListCtrlEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    int row = -1;
    int column = -1;
    if (event->button() == Qt::LeftButton && isCheckClick(event->position().toPoint(), row)) {
        SetCheck(row, !GetCheck(row));
        return;
    }
    CellHitTest(event->position().toPoint(), row, column);
    if (event->button() == Qt::LeftButton && row >= 0 && DisplayEditor(row, column))
        return;
    QTreeView::mouseDoubleClickEvent(event);
    emit itemDoubleClicked(row, column);
}

void CListCtrlEx::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        return;
    OnContextMenu(event->globalPos(), false);
}

void CListCtrlEx::OnContextMenu(const QPoint& screenPoint, bool onHeader)
{
    if (!onHeader) {
        HandleNonHdrContextMenu(screenPoint);
        return;
    }
    const std::unique_ptr<QMenu> menu = CreateHeaderMenu();
    if (const QAction* chosen = menu->exec(screenPoint)) {
        const int chosenColumn = chosen->data().toInt();
        ShowColumn(chosenColumn, !IsColumnVisible(chosenColumn));
    }
}

void CListCtrlEx::HandleNonHdrContextMenu(const QPoint& screenPoint)
{
    emit rowContextMenu(this, screenPoint);
}

void CListCtrlEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        m_model->SetDisabledLook(!isEnabled());
    QTreeView::changeEvent(event);
}

// ---- geometry and selection

QRect CListCtrlEx::GetSubItemRect(int row, int column) const
{
    return visualRect(m_model->IndexOfRow(row, column));
}

bool CListCtrlEx::EnsureSubItemVisible(int row, int column, QRect* rect)
{
    const QModelIndex cellIndex = m_model->IndexOfRow(row, std::clamp(column, 0, std::max(0, GetColumnCount() - 1)));
    if (!cellIndex.isValid())
        return false;
    scrollTo(cellIndex);
    QRect cellRect = visualRect(cellIndex);
    const int clientWidth = viewport()->width();
    QScrollBar* across = horizontalScrollBar();
    if (cellRect.right() > clientWidth)
        across->setValue(across->value()
                         + (cellRect.width() < clientWidth ? cellRect.right() - clientWidth : cellRect.left()));
    else if (cellRect.left() < 0)
        across->setValue(across->value() + cellRect.left());
    if (rect) {
        cellRect = visualRect(cellIndex);
        cellRect.setRight(std::min(cellRect.right(), clientWidth - ListRectRightInset));
        *rect = cellRect;
    }
    return true;
}

void CListCtrlEx::CellHitTest(const QPoint& point, int& row, int& column) const
{
    column = header()->logicalIndexAt(point.x());
    row = m_model->RowOfIndex(indexAt(point));
}

void CListCtrlEx::SelectItem(int row, bool select)
{
    const auto flags = (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
        | QItemSelectionModel::Rows;
    if (row >= 0) {
        const QModelIndex rowIndex = m_model->IndexOfRow(row);
        if (rowIndex.isValid())
            selectionModel()->select(rowIndex, flags);
        return;
    }
    if (!select) {
        clearSelection();
        return;
    }
    for (int each = 0; each < GetItemCount(); ++each)
        SelectItem(each, true);
}

bool CListCtrlEx::IsItemSelected(int row) const
{
    const QModelIndex rowIndex = m_model->IndexOfRow(row);
    return rowIndex.isValid() && selectionModel()->isSelected(rowIndex);
}

QList<int> CListCtrlEx::GetSelectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < GetItemCount(); ++row)
        if (IsItemSelected(row))
            rows.append(row);
    return rows;
}

// ---- check boxes and images

void CListCtrlEx::SetCheckBoxes(bool on)
{
    m_model->SetCheckBoxes(on);
}

bool CListCtrlEx::HasCheckBoxes() const
{
    return m_model->HasCheckBoxes();
}

bool CListCtrlEx::GetCheck(int row) const
{
    return m_model->IsChecked(row);
}

void CListCtrlEx::SetCheck(int row, bool checked)
{
    m_model->SetChecked(row, checked);
}

int CListCtrlEx::GetCheckedCount() const
{
    std::vector<quintptr> data;
    return GetCheckedItemsData(data);
}

int CListCtrlEx::GetCheckedItemsData(std::vector<quintptr>& data) const
{
    data.clear();
    if (!HasCheckBoxes())
        return 0;
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetCheck(row))
            data.push_back(GetItemData(row));
    return int(data.size());
}

void CListCtrlEx::SetSmallImageList(const CImageList* images)
{
    m_model->SetImageList(images);
}

// ---- column visibility

const CListCtrlExTypes::ColumnState& CListCtrlEx::GetColumnState(int column) const
{
    if (column < 0 || column >= GetColumnStateCount())
        throw std::invalid_argument("no state for this column");
    return m_columnStates[std::size_t(column)];
}

bool CListCtrlEx::IsColumnVisible(int column) const
{
    return GetColumnState(column).visible;
}

void CListCtrlEx::InsertColumnState(int column, bool visible, int savedWidth)
{
    if (column < 0)
        throw std::invalid_argument("negative column");
    const std::size_t at = std::min(std::size_t(column), m_columnStates.size());
    m_columnStates.insert(m_columnStates.begin() + qsizetype(at), ColumnState{visible, savedWidth, -1});
}

void CListCtrlEx::DeleteColumnState(int column)
{
    GetColumnState(column);
    m_columnStates.erase(m_columnStates.begin() + column);
}

int CListCtrlEx::GetFirstVisibleColumn() const
{
    for (int position = 0; position < GetColumnCount(); ++position) {
        const int logical = header()->logicalIndex(position);
        if (logical < GetColumnStateCount() && IsColumnVisible(logical))
            return logical;
    }
    return -1;
}

int CListCtrlEx::firstVisiblePosition() const
{
    const int first = GetFirstVisibleColumn();
    return first < 0 ? 0 : header()->visualIndex(first);
}

bool CListCtrlEx::ShowColumn(int column, bool show)
{
    GetColumnState(column);
    ColumnState& state = m_columnStates[std::size_t(column)];
    // Hiding twice would overwrite the width to come back with 0.
    if (state.visible == show)
        return true;
    QHeaderView* head = header();
    setUpdatesEnabled(false);
    m_movingSection = true;
    if (!show) {
        state.savedPosition = head->visualIndex(column);
        state.savedWidth = head->sectionSize(column);
        head->moveSection(state.savedPosition, 0);
        head->resizeSection(column, 0);
        head->setSectionResizeMode(column, QHeaderView::Fixed);
        state.visible = false;
    } else {
        int hiddenOthers = 0;
        for (int each = 0; each < GetColumnStateCount(); ++each)
            hiddenOthers += each != column && !m_columnStates[std::size_t(each)].visible;
        const int target = std::clamp(std::max(state.savedPosition, hiddenOthers), 0, GetColumnCount() - 1);
        head->moveSection(head->visualIndex(column), target);
        state.visible = true;
        head->setSectionResizeMode(column, QHeaderView::Interactive);
        head->resizeSection(column, state.savedWidth);
    }
    m_movingSection = false;
    setUpdatesEnabled(true);
    viewport()->update();
    return true;
}

void CListCtrlEx::headerSectionMoved(int logical, int, int newVisual)
{
    if (m_movingSection || logical >= GetColumnStateCount() || !IsColumnVisible(logical))
        return;
    int hidden = 0;
    for (const ColumnState& state : m_columnStates)
        hidden += !state.visible;
    if (newVisual < hidden) {
        m_movingSection = true;
        header()->moveSection(newVisual, hidden);
        m_movingSection = false;
    }
}

std::unique_ptr<QMenu> CListCtrlEx::CreateHeaderMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    for (int each = 0; each < GetColumnCount(); ++each) {
        QAction* item = menu->addAction(GetColumnHeading(each).left(ListMenuHeadingLimit));
        item->setCheckable(true);
        item->setChecked(IsColumnVisible(each));
        item->setData(each);
    }
    return menu;
}

// ---- output

QPixmap CListCtrlEx::CreateDragImageEx(QPoint* hotSpot) const
{
    QList<QRect> rows;
    QRect united;
    for (const int row : GetSelectedRows()) {
        QRect rowRect;
        for (int each = 0; each < GetColumnCount(); ++each)
            rowRect |= GetSubItemRect(row, each);
        rowRect &= viewport()->rect();
        if (rowRect.isEmpty())
            continue;
        rows.append(rowRect);
        united |= rowRect;
    }
    if (united.isEmpty())
        return {};
    QPixmap image(united.size());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QRect& rowRect : rows)
        painter.drawPixmap(rowRect.topLeft() - united.topLeft(), viewport()->grab(rowRect));
    painter.end();
    if (hotSpot)
        *hotSpot = viewport()->mapFromGlobal(QCursor::pos()) - united.topLeft();
    return image;
}

int CListCtrlEx::SaveToCSV(const QString& path, bool selectedOnly, int filterColumn, const QString& filterText,
                           bool append) const
{
    if (path.isEmpty())
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate)))
        return -1;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out.setGenerateByteOrderMark(false);
    QList<int> visible;
    for (int each = 0; each < GetColumnCount(); ++each)
        if (IsColumnVisible(each))
            visible.append(each);
    auto writeLine = [&out, &visible](const std::function<QString(int)>& field) {
        QStringList fields;
        for (const int each : visible)
            fields.append(listCsvField(field(each)));
        out << fields.join(QLatin1Char(';')) << "\r\n";
    };
    if (!append)
        writeLine([this](int each) { return GetColumnHeading(each).left(ListCsvHeadingLimit); });
    int written = 0;
    for (int row = 0; row < GetItemCount(); ++row) {
        if (selectedOnly && !IsItemSelected(row))
            continue;
        if (filterColumn >= 0 && GetItemText(row, filterColumn) != filterText)
            continue;
        writeLine([this, row](int each) { return GetItemText(row, each); });
        ++written;
    }
    out.flush();
    // A full disk shows only when the buffered rows reach the file: such a file is not written.
    const bool complete = out.status() == QTextStream::Ok && file.flush();
    file.close();
    return complete ? written : -1;
}

int CListCtrlEx::CompareUserData(quintptr a, quintptr b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace CustomUICtrls
