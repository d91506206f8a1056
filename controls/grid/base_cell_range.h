#pragma once

#include "controls/grid/CellPos.h"

namespace CustomUICtrls {

// The rectangular block of cells the user sweeps while dragging a cell's value over others.
// A plain value; a range whose bottom-right corner lies above or left of its top-left corner
// is invalid.
class base_cell_range
{
public:
    // Invalid: top-left (0, 0), bottom-right (0, -1).
    base_cell_range() = default;
    // Normalized at once.
    base_cell_range(const CellPos& a, const CellPos& b);

    // Stores the corners as given, without normalizing.
    void Set(const CellPos& a, const CellPos& b);
    void Normalize();
    void Clear();
    int IsValid() const;

    CellPos GetTopLeft() const { return m_topLeft; }
    CellPos GetBottomRight() const { return m_bottomRight; }
    int GetMinRow() const;
    int GetMaxRow() const;
    int GetMinCol() const;
    int GetMaxCol() const;
    // -1 when the corners are the wrong way round; a single cell spans 0.
    int GetColSpan() const;
    int GetRowSpan() const;

    bool operator==(const base_cell_range&) const = default;

private:
    CellPos m_topLeft{0, 0};
    CellPos m_bottomRight{0, -1};
};

} // namespace CustomUICtrls
