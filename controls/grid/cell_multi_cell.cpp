#include "controls/grid/cell_multi_cell.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"

#include <QPainter>
#include <algorithm>

namespace CustomUICtrls {

namespace {

// Sub-cells lower than this are not drawn.
constexpr int MinSubCellHeight = 8;

} // namespace

cell_multi_cell::cell_multi_cell()
{
    SetMultiCell(1);
}

cell_multi_cell::cell_multi_cell(unsigned subRows, unsigned subCols) : m_subRows(subRows), m_subCols(subCols)
{
    SetMultiCell(1);
    m_subCells.resize(std::size_t(subRows) * subCols);
    for (auto& slot : m_subCells) {
        slot = std::make_unique<base_cell_table>();
        slot->SetParentCell(this);
    }
}

cell_multi_cell::cell_multi_cell(const cell_multi_cell& other)
    : base_cell_table(other), m_subRows(other.m_subRows), m_subCols(other.m_subCols)
{
    CloneSubCells(other);
}

cell_multi_cell& cell_multi_cell::operator=(const cell_multi_cell& other)
{
    if (this == &other)
        return *this;
    base_cell_table::operator=(other);
    m_subRows = other.m_subRows;
    m_subCols = other.m_subCols;
    CloneSubCells(other);
    return *this;
}

cell_multi_cell::~cell_multi_cell() = default;

void cell_multi_cell::CloneSubCells(const cell_multi_cell& other)
{
    // Each composite deletes its own sub-cells, so a copy must never share them.
    std::vector<std::unique_ptr<base_cell_table>> cells(other.m_subCells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!other.m_subCells[i])
            continue;
        cells[i].reset(other.m_subCells[i]->clone());
        cells[i]->SetParentCell(this);
    }
    m_subCells = std::move(cells);
    m_subRects.clear();
    m_curSubRow = 0;
    m_curSubCol = 0;
}

base_cell_table* cell_multi_cell::GetSubCell(unsigned row, unsigned col) const
{
    return IsValidSubCell(row, col) ? m_subCells[SlotOf(row, col)].get() : nullptr;
}

base_cell_table* cell_multi_cell::GetSelectedSubCell() const
{
    if (m_curSubRow < 0 || m_curSubCol < 0)
        return nullptr;
    return GetSubCell(unsigned(m_curSubRow), unsigned(m_curSubCol));
}

base_cell_table* cell_multi_cell::PutSubCell(unsigned row, unsigned col, base_cell_table* cell)
{
    std::unique_ptr<base_cell_table> given(cell);
    DeleteSubCell(row, col);
    if (!given || !IsValidSubCell(row, col))
        return nullptr;
    given->SetBkColor(m_bkColor);
    given->SetParentCell(this);
    m_subCells[SlotOf(row, col)] = std::move(given);
    return cell;
}

int cell_multi_cell::DeleteSubCell(unsigned row, unsigned col)
{
    if (!IsValidSubCell(row, col))
        return 0;
    m_subCells[SlotOf(row, col)].reset();
    return 1;
}

QRect cell_multi_cell::GetSubCellRect(unsigned row, unsigned col) const
{
    if (!IsValidSubCell(row, col) || m_subRects.size() != m_subCells.size())
        return {};
    return m_subRects[SlotOf(row, col)];
}

int cell_multi_cell::SlotOnPoint(const QPoint& point) const
{
    for (std::size_t i = 0; i < m_subRects.size(); ++i)
        if (m_subRects[i].contains(point))
            return int(i);
    return -1;
}

base_cell_table* cell_multi_cell::GetSubCellOnPoint(const QPoint& point, QRect& subRect) const
{
    if (m_subRects.size() != m_subCells.size())
        return nullptr;
    const int slot = SlotOnPoint(point);
    if (slot < 0)
        return nullptr;
    subRect = m_subRects[std::size_t(slot)];
    return m_subCells[std::size_t(slot)].get();
}

void cell_multi_cell::UpdateSubCellDivisions(const QRect& rect)
{
    m_subRects.clear();
    QRect area = rect;
    const int iconColumn = GetIconRect(rect).width();
    if (HasIcon() && iconColumn > GetIconWidth())
        area.setWidth(area.width() - iconColumn);
    if (std::size_t(m_subRows) * m_subCols < 2) {
        m_subRects.push_back(area);
        return;
    }
    // The remainder pixels at the right and bottom belong to no division.
    const int width = area.width() / int(m_subCols);
    const int height = area.height() / int(m_subRows);
    m_subRects.reserve(m_subCells.size());
    for (unsigned r = 0; r < m_subRows; ++r)
        for (unsigned c = 0; c < m_subCols; ++c)
            m_subRects.emplace_back(area.x() + int(c) * width, area.y() + int(r) * height, width, height);
}

QRect cell_multi_cell::GetIconRect(const QRect& rect) const
{
    if (!HasIcon())
        return {};
    const int right = RectRight(rect);
    return RectLTRB(std::min(right - 2 * GetIconBorder() - GetIconWidth(), right), rect.y(), right, RectBottom(rect));
}

QRect cell_multi_cell::GetTxtRect(const QRect& rect) const
{
    if (!HasIcon())
        return rect;
    const int right = std::max(RectRight(rect) - 2 * GetIconBorder() - GetIconWidth(), rect.x());
    return RectLTRB(rect.x(), rect.y() + GetInnerBorder(), right, RectBottom(rect));
}

unsigned cell_multi_cell::HitTest(const QPoint& point, const QRect& rect)
{
    unsigned hit = GetIconRect(rect).contains(point) ? hitIcon : hitNothing;
    if (GetTxtRect(rect).contains(point))
        hit |= hitText;
    return hit;
}

long cell_multi_cell::MeasureContentsHeight(const QFont* dcFont, const QRect& rect)
{
    UpdateSubCellDivisions(rect);
    if (m_subRects.size() != m_subCells.size())
        return 0;
    long tallest = 0;
    for (std::size_t i = 0; i < m_subCells.size(); ++i)
        if (m_subCells[i])
            tallest = std::max(tallest, m_subCells[i]->MeasureContentsHeight(dcFont, m_subRects[i]));
    return tallest * long(m_subRows);
}

long cell_multi_cell::MeasureCellWidth(const QFont* dcFont, const QRect& rect)
{
    UpdateSubCellDivisions(rect);
    if (m_subRects.size() != m_subCells.size())
        return 0;
    long widest = 0;
    for (unsigned r = 0; r < m_subRows; ++r) {
        long rowWidth = 0;
        for (unsigned c = 0; c < m_subCols; ++c)
            if (base_cell_table* cell = m_subCells[SlotOf(r, c)].get())
                rowWidth += cell->MeasureCellWidth(dcFont, m_subRects[SlotOf(r, c)]);
        widest = std::max(widest, rowWidth);
    }
    return widest;
}

void cell_multi_cell::SetTextColor(quint32 color)
{
    base_cell_table::SetTextColor(color);
    for (auto& cell : m_subCells)
        if (cell)
            cell->SetTextColor(color);
}

void cell_multi_cell::SetBkColor(quint32 color)
{
    base_cell_table::SetBkColor(color);
    for (auto& cell : m_subCells)
        if (cell)
            cell->SetBkColor(color);
}

void cell_multi_cell::SetDisplayConfig(const tableDisplayConfig& config)
{
    base_cell_table::SetDisplayConfig(config);
    for (auto& cell : m_subCells)
        if (cell)
            cell->SetDisplayConfig(config);
}

void cell_multi_cell::OnMouseLeave(unsigned, const QPoint&, const CTableCtrl*)
{
    m_curSubRow = -1;
    m_curSubCol = -1;
}

void cell_multi_cell::OnMouseEnter(unsigned, const QPoint& point, const CTableCtrl*)
{
    const int slot = m_subRects.size() == m_subCells.size() ? SlotOnPoint(point) : -1;
    const int columns = int(std::max(m_subCols, 1u));
    m_curSubRow = slot < 0 ? -1 : slot / columns;
    m_curSubCol = slot < 0 ? -1 : slot % columns;
}

int cell_multi_cell::OnMouseWheel(unsigned flags, short delta, const QPoint& point)
{
    QRect subRect;
    base_cell_table* cell = GetSubCellOnPoint(point, subRect);
    return cell ? cell->OnMouseWheel(flags, delta, point) : 0;
}

int cell_multi_cell::IsEditing() const
{
    return std::any_of(m_subCells.begin(), m_subCells.end(), [](const auto& cell) { return cell && cell->IsEditing(); })
               ? 1
               : 0;
}

long cell_multi_cell::OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point,
                              CTableCtrl* table)
{
    const unsigned hit = HitTest(point, rect);
    if (!(hit & hitText)) {
        const CTableCtrl::IconClickHandler handler = table ? table->GetIconClickHandlerFunc() : nullptr;
        return handler ? handler(int(hit), unsigned(cell.row), unsigned(cell.col), this) : 0;
    }
    QRect subRect;
    base_cell_table* subCell = GetSubCellOnPoint(point, subRect);
    if (!subCell)
        return 0;
    if (!subCell->CellProcessClickMessage())
        return table ? table->SendSubCellClick(flags, cell, point, subCell, this) : 0;
    return subCell->OnClick(flags, subRect, cell, point, table);
}

void cell_multi_cell::DrawIcon(QPainter& painter, const QRect& rect)
{
    QRect box = GetIconRect(rect);
    painter.fillRect(box, toQColor(m_bkColor));
    const int width = GetIconWidth();
    if (2 * width < rect.height())
        box.translate(0, rect.height() / 2 - width / 2);
    const int border = GetIconBorder();
    m_hIcon.paint(&painter, QRect(box.x() + border, box.y() + border, width, width));
}

void cell_multi_cell::DrawDivisionFrames(QPainter& painter, int selected, const CTableCtrl* table) const
{
    if (!table)
        return;
    painter.setBrush(Qt::NoBrush);
    if (table->IsDrawCellDivisionsEnabled()) {
        painter.setPen(toQColor(CTableCtrl::m_colors.gridLineColor));
        // Each frame reaches one pixel into its right and lower neighbours, as grid lines do.
        for (const QRect& division : m_subRects)
            painter.drawRect(division);
    }
    if (!selected || m_curSubRow < 0 || m_curSubCol < 0)
        return;
    const QRect current = GetSubCellRect(unsigned(m_curSubRow), unsigned(m_curSubCol));
    if (current.width() > 1 && current.height() > 1) {
        painter.setPen(toQColor(CTableCtrl::m_colors.selectionColor));
        painter.drawRect(current.adjusted(1, 1, -2, -2));
    }
}

void cell_multi_cell::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList* images,
                           const CTableCtrl* table)
{
    if (!painter)
        return;
    painter->save();
    if (HasIcon())
        DrawIcon(*painter, rect);
    UpdateSubCellDivisions(rect);
    if (m_subRects.size() == m_subCells.size()) {
        for (unsigned r = 0; r < m_subRows; ++r) {
            for (unsigned c = 0; c < m_subCols; ++c) {
                base_cell_table* cell = m_subCells[SlotOf(r, c)].get();
                const QRect& division = m_subRects[SlotOf(r, c)];
                if (!cell || division.height() <= MinSubCellHeight)
                    continue;
                const bool current = int(r) == m_curSubRow && int(c) == m_curSubCol;
                cell->Draw(painter, long(r), long(c), division, selected && current ? 1 : 0, images, table);
            }
        }
    }
    DrawDivisionFrames(*painter, selected, table);
    painter->restore();
}

} // namespace CustomUICtrls
