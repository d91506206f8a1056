#pragma once

#include "controls/grid/base_cell_table.h"

#include <memory>
#include <vector>

namespace CustomUICtrls {

// A composite cell: its rectangle divided into a grid of equal sub-cells of any type, each
// drawn, measured and clicked as a cell of its own. The composite owns its sub-cells.
class cell_multi_cell : public base_cell_table
{
public:
    cell_multi_cell();
    // Plain cells in every slot.
    cell_multi_cell(unsigned subRows, unsigned subCols);
    // The copy gets clones of the sub-cells; its current sub-cell is the first.
    cell_multi_cell(const cell_multi_cell& other);
    cell_multi_cell& operator=(const cell_multi_cell& other);
    ~cell_multi_cell() override;

    QRect GetIconRect(const QRect& rect) const override;
    QRect GetTxtRect(const QRect& rect) const override;
    // The tallest sub-cell times the number of sub-rows.
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    // The widest sub-row.
    long MeasureCellWidth(const QFont* dcFont, const QRect& rect) override;
    unsigned HitTest(const QPoint& point, const QRect& rect) override;
    void SetTextColor(quint32 color) override;
    void SetBkColor(quint32 color) override;
    void OnMouseLeave(unsigned flags, const QPoint& point, const CTableCtrl* table) override;
    // The sub-cell under the point becomes the current one.
    void OnMouseEnter(unsigned flags, const QPoint& point, const CTableCtrl* table) override;
    int CellProcessClickMessage() override { return 1; }
    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point, CTableCtrl* table) override;
    base_cell_table* clone() const override { return new cell_multi_cell(*this); }
    int OnMouseWheel(unsigned flags, short delta, const QPoint& point) override;
    int IsEditing() const override;
    void SetDisplayConfig(const tableDisplayConfig& config) override;
    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;
    virtual int GetIconBorder() const { return 1; }

    unsigned GetSubRowsCount() const { return m_subRows; }
    unsigned GetSubColsCount() const { return m_subCols; }
    int IsValidSubCell(unsigned row, unsigned col) const { return row < m_subRows && col < m_subCols ? 1 : 0; }
    base_cell_table* GetSubCell(unsigned row, unsigned col) const;
    base_cell_table* GetSelectedSubCell() const;
    // Replaces the sub-cell there and takes ownership; a cell given for an invalid position is
    // deleted and null answered.
    base_cell_table* PutSubCell(unsigned row, unsigned col, base_cell_table* cell);
    int DeleteSubCell(unsigned row, unsigned col);
    // The division of the last layout; empty when there is none.
    QRect GetSubCellRect(unsigned row, unsigned col) const;
    base_cell_table* GetSubCellOnPoint(const QPoint& point, QRect& subRect) const;

protected:
    void UpdateSubCellDivisions(const QRect& rect);

private:
    void CloneSubCells(const cell_multi_cell& other);
    std::size_t SlotOf(unsigned row, unsigned col) const { return std::size_t(row) * m_subCols + col; }
    // The slot whose division holds the point, -1 for none.
    int SlotOnPoint(const QPoint& point) const;
    void DrawIcon(QPainter& painter, const QRect& rect);
    void DrawDivisionFrames(QPainter& painter, int selected, const CTableCtrl* table) const;

    unsigned m_subRows = 0;
    unsigned m_subCols = 0;
    int m_curSubRow = 0;
    int m_curSubCol = 0;
    std::vector<std::unique_ptr<base_cell_table>> m_subCells;
    std::vector<QRect> m_subRects;
};

} // namespace CustomUICtrls
