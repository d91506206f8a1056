#pragma once

#include "controls/grid/base_cell_table.h"

namespace CustomUICtrls {

// A value between two bounds shown as a bar with its percentage written over it; the text is
// the percentage of the last paint, which sorting reads.
class cell_progress_bar : public base_cell_table
{
public:
    enum cellBarStyle : quint8
    {
        // The bar fills the cell's height.
        barFull = 0,
        // A thin band centred vertically.
        barThin = 1,
    };

    cell_progress_bar();
    // The smaller bound is the lower one; the position starts there.
    cell_progress_bar(int boundA, int boundB, int step, cellBarStyle style);

    // The height of a scroll bar with a margin.
    long MeasureContentsHeight(const QFont* dcFont, const QRect& rect) override;
    base_cell_table* clone() const override { return new cell_progress_bar(*this); }
    void Draw(QPainter* painter, long row, long col, const QRect& rect, int selected, const CImageList* images,
              const CTableCtrl* table) override;

    // 0, and nothing changes, for a value outside the bounds.
    int SetPos(int value);
    // Advances by one, whatever the step, until the upper bound.
    int StepIt();
    int GetPos() const { return m_pos; }
    int GetLower() const { return m_lower; }
    int GetUpper() const { return m_upper; }
    int GetStep() const { return m_step; }
    // How far the position is along the span, 0 for an empty span.
    long GetPercentageCompleted() const;
    cellBarStyle GetStyle() const { return m_barStyle; }

protected:
    void FitCellRectToPBarStyle(QRect& rect) const;

private:
    int m_pos = 0;
    int m_step = 1;
    cellBarStyle m_barStyle = barFull;
    int m_lower = 0;
    int m_upper = 0;
};

} // namespace CustomUICtrls
