#include "controls/grid/base_cell_range.h"

#include <algorithm>

namespace CustomUICtrls {

base_cell_range::base_cell_range(const CellPos& a, const CellPos& b)
    : m_topLeft(a), m_bottomRight(b)
{
    Normalize();
}

void base_cell_range::Set(const CellPos& a, const CellPos& b)
{
    m_topLeft = a;
    m_bottomRight = b;
}

void base_cell_range::Normalize()
{
    const CellPos topLeft{GetMinRow(), GetMinCol()};
    const CellPos bottomRight{GetMaxRow(), GetMaxCol()};
    m_topLeft = topLeft;
    m_bottomRight = bottomRight;
}

void base_cell_range::Clear()
{
    // The top-left column is kept at 0 or more so that a cleared range is invalid even when its
    // row was negative.
    m_bottomRight.col = -1;
    m_topLeft = {m_bottomRight.row, std::max(m_bottomRight.row, 0)};
}

int base_cell_range::IsValid() const
{
    return m_bottomRight.row >= m_topLeft.row && m_bottomRight.col >= m_topLeft.col ? 1 : 0;
}

int base_cell_range::GetMinRow() const { return std::min(m_topLeft.row, m_bottomRight.row); }
int base_cell_range::GetMaxRow() const { return std::max(m_topLeft.row, m_bottomRight.row); }
int base_cell_range::GetMinCol() const { return std::min(m_topLeft.col, m_bottomRight.col); }
int base_cell_range::GetMaxCol() const { return std::max(m_topLeft.col, m_bottomRight.col); }

int base_cell_range::GetColSpan() const
{
    const int span = m_bottomRight.col - m_topLeft.col;
    return span < 0 ? -1 : span;
}

int base_cell_range::GetRowSpan() const
{
    const int span = m_bottomRight.row - m_topLeft.row;
    return span < 0 ? -1 : span;
}

} // namespace CustomUICtrls
