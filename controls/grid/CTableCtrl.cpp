#include "controls/grid/CTableCtrl.h"

#include "controls/CScrollSupport.h"
#include "controls/grid/CMFCToolTipCtrlTable.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/fixed_cell_data_vert.h"
#include "platform/CImageList.h"

#include <QFontDatabase>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <new>
#include <numeric>

namespace CustomUICtrls {

namespace {

constexpr quint32 kColumnHeaderFormat = 0x2311;

// The mark that header flag 1 puts on row headers: a small arrow pointing at the row.
QIcon rowHeaderIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(5, 3);
    arrow.lineTo(12, 8);
    arrow.lineTo(5, 13);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(64, 64, 64));
    return QIcon(pixmap);
}

long sum(const std::vector<long>& values)
{
    return std::accumulate(values.begin(), values.end(), 0L);
}

} // namespace

CTableCtrl::CTableCtrl(QWidget* parent)
    : QAbstractScrollArea(parent), m_scroll(std::make_unique<CScrollSupport>(this)),
      m_hRowHeaderIcon(rowHeaderIcon()), m_dragHintTxt(QStringLiteral("Hold Ctrl for insert mode"))
{
    setFrameShape(QFrame::NoFrame);
    // The hover cell follows every move, not only drags.
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    m_font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    m_font.setWeight(QFont::Normal);
    // The colours are shared by every table and set by the first grid that applies the user's
    // schema. A table made before any did, as the scoring dialog's matrix opened from the first
    // view, would paint and colour its cells from an all-zero set: black on black.
    if (m_colorSchema == NoColorSchema)
        SetColorSchemaLight();
    CreateDragPictures();
    m_contextMenu = std::make_unique<QMenu>();
    OnCreateContextMnu(*m_contextMenu);
}

CTableCtrl::~CTableCtrl()
{
    m_scroll->Detach();
}

bool CTableCtrl::Create(QWidget* parent, const QRect& rect, int id)
{
    setParent(parent);
    setGeometry(rect);
    m_id = id;
    SetDisplaySize(rect.width(), rect.height());
    return true;
}

// ---- building

bool CTableCtrl::SetTableSizes(unsigned colWidth, unsigned rowHeight, unsigned rows, unsigned cols, bool rowHeaders,
                               bool colHeaders, quint16 headerFlags)
{
    m_hasRowHeaders = rowHeaders;
    m_hasColHeaders = colHeaders;
    const long colCount = long(cols) + (rowHeaders ? 1 : 0);
    const long rowCount = long(rows) + (colHeaders ? 1 : 0);
    long width = viewport()->width();
    long height = viewport()->height();
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    long extraWidth = 0;
    long extraHeight = 0;
    if (height < rowCount * long(rowHeight)) {
        height = rowCount * long(rowHeight);
        extraHeight = barExtent;
    }
    if (width < colCount * long(colWidth)) {
        width = colCount * long(colWidth);
        extraWidth = barExtent;
    }
    try {
        // The sizes are set, not appended, so that heights and rows stay one to one however
        // the caller emptied the table.
        m_colWidths.assign(std::size_t(colCount), colCount ? width / colCount : 0);
        m_rowHeights.assign(std::size_t(rowCount), rowCount ? height / rowCount : 0);
        m_colWidths.shrink_to_fit();
        m_rowHeights.shrink_to_fit();
        m_rows.resize(std::size_t(rowCount));
    } catch (const std::bad_alloc&) {
        return false;
    }
    ForgetVisiblePositions();
    SetDisplaySize(sum(m_colWidths) + extraWidth, sum(m_rowHeights) + extraHeight);
    AddFixedHeaders(headerFlags);
    return true;
}

std::unique_ptr<base_cell_table> CTableCtrl::MakeRowHeaderCell(bool withIcon) const
{
    auto header = std::make_unique<fixed_cell_data>();
    header->SetBkColor(m_colors.headerProtoBkColor);
    if (withIcon)
        header->SetIcon(m_hRowHeaderIcon, 16);
    return header;
}

namespace {

// The header image exists only when the list holds it.
bool hasHeaderImage(const CImageList* images)
{
    return images && images->GetImageCount() > CTableCtrl::HeaderImageIndex;
}

} // namespace

bool CTableCtrl::AddFixedHeaders(quint16 flags)
{
    m_headerFlags = flags;
    fixed_cell_data prototype;
    prototype.SetBkColor(m_colors.headerProtoBkColor);
    const int headerRows = m_hasColHeaders ? 1 : 0;
    const int headerCols = m_hasRowHeaders ? 1 : 0;
    const bool imagesHeld = hasHeaderImage(m_pImageList);
    if (m_hasRowHeaders) {
        for (int i = 0; i < GetNonFixedRowCount(); ++i) {
            const int row = headerRows + i;
            auto* header = new fixed_cell_data(prototype);
            header->SetText(QStringLiteral("Row Header %1").arg(row));
            if (flags & headerRowIcon)
                header->SetIcon(m_hRowHeaderIcon, 16);
            if ((flags & headerRowImage) && imagesHeld)
                header->SetImgIndx(HeaderImageIndex);
            SetCell(unsigned(row), 0, header, m_rowHeights[std::size_t(row)], false);
        }
    }
    if (m_hasColHeaders && !m_rows.empty()) {
        prototype.SetTextFormat(kColumnHeaderFormat);
        if ((flags & headerColImage) && imagesHeld)
            prototype.SetImgIndx(HeaderImageIndex);
        for (int j = 0; j < GetNonFixedColCount(); ++j) {
            const int col = headerCols + j;
            fixed_cell_data* header = flags & headerColVertical ? new fixed_cell_data_vert(prototype)
                                                                : new fixed_cell_data(prototype);
            header->SetText(QStringLiteral("Col Header %1").arg(col));
            SetCell(0, unsigned(col), header, m_rowHeights[0], false);
        }
        if (m_hasRowHeaders)
            SetCell(0, 0, new fixed_cell_data(prototype), m_rowHeights[0], false);
    }
    return m_hasColHeaders || m_hasRowHeaders;
}

bool CTableCtrl::AddFixedRowCell(unsigned row)
{
    if (row >= m_rows.size())
        return false;
    std::unique_ptr<base_cell_table> header = MakeRowHeaderCell(false);
    if (hasHeaderImage(m_pImageList))
        header->SetImgIndx(HeaderImageIndex);
    return SetCell(row, 0, header.release(), m_rowHeights[row], false) != nullptr;
}

base_cell_table* CTableCtrl::SetCell(unsigned row, unsigned col, base_cell_table* cell, long height, bool redraw)
{
    std::unique_ptr<base_cell_table> owned(cell);
    if (!owned || row >= m_rows.size())
        return nullptr;
    if (m_rows[row]) {
        if (!ReplaceItem(row, col, owned.get(), height, true))
            return nullptr;
        return owned.release();
    }
    if (col >= m_colWidths.size())
        return nullptr;
    m_rows[row] = std::make_unique<CellRow>(m_colWidths.size());
    return ReplaceItem(row, col, owned.get(), height, redraw) ? owned.release() : nullptr;
}

bool CTableCtrl::ReplaceItem(unsigned row, unsigned col, base_cell_table* cell, long height, bool redraw)
{
    if (row >= m_rows.size() || !m_rows[row] || col >= m_rows[row]->size() || !cell)
        return false;
    (*m_rows[row])[col].reset(cell);
    if (height == -1) {
        const QRect measure(0, 0, int(m_colWidths[col]), int(m_rowHeights[row]));
        height = cell->MeasureContentsHeight(&m_font, measure);
    }
    // Rows only grow here; a negative height other than -1 asks for nothing.
    if (height > m_rowHeights[row])
        SetRowHeight(row, unsigned(height), redraw);
    return true;
}

quint32 CTableCtrl::InsertItemRow(const QString& text, bool redraw, long height)
{
    const unsigned row = unsigned(m_rows.size());
    m_rows.push_back(std::make_unique<CellRow>(m_colWidths.size()));
    m_rowHeights.push_back(height);
    GrowDisplayHeight(height);
    std::unique_ptr<base_cell_table> first;
    if (m_hasRowHeaders) {
        first = MakeRowHeaderCell(m_headerFlags & headerRowIcon);
        if ((m_headerFlags & headerRowImage) && hasHeaderImage(m_pImageList))
            first->SetImgIndx(HeaderImageIndex);
    } else {
        first = std::make_unique<base_cell_table>();
    }
    first->SetText(text);
    SetCell(row, 0, first.release(), height, true);
    if (redraw)
        InvalidateRow(long(row));
    return row;
}

long CTableCtrl::InsertItemRowAt(unsigned row, base_cell_table* cell, long height)
{
    std::unique_ptr<base_cell_table> owned(cell);
    if (!owned || (!m_rows.empty() && row >= m_rows.size()))
        return -1;
    const unsigned at = m_rows.empty() ? 0 : row;
    m_rows.insert(m_rows.begin() + at, std::make_unique<CellRow>(m_colWidths.size()));
    m_rowHeights.insert(m_rowHeights.begin() + at, height);
    ForgetVisiblePositions();
    if (!ReplaceItem(at, 0, owned.get(), height, true)) {
        m_rows.erase(m_rows.begin() + at);
        m_rowHeights.erase(m_rowHeights.begin() + at);
        return -1;
    }
    owned.release();
    ShiftSelectedRows(at, 0, 1);
    // The new row must be reachable by scrolling.
    GrowDisplayHeight(m_rowHeights[at]);
    return long(m_rows.size()) - 1;
}

bool CTableCtrl::CopyCell(const CellPos& from, const CellPos& to, bool redraw)
{
    const base_cell_table* source = IsValidCell(from) && IsValidCell(to) ? GetCell(from) : nullptr;
    if (!source)
        return false;
    std::unique_ptr<base_cell_table> copy(source->clone());
    if (!ReplaceItem(unsigned(to.row), unsigned(to.col), copy.get(), -1, true))
        return false;
    copy.release();
    if (redraw && isVisible())
        RedrawCell(to.row, to.col);
    return true;
}

// ---- deleting

void CTableCtrl::ShiftSelectedRows(unsigned first, unsigned removed, unsigned inserted)
{
    std::set<unsigned long> shifted;
    for (const unsigned long row : m_selectedRows) {
        if (row < first)
            shifted.insert(row);
        else if (row >= first + removed)
            shifted.insert(row - removed + inserted);
    }
    m_selectedRows.swap(shifted);
}

unsigned CTableCtrl::RemoveRows(unsigned first, unsigned last)
{
    unsigned built = 0;
    for (unsigned row = first; row <= last; ++row)
        built += m_rows[row] ? 1 : 0;
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
    m_rowHeights.erase(m_rowHeights.begin() + first, m_rowHeights.begin() + last + 1);
    ForgetVisiblePositions();
    if (m_selMode == selMultiRows)
        for (unsigned row = first; row <= last; ++row)
            DeleteRowFromMultipleSelectionSet(row);
    // Rows below the gap keep their selection under their new index.
    ShiftSelectedRows(first, last - first + 1, 0);
    return built;
}

bool CTableCtrl::DeleteRow(quint32 row, bool redraw)
{
    if (row >= m_rows.size() || !m_rows[row])
        return false;
    const long height = m_rowHeights[row];
    RemoveRows(row, row);
    GrowDisplayHeight(-height);
    if (redraw && isVisible())
        viewport()->update();
    return true;
}

unsigned CTableCtrl::DeleteRowsRange(unsigned first, unsigned last)
{
    if (first > last || last >= m_rows.size())
        return 0;
    const unsigned built = RemoveRows(first, last);
    SetDisplaySize(sum(m_colWidths), sum(m_rowHeights) + GetHScrollBarHeight());
    if (isVisible())
        viewport()->update();
    return built;
}

unsigned CTableCtrl::DeleteNonFixedRows()
{
    if (!m_hasColHeaders) {
        const unsigned count = unsigned(m_rows.size());
        DeleteAllRows(true);
        return count;
    }
    if (m_rows.size() < 2)
        return 0;
    return DeleteRowsRange(1, unsigned(m_rows.size()) - 1);
}

void CTableCtrl::DeleteAllRows(bool redraw)
{
    UnSelectAll(redraw);
    DeleteRowsMemory();
    const QSize window = maximumViewportSize();
    SetDisplaySize(window.width(), window.height() + GetHScrollBarHeight());
    if (redraw)
        viewport()->update();
}

void CTableCtrl::DeleteRowsMemory()
{
    if (m_selMode == selMultiRows)
        m_selectedRows.clear();
    m_rows.clear();
    m_colWidths.clear();
    m_rowHeights.clear();
    ForgetVisiblePositions();
}

bool CTableCtrl::DeleteCell(unsigned row, unsigned col)
{
    if (row >= m_rows.size() || !m_rows[row] || col >= m_rows[row]->size())
        return false;
    (*m_rows[row])[col].reset();
    RedrawCell(long(row), long(col));
    return true;
}

// ---- sizes, counts and lookups

int CTableCtrl::GetNonFixedRowCount() const
{
    return m_rows.empty() ? 0 : GetRowCount() - (m_hasColHeaders ? 1 : 0);
}

int CTableCtrl::GetNonFixedColCount() const
{
    return m_colWidths.empty() ? 0 : GetColCount() - (m_hasRowHeaders ? 1 : 0);
}

int CTableCtrl::GetFixedRowCount() const
{
    return m_rows.empty() ? 0 : (m_hasColHeaders ? 1 : 0);
}

long CTableCtrl::GetColWidth(unsigned col) const
{
    return col < m_colWidths.size() ? m_colWidths[col] : -1;
}

long CTableCtrl::GetRowHeight(unsigned row) const
{
    return row < m_rowHeights.size() ? m_rowHeights[row] : -1;
}

long CTableCtrl::GetColumnsWidth() const { return sum(m_colWidths); }
long CTableCtrl::GetAllColumnsHeight() const { return sum(m_rowHeights); }

long CTableCtrl::GetFixedRowHeaderWidth() const
{
    return m_hasRowHeaders && !m_colWidths.empty() ? m_colWidths[0] : 0;
}

base_cell_table* CTableCtrl::GetCell(unsigned row, unsigned col) const
{
    if (row >= m_rows.size() || !m_rows[row] || col >= m_rows[row]->size())
        return nullptr;
    return (*m_rows[row])[col].get();
}

base_cell_table* CTableCtrl::GetCell(const CellPos& cell) const
{
    return cell.row < 0 || cell.col < 0 ? nullptr : GetCell(unsigned(cell.row), unsigned(cell.col));
}

bool CTableCtrl::IsValidCell(const CellPos& cell) const
{
    return cell.row >= 0 && cell.col >= 0 && cell.row < GetRowCount() && cell.col < GetColCount();
}

bool CTableCtrl::GetCellItemData(unsigned row, unsigned col, quint32& data) const
{
    const base_cell_table* cell = GetCell(row, col);
    if (cell)
        data = cell->GetItemData();
    return cell != nullptr;
}

bool CTableCtrl::GetCellItemDataPtr(unsigned row, unsigned col, void*& data) const
{
    const base_cell_table* cell = GetCell(row, col);
    if (cell)
        data = cell->GetItemDataPtr();
    return cell != nullptr;
}

base_cell_table* CTableCtrl::GetColWithItemData(quint32 data, unsigned row) const
{
    if (row >= m_rows.size() || !m_rows[row])
        return nullptr;
    for (const std::unique_ptr<base_cell_table>& cell : *m_rows[row])
        if (cell && cell->GetItemData() == data)
            return cell.get();
    return nullptr;
}

// ---- widths and heights

void CTableCtrl::SetDisplaySize(long width, long height)
{
    m_scroll->SetDisplaySize(int(width), int(height));
}

void CTableCtrl::GrowDisplayHeight(long delta)
{
    const QSize display = GetDisplaySize();
    SetDisplaySize(display.width(), std::max(0L, display.height() + delta));
}

bool CTableCtrl::SetColWidth(unsigned col, unsigned width, bool redraw)
{
    if (col >= m_colWidths.size())
        return false;
    const long difference = long(width) - m_colWidths[col];
    m_colWidths[col] = long(width);
    ForgetVisiblePositions();
    const QSize display = GetDisplaySize();
    SetDisplaySize(std::max(0L, display.width() + difference), display.height());
    if (redraw && isVisible())
        viewport()->update();
    return true;
}

bool CTableCtrl::SetRowHeight(unsigned row, unsigned height, bool redraw)
{
    if (row >= m_rowHeights.size())
        return false;
    const long difference = long(height) - m_rowHeights[row];
    m_rowHeights[row] = long(height);
    ForgetVisiblePositions();
    GrowDisplayHeight(difference);
    if (redraw)
        viewport()->update();
    return true;
}

void CTableCtrl::PushColumnWidths()
{
    if (!m_colWidths.empty())
        m_savedColWidths = m_colWidths;
}

void CTableCtrl::PushRowHeights()
{
    if (!m_rowHeights.empty())
        m_savedRowHeights = m_rowHeights;
}

void CTableCtrl::PushWidthsAndHeights()
{
    PushColumnWidths();
    PushRowHeights();
}

void CTableCtrl::PopColumnWidths()
{
    std::copy_n(m_savedColWidths.begin(), std::min(m_savedColWidths.size(), m_colWidths.size()), m_colWidths.begin());
    ForgetVisiblePositions();
}

void CTableCtrl::PopRowHeights()
{
    std::copy_n(m_savedRowHeights.begin(), std::min(m_savedRowHeights.size(), m_rowHeights.size()), m_rowHeights.begin());
    ForgetVisiblePositions();
}

void CTableCtrl::PopWidthsAndHeights()
{
    PopColumnWidths();
    PopRowHeights();
    SetDisplaySize(sum(m_colWidths), sum(m_rowHeights) + GetHScrollBarHeight());
}

// ---- cell attributes

bool CTableCtrl::ApplyToCell(unsigned row, unsigned col, const CellVisit& change)
{
    base_cell_table* cell = GetCell(row, col);
    if (!cell)
        return false;
    change(*cell);
    return true;
}

bool CTableCtrl::ForRowCells(unsigned row, unsigned firstCol, const CellVisit& visit)
{
    if (row >= m_rows.size() || !m_rows[row])
        return false;
    CellRow& cells = *m_rows[row];
    for (std::size_t col = firstCol; col < cells.size(); ++col)
        if (cells[col])
            visit(*cells[col]);
    return true;
}

bool CTableCtrl::ForColumnCells(unsigned col, unsigned firstRow, const CellVisit& visit)
{
    if (col >= m_colWidths.size())
        return false;
    for (std::size_t row = firstRow; row < m_rows.size(); ++row)
        if (base_cell_table* cell = GetCell(unsigned(row), col))
            visit(*cell);
    return true;
}

bool CTableCtrl::SetCellBkColor(unsigned row, unsigned col, quint32 color)
{
    return ApplyToCell(row, col, [color](base_cell_table& cell) { cell.SetBkColor(color); });
}

bool CTableCtrl::SetCellFont(unsigned row, unsigned col, const std::optional<QFont>& font, bool redraw)
{
    if (!ApplyToCell(row, col, [&font](base_cell_table& cell) { cell.SetFont(font); }))
        return false;
    if (redraw)
        RedrawCell(long(row), long(col));
    return true;
}

bool CTableCtrl::SetRowBkColor(unsigned row, quint32 color)
{
    return ForRowCells(row, m_hasRowHeaders ? 1 : 0, [color](base_cell_table& cell) { cell.SetBkColor(color); });
}

bool CTableCtrl::SetRowTxtColor(unsigned row, quint32 color)
{
    return ForRowCells(row, m_hasRowHeaders ? 1 : 0, [color](base_cell_table& cell) { cell.SetTextColor(color); });
}

bool CTableCtrl::SetColBkColor(unsigned col, quint32 color)
{
    return ForColumnCells(col, m_hasColHeaders ? 1 : 0, [color](base_cell_table& cell) { cell.SetBkColor(color); });
}

bool CTableCtrl::SetColTextColor(unsigned col, quint32 color)
{
    return ForColumnCells(col, m_hasColHeaders ? 1 : 0, [color](base_cell_table& cell) { cell.SetTextColor(color); });
}

bool CTableCtrl::SetRowFont(unsigned row, const std::optional<QFont>& font)
{
    if (!ForRowCells(row, 0, [&font](base_cell_table& cell) { cell.SetFont(font); }))
        return false;
    InvalidateRow(long(row));
    return true;
}

bool CTableCtrl::SetColumnFont(unsigned col, const std::optional<QFont>& font)
{
    if (!ForColumnCells(col, 0, [&font](base_cell_table& cell) { cell.SetFont(font); }))
        return false;
    RedrawColumn(long(col));
    return true;
}

bool CTableCtrl::ReplaceItemIcon(unsigned row, unsigned col, const QIcon& icon, bool redraw)
{
    if (!ApplyToCell(row, col, [&icon](base_cell_table& cell) { cell.SetIcon(icon); }))
        return false;
    if (redraw)
        RedrawCell(long(row), long(col));
    return true;
}

bool CTableCtrl::ReplaceItemImg(unsigned row, unsigned col, int index, bool redraw)
{
    if (!m_pImageList || index >= m_pImageList->GetImageCount())
        return false;
    if (!ApplyToCell(row, col, [index](base_cell_table& cell) { cell.SetImgIndx(index); }))
        return false;
    if (redraw)
        RedrawCell(long(row), long(col));
    return true;
}

// ---- flags

void CTableCtrl::EnableSelectedCellDragging(bool enable, selDragDirection direction)
{
    m_selCellDragging = enable;
    m_dragDirection = direction;
}

void CTableCtrl::EnableDragOnFirstClick(bool enable)
{
    if (m_selMode != selMultiRows)
        m_dragOnFirstClick = enable;
}

CTableCtrl::selModes CTableCtrl::SetSelectionMode(selModes mode)
{
    const selModes previous = m_selMode;
    m_selMode = mode;
    return previous;
}

// ---- multiple selection

void CTableCtrl::AddRowToMultipleSelectionSet(quint32 row) { m_selectedRows.insert(row); }

bool CTableCtrl::DeleteRowFromMultipleSelectionSet(quint32 row) { return m_selectedRows.erase(row) > 0; }

bool CTableCtrl::IsRowInMultipleSelectionSet(quint32 row) const { return m_selectedRows.count(row) > 0; }

void CTableCtrl::UnSelectAll(bool redraw)
{
    m_activeCell = {-1, -1};
    if (m_selMode == selMultiRows)
        m_selectedRows.clear();
    if (redraw)
        viewport()->update();
}

// ---- coordinates

QSize CTableCtrl::GetScrollPosition() const { return m_scroll->GetScrollPosition(); }
QSize CTableCtrl::GetDisplaySize() const { return m_scroll->GetDisplaySize(); }

void CTableCtrl::ForgetVisiblePositions()
{
    m_firstVisibleRowY = -1;
    m_firstVisibleColX = -1;
}

long CTableCtrl::GetColXPos(long col) const
{
    const long end = std::clamp(col, 0L, long(m_colWidths.size()));
    long start = 0;
    long position = 0;
    if (m_firstVisibleColX >= 0 && m_firstVisibleCol <= end) {
        start = m_firstVisibleCol;
        position = m_firstVisibleColX;
    }
    for (long i = start; i < end; ++i)
        position += m_colWidths[std::size_t(i)];
    return position;
}

long CTableCtrl::GetRowYPos(long row) const
{
    const long end = std::clamp(row, 0L, long(m_rowHeights.size()));
    long start = 0;
    long position = 0;
    if (m_firstVisibleRowY >= 0 && m_firstVisibleRow <= end) {
        start = m_firstVisibleRow;
        position = m_firstVisibleRowY;
    }
    for (long i = start; i < end; ++i)
        position += m_rowHeights[std::size_t(i)];
    return position;
}

QRect CTableCtrl::GetCellRect(long row, long col) const
{
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColCount())
        return {};
    const QSize scroll = GetScrollPosition();
    return QRect(int(GetColXPos(col) - scroll.width()), int(GetRowYPos(row) - scroll.height()),
                 int(m_colWidths[std::size_t(col)]), int(m_rowHeights[std::size_t(row)]));
}

namespace {

// The index whose span holds the position, starting from a known index and its start; the last
// index for a position beyond all of them.
int indexAt(const std::vector<long>& sizes, long position, int from, long fromStart)
{
    long start = fromStart;
    for (std::size_t i = std::size_t(from); i < sizes.size(); ++i) {
        if (position < start + sizes[i])
            return int(i);
        start += sizes[i];
    }
    return int(sizes.size()) - 1;
}

} // namespace

int CTableCtrl::GetColInPt(long x) const
{
    if (x < 0 || m_colWidths.empty())
        return -1;
    const long position = x + GetScrollPosition().width();
    const bool fromRemembered = m_firstVisibleColX >= 0 && position >= m_firstVisibleColX;
    return indexAt(m_colWidths, position, fromRemembered ? m_firstVisibleCol : 0, fromRemembered ? m_firstVisibleColX : 0);
}

int CTableCtrl::GetRowInPt(long y) const
{
    if (y < 0 || m_rowHeights.empty())
        return -1;
    const long position = y + GetScrollPosition().height();
    const bool fromRemembered = m_firstVisibleRowY >= 0 && position >= m_firstVisibleRowY;
    return indexAt(m_rowHeights, position, fromRemembered ? m_firstVisibleRow : 0, fromRemembered ? m_firstVisibleRowY : 0);
}

CellPos CTableCtrl::GetCellInPt(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0 || m_rows.empty())
        return {-1, -1};
    return {GetRowInPt(point.y()), GetColInPt(point.x())};
}

namespace {

// The first index whose span holds the position, with its start; -1 when none does.
int spanHolding(const std::vector<long>& sizes, long position, int& start)
{
    long begin = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (position >= begin && position < begin + sizes[i]) {
            start = int(begin);
            return int(i);
        }
        begin += sizes[i];
    }
    return -1;
}

} // namespace

int CTableCtrl::GetFirstVisibleColAndXPos(int& x) const
{
    if (m_colWidths.empty())
        return -1;
    const int col = spanHolding(m_colWidths, GetScrollPosition().width(), x);
    return col < 0 ? 0 : col;
}

int CTableCtrl::GetFirstVisibleRowAndYPos(int& y) const
{
    return spanHolding(m_rowHeights, GetScrollPosition().height(), y);
}

int CTableCtrl::GetHScrollBarHeight() const
{
    // The bar sits in a container that is hidden while nothing scrolls horizontally.
    const QScrollBar* bar = horizontalScrollBar();
    if (!bar || !bar->isVisibleTo(this))
        return 0;
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

} // namespace CustomUICtrls
