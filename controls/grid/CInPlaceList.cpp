#include "controls/grid/CInPlaceList.h"

#include "controls/grid/CComboEdit.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceTextEditor.h"
#include "controls/grid/combodir_cell_data.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

using namespace CustomUICtrls;

namespace CTableCtrlsInplace {

namespace {

constexpr quint32 noEntryData = 0xFFFFFFFF;

bool isReturnKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

CInPlaceList::CInPlaceList(CTableCtrl* table, base_cell_table* cell, quint32 style, int row, int col,
                           const QString& initialText, unsigned firstChar)
    : QComboBox(table ? table->viewport() : nullptr), m_table(table), m_pCell(cell), m_initialText(initialText),
      m_row(row), m_col(col), m_firstChar(firstChar), m_arrowsEnd(firstChar != FirstCharClick), m_style(style)
{
    setMaxVisibleItems(m_listLines);
    setInsertPolicy(QComboBox::NoInsert);
    if (!IsDropList()) {
        m_editPart = new CComboEdit(this);
        setLineEdit(m_editPart);
        // A plain edit part: no completion picks entries while the user types.
        setCompleter(nullptr);
    }
}

CInPlaceList::CInPlaceList(CTableCtrl* table, base_cell_table* cell, QRect& rect, quint32 style, unsigned, int row,
                           int col, const QStringList& texts, const QList<quint32>& data, const QString& initialText,
                           unsigned firstChar)
    : CInPlaceList(table, cell, style, row, col, initialText, firstChar)
{
    const qsizetype count = std::min(texts.size(), data.size());
    for (qsizetype i = 0; i < count; ++i)
        AddEntry(texts[i], data[i]);
    SortEntries();
    Place(rect);
    SelectInitialText();
    // The focus first: the list dropping down would take it for itself.
    ApplyFirstChar();
    showPopup();
}

CInPlaceList::CInPlaceList(CTableCtrl* table, base_cell_table* cell, QRect& rect, quint32 style, unsigned, int row,
                           int col, unsigned firstChar, const FillListFunc& fill, quint32 lastSelData,
                           const QString& initialText)
    : CInPlaceList(table, cell, style, row, col, initialText, firstChar)
{
    if (fill)
        fill(this, unsigned(row), unsigned(col), lastSelData);
    SortEntries();
    const int last = findData(QVariant::fromValue(lastSelData));
    if (last >= 0)
        m_initialText = itemText(last);
    Place(rect);
    // The entry chosen last gives the text, but is not selected.
    setCurrentIndex(-1);
    ShowInitialText();
    ApplyFirstChar();
    showPopup();
}

CInPlaceList::CInPlaceList(CTableCtrl* table, base_cell_table* cell, QRect& rect, quint32 style, unsigned attributes,
                           unsigned, int row, int col, const QString& path, const QString& initialText)
    : CInPlaceList(table, cell, style, row, col, initialText, FirstCharClick)
{
    // A folder listing has no first character: the arrows always move in the list.
    m_arrowsEnd = false;
    for (const QString& entry : ListFolder(path, attributes))
        AddEntry(entry, 0);
    SortEntries();
    Place(rect);
    SelectInitialText();
    setFocus(Qt::OtherFocusReason);
    if (!view()->isVisible())
        showPopup();
}

CInPlaceList::~CInPlaceList() = default;

bool CInPlaceList::IsDropList() const { return (m_style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; }

void CInPlaceList::AddEntry(const QString& text, quint32 data) { addItem(text, QVariant::fromValue(data)); }

void CInPlaceList::SortEntries()
{
    if (!(m_style & CBS_SORT) || count() < 2)
        return;
    std::vector<std::pair<QString, QVariant>> entries;
    for (int i = 0; i < count(); ++i)
        entries.emplace_back(itemText(i), itemData(i));
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    clear();
    for (const auto& [text, data] : entries)
        addItem(text, data);
}

void CInPlaceList::Place(QRect& rect)
{
    const int width = GetCorrectDropWidth();
    if (width > rect.width())
        rect.setWidth(width);
    if (m_table)
        m_table->AdoptInPlaceEditor(this, rect);
    else
        setGeometry(rect);
    view()->setMinimumWidth(width);
    show();
}

void CInPlaceList::SelectInitialText()
{
    // Every entry starts with an empty text: an empty cell opens with no entry chosen.
    const int match = m_initialText.isEmpty() ? -1 : findText(m_initialText, Qt::MatchStartsWith);
    setCurrentIndex(match);
    if (match < 0)
        ShowInitialText();
}

void CInPlaceList::ShowInitialText()
{
    if (m_editPart)
        setEditText(m_initialText);
    else
        setPlaceholderText(m_initialText);
}

void CInPlaceList::ApplyFirstChar()
{
    setFocus(Qt::OtherFocusReason);
    if (!m_editPart)
        return;
    m_editPart->end(false);
    if (m_firstChar == FirstCharClick || isReturnKey(int(m_firstChar)))
        return;
    if (m_firstChar == Qt::Key_Backspace) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(this, &backspace);
        return;
    }
    m_editPart->selectAll();
    // Keys (page, home, end, arrows) only select; a character typed replaces the text.
    if (m_firstChar >= Qt::Key_Escape)
        return;
    const char32_t typed = m_firstChar;
    QKeyEvent typedKey(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&typed, 1));
    QApplication::sendEvent(this, &typedKey);
}

int CInPlaceList::GetCorrectDropWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    if (count() > 0)
        widest += metrics.averageCharWidth();
    const int edges = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return widest + edges + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int CInPlaceList::SelectedEntry() const
{
    const int current = currentIndex();
    if (current < 0 || (m_editPart && m_editPart->text() != itemText(current)))
        return -1;
    return current;
}

void CInPlaceList::EndEdit()
{
    if (m_ended)
        return;
    m_ended = true;
    NMTABLEEDIT record;
    record.hdr.hwndFrom = this;
    record.hdr.idFrom = InPlaceEditorId;
    record.hdr.code = TableNotify::EndInPlaceEdit;
    record.row = m_row;
    record.col = m_col;
    record.endKey = m_endKey;
    record.cell = m_pCell;
    const int selected = SelectedEntry();
    const bool unchosen = selected < 0 && IsDropList();
    if (selected >= 0) {
        record.text = itemText(selected);
        record.data = itemData(selected).toUInt();
    } else if (unchosen) {
        // A list closed without a choice, as by a click beside it, leaves the cell as it was:
        // taking its first entry would store a value nobody chose.
        record.endKey = Qt::Key_Escape;
    } else if (m_editPart) {
        record.text = m_editPart->text();
        record.data = noEntryData;
    }
    if (m_table) {
        base_cell_table* held = m_table->GetCell(unsigned(m_row), unsigned(m_col));
        if (held && m_pCell && !unchosen && (held == m_pCell || held == m_pCell->GetParentCell())) {
            if (auto* combo = dynamic_cast<combo_cell_data_base*>(m_pCell))
                combo->SetLastSelectedItemData(record.data);
        }
        m_table->OnInPlaceEditNotify(record);
    }
    if (view()->isVisible())
        QComboBox::hidePopup();
    CTableCtrl::CloseInPlaceEditor(this);
}

void CInPlaceList::FocusTable()
{
    if (m_table)
        m_table->setFocus(Qt::OtherFocusReason);
    // An inactive window moves no focus: the edit ends all the same.
    EndEdit();
}

bool CInPlaceList::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt with a letter reaches no menu while the list is open.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty()) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab is the editor's own key: it ends the edit on its release.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    return QComboBox::event(event);
}

void CInPlaceList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty())
        return;
    if (isReturnKey(key)) {
        m_endKey = Qt::Key_Return;
        FocusTable();
        return;
    }
    if (CustomUICtrls::IsArrowOrPageKey(key) && (m_arrowsEnd || (event->modifiers() & Qt::ControlModifier))) {
        m_endKey = unsigned(key);
        FocusTable();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Kept here: a dialog holding the table would close on it.
        m_endKey = Qt::Key_Escape;
        if (m_editPart)
            setEditText(m_initialText);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CInPlaceList::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
        m_endKey = key == Qt::Key_Escape ? unsigned(Qt::Key_Escape) : unsigned(Qt::Key_Tab);
        FocusTable();
        return;
    }
    QComboBox::keyReleaseEvent(event);
}

void CInPlaceList::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // A list without edit part ends when the focus goes to another window, not to its own list.
    if (IsDropList() && !IsOwnListFocusChange(*event))
        EndEdit();
}

bool CInPlaceList::IsOwnListFocusChange(const QFocusEvent& event) const
{
    // The open list may also take the activation from the table's window.
    return event.reason() == Qt::PopupFocusReason || view()->isVisible();
}

void CInPlaceList::showPopup()
{
    view()->setMinimumWidth(GetCorrectDropWidth());
    QComboBox::showPopup();
}

void CInPlaceList::hidePopup()
{
    QComboBox::hidePopup();
    // The entry clicked in the list is taken only after the list closed: end the edit after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_ended)
                FocusTable();
        },
        Qt::QueuedConnection);
}

QStringList CInPlaceList::ListFolder(const QString& path, quint32 attributes)
{
    const QFileInfo spec(path);
    QString pattern = spec.fileName();
    if (pattern.isEmpty())
        pattern = QStringLiteral("*");
    const QDir folder(spec.path());
    QStringList entries;
    const QDir::Filters hidden = (attributes & DDL_HIDDEN) ? QDir::Hidden : QDir::Filters();
    if (!(attributes & DDL_EXCLUSIVE) || (attributes & DDL_READONLY)) {
        for (const QFileInfo& file : folder.entryInfoList({pattern}, QDir::Files | hidden, QDir::Name)) {
            // An exclusive read-only listing leaves out the files that can be written.
            if ((attributes & DDL_EXCLUSIVE) && file.isWritable())
                continue;
            entries.append(file.fileName());
        }
    }
    if (attributes & DDL_DIRECTORY) {
        for (const QString& name : folder.entryList({pattern}, QDir::Dirs | QDir::NoDot | hidden, QDir::Name))
            entries.append(QLatin1Char('[') + name + QLatin1Char(']'));
    }
    // Drives have no place in this file system: DDL_DRIVES adds nothing.
    return entries;
}

} // namespace CTableCtrlsInplace
